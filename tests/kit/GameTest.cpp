#include "kit/Game.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <vector>

#include "KitTestFolder.h"
#include "kit/Backend.h"
#include "kit/Host.h"
#include "kit/Keys.h"
#include "kit/Png.h"

namespace {

// Delivers each event once the clock has reached its time; the clock moves
// only through WaitEvent and Sleep.
class TimedBackend : public kit::Backend {
 public:
  struct Timed {
    uint32_t at;
    kit::Event event;
  };
  std::vector<Timed> events;
  std::vector<uint32_t> waits;
  int open_result = 1;
  int opens = 0;
  int closes = 0;
  uint32_t now = 0;

  int Open(const char*, int, int) override {
    ++opens;
    return open_result;
  }
  void Close() override { ++closes; }
  uint32_t TickCount() override { return now; }
  void Sleep(uint32_t ms) override { now += ms; }
  uint32_t LocalSeconds() override { return 0; }
  int PollEvent(kit::Event& event) override {
    if (next_ < events.size() && events[next_].at <= now) {
      event = events[next_++].event;
      return 1;
    }
    if (now > 100000) {  // a broken loop still ends the test
      event = {kit::EventType::Quit, 0};
      return 1;
    }
    return 0;
  }
  void WaitEvent(uint32_t maxMs) override {
    waits.push_back(maxMs);
    now += maxMs;
  }
  void Present(const uint16_t*, int, int) override {}
  void PlaySound(const uint8_t*, size_t, uint32_t) override {}

 private:
  size_t next_ = 0;
};

class RecordingGame : public kit::Game {
 public:
  explicit RecordingGame(TimedBackend& backend) : backend_(backend) {}
  int start_result = 1;
  std::vector<std::string> calls;
  std::vector<uint32_t> idle_times;

 protected:
  int OnStart() override {
    calls.push_back("start");
    return start_result;
  }
  void OnStop() override { calls.push_back("stop"); }
  void OnIdle() override { idle_times.push_back(backend_.now); }
  void OnSuspend() override { calls.push_back("suspend@" + std::to_string(backend_.now)); }
  void OnResume() override { calls.push_back("resume@" + std::to_string(backend_.now)); }
  void OnKeyDown(uint32_t key) override { calls.push_back("down " + std::to_string(key)); }
  void OnKeyUp(uint32_t key) override { calls.push_back("up " + std::to_string(key)); }
  void OnWindowChanged() override { calls.push_back("window"); }
  uint32_t IdleWaitMs() override { return 10; }

