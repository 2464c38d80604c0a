/*
 * Runs the card duel screen from set-up to the settled result. Init takes the shared services and
 * colours and must come before Enter, which loads the images, starts the duel and draws it; Tick
 * then moves the flying card, and Leave frees what Enter loaded. Drawing goes from the table to at
 * most one box and then the soft keys, so a box lies over the cards. A finished game passes
 * through SettleGame, where the duel changes the party's gold and card level, and ends in a
 * play-again question or a plain message.
 */
#include "screens/cards/CardGameScreen.h"
#include "screens/GameScreens.h"

#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/RecordIds.h"
#include "platform/SystemWrappers.h"

namespace {

// The pictures' records by a card's picture index, counted from the first.
const u16 kPictureOffsets[14] = {5, 4, 9, 3, 2, 7, 11, 6, 0, 12, 8, 1, 10, 13};

template <class T>
void FreeImage(T*& image) {
  // The pointer comes by reference so that it is null after the delete; the destructor can then
  // call FreeImages after Leave without deleting anything twice.
  delete image;
  image = nullptr;
}

}  // namespace

CardGameScreen::CardGameScreen()
    : canvas(nullptr),
      imageLoader(nullptr),
      fonts(nullptr),
      questionKind(kNoQuestion),
      pictures{},
      cardImage(nullptr),
      emptyPile(nullptr),
      marks{},
      hitSplash(nullptr),
      poisonSplash(nullptr),
      tableTile(nullptr),
      humanFigure(nullptr),
      vampireFigure(nullptr),
      colours{},
      saveUnder(nullptr),
      saveX(0),
      saveY(0),
      cardWidth(0),
      cardHeight(0),
      selectedPlace(-1),
      moving(0),
      step(0),
      phase(0),
      from{0, 0},
      to{0, 0},
      flyingCard(nullptr) {}

// Leave has freed the images unless the screen was still current at exit.
CardGameScreen::~CardGameScreen() { FreeImages(); }

void CardGameScreen::Init(GameCore* owner) {
  game = owner;
  // Without an owner the canvas, loader and fonts keep their nulls, which the loading, drawing and
  // box methods test before use.
  if (!game) return;
  canvas = game->canvas;
  imageLoader = game->imageLoader;
  fonts = game->fonts;
  duel.Init(game->random);
  colours[kWhite] = game->colours[1].Value();
  colours[kBlack] = game->colours[0].Value();
  colours[kCardBackground] = NearestColourValue(canvas, 135, 99, 79);
  colours[kStatusText] = NearestColourValue(canvas, 200, 200, 200);
  colours[kStatusBackground] = NearestColourValue(canvas, 111, 59, 15);
  colours[kBoxBackground] = NearestColourValue(canvas, 63, 63, 63);
  colours[kMovingLabel] = NearestColourValue(canvas, 51, 23, 0);
  colours[kRestingLabel] = NearestColourValue(canvas, 81, 53, 30);
  colours[kSoftKeyText] = NearestColourValue(canvas, 183, 123, 63);
}

void CardGameScreen::LoadImages() {
  // Entering again without a Leave between would otherwise overwrite the pointers and leak the
  // images.
  FreeImages();
  if (!imageLoader) return;
  // A card's picture index goes through the offset table: index 0 loads the first record + 5,
  // index 8 the first record itself.
  for (i32 i = 0; i < 14; ++i) pictures[i] = imageLoader->Load((u16)(kCardPictureFirstRecord + kPictureOffsets[i]));
  cardImage = imageLoader->Load(kCardFaceRecord);
  emptyPile = imageLoader->Load(kEmptyPileRecord);
  tableTile = imageLoader->Load(kCardTableTileRecord);
  hitSplash = imageLoader->Load(kHitSplashRecord);
  poisonSplash = imageLoader->Load(kPoisonSplashRecord);
  for (i32 i = 0; i < kCardMarkCount; ++i) marks[i] = imageLoader->Load((u16)(kCardMarkFirstRecord + i));
  humanFigure = imageLoader->Load(kHumanFigureRecord);
  vampireFigure = imageLoader->Load(kVampireFigureRecord);
}

void CardGameScreen::FreeImages() {
  for (Image*& picture : pictures) FreeImage(picture);
  for (Image*& mark : marks) FreeImage(mark);
  FreeImage(cardImage);
  FreeImage(emptyPile);
  FreeImage(tableTile);
  FreeImage(hitSplash);
  FreeImage(poisonSplash);
  FreeImage(humanFigure);
  FreeImage(vampireFigure);
  // This buffer is made by Enter, not by LoadImages, but shares the images' lifetime and is freed
  // with them.
  FreeImage(saveUnder);
}

// The card face sets the whole layout; without it no card is drawn.
int CardGameScreen::HasCardImage() const { return cardImage && cardImage->width > 0 && cardImage->height > 0; }

void CardGameScreen::Enter(uintptr_t a1, uintptr_t a2) {
  Screen::Enter(a1, a2);
  LoadImages();
  // The sizes come from the card face, so the images must be loaded first; without a usable face
  // both are 0.
  cardWidth = HasCardImage() ? cardImage->width : 0;
  cardHeight = HasCardImage() ? cardImage->height : 0;
  // Holds one card's area of the screen. It has to be made after LoadImages, whose FreeImages
  // would delete it.
  if (canvas && HasCardImage()) saveUnder = canvas->NewImage(cardWidth, cardHeight);
  questionKind = kNoQuestion;
  question.open = message.open = 0;
  moving = 0;
  selectedPlace = -1;
  // The duel must be started before Draw, which reads its hands and piles. Without a party the
  // card level counts as 1.
  duel.Start((u32)a1, game && game->party ? game->party->cardLevel : 1);
  Draw();
  if (game) game->tickHold = 0;
  MarkFrame();
}

