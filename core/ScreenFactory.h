#pragma once

class GameCore;

// How the game gets its screens without knowing them: the layer that knows
// the screens makes them and puts each into the game's slot by its
// ScreenId (GameCore::screens), the adventure and conversation screens also
// as the game's services. The game switches them and deletes them.
class ScreenFactory {
 public:
  virtual ~ScreenFactory() = default;
  // The adventure screen constructed (it loads nothing), before the
  // catalogues, which keep its services.
  virtual void CreateAdventureScreen(GameCore& game) = 0;
  // Once the catalogues and the party exist: the adventure screen set up,
  // then every other screen made and set up, in the game's order.
  virtual void CreateScreens(GameCore& game) = 0;
};