 private:
  TimedBackend& backend_;
};

kit::Event Ev(kit::EventType type, uint32_t key = 0) { return kit::Event{type, key}; }

TEST(GameLoop, SuspendStopsIdleUntilResumeAndQuitStopsOnce) {
  TimedBackend backend;
  backend.events = {
      {20, Ev(kit::EventType::KeyDown, 38)}, {20, Ev(kit::EventType::KeyUp, 38)},
      {30, Ev(kit::EventType::FocusLost)},   {40, Ev(kit::EventType::FocusLost)},
      {250, Ev(kit::EventType::FocusGained)}, {250, Ev(kit::EventType::FocusGained)},
      {370, Ev(kit::EventType::Quit)},       {370, Ev(kit::EventType::KeyDown, 13)},
  };
  RecordingGame game(backend);
  EXPECT_EQ(game.Run(backend, "Varnok", 176, 220), 0);
  EXPECT_EQ(game.calls, (std::vector<std::string>{"start", "down 38", "up 38", "suspend@30",
                                                  "resume@330", "stop"}));
  // Idle calls every 10 ms, none between the suspend at 30 and the resume;
  // while suspended the loop waits in steps of 100 ms.
  EXPECT_EQ(game.idle_times, (std::vector<uint32_t>{0, 10, 20, 330, 340, 350, 360}));
  EXPECT_EQ(backend.waits, (std::vector<uint32_t>{10, 10, 10, 100, 100, 100, 10, 10, 10, 10}));
  EXPECT_EQ(backend.closes, 1);
}

// A window's backend as far as the desktop's keys reach it.
class WindowBackend : public TimedBackend {
 public:
  bool fullscreen = false;
  std::vector<uint16_t> frame = std::vector<uint16_t>(176 * 220, 0x07E0);
  void SetFullscreen(bool on) override { fullscreen = on; }
  bool IsFullscreen() override { return fullscreen; }
  uint32_t LocalSeconds() override { return 1117627200u; }  // 2005-06-01 12:00:00
  const uint16_t* LastFrame(int& width, int& height) override {
    width = 176;
    height = 220;
    return frame.data();
  }
};

// F11 (Alt+Enter) and F12 are the desktop's: they toggle fullscreen and
// take a screenshot on key-down, and neither side of them reaches the game.
TEST(GameLoop, TheDesktopKeysToggleFullscreenAndTakeScreenshotsWithoutTheGame) {
  KitTestFolder folder;
  const std::string savedSaves = kit::SaveFolder();
  kit::SetSaveFolder(folder.path());
  WindowBackend backend;
  using kit::EventType;
  backend.events = {
      {10, Ev(EventType::KeyDown, kit::kVkFullscreen)}, {10, Ev(EventType::KeyUp, kit::kVkFullscreen)},
      {20, Ev(EventType::KeyDown, kit::kVkScreenshot)}, {20, Ev(EventType::KeyUp, kit::kVkScreenshot)},
      {30, Ev(EventType::KeyDown, kit::kVkAction)},     {40, Ev(EventType::KeyDown, kit::kVkFullscreen)},
      {50, Ev(EventType::Quit)},
  };
  RecordingGame game(backend);
  testing::internal::CaptureStdout();
  EXPECT_EQ(game.Run(backend, "Varnok", 176, 220), 0);
  const std::string said = testing::internal::GetCapturedStdout();
  kit::SetSaveFolder(savedSaves);
  EXPECT_EQ(game.calls, (std::vector<std::string>{"start", "window", "down 13", "window", "stop"}));
  EXPECT_FALSE(backend.fullscreen) << "toggled on, then off";
  const std::string shot = folder.File("screenshots/varnok-2005-06-01-120000.png");
  EXPECT_EQ(said, "Screenshot saved: " + shot + "\n");
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  ASSERT_TRUE(kit::ReadPngRgba(shot.c_str(), rgba, width, height));
  EXPECT_EQ(width * height, 176 * 220);
  EXPECT_EQ(std::vector<uint8_t>(rgba.begin(), rgba.begin() + 4), (std::vector<uint8_t>{0, 255, 0, 255}));
}

TEST(GameLoop, FailedOpenOrStartEndsWithStatusOne) {
  TimedBackend noDisplay;
  noDisplay.open_result = 0;
  RecordingGame first(noDisplay);
  EXPECT_EQ(first.Run(noDisplay, "Varnok", 176, 220), 1);
  EXPECT_TRUE(first.calls.empty());

  TimedBackend backend;
  RecordingGame second(backend);
  second.start_result = 0;
  EXPECT_EQ(second.Run(backend, "Varnok", 176, 220), 1);
  EXPECT_EQ(second.calls, (std::vector<std::string>{"start"}));
  EXPECT_TRUE(second.idle_times.empty());
  EXPECT_EQ(backend.closes, 1);
}

TEST(GameLoop, RequestQuitFromAHookEndsTheLoop) {
  class QuitOnKey : public RecordingGame {
   public:
    using RecordingGame::RecordingGame;
    int stops = 0;

   protected:
    void OnKeyDown(uint32_t) override { RequestQuit(); }
    void OnStop() override { ++stops; }
  };
  TimedBackend backend;
  backend.events = {{50, Ev(kit::EventType::KeyDown, 13)}, {50, Ev(kit::EventType::KeyDown, 14)}};
  QuitOnKey game(backend);
  EXPECT_EQ(game.Run(backend, "Varnok", 176, 220), 0);
  EXPECT_EQ(game.stops, 1);
  EXPECT_EQ(game.idle_times.back(), 40u);
}

// Code deep in a game ends the loop through the kit, with a status that Run
// gives back; outside a Run the call does nothing.
TEST(GameLoop, QuitRunningGameEndsTheLoopWithItsStatus) {
  class QuitDeepInside : public RecordingGame {
   public:
    using RecordingGame::RecordingGame;

   protected:
    void OnKeyDown(uint32_t key) override {
      RecordingGame::OnKeyDown(key);
      kit::QuitRunningGame(7);
    }
  };
  kit::QuitRunningGame(3);  // no loop runs yet
  TimedBackend backend;
  backend.events = {{20, Ev(kit::EventType::KeyDown, 13)}, {20, Ev(kit::EventType::KeyUp, 13)}};
  QuitDeepInside game(backend);
  EXPECT_EQ(game.Run(backend, "Varnok", 176, 220), 7);
  EXPECT_EQ(game.calls, (std::vector<std::string>{"start", "down 13", "stop"}));
  EXPECT_EQ(backend.closes, 1);

  kit::QuitRunningGame(3);  // the loop has ended
  TimedBackend later;
  later.events = {{20, Ev(kit::EventType::Quit)}};
  RecordingGame next(later);
  EXPECT_EQ(next.Run(later, "Varnok", 176, 220), 0);
  EXPECT_EQ(next.calls, (std::vector<std::string>{"start", "stop"}));
}

// Raises a stop signal in its fourth idle call and ends the process from
// OnStop, with 7 when the loop stopped for that signal and nothing else.
class StopWriter : public RecordingGame {
 public:
  StopWriter(TimedBackend& backend, int stopSignal) : RecordingGame(backend), signal_(stopSignal) {}

 protected:
  void OnIdle() override {
    if (idle_calls_++ == 3) raise(signal_);
  }
  void OnStop() override { _exit(kit::StopSignalled() && idle_calls_ == 4 ? 7 : 8); }

 private:
  int signal_;
  int idle_calls_ = 0;
};

void RunUntilStopped(int stopSignal) {
  kit::InstallStopSignals();
  TimedBackend backend;
  StopWriter game(backend, stopSignal);
  game.Run(backend, "Varnok", 176, 220);
  _exit(9);
}

// Ctrl+C, a stop request and a closed terminal all end the game the
// ordinary way, so the automatic save is written.
TEST(GameLoopDeathTest, StopSignalEndsTheLoopThroughOnStop) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int stopSignal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(stopSignal);
    EXPECT_EXIT(RunUntilStopped(stopSignal), ::testing::ExitedWithCode(7), "");
  }
}

}  // namespace
