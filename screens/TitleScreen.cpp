#include "screens/TitleScreen.h"
#include "screens/WebAddress.h"

#include <cstring>
#include <string>

#include "core/GameCore.h"
#include "core/SaveSlotInfo.h"
#include "platform/Canvas.h"
#include "platform/DrawableName.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/MenuList.h"
#include "platform/RecordIds.h"
#include "platform/SoundPlayer.h"
#include "platform/StringList.h"
#include "platform/SystemWrappers.h"
#include "platform/TextPages.h"

namespace {

// The menu: with a game in progress it has two more rows and stands 30 px
// higher, so that its frame grows upward.
constexpr i32 kMenuX = 68;
constexpr i32 kMenuWidth = 100;
constexpr i32 kMenuRowStep = 15;
constexpr i32 MenuTop(u32 gameInProgress) { return gameInProgress ? 87 : 117; }
constexpr i32 kLowerBackgroundY = 110;
constexpr i32 kLowerBackgroundRows = 95;
constexpr i32 kBoxWrapWidth = 120;
constexpr const char* kVersion = "1.05";

const char* const kGameInProgressQuestion = "You have a game in progress. Are you sure ?";
const char* const kExitQuestion = "Are you sure you want to exit the game?";
const char* const kAutoSaveQuestion = "Do you want to load the auto-saved game (stored at last exit) ?";
const char* const kAutoSaveUnreadable = "The auto-saved game could not be loaded.";
// An automatic save that can't be loaded is kept aside rather than lost to
// the next one; the message names the file it is kept as.
const char* const kAutoSaveKeptAs = " It is kept as\r%s.";
const char* const kAutoSaveNotKept = " It could not be kept aside, so no game will be saved over it.";

}  // namespace

TitleScreen::Box TitleScreen::QuestionBoxFor(i32 textWidth, i32 lines, i32 lineHeight) {
  Box box;
  box.width = textWidth + 20;
  box.height = (lineHeight + 1) * lines;
  box.x = 166 - box.width;
  box.y = 180 - box.height;
  // Room for the frame: the box grows downward over its own bottom edge.
  box.height += 16;
  return box;
}

TitleScreen::Box TitleScreen::MessageBoxFor(i32 textWidth, i32 lines, i32 lineHeight) {
  Box box;
  box.width = textWidth + 20 < 100 ? 100 : textWidth + 20;
  box.height = lines * lineHeight + 16;
  box.x = (176 - box.width) / 2;
  box.y = box.height < 30 ? 70 : 94 - lines * lineHeight;
  // A long message (several map names) would start above the screen and
  // lose its first lines: it starts at the top instead.
  if (box.y < 0) box.y = 0;
  return box;
}

void TitleScreen::ComposeTooNewMessage(const StringList& names, i32 namesShown, String& out) {
  out.Assign(names.Count() == 1 ? "The following downloaded map needs newer game version: "
                                : "The following downloaded maps need newer game version: ");
  const i32 shown = namesShown < names.Count() ? namesShown : names.Count();
  for (i32 i = 0; i < shown; ++i) {
    if (i > 0) out.Append(", ");
    out.Append(DrawableName::Of(names.Get(i)->CStr()).CStr());
  }
  if (shown < names.Count()) out.AppendFormat(" and %d more", (int)(names.Count() - shown));
  out.Append(".\r Please upgrade your game version to the latest one from ");
  out.Append(kGameWebAddress);
}

i32 TitleScreen::MessageBoxMostLines(i32 lineHeight) {
  // The frame is drawn 5 pixels taller than the box.
  return TextPages::MostLines(Canvas::kHeight, [lineHeight](i32 lines) {
    const Box box = MessageBoxFor(0, lines, lineHeight);
    return box.y + box.height + 5;
  });
}

TitleScreen::TitleScreen() = default;

TitleScreen::~TitleScreen() {
  StopTitleMusic();
  FreeBackgrounds();
  delete logo;
  logo = nullptr;
  delete menu;
  menu = nullptr;
}

