#pragma once
#include "core/Screen.h"
#include "platform/PagedText.h"
#include "platform/String.h"
#include "platform/StringList.h"
#include "screens/GammaPanel.h"

class Canvas;
class Fonts;
class Image;
class ImageLoader;
class MenuList;
class SoundPlayer;

// The title menu: start, load, save, help, resume and leave the program.
// At the first start it names the map databases that need a newer program
// and offers the automatic save of the last run. Its left soft key opens
// the gamma panel, its right one switches the sounds off and on for the
// rest of the run.
class TitleScreen : public Screen {
 public:
  // The version under the menu, "v1.05" in the alternative digits, and the
  // box it is written in; the menu's frame starts at x 62.
  static void VersionText(String& out);
  static constexpr i32 kVersionLeft = 30, kVersionTop = 190, kVersionRight = 130, kVersionBottom = 206;
  static constexpr i32 kMenuFrameX = 62;
  // The menu items' ids, which are also the questions' ids.
  enum MenuCode : u32 {
    kStartNewGame = 1,
    kLoadGame = 2,
    kExitGame = 4,
    kResumeGame = 5,
    kSaveGame = 6,
    kHelp = 8,
    kLoadAutoSave = 10,  // no item: the answer to the auto-save offer
  };
  enum State : u32 {
    kMenu = 0,
    kQuestion = 1,
    kMessage = 3,  // closing it leads to the auto-save offer
    kGamma = 6,
  };
  // Where a box stands and how big it is.
  struct Box {
    i32 x = 0, y = 0, width = 0, height = 0;
  };
  // The question box at the lower right, from its text's wrapped size.
  static Box QuestionBoxFor(i32 textWidth, i32 lines, i32 lineHeight);
  // The message box, centred, from its text's wrapped size.
  static Box MessageBoxFor(i32 textWidth, i32 lines, i32 lineHeight);
  // The name an unreadable automatic save is kept under, broken into lines
  // the message box holds ("\r" before and after ".unreadable-", and after
  // the date).
  static void BreakKeptName(const String& name, String& out);
  // The message naming map databases that need a newer program: the first
  // namesShown names, drawable (platform/DrawableName.h), the rest counted
  // ("and N more").
  static void ComposeTooNewMessage(const StringList& names, i32 namesShown, String& out);
  // The most lines of a message box whose frame stays inside the screen.
  static i32 MessageBoxMostLines(i32 lineHeight);

  TitleScreen();
  ~TitleScreen() override;
  TitleScreen(const TitleScreen&) = delete;
  TitleScreen& operator=(const TitleScreen&) = delete;

  void Init(GameCore* owner);
  void Enter(uintptr_t a1, uintptr_t a2) override;
  // Frees the pictures and the menu; safe to run twice.
  void Leave(u32 nextId) override;
  void Resume() override;
  void Draw() override;
  u32 OnKey(u32 key, u32* extra) override;
  u32 OnStylus(i32, i32, u32, u32, u32*) override { return 0; }

  // The message of the first start naming map databases that need a newer
  // program; 0 (and nothing opened) for an empty list.
  i32 OpenMapVersionMessage(const StringList& names);
  // The open message's box and its text, over whatever the screen shows.
  void DrawMessageBox();

  // The intro and the ending start and stop the title music too. This
  // program has none, so neither does anything.
  void PlayTitleMusic();
  void StopTitleMusic();

  u32 gameInProgress = 0;
  u32 state = kMenu;
  u32 autoSaveOffered = 0;
  MenuList* menu = nullptr;
  String questionText;
  u32 questionId = 0;
  Box questionBox;
  String messageText;
  i32 messageTextWidth = 0;
  Box messageBox;
  // A message taller than the box holds comes in pages; the action key
  // shows the next one before it closes the box.
  PagedText messagePages;
  GammaPanel gammaPanel;

 private:
  void BuildMainMenu();
  void PlaceMenu();
  u32 DoMenuAction(u32 code);
  u32 LoadAutoSave();
  void OfferAutoSave();
  // "could not be loaded", and where it was kept (kept 1) or that it could
  // not be moved (kept -1), from KeepUnreadableSave's answer.
  void OpenKeptAsideMessage(i32 kept, const String& keptAs);
  void ShowTooNewMaps();
  void OpenQuestion(u32 id, const char* text);
  void OpenMessageBox(const char* text);
  // The message in pages of as many lines as the box holds.
  void OpenPagedMessage(const char* text);
  // The lines of the message as its pages show it.
  i32 MessageLines(const char* text);
  void LayOutMessage(const char* text);
  void DrawQuestion();
  void DrawMenuFrame();
  void DrawVersion();
  void DrawMenuSoftKeys();
  u32 MenuKeys(u32 key);
  u32 QuestionKeys(u32 key);
  void GammaKeys(u32 key);
  void LoadBackgrounds();
  void FreeBackgrounds();
  u32 LeaveKept(uintptr_t nextArg1, u32 nextScreen);

  Canvas* canvas = nullptr;
  ImageLoader* imageLoader = nullptr;
  Fonts* fonts = nullptr;
  SoundPlayer* sound = nullptr;
  Image* background = nullptr;
  Image* lowerBackground = nullptr;
  Image* logo = nullptr;
  void* titleMusic = nullptr;
  ColourValue menuGround = 0, menuText = 0, selectedRow = 0, black = 0, white = 0, boxGround = 0,
              softKeyColour = 0;
};