void CardGameScreen::Leave(u32 nextId) {
  FreeImages();
  duel.drawPile.Clear();
  duel.discardPile.Clear();
  // With moving cleared, Tick returns at once and steps no card after the images are gone.
  moving = 0;
  Screen::Leave(nextId);
}

void CardGameScreen::Draw() {
  if (!canvas) return;
  DrawTable();
  // An open question hides an open message. DrawSoftKeys and ChooseKeyAction test the two in the
  // same order, so the keys fit the box that is shown.
  if (question.open) DrawQuestion();
  else if (message.open) DrawMessage();
  DrawSoftKeys();
}

u32 CardGameScreen::Tick(u32) {
  if (!moving) return 0;
  switch (phase) {
    case kPlayerCard: StepPlayerCard(); break;
    case kPlayerDraw: StepPlayerDraw(); break;
    case kOpponentCard: StepOpponentCard(); break;
    case kOpponentDraw: StepOpponentDraw(); break;
    // An unknown phase ends the move, since no step method would ever finish it.
    default: moving = 0; break;
  }
  return 0;
}

void CardGameScreen::PlaySound(i32 slot) {
  // A negative slot means no sound; it must be dropped before the cast, which would turn -1 into
  // 4294967295.
  if (slot >= 0 && game && AdventureScreenOf(*game)) AdventureScreenOf(*game)->PlaySound((u32)slot);
}

void CardGameScreen::RedrawAndPresent(u32 pauseTicks) {
  Draw();
  // Presented before the sleep, so that the new picture is what the player sees during the pause.
  if (canvas) canvas->Present();
  if (pauseTicks) SleepTicks(pauseTicks);
}

void CardGameScreen::OpenQuestion(const char* text) {
  question.open = 1;
  question.text = text;
  if (!fonts) return;
  // The text must be measured in the font DrawQuestion uses, or the box would not fit it.
  fonts->Select(Fonts::kMedium, colours[kWhite], colours[kBoxBackground]);
  i32 width = 0, lines = 0;
  fonts->MeasureWrapped(text, ViewBoxLayout::kRoomQuestionWrap, &width, &lines);
  // Only the layout part of the box is assigned, so open and text, set above, are kept.
  static_cast<ViewBoxLayout&>(question) = ViewBoxLayout::RoomQuestion(width, lines, fonts->LineHeight());
}

void CardGameScreen::DrawQuestion() {
  if (!game || !fonts) return;
  const Box& q = question;
  game->DrawFramedBox(q.x, q.y, q.width, q.height + 5, 1);
  fonts->Select(Fonts::kMedium, colours[kWhite], colours[kBoxBackground]);
  fonts->DrawCentred(q.x + 8, q.y + 8, q.x + q.width - 8, q.y + q.height - 4, q.text.CStr(), 0, nullptr, nullptr);
}

void CardGameScreen::OpenMessage(const char* text) {
  message.open = 1;
  message.text = text;
  if (!fonts) return;
  fonts->Select(Fonts::kMedium, colours[kWhite], colours[kBoxBackground]);
  i32 width = 0, lines = 0;
  fonts->MeasureWrapped(text, ViewBoxLayout::kRoomMessageBoxWrap, &width, &lines);
  static_cast<ViewBoxLayout&>(message) = ViewBoxLayout::RoomMessageBox(width, lines, fonts->LineHeight());
}

void CardGameScreen::DrawMessage() {
  if (!game || !fonts) return;
  const Box& m = message;
  game->DrawFramedBox(m.x, m.y, m.width, m.height + 5, 1);
  fonts->Select(Fonts::kMedium, colours[kWhite], colours[kBoxBackground]);
  // The text column is centred in the box: with a box 120 wide and text 80 wide it starts 20 from
  // the box's left edge.
  const i32 left = m.x + (m.width - m.textWidth) / 2;
  fonts->DrawCentred(left, m.y + 11, left + m.textWidth + 1, m.y + m.height - 4, m.text.CStr(), 0, nullptr, nullptr);
}

void CardGameScreen::WinGame() { SettleGame(1); }

void CardGameScreen::LoseGame() { SettleGame(0); }

// The bet and the card level are settled once, as the game ends. Without a
// party (the screen on its own) they are settled on nothing.
void CardGameScreen::SettleGame(int won) {
  // The deciding card may still count as moving; Tick would go on stepping it under the result.
  moving = 0;
  u32 spareGold = 0;
  u8 spareLevel = 1;
  Party* party = game ? game->party : nullptr;
  u32* gold = party ? &party->gold : &spareGold;
  u8* level = party ? &party->cardLevel : &spareLevel;
  String text;
  PlaySound(won ? duel.WinGame(gold, level, &text) : duel.LoseGame(gold, level, &text));
  GameCore::UseAltDigitsA(text);
  // Reads the gold after WinGame or LoseGame has changed it through the pointer, so the offer of
  // another game rests on what is left after the bet.
  const int canPlayAgain = duel.AppendAfterResult(*gold, &text);
  ShowResult(text, canPlayAgain);
}

// AppendAfterResult has already put the tail on the text.
void CardGameScreen::ShowResult(const String& text, int canPlayAgain) {
  if (canPlayAgain) {
    // The box does not record what it asks; the kind is kept beside it for whoever handles the
    // answer.
    questionKind = kPlayAgain;
    OpenQuestion(text.CStr());
  } else {
    questionKind = kNoQuestion;
    OpenMessage(text.CStr());
  }
  RedrawAndPresent(0);
}