void TitleScreen::Init(GameCore* owner) {
  game = owner;
  if (!game) return;
  canvas = game->canvas;
  imageLoader = game->imageLoader;
  fonts = game->fonts;
  sound = game->sound;
  menuGround = NearestColourValue(canvas, 33, 32, 33);
  menuText = NearestColourValue(canvas, 183, 123, 63);
  selectedRow = NearestColourValue(canvas, 107, 7, 0);
  black = game->colours[0].Value();
  white = game->colours[1].Value();
  boxGround = NearestColourValue(canvas, 63, 63, 63);
  softKeyColour = NearestColourValue(canvas, 183, 123, 63);
  gammaPanel.Init(game);
}

void TitleScreen::Enter(uintptr_t a1, uintptr_t a2) {
  Screen::Enter(a1, a2);
  LoadBackgrounds();
  delete logo;
  logo = imageLoader ? imageLoader->Load(kIntroPictureRecord) : nullptr;
  gameInProgress = a1 ? 1 : 0;
  state = kMenu;
  delete menu;
  menu = new MenuList;
  menu->Init(game, Fonts::kMedium, kMenuX, MenuTop(gameInProgress), kMenuWidth, kMenuRowStep, menuText, menuGround,
             selectedRow, MenuList::kCentred);
  BuildMainMenu();
  if (game && game->firstStart) ShowTooNewMaps();
  Draw();
  if (!gameInProgress) PlayTitleMusic();
  if (game) game->tickHold = 0;
  MarkFrame();
  if (game) game->firstStart = 0;
}

void TitleScreen::Leave(u32 nextId) {
  Screen::Leave(nextId);
  FreeBackgrounds();
  delete logo;
  logo = nullptr;
  delete menu;
  menu = nullptr;
}

// Back from the save and load screen or the help screen.
void TitleScreen::Resume() {
  state = kMenu;
  Layout();
  LoadBackgrounds();
  if (!menu) {
    menu = new MenuList;
    menu->Init(game, Fonts::kMedium, kMenuX, MenuTop(gameInProgress), kMenuWidth, kMenuRowStep, menuText,
               menuGround, selectedRow, MenuList::kCentred);
  }
  PlaceMenu();
  BuildMainMenu();
  Draw();
  MarkFrame();
}

void TitleScreen::PlaceMenu() {
  if (menu) menu->SetRect(kMenuX, MenuTop(gameInProgress), kMenuWidth, kMenuRowStep);
}

void TitleScreen::BuildMainMenu() {
  if (!menu) return;
  if (gameInProgress)
    menu->SetItems("Resume Game", kResumeGame, "Start New Game", kStartNewGame, "Load Game", kLoadGame, "Save Game",
                   kSaveGame, "Help", kHelp, "Exit Game", kExitGame, nullptr);
  else
    menu->SetItems("Start New Game", kStartNewGame, "Load Game", kLoadGame, "Help", kHelp, "Exit Game", kExitGame,
                   nullptr);
  menu->Select(0);
}

void TitleScreen::ShowTooNewMaps() {
  StringList names;
  game->ListTooNewMapDatabases(names);
  if (OpenMapVersionMessage(names)) return;
  if (!gameInProgress && !autoSaveOffered) OfferAutoSave();
}

// As many names as leave the upgrade sentence in the box, the rest
// counted; when not even one name leaves room, the message comes in pages.
i32 TitleScreen::OpenMapVersionMessage(const StringList& names) {
  const i32 count = names.Count();
  if (count <= 0) return 0;
  const i32 mostLines = MessageBoxMostLines(fonts ? fonts->LineHeight() : 0);
  String text;
  ComposeTooNewMessage(names, count, text);
  // Never "and 1 more": the count would take the room of the name it
  // stands for. So the first shorter list leaves out two names, each
  // later one a name more.
  for (i32 shown = count - 2; shown >= 1; --shown) {
    if (MessageLines(text.CStr()) <= mostLines) break;
    ComposeTooNewMessage(names, shown, text);
  }
  OpenPagedMessage(text.CStr());
  return 1;
}

