/*
 * Builds the game's screens and files each one in its slot of GameCore, in two stages. The
 * adventure screen is created and stored first, still without its Init; CreateScreens then
 * initialises it and builds the other twelve. The static type of the pointer selects the PutScreen
 * overload and with it the slot, so no screen number is passed.
 */
#include "screens/GameScreens.h"

namespace {

// Returns T's own pointer type, not Screen*, because PutScreen picks the slot by overload. Init
// runs before the screen is in its slot.
template <class T>
T* NewScreen(GameCore& game) {
  T* screen = new T;
  screen->Init(&game);
  return screen;
}

}  // namespace

void GameScreens::CreateAdventureScreen(GameCore& game) { PutScreen(game, new AdventureScreen); }

void GameScreens::CreateScreens(GameCore& game) {
  // Needs CreateAdventureScreen to have run, since nothing here makes this screen.
  AdventureScreenOf(game)->Init(&game);
  PutScreen(game, NewScreen<InnScreen>(game));
  PutScreen(game, NewScreen<TitleScreen>(game));
  PutScreen(game, NewScreen<ConversationScreen>(game));
  PutScreen(game, NewScreen<CharacterScreen>(game));
  PutScreen(game, NewScreen<GameOverScreen>(game));
  PutScreen(game, NewScreen<SaveLoadScreen>(game));
  PutScreen(game, NewScreen<CardGameScreen>(game));
  PutScreen(game, NewScreen<IntroScreen>(game));
  PutScreen(game, NewScreen<EndingScreen>(game));
  PutScreen(game, NewScreen<HelpScreen>(game));
  PutScreen(game, NewScreen<LogoScreen>(game));
  PutScreen(game, NewScreen<ControlRemapScreen>(game));
}

GameScreens& GameScreens::Shared() {
  static GameScreens screens;
  return screens;
}

// The slot and the service pointer are set together so that both name one object, or both become
// null. The pointer replaced is not deleted here.
void PutScreen(GameCore& game, AdventureScreen* screen) {
  game.screens[kScreenAdventure] = screen;
  game.adventure = screen;
}

void PutScreen(GameCore& game, ConversationScreen* screen) {
  game.screens[kScreenConversation] = screen;
  game.conversation = screen;
}

void PutScreen(GameCore& game, InnScreen* screen) { game.screens[kScreenInn] = screen; }
void PutScreen(GameCore& game, CharacterScreen* screen) { game.screens[kScreenCharacter] = screen; }
void PutScreen(GameCore& game, TitleScreen* screen) { game.screens[kScreenTitle] = screen; }
void PutScreen(GameCore& game, GameOverScreen* screen) { game.screens[kScreenGameOver] = screen; }
void PutScreen(GameCore& game, SaveLoadScreen* screen) { game.screens[kScreenSaveLoad] = screen; }
void PutScreen(GameCore& game, CardGameScreen* screen) { game.screens[kScreenCards] = screen; }
void PutScreen(GameCore& game, IntroScreen* screen) { game.screens[kScreenIntro] = screen; }
void PutScreen(GameCore& game, EndingScreen* screen) { game.screens[kScreenEnding] = screen; }
void PutScreen(GameCore& game, HelpScreen* screen) { game.screens[kScreenHelp] = screen; }
void PutScreen(GameCore& game, LogoScreen* screen) { game.screens[kScreenLogo] = screen; }
void PutScreen(GameCore& game, ControlRemapScreen* screen) { game.screens[kScreenControlRemap] = screen; }
