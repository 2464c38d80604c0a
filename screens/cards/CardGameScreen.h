#pragma once
#include "adventure/ViewBoxLayout.h"
#include "core/Screen.h"
#include "platform/String.h"
#include "screens/cards/CardDuel.h"
#include "screens/cards/CardScreenRules.h"

class Canvas;
class Fonts;
class Image;
class ImageLoader;

// The card duel at an inn (screen 8): the table, the hands and piles, the
// cards flying and turning over, the questions and the farewell. The inn
// enters it with arg1 = the opponent's level; every way out returns 99,
// back to the inn. The rules are CardDuel's; this class shows them.
// CardGameScreen.cpp: life and boxes; CardTableDrawing.cpp: painting;
// CardGameKeys.cpp: keys and answers; CardFlight.cpp: the moving cards.
class CardGameScreen : public Screen {
 public:
  // Question kinds.
  static constexpr u32 kNoQuestion = 1;
  static constexpr u32 kPlayAgain = 2;
  static constexpr u32 kGiveUp = 3;
  // Phases of a moving card.
  static constexpr u32 kPlayerCard = 1;
  static constexpr u32 kPlayerDraw = 2;
  static constexpr u32 kOpponentCard = 3;
  static constexpr u32 kOpponentDraw = 4;

  CardGameScreen();
  ~CardGameScreen() override;
  void Init(GameCore* owner);

  void Enter(uintptr_t a1, uintptr_t a2) override;
  void Leave(u32 nextId) override;
  void Draw() override;
  u32 OnKey(u32 key, u32* extra) override;
  u32 OnStylus(i32, i32, u32, u32, u32*) override { return 0; }
  u32 Tick(u32 frame) override;

  // Drawing (CardTableDrawing.cpp).
  void DrawTable();
  void DrawCardFace(const Card* card, i32 x, i32 y, int resting);
  // The label's lines over a card of width w at (x, y), in the font state
  // DrawCardFace selects.
  void DrawCardLabel(const char* label, i32 x, i32 y, i32 w);
  void DrawCardBack(i32 x, i32 y);
  void DrawPlayerHand();
  void DrawOpponentHand();
  void DrawDrawPile();
  void DrawDiscardPile();
  void DrawSideStatus(const CardSide& side, i32 x, i32 y, int isPlayer);
  void DrawCardTurn(const Card* card, i32 x, i32 y, i32 stage);
  void DrawSoftKeys();

  // Keys (CardGameKeys.cpp).
  void HandleCardKeys(u32 key);
  u32 AnswerYes();
  u32 AnswerNo();

  // Moving cards (CardFlight.cpp).
  void PlaySelectedCard();
  void StartOpponentPlay();
  void StartPlayerDraw();
  void StartOpponentDraw();
  void AnimateStep();
  void StepPlayerCard();
  void StepPlayerDraw();
  void StepOpponentCard();
  void StepOpponentDraw();
  void SaveUnderFlyingCard(i32 x, i32 y);
  void RestoreUnderFlyingCard();

  // Boxes and the end of a game (CardGameScreen.cpp).
  void OpenQuestion(const char* text);
  void DrawQuestion();
  void OpenMessage(const char* text);
  void DrawMessage();
  void WinGame();
  void LoseGame();
  void ShowResult(const String& text, int canPlayAgain);

  Canvas* canvas;
  ImageLoader* imageLoader;
  Fonts* fonts;
  CardDuel duel;
  u32 questionKind;

  Image* pictures[14];
  Image* cardImage;
  Image* emptyPile;
  Image* marks[3];  // curse, shield, poison
  Image* hitSplash;
  Image* poisonSplash;
  Image* tableTile;
  Image* humanFigure;
  Image* vampireFigure;

  enum ColourSlot { kWhite, kBlack, kCardBackground, kStatusText, kStatusBackground, kBoxBackground,
                    kMovingLabel, kRestingLabel, kSoftKeyText, kColourSlots };
  ColourValue colours[kColourSlots];

  Image* saveUnder;
  i32 saveX, saveY;
  i32 cardWidth, cardHeight;
  i32 selectedPlace;  // -1 none

  // The moving card.
  u32 moving;
  i32 step;
  u32 phase;
  CardPoint from, to;
  const Card* flyingCard;

  struct Box : ViewBoxLayout {
    u32 open = 0;
    String text;
  };
  Box question;
  Box message;

 private:
  void LoadImages();
  void FreeImages();
  void PlaySound(i32 slot);
  void RedrawAndPresent(u32 pauseTicks);
  void SettleGame(int won);
  void FinishPlayerCard();
  void FinishOpponentCard();
  void StartMove(u32 movePhase, CardPoint start, CardPoint end, const Card* card);
  void DrawFlyingCard(i32 x, i32 y);
  int HasCardImage() const;
};
