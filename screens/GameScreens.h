#pragma once
#include "adventure/AdventureScreensOf.h"
#include "core/GameCore.h"
#include "core/ScreenFactory.h"
#include "screens/ControlRemapScreen.h"
#include "screens/EndingScreen.h"
#include "screens/GameOverScreen.h"
#include "screens/HelpScreen.h"
#include "screens/IntroScreen.h"
#include "screens/LogoScreen.h"
#include "screens/SaveLoadScreen.h"
#include "screens/TitleScreen.h"
#include "screens/cards/CardGameScreen.h"
#include "screens/character/CharacterScreen.h"
#include "screens/inn/InnScreen.h"

// The game's own screens: the factory the program hands GameCore::Init.
class GameScreens final : public ScreenFactory {
 public:
  void CreateAdventureScreen(GameCore& game) override;
  void CreateScreens(GameCore& game) override;
  // The one factory every game can share (it keeps nothing).
  static GameScreens& Shared();
};

// The game's other screens by their classes, for the code that knows them:
// none when the slot is empty.
inline InnScreen* InnScreenOf(const GameCore& game) { return ScreenIn<InnScreen>(game, kScreenInn); }
inline CharacterScreen* CharacterScreenOf(const GameCore& game) {
  return ScreenIn<CharacterScreen>(game, kScreenCharacter);
}
inline TitleScreen* TitleScreenOf(const GameCore& game) { return ScreenIn<TitleScreen>(game, kScreenTitle); }
inline GameOverScreen* GameOverScreenOf(const GameCore& game) {
  return ScreenIn<GameOverScreen>(game, kScreenGameOver);
}
inline SaveLoadScreen* SaveLoadScreenOf(const GameCore& game) {
  return ScreenIn<SaveLoadScreen>(game, kScreenSaveLoad);
}
inline CardGameScreen* CardGameScreenOf(const GameCore& game) { return ScreenIn<CardGameScreen>(game, kScreenCards); }
inline IntroScreen* IntroScreenOf(const GameCore& game) { return ScreenIn<IntroScreen>(game, kScreenIntro); }
inline EndingScreen* EndingScreenOf(const GameCore& game) { return ScreenIn<EndingScreen>(game, kScreenEnding); }
inline HelpScreen* HelpScreenOf(const GameCore& game) { return ScreenIn<HelpScreen>(game, kScreenHelp); }
inline LogoScreen* LogoScreenOf(const GameCore& game) { return ScreenIn<LogoScreen>(game, kScreenLogo); }
inline ControlRemapScreen* ControlRemapScreenOf(const GameCore& game) {
  return ScreenIn<ControlRemapScreen>(game, kScreenControlRemap);
}

// A screen put into its slot (a test's own, or none), the adventure and
// conversation screens also as the game's services. The game deletes what
// its slots hold when it shuts down.
void PutScreen(GameCore& game, AdventureScreen* screen);
void PutScreen(GameCore& game, ConversationScreen* screen);
void PutScreen(GameCore& game, InnScreen* screen);
void PutScreen(GameCore& game, CharacterScreen* screen);
void PutScreen(GameCore& game, TitleScreen* screen);
void PutScreen(GameCore& game, GameOverScreen* screen);
void PutScreen(GameCore& game, SaveLoadScreen* screen);
void PutScreen(GameCore& game, CardGameScreen* screen);
void PutScreen(GameCore& game, IntroScreen* screen);
void PutScreen(GameCore& game, EndingScreen* screen);
void PutScreen(GameCore& game, HelpScreen* screen);
void PutScreen(GameCore& game, LogoScreen* screen);
void PutScreen(GameCore& game, ControlRemapScreen* screen);
