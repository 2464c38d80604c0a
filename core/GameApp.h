#pragma once
#include <string>

#include "kit/Game.h"
#include "platform/Types.h"

class GameCore;
class ScreenFactory;
namespace kit {
class Backend;
}

// The application object on the kit's game shell: creates and deletes the
// one GameCore with the screens the factory makes, paces its ticks and
// turns the machine's keys into game keys.
class GameApp : public kit::Game {
 public:
  static constexpr u32 kTickMs = 30;

  explicit GameApp(ScreenFactory& screens);
  ~GameApp() override;

  int OnStart() override;
  void OnStop() override;
  void OnIdle() override;
  void OnSuspend() override {}
  void OnResume() override;
  void OnKeyDown(u32 key) override;
  void OnKeyUp(u32 key) override;
  u32 IdleWaitMs() override;

  // The window as the settings keep it (Fullscreen=0/1, WindowScale=N, 0
  // for the largest that fits), for the backend's next Open.
  static void ApplyWindowSettings(kit::Backend& backend);

  // The game key of a key-down or key-up, 0 when that side drops the key:
  // directions, action and digits act on key-down; soft keys, star, pound
  // and Back on key-up.
  static u32 TranslateKeyDown(u32 key);
  static u32 TranslateKeyUp(u32 key);

  GameCore* game = nullptr;
  ScreenFactory& screenFactory;
  u32 lastTick = 0;

 protected:
  void OnWindowChanged() override;

 private:
  void DeliverKey(u32 gameKey);
  // Keeps the window's fullscreen and scale in the settings; nothing
  // without a window.
  void KeepWindowSettings();
  // "varnok: the game could not be saved in FOLDER: REASON" on stderr.
  static void ReportFailedSave(const std::string& folder, const char* reason);
};