// A slot 0 that can't be read is not offered: it is kept aside, and the
// message says where.
void TitleScreen::OfferAutoSave() {
  autoSaveOffered = 1;
  if (!game) return;
  SaveSlotInfo* info = game->ReadSaveSlotInfo(0);
  const bool readable = info != nullptr;
  delete info;
  if (readable) {
    OpenQuestion(kLoadAutoSave, kAutoSaveQuestion);
    return;
  }
  String keptAs;
  const i32 kept = game->KeepUnreadableSave(0, keptAs);
  if (kept != 0) OpenKeptAsideMessage(kept, keptAs);
}

void TitleScreen::BreakKeptName(const String& name, String& out) {
  // "VarnokSave0.pdb.unreadable-YYYY-MM-DD-HHMMSS" is one word far wider
  // than the box: its lines break before and after ".unreadable-" and
  // after the date, where nothing else would break it.
  const char* const tag = ".unreadable-";
  const char* at = std::strstr(name.CStr(), tag);
  if (!at) {
    out.Assign(name);
    return;
  }
  const char* stamp = at + std::strlen(tag);
  constexpr size_t kDateLength = 10;  // YYYY-MM-DD
  std::string shown(name.CStr(), (size_t)(at - name.CStr()));
  shown += "\r";
  shown += tag;
  shown += "\r";
  if (std::strlen(stamp) > kDateLength) {
    shown.append(stamp, kDateLength);
    shown += "\r";
    shown += stamp + kDateLength;
  } else {
    shown += stamp;
  }
  out.Assign(shown.c_str());
}

void TitleScreen::OpenKeptAsideMessage(i32 kept, const String& keptAs) {
  String text(kAutoSaveUnreadable);
  if (kept > 0) {
    String shown;
    BreakKeptName(keptAs, shown);
    text.AppendFormat(kAutoSaveKeptAs, shown.CStr());
  }
  else if (kept < 0) text.Append(kAutoSaveNotKept);
  OpenMessageBox(text.CStr());
}

// --- Keys ---------------------------------------------------------------

u32 TitleScreen::OnKey(u32 key, u32* extra) {
  if (IsSameFrame()) return 0;
  switch (state) {
    case kGamma: GammaKeys(key); return 0;
    case kMessage:
      if (key != kKeyAction) return 0;
      if (messagePages.TurnPage()) {
        LayOutMessage(messagePages.Shown());
        Draw();
        return 0;
      }
      state = kMenu;
      if (!autoSaveOffered) OfferAutoSave();
      Draw();
      return 0;
    case kMenu: return MenuKeys(key);
    case kQuestion: return QuestionKeys(key);
    default: return 0;
  }
}

u32 TitleScreen::MenuKeys(u32 key) {
  if (key == kKeySoftLeft) {
    state = kGamma;
    gammaPanel.Open();
    Draw();
    return 0;
  }
  if (key == kKeySoftRight) {
    // For the rest of the run only: the settings keep the sound as it was.
    if (sound) sound->SetMuted(sound->IsMuted() ? 0 : 1);
    Draw();
    return 0;
  }
  if (!menu || menu->HandleKey(key) != MenuList::kChosen) return 0;
  return DoMenuAction(menu->SelectedId());
}

u32 TitleScreen::QuestionKeys(u32 key) {
  if (key == kKeySoftLeft) return DoMenuAction(questionId);
  if (key == kKeySoftRight) {
    state = kMenu;
    Draw();
  }
  return 0;
}

void TitleScreen::GammaKeys(u32 key) {
  switch (gammaPanel.HandleKey(key)) {
    case GammaPanel::kChanged:
      Draw();
      if (canvas) canvas->ApplyGamma();
      break;
    case GammaPanel::kClosed:
      state = kMenu;
      Draw();
      break;
    case GammaPanel::kIgnored: break;
  }
}

// --- Menu actions -------------------------------------------------------

