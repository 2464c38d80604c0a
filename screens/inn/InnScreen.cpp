// The inn's life (set-up, entry, the way back from the bartender's talk and
// the card game, leaving) and its keys.
#include "screens/inn/InnScreen.h"
#include "screens/GameScreens.h"

#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "core/HirelingRoster.h"
#include "core/Party.h"
#include "mapobjects/MapArea.h"
#include "platform/Canvas.h"
#include "platform/ColourVariant.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/RecordIds.h"

using namespace InnRules;

namespace {

// Drives the inn screen from arrival to departure. Enter reads the door's state to pick the inn's
// class and layout, loads the pictures and draws the room. A key goes first to an open question or
// message box, and otherwise through the rules' CommandFor to RunCommand. A nonzero return from
// OnKey or Tick names the next screen, with arg1, arg2 and kept set beforehand. The state field
// ties the parts together: it tells what a key means, which question a yes answers, and whether
// Tick is waiting for the night to end.
template <class T>
void DeleteAndNull(T*& pointer) {
  delete pointer;
  // Nulling makes a repeated release harmless: the destructor runs FreeAllPictures again after
  // Leave has already done so.
  pointer = nullptr;
}

}  // namespace

InnScreen::InnScreen()
    : wallStrips{},
      counter(nullptr),
      roomFrames{},
      counterFrames{},
      hirelingFrame(nullptr),
      remap(nullptr),
      roomReleased(0),
      animationFrame(0),
      animationTicks(0),
      openRoom(0),
      colours{},
      canvas(nullptr),
      imageLoader(nullptr),
      fonts(nullptr),
      adventure(nullptr),
      innArea(nullptr),
      party(nullptr),
      innClass(1),
      hirelings{},
      hirelingCount(0),
      hirelingCursor(-1),
      state(kStateMain),
      messageColour(0),
      questionOpen(0),
      messageBoxOpen(0) {}

InnScreen::~InnScreen() { FreeAllPictures(); }

void InnScreen::Init(GameCore* owner) {
  game = owner;
  // Without a game the pointers stay as they were, which is why later methods test game, canvas
  // and adventure before use.
  if (!game) return;
  canvas = game->canvas;
  imageLoader = game->imageLoader;
  fonts = game->fonts;
  adventure = AdventureScreenOf(*game);
  InitColours();
  questionOpen = 0;
  question.Clear();
  messageBoxOpen = 0;
  messageBoxText.Clear();
}

void InnScreen::InitColours() {
  static const u8 kOwnColours[kColourCount][3] = {
      {255, 255, 255}, {0, 0, 0},      {159, 159, 159}, {51, 51, 51},   {227, 71, 19},
      {31, 31, 31},    {179, 119, 59}, {63, 63, 63},    {183, 123, 63},
  };
  // The rows follow the order of ColourName, so row 2, {159, 159, 159}, becomes kMessageText. This
  // loop must run before the shared colours are copied, since those replace four of its entries.
  for (u32 i = 0; i < kColourCount; ++i)
    colours[i] = NearestColourValue(canvas, kOwnColours[i][0], kOwnColours[i][1], kOwnColours[i][2]);
  // The shared ones as the rest of the game has them.
  colours[kBoxText] = game->colours[1].Value();
  colours[kFill] = game->colours[0].Value();
  colours[kTextBackground] = game->colours[10].Value();
  colours[kName] = game->colours[9].Value();
}

void InnScreen::LoadRoomPictures() {
  // The strips are consecutive records: i = 0 to 3 loads kInnWallFirstRecord up to
  // kInnWallFirstRecord + 3.
  for (i32 i = 0; i < kWallStrips; ++i) LoadImageInto(imageLoader, wallStrips[i], (u16)(kInnWallFirstRecord + i));
  LoadImageInto(imageLoader, counter, kInnCounterRecord);
  for (i32 i = 0; i < kBartenderFrames; ++i) {
    LoadImageInto(imageLoader, roomFrames[i], (u16)(kRoomBartenderFirstRecord + i));
    LoadImageInto(imageLoader, counterFrames[i], (u16)(kCounterBartenderFirstRecord + i));
  }
  roomReleased = 0;
}

