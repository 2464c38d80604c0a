#include "kit/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "KitTestFolder.h"
#include "kit/Files.h"
#include "kit/Game.h"
#include "kit/Keys.h"
#include "kit/Png.h"

namespace {

constexpr int kWidth = 176;
constexpr int kHeight = 220;

// Paces like the application shell (one idle call does at most one tick
// every 30 ms) and shows the number of keys seen as the frame's colour.
class CountingGame : public kit::Game {
 public:
  explicit CountingGame(kit::HeadlessBackend& backend) : backend_(backend) {}

  struct Key {
    bool down;
    uint32_t key;
    uint32_t at;
  };
  std::vector<Key> keys;
  std::vector<uint32_t> tick_times;
  int idle_calls = 0;
  int stops = 0;

 protected:
  void OnStop() override { ++stops; }
  void OnIdle() override {
    ++idle_calls;
    uint32_t now = backend_.TickCount();
    if (now - last_tick_ < 30) return;
    tick_times.push_back(now);
    if (keys.size() == 2) backend_.PlaySound(nullptr, 0, 3100 + uint32_t(tick_times.size()));
    last_tick_ = backend_.TickCount();
  }
  void OnKeyDown(uint32_t key) override { Record(true, key); }
  void OnKeyUp(uint32_t key) override { Record(false, key); }
  uint32_t IdleWaitMs() override { return 10; }

 private:
  void Record(bool down, uint32_t key) {
    keys.push_back({down, key, backend_.TickCount()});
    std::vector<uint16_t> frame(kWidth * kHeight, uint16_t(0xF800 * (keys.size() % 2)));
    frame[0] = uint16_t(keys.size());
    backend_.Present(frame.data(), kWidth, kHeight);
  }

