#pragma once
#include "adventure/ViewBoxLayout.h"
#include "core/Screen.h"
#include "platform/String.h"
#include "screens/inn/InnRules.h"

class AdventureScreen;
class Canvas;
class Character;
class ColourVariant;
class Fonts;
class Image;
class ImageLoader;
class MapArea;
class Party;

// The inn (screen 2), entered from an inn's door with (0, the door's area):
// the bartender animated over the room, the party's boxes, a text area and
// five commands on the digits: the bartender's talk, the hirelings waiting
// here, the card game for a bet, a night's sleep and a member shown to be
// dismissed. Star or the right soft key lead back to the adventure screen.
//
// InnScreen.cpp holds its life and keys, InnDrawing.cpp the panel, the
// boxes and the soft keys, InnHirelings.cpp hiring and dismissing,
// InnSleep.cpp the night; the decisions are InnRules.
class InnScreen : public Screen {
 public:
  static constexpr i32 kHirelingSlots = 5;
  static constexpr i32 kBartenderFrames = 7;
  // Where the bartender's frames stand: behind the counter, or in the open
  // room of an inn without one.
  static constexpr i32 kCounterBartenderX = 150, kCounterBartenderY = 30;
  static constexpr i32 kRoomBartenderX = 12, kRoomBartenderY = 0;
  static constexpr i32 kWallStrips = 4;

  // The screen's colours, in this order.
  enum ColourName : u32 {
    kBoxText,
    kFill,
    kMessageText,
    kTextBackground,
    kName,
    kSummaryBackground,
    kSummaryText,
    kBoxBackground,
    kSoftKeys,
    kColourCount,
  };

  InnScreen();
  ~InnScreen() override;
  InnScreen(const InnScreen&) = delete;
  InnScreen& operator=(const InnScreen&) = delete;
  void Init(GameCore* owner);

  void Enter(uintptr_t a1, uintptr_t innArea) override;
  void Leave(u32 nextId) override;
  void Resume() override;
  void Draw() override;
  u32 OnKey(u32 key, u32* extra) override;
  u32 OnStylus(i32, i32, u32, u32, u32*) override { return 0; }
  u32 Tick(u32 frame) override;

  // --- drawing (InnDrawing.cpp) ---
  void ShowMessage(const char* text, u32 font, ColourValue colour);
  void OpenQuestion(const char* text);
  void DrawQuestion();
  void OpenMessageBox(const char* text);
  void DrawMessageBox();
  void DrawPartyPanel();
  void DrawMemberBox(i32 n);
  void DrawPartyGold();
  void DrawSoftKeys();
  void DrawCommandPopup();
  void DrawRoom();
  void DrawBartenderFrame();

  // --- keys and commands (InnScreen.cpp) ---
  u32 HandleInnKeys(u32 key);
  u32 AnswerYes();
  u32 TalkToBartender();
  void OfferCardGame();
  u32 LeaveInn();

  // --- hirelings (InnHirelings.cpp) ---
  u32 ShowHirelings();
  void DrawHirelings();
  void HandleHirelingKeys(u32 key);
  void HireSelected();
  void SelectMember(i32 n);
  void ShowCharacterSummary(Character* character, u32 isMember);
  // The summary's text under the name: "CLASS, level N" and the attributes.
  static void SummaryRest(const Character& character, String& out);
  void HandleDismissKey(u32 key);
  void DismissMember();
  void RefillHirelings();

  // --- the night (InnSleep.cpp) ---
  u32 SleepCommand();
  void AskToSleep();
  void StartSleeping();
  u32 WakeUp();

  // The room's pictures (owned): loaded by Enter and Resume, freed before
  // the card game and by Leave. A missing record leaves its slot empty and
  // draws nothing.
  Image* wallStrips[kWallStrips];
  Image* counter;
  Image* roomFrames[kBartenderFrames];
  Image* counterFrames[kBartenderFrames];
  Image* hirelingFrame;
  ColourVariant* remap;  // owned; only a type-7 inn has one
  u32 roomReleased;      // the room's pictures were let go for the card game
  i32 animationFrame;
  i32 animationTicks;
  u32 openRoom;

  ColourValue colours[kColourCount];
  Canvas* canvas;
  ImageLoader* imageLoader;
  Fonts* fonts;
  AdventureScreen* adventure;
  MapArea* innArea;  // the entrance's area, not owned
  Party* party;
  u32 innClass;

  Character* hirelings[kHirelingSlots];  // the roster's, not owned
  i32 hirelingCount;
  i32 hirelingCursor;
  i32 state;

  String message;
  ColourValue messageColour;
  u32 questionOpen;
  String question;
  ViewBoxLayout questionBox;
  u32 messageBoxOpen;
  String messageBoxText;
  ViewBoxLayout messageBox;

 private:
  void InitColours();
  void LoadRoomPictures();
  void FreeRoomPictures();
  void FreeAllPictures();
  void ClearActiveCharacter();
  void PlayInnSound(u32 slot);
  u32 HandleBoxKeys(u32 key, u32* handled);
  u32 RunCommand(InnRules::InnCommand command, u32 key);
};