void InnScreen::FreeRoomPictures() {
  for (Image*& strip : wallStrips) DeleteAndNull(strip);
  DeleteAndNull(counter);
  for (i32 i = 0; i < kBartenderFrames; ++i) {
    DeleteAndNull(roomFrames[i]);
    DeleteAndNull(counterFrames[i]);
  }
  // Tells Resume that the room must be loaded again before it can be drawn.
  roomReleased = 1;
}

void InnScreen::FreeAllPictures() {
  FreeRoomPictures();
  // FreeRoomPictures has just set this flag, but a full release is no pause for the card game, so
  // it is cleared again.
  roomReleased = 0;
  DeleteAndNull(hirelingFrame);
  DeleteAndNull(remap);
}

void InnScreen::Enter(uintptr_t a1, uintptr_t a2) {
  innArea = (MapArea*)a2;
  party = game ? game->party : nullptr;
  // Without an area the inn is set up as if the door's state were 0.
  const u8 doorState = innArea ? innArea->state : 0;
  innClass = ClassOf(doorState);
  const InnLayout layout = LayoutOf(doorState);
  openRoom = layout.openRoom;
  // A screen left without Leave (it never is) would leave its pictures.
  FreeAllPictures();
  if (layout.remapped) {
    // FreeAllPictures has deleted any earlier remap, so this assignment loses nothing. An inn
    // whose layout is not remapped keeps a null one.
    remap = new ColourVariant;
    remap->Set(kInnRemapRecord, "");
    remap->Load(canvas);
  }
  LoadRoomPictures();
  LoadImageInto(imageLoader, hirelingFrame, kHirelingFrameRecord);

  RefillHirelings();
  hirelingCursor = -1;
  ClearActiveCharacter();
  state = kStateMain;
  questionOpen = 0;
  messageBoxOpen = 0;
  message.Clear();
  if (party) party->RestartHitMarkers();

  Draw();
  ShowMessage("Welcome to the inn!", Fonts::kMedium, colours[kMessageText]);
  DrawPartyGold();

  animationFrame = 0;
  animationTicks = 0;
  Screen::Enter(a1, a2);
  if (game) game->tickHold = 0;
  MarkFrame();
}

void InnScreen::Resume() {
  if (game) game->tickHold = 0;
  // After the bartender's talk the pictures are still in memory and the flag is 0; after the card
  // game it is 1 and they are reloaded before Draw needs them.
  if (roomReleased) LoadRoomPictures();
  Draw();
  MarkFrame();
}

void InnScreen::Leave(u32 nextId) {
  Screen::Leave(nextId);
  FreeAllPictures();
  hirelingCount = 0;
  if (game && game->roster) game->roster->FreePortraitsIfLowMemory();
}

u32 InnScreen::Tick(u32 frame) {
  // Draws on every second tick and advances afterwards, so a visit starts with frame 0. After
  // frame 6, (6 + 1) % 7 returns to 0, which makes a full cycle 14 ticks.
  if (++animationTicks >= 2) {
    animationTicks = 0;
    DrawBartenderFrame();
    animationFrame = (animationFrame + 1) % kBartenderFrames;
  }
  // WakeUp sets the state back to kStateMain, so it runs once a night. Its result must be passed
  // on, because it may name the game-over screen.
  if (state == kStateSleeping && canvas && !canvas->fading) return WakeUp();
  return 0;
}

void InnScreen::ClearActiveCharacter() {
  if (adventure) adventure->activeCharacter = -1;
}

void InnScreen::PlayInnSound(u32 slot) {
  if (adventure) adventure->PlaySound(slot);
}

u32 InnScreen::OnKey(u32 key, u32* extra) {
  if (IsSameFrame()) return 0;
  u32 handled = 0;
  const u32 next = HandleBoxKeys(key, &handled);
  // The separate flag is needed because HandleBoxKeys returns 0 both when a box swallowed the key
  // and when no box was open.
  if (handled) return next;
  return HandleInnKeys(key);
}