  kit::HeadlessBackend& backend_;
  uint32_t last_tick_ = 0;
};

kit::KeyScript Script(const char* text) {
  kit::KeyScript script;
  EXPECT_TRUE(script.Parse(text, "test.keys")) << script.error();
  return script;
}

TEST(HeadlessBackend, WaitsMoveTheVirtualClockAndKeysArriveInOrder) {
  kit::HeadlessBackend backend(Script("wait 2\npress action\ndown 4\nwait 1\nup 4\nquit\npress 1\n"), "");
  CountingGame game(backend);
  EXPECT_EQ(game.Run(backend, "Varnok", kWidth, kHeight), 0);
  EXPECT_EQ(game.stops, 1);
  ASSERT_EQ(game.keys.size(), 4u);  // nothing after quit
  EXPECT_TRUE(game.keys[0].down);
  EXPECT_EQ(game.keys[0].key, uint32_t(kit::kVkAction));
  EXPECT_EQ(game.keys[0].at, 60u);
  EXPECT_FALSE(game.keys[1].down);
  EXPECT_EQ(game.keys[1].at, 60u);
  EXPECT_EQ(game.keys[2].key, 52u);
  EXPECT_TRUE(game.keys[2].down);
  EXPECT_FALSE(game.keys[3].down);
  EXPECT_EQ(game.keys[3].at, 90u);  // the wait ended exactly, not at the next 10 ms step
  // A wait of N ticks lets N ticks run before the next command.
  EXPECT_EQ(game.tick_times, (std::vector<uint32_t>{30, 60, 90}));
  EXPECT_EQ(backend.presents(), 4);
}

TEST(HeadlessBackend, EndOfScriptQuitsAfterItsLastWait) {
  kit::HeadlessBackend backend(Script("wait 10\n"), "");
  CountingGame game(backend);
  EXPECT_EQ(game.Run(backend, "Varnok", kWidth, kHeight), 0);
  EXPECT_EQ(backend.TickCount(), 300u);
  EXPECT_EQ(game.tick_times.size(), 10u);
  EXPECT_EQ(game.stops, 1);
}

TEST(HeadlessBackend, ClockAndLocalTimeAreReproducible) {
  kit::HeadlessBackend backend(Script("wait 1\n"), "");
  EXPECT_EQ(backend.LocalSeconds(), 1117627200u);
  backend.Sleep(2500);
  EXPECT_EQ(backend.TickCount(), 2500u);
  EXPECT_EQ(backend.LocalSeconds(), 1117627202u);
  kit::Event event;
  EXPECT_FALSE(backend.PollEvent(event));  // the wait runs until 2530
  backend.WaitEvent(1000);
  EXPECT_EQ(backend.TickCount(), 2530u);
  EXPECT_FALSE(backend.PollEvent(event));  // the game's idle call comes first
  ASSERT_TRUE(backend.PollEvent(event));
  EXPECT_EQ(event.type, kit::EventType::Quit);
}

TEST(HeadlessBackend, ShotWritesTheFrameAfterThePressAndTheSoundLog) {
  KitTestFolder folder;
  std::string shots = folder.File("shots/nested");
  kit::HeadlessBackend backend(Script("shot empty\npress 1\nshot one\nwait 2\npress 2\nwait 2\nshot two\n"), shots);
  CountingGame game(backend);
  EXPECT_EQ(game.Run(backend, "Varnok", kWidth, kHeight), 0);
  EXPECT_TRUE(backend.ok());

  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(kit::ReadPngRgba((shots + "/empty.png").c_str(), rgba, w, h));
  EXPECT_EQ(w, kWidth);
  EXPECT_EQ(h, kHeight);
  EXPECT_EQ(rgba[4 * 5 + 0], 0);  // black before anything was presented
  EXPECT_EQ(rgba[3], 255);

  // After down and up of "1": two keys seen, an even count shows black.
  ASSERT_TRUE(kit::ReadPngRgba((shots + "/one.png").c_str(), rgba, w, h));
  EXPECT_EQ(rgba[2], 2 << 3);  // frame[0] holds the key count in its blue bits
  ASSERT_TRUE(kit::ReadPngRgba((shots + "/two.png").c_str(), rgba, w, h));
  EXPECT_EQ(rgba[2], (4 << 3) | (4 >> 2));

  std::vector<uint8_t> log;
  ASSERT_TRUE(kit::ReadWholeFile((shots + "/sounds.log").c_str(), log));
  EXPECT_EQ(std::string(log.begin(), log.end()), "30 3101\n60 3102\n");
  ASSERT_EQ(backend.sound_log().size(), 2u);
  EXPECT_TRUE(kit::ListFiles(shots.c_str(), "*.tmp-*").empty());
}

// A frame given with its changed rows is read where the presenter keeps
// it, with no copy, until the presenter lets go of it: then it is copied,
// and shots and the last frame still show it after those pixels are gone.
TEST(HeadlessBackend, RowFramesAreReadInPlaceUntilThePresenterLetsGo) {
  KitTestFolder folder;
  std::string shots = folder.File("shots");
  kit::HeadlessBackend backend(Script("shot kept\n"), shots);
  ASSERT_EQ(backend.Open("Varnok", kWidth, kHeight), 1);
  auto pixels = std::make_unique<std::vector<uint16_t>>(kWidth * kHeight, uint16_t(0x07E0));
  backend.PresentRows(pixels->data(), kWidth, kHeight, 0, kHeight);
  (*pixels)[0] = 0x001F;  // the presenter's next frame, made in place
  int w = 0, h = 0;
  EXPECT_EQ(backend.LastFrame(w, h), pixels->data());
  std::vector<uint16_t> other(kWidth * kHeight, 0);
  backend.FrameLeaving(other.data());  // not the kept frame: nothing happens
  EXPECT_EQ(backend.LastFrame(w, h), pixels->data());

  const std::vector<uint16_t> shown = *pixels;
  backend.FrameLeaving(pixels->data());
  pixels->assign(pixels->size(), 0xFFFF);
  pixels.reset();
  EXPECT_EQ(backend.last_frame(), shown);
  const uint16_t* last = backend.LastFrame(w, h);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(std::vector<uint16_t>(last, last + shown.size()), shown);
  EXPECT_EQ(backend.presents(), 1);

  kit::Event event;
  while (backend.PollEvent(event) && event.type != kit::EventType::Quit) {
  }
  std::vector<uint8_t> rgba;
  ASSERT_TRUE(kit::ReadPngRgba((shots + "/kept.png").c_str(), rgba, w, h));
  EXPECT_EQ(rgba[2], 0xFF);  // the blue pixel made in place before the copy
  EXPECT_EQ(rgba[4 + 1], 0xFF);  // and green after it
  backend.Close();
}

TEST(HeadlessBackend, FailedShotClearsOk) {
  KitTestFolder folder;
  std::string blocker = folder.File("not-a-folder");
  ASSERT_TRUE(kit::WriteWholeFileAtomic(blocker.c_str(), "x", 1));
  kit::HeadlessBackend backend(Script("shot a\n"), blocker);
  CountingGame game(backend);
  EXPECT_EQ(game.Run(backend, "Varnok", kWidth, kHeight), 0);
  EXPECT_FALSE(backend.ok());
}

TEST(HeadlessBackend, NoShotsFolderMeansNoFiles) {
  kit::HeadlessBackend backend(Script("press back\nshot a\n"), "");
  CountingGame game(backend);
  EXPECT_EQ(game.Run(backend, "Varnok", kWidth, kHeight), 0);
  EXPECT_TRUE(backend.ok());
  EXPECT_EQ(game.keys.size(), 2u);
}

}  // namespace