// A question is asked from the menu only; as the answer yes the action is
// carried out.
u32 TitleScreen::DoMenuAction(u32 code) {
  const u32 asking = state == kMenu;
  switch (code) {
    case kStartNewGame:
      if (gameInProgress && asking) {
        OpenQuestion(code, kGameInProgressQuestion);
        return 0;
      }
      if (game) game->EndGame();
      arg1 = 0;
      arg2 = 0;
      kept = 0;
      return kScreenIntro;
    case kLoadGame:
      if (gameInProgress && asking) {
        OpenQuestion(code, kGameInProgressQuestion);
        return 0;
      }
      return LeaveKept(0, kScreenSaveLoad);
    case kExitGame:
      if (asking) {
        OpenQuestion(code, gameInProgress ? kGameInProgressQuestion : kExitQuestion);
        return 0;
      }
      // The loop ends after this key; the game's end writes the automatic
      // save when a game runs.
      Leave(kExitGame);
      QuitApplication();
      return 0;
    case kResumeGame:
      StopTitleMusic();
      arg1 = 0;
      arg2 = 0;
      kept = 0;
      return kScreenBack;
    case kSaveGame: return LeaveKept(1, kScreenSaveLoad);
    case kHelp: return LeaveKept(0, kScreenHelp);
    case kLoadAutoSave: return LoadAutoSave();
    default: return 0;
  }
}

// The title waits on the stack for the save and load or help screen.
u32 TitleScreen::LeaveKept(uintptr_t nextArg1, u32 nextScreen) {
  StopTitleMusic();
  FreeBackgrounds();
  arg1 = nextArg1;
  arg2 = 0;
  kept = 1;
  return nextScreen;
}

// The slot is read before the running game is thrown away, and a load that
// fails late leaves the title without a game and says so.
u32 TitleScreen::LoadAutoSave() {
  if (!game) return 0;
  SaveSlotInfo* info = game->ReadSaveSlotInfo(0);
  const bool readable = info != nullptr;
  delete info;
  if (readable) {
    StopTitleMusic();
    FreeBackgrounds();
    game->EndGame();
    if (game->LoadGame(0)) {
      arg1 = 1;
      arg2 = 0;
      kept = 0;
      return kScreenAdventure;
    }
    LoadBackgrounds();
  }
  gameInProgress = 0;
  PlaceMenu();
  BuildMainMenu();
  // Damaged past its header, or gone unreadable since the offer: kept
  // aside, so that the automatic save at the end does not take its place.
  String keptAs;
  OpenKeptAsideMessage(game->KeepSaveAside(0, keptAs), keptAs);
  return 0;
}

// --- Boxes --------------------------------------------------------------

void TitleScreen::OpenQuestion(u32 id, const char* text) {
  questionText.Assign(text);
  questionId = id;
  state = kQuestion;
  i32 width = 0, lines = 0, lineHeight = 0;
  if (fonts) {
    fonts->Select(Fonts::kMedium, white, boxGround);
    fonts->MeasureWrapped(text, kBoxWrapWidth, &width, &lines);
    lineHeight = fonts->LineHeight();
  }
  questionBox = QuestionBoxFor(width, lines, lineHeight);
  Draw();
}

i32 TitleScreen::MessageLines(const char* text) {
  if (!fonts) return 0;
  fonts->Select(Fonts::kMedium, white, boxGround);
  return PagedText::LinesOnAPage(fonts, text, kBoxWrapWidth);
}

void TitleScreen::OpenPagedMessage(const char* text) {
  StringList pieces;
  pieces.Add(String(text));
  if (fonts) fonts->Select(Fonts::kMedium, white, boxGround);
  messagePages.Paginate(pieces, fonts, kBoxWrapWidth, MessageBoxMostLines(fonts ? fonts->LineHeight() : 0));
  LayOutMessage(messagePages.Shown());
}

void TitleScreen::OpenMessageBox(const char* text) {
  messagePages.ShowWhole(text);
  LayOutMessage(messagePages.Shown());
}

void TitleScreen::LayOutMessage(const char* text) {
  messageText.Assign(text);
  state = kMessage;
  i32 lines = 0, lineHeight = 0;
  messageTextWidth = 0;
  if (fonts) {
    fonts->Select(Fonts::kMedium, white, boxGround);
    fonts->MeasureWrapped(text, kBoxWrapWidth, &messageTextWidth, &lines);
    lineHeight = fonts->LineHeight();
  }
  messageBox = MessageBoxFor(messageTextWidth, lines, lineHeight);
}