// While a box is open it takes every key.
u32 InnScreen::HandleBoxKeys(u32 key, u32* handled) {
  if (questionOpen) {
    *handled = 1;
    if (key == kKeySoftLeft) {
      PlayInnSound(kSoundMessage);
      return AnswerYes();
    }
    if (key == kKeySoftRight) {
      PlayInnSound(kSoundMessage);
      // Also withdraws a pending sleep question, so that a later sleep command asks again instead
      // of starting the night.
      state = kStateMain;
      questionOpen = 0;
      Draw();
    }
    return 0;
  }
  if (messageBoxOpen) {
    *handled = 1;
    DrawMessageBox();
    if (key == kKeyAction) {
      PlayInnSound(kSoundMessage);
      messageBoxOpen = 0;
      if (game) game->tickHold = 0;
      Draw();
    }
    return 0;
  }
  return 0;
}

u32 InnScreen::HandleInnKeys(u32 key) { return RunCommand(CommandFor(state, key), key); }

u32 InnScreen::RunCommand(InnCommand command, u32 key) {
  // A command chosen over the popup closes it first.
  const u32 closesPopup = command == kCommandSelectMember || command == kCommandHirelings || command == kCommandCards ||
                          command == kCommandSleep;
  if (closesPopup && state == kStateCommands) {
    state = kStateMain;
    Draw();
  }
  switch (command) {
    // The digits count from 1 and members from 0: '1' selects member 0, '3' member 2.
    case kCommandSelectMember: SelectMember((i32)(key - '1')); return 0;
    case kCommandBartender: return TalkToBartender();
    case kCommandHirelings: return ShowHirelings();
    case kCommandCards: OfferCardGame(); return 0;
    case kCommandSleep: return SleepCommand();
    case kCommandLeave: return LeaveInn();
    case kCommandTogglePopup:
      PlayInnSound(kSoundMessage);
      state = state == kStateMain ? kStateCommands : kStateMain;
      Draw();
      return 0;
    case kCommandClosePopup:
      PlayInnSound(kSoundMessage);
      state = kStateMain;
      Draw();
      return 0;
    case kCommandCancel:
      // Unlike closing the popup, cancelling also drops the active character, and it plays no
      // sound.
      state = kStateMain;
      ClearActiveCharacter();
      Draw();
      return 0;
    case kCommandHirelingKey: HandleHirelingKeys(key); return 0;
    case kCommandDismissKey: HandleDismissKey(key); return 0;
    case kCommandNone:
    default: return 0;
  }
}

u32 InnScreen::LeaveInn() {
  PlayInnSound(kSoundMessage);
  arg1 = 0;
  arg2 = 0;
  kept = 0;
  return kScreenBack;
}

u32 InnScreen::TalkToBartender() {
  state = kStateMain;
  hirelingCursor = -1;
  ClearActiveCharacter();
  Draw();
  // The conversation talks with the entrance's area; the first argument
  // stays as the inn received it.
  arg2 = (uintptr_t)innArea;
  // Keeps the inn for the way back through Resume, where LeaveInn sets 0.
  kept = 1;
  PlayInnSound(kSoundMessage);
  return kScreenConversation;
}

void InnScreen::OfferCardGame() {
  // AnswerYes tells the two questions apart by state alone, so a bet must be offered in kStateMain
  // and not in a left-over kStateSleepAsked.
  state = kStateMain;
  Draw();
  CardOffer offer;
  OfferCards(innClass, party ? party->gold : 0, offer);
  // The bet is not taken here: the card game settles it.
  if (offer.askToPlay) OpenQuestion(offer.text.CStr());
  else OpenMessageBox(offer.text.CStr());
  Draw();
  PlayInnSound(kSoundMessage);
}

u32 InnScreen::AnswerYes() {
  questionOpen = 0;
  // The state is still kStateSleepAsked here, so SleepCommand starts the night and does not ask a
  // second time.
  if (state == kStateSleepAsked) return SleepCommand();
  // The bet's question: the room's pictures make way for the card table's,
  // and come back with Resume.
  FreeRoomPictures();
  arg1 = innClass;
  arg2 = 0;
  kept = 1;
  return kScreenCards;
}
