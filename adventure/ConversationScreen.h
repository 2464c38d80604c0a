#pragma once
#include "core/ConversationServices.h"
#include "core/Screen.h"
#include "platform/String.h"
#include "platform/Types.h"

class Canvas;
class Fonts;
class Image;
class Map;
class MapArea;
struct MapCell;
class MonsterInstance;

// The conversation screen: what scripts, persons, the inns' bartenders and
// dying monsters say. The partner's talk script writes the words and the
// answers; the screen shows them page by page with the partner's picture
// and name, and runs the script again after a page that continues.
class ConversationScreen : public Screen, public ConversationServices {
 public:
  static constexpr int kMaxAnswers = 2;
  // The action of a conversation opened by a dying monster.
  static constexpr u32 kMonsterTalkAction = 16;
  // The portrait of a partner without a text of its own, the bartender.
  static constexpr i32 kBartenderPortrait = 38;
  static constexpr i32 kPortraitCount = 61;
  // The part of a dying monster's picture that is shown.
  static constexpr i32 kMonsterPictureSize = 36;
  // The text rectangle of a page, and the name's line (beside a picture
  // from x 45).
  static constexpr i32 kTextLeft = 5, kTextTop = 40, kTextRight = 176, kTextBottom = 190;
  static constexpr i32 kNameTop = 7, kNameBottom = 20, kNameBesidePicture = 45;

  ~ConversationScreen() override;
  void Init(GameCore* owner);
  // arg2 is the partner area of a person or a bartender; a talk a script
  // or a dying monster opened is shown as it stands.
  void Enter(uintptr_t a1, uintptr_t a2) override;
  // Closes the talk: the portrait goes, the words are forgotten.
  void Leave(u32 nextId) override;
  void Draw() override;
  u32 OnKey(u32 key, u32* extra) override;
  u32 OnStylus(i32, i32, u32, u32, u32*) override { return 0; }

  // A conversation a script opened with the area as its partner.
  void StartConversation(MapArea* partner, const char* partnerName, Image* talkImage, u8 colourVariant,
                         u32 action) override;
  // A dying monster's last words, prepared before its death script runs.
  void StartMonsterTalk(MonsterInstance* monster) override;
  // Appends to the pending words; "\g" becomes the coin sign. Null is ignored.
  void AppendText(const char* text) override;
  void AddAnswer(const char* text) override;
  const char* GetAnswer() const override { return chosenAnswer.CStr(); }
  void ContinueConversation(i32 n) override;
  void EndConversation(i32 n) override;
  u32 HasPendingText() const override { return pendingText.Length() > 0 ? 1 : 0; }
  void OpenMonsterTalk() override {
    openRequest = 1;
    removeSubject = 1;
  }
  void DropTalk() override { Leave(0); }
  // Whether a script started a conversation since it was last opened.
  u32 IsStarted() const { return started; }

  // Reads a person's area text "[NN]name": the name and the portrait
  // number; without a text the bartender. A number outside the portraits
  // is the bartender's portrait too.
  static void ReadPartnerText(const char* text, String& name, i32& portrait);

  // Runs the partner's script for the talk's action afresh: the answers
  // and the pending words are emptied first.
  u32 RunTalkScript();
  // Shows the next page of the pending words, or "Nothing to say...".
  void ShowPage();
  // Moves the first page's worth of the pending words onto the page.
  void Paginate();

  MapArea* partner = nullptr;
  String partnerTitle;
  u8 colour = 0;
  u32 action = 0;
  MonsterInstance* subject = nullptr;  // the dying monster, none otherwise
  // The map the dying monster belongs to and its cells then: it is
  // removed only from that map as it still stands.
  Map* subjectMap = nullptr;
  const MapCell* subjectCells = nullptr;
  u32 removeSubject = 0;  // the monster goes when the talk closes
  Image* talkImage = nullptr;  // the dying monster's kind's; not owned
  i32 talkX = 0, talkY = 0;
  Image* portrait = nullptr;  // owned
  i32 portraitNumber = 0;
  // The words the script wrote and not shown yet (after paging, the part
  // still to show), and the page on the screen.
  String pendingText;
  String shownText;
  u32 moreText = 0;  // the pending words did not fit on the page
  String answers[kMaxAnswers];
  i32 answerCount = 0;
  String chosenAnswer;
  u32 continues = 0;  // the conversation stays open after this page
  u32 started = 0;
  u32 openRequest = 0;  // the adventure screen opens the screen when set

 private:
  void ClearTalk();
  void FreePortrait();
  void DrawPicture();
  void DrawSoftKeys();
  u32 ChooseAnswer(u32 key);
  u32 Close();
  void RemoveSubject();
  void PlayMessageSound();

  Canvas* canvas = nullptr;
  Fonts* fonts = nullptr;
  ColourValue white = 0, black = 0, softKeyColour = 0, textColour = 0, shadowColour = 0;
};