void TitleScreen::DrawQuestion() {
  const Box& box = questionBox;
  game->DrawFramedBox(box.x, box.y, box.width, box.height, 1);
  game->DrawSoftKey(softKeyColour, "yes", kSoftKeyLeft, 0, 1);
  game->DrawSoftKey(softKeyColour, "no", kSoftKeyRight, 0, 1);
  fonts->Select(Fonts::kMedium, white, boxGround);
  fonts->DrawCentred(box.x + 8, box.y + 8, box.x + box.width - 8, box.y + box.height - 4, questionText.CStr(), 0,
                     nullptr, nullptr);
}

void TitleScreen::DrawMessageBox() {
  const Box& box = messageBox;
  game->DrawFramedBox(box.x, box.y, box.width, box.height + 5, 1);
  fonts->Select(Fonts::kMedium, white, boxGround);
  const i32 textX = box.x + (box.width - messageTextWidth) / 2;
  fonts->DrawCentred(textX, box.y + 11, textX + messageTextWidth + 1, box.y + box.height - 4, messageText.CStr(), 0,
                     nullptr, nullptr);
}

// --- Drawing ------------------------------------------------------------

void TitleScreen::Draw() {
  if (!game || !canvas || !fonts) return;
  canvas->Clear(black);
  if (background) canvas->Blit(background, 0, 0, 0);
  if (lowerBackground)
    canvas->BlitPart(lowerBackground, 0, kLowerBackgroundY, 0, 0, lowerBackground->width, kLowerBackgroundRows, 0);
  DrawVersion();
  if (logo) canvas->BlitTransparent(logo, 40, 0, black, 0);
  DrawMenuFrame();
  switch (state) {
    case kMenu: DrawMenuSoftKeys(); break;
    case kQuestion: DrawQuestion(); break;
    case kMessage: DrawMessageBox(); break;
    case kGamma: gammaPanel.Draw(); break;
    default: break;
  }
}

void TitleScreen::VersionText(String& out) {
  out.Format("v%s", kVersion);
  GameCore::UseAltDigitsA(out);
}

void TitleScreen::DrawVersion() {
  String version;
  VersionText(version);
  fonts->Select(Fonts::kMedium, white, black);
  fonts->DrawTextBox(kVersionLeft, kVersionTop, kVersionRight, kVersionBottom, version.CStr(), Fonts::kSingleLine, 0,
                     nullptr, nullptr);
}

void TitleScreen::DrawMenuFrame() {
  if (gameInProgress) {
    canvas->FillRect(68, 87, 100, 109, menuGround);
    game->DrawFrameEdges(kMenuFrameX, 81, 112, 121, 1);
  } else {
    canvas->FillRect(68, 117, 100, 79, menuGround);
    game->DrawFrameEdges(kMenuFrameX, 111, 112, 91, 1);
  }
  if (menu) menu->Draw(0);
}

void TitleScreen::DrawMenuSoftKeys() {
  game->DrawSoftKey(softKeyColour, "gamma", kSoftKeyLeft, 0, 1);
  const int muted = sound && sound->IsMuted();
  game->DrawSoftKey(softKeyColour, muted ? "sound off" : "sound on", kSoftKeyRight, 0, 1);
}

// --- Pictures and music -------------------------------------------------

void TitleScreen::LoadBackgrounds() {
  if (!imageLoader) return;
  if (!background) background = imageLoader->Load(kTitleBackgroundRecord);
  if (!lowerBackground) lowerBackground = imageLoader->Load(kTitleLowerBackgroundRecord);
}

void TitleScreen::FreeBackgrounds() {
  delete background;
  background = nullptr;
  delete lowerBackground;
  lowerBackground = nullptr;
}

void TitleScreen::PlayTitleMusic() {
  if (!game || !game->music) return;
  if (!titleMusic) titleMusic = game->music->Load(kTitleMusicRecord);
  game->music->Play(titleMusic);
}

void TitleScreen::StopTitleMusic() {
  if (!game || !game->music) return;
  game->music->Stop();
  game->music->Free(titleMusic);
  titleMusic = nullptr;
}
