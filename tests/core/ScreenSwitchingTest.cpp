/*
 * Checks how GameCore moves between screens: which one becomes current, which arguments it
 * receives, and when a screen waits on the stack instead of being left. Recording subclasses of
 * four real screens write their enter, leave, resume and key events to one shared log. The results
 * a test sets on them drive the next switch through Tick or HandleKey. Most tests then compare the
 * drained log with the exact expected sequence, so both missing and extra events fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/ConversationScreen.h"
#include "core/GameCore.h"
#include "platform/Canvas.h"
#include "platform/GameKey.h"
#include "screens/GameScreens.h"
#include "screens/LogoScreen.h"
#include "screens/TitleScreen.h"
#include "support/TestGame.h"

namespace {

// Records what the switching did to a screen and answers keys and ticks
// with whatever the test asks for.
template <class Base>
class Recording : public Base {
 public:
  Recording(std::vector<std::string>* log, const char* name) : log_(log), name_(name) {}
  void Enter(uintptr_t a1, uintptr_t a2) override {
    // Goes straight to Screen's Enter, so whatever Base itself does on entry is skipped.
    Screen::Enter(a1, a2);
    log_->push_back(name_ + ".enter(" + std::to_string(a1) + "," + std::to_string(a2) + ")");
    // SetScreen leaves tickHold at 1, and a held Tick never reaches the screen. Clearing it here
    // lets the next Tick through.
    if (clearHoldOnEnter) this->game->tickHold = 0;
  }
  void Leave(u32 next) override {
    Screen::Leave(next);
    log_->push_back(name_ + ".leave");
  }
  void Resume() override { log_->push_back(name_ + ".resume"); }
  u32 OnKey(u32 key, u32* extra) override {
    // A key refused in the frame of entry is not logged, so an empty log shows that it was
    // dropped.
    if (this->IsSameFrame()) return 0;
    log_->push_back(name_ + ".key" + std::to_string(key));
    return keyResult;
  }
  u32 Tick(u32 frame) override {
    // Counted rather than logged, which keeps ticks out of the exact log comparisons.
    ++ticks;
    return tickResult;
  }

  // A nonzero result is the id of the screen to switch to; 0 stays on the current one.
  u32 keyResult = 0;
  u32 tickResult = 0;
  int ticks = 0;
  bool clearHoldOnEnter = true;

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

class ScreenSwitching : public ::testing::Test {
 protected:
  void SetUp() override {
    GameCore& game = test.game;
    PutScreen(game, logo = new Recording<LogoScreen>(&log, "logo"));
    PutScreen(game, title = new Recording<TitleScreen>(&log, "title"));
    PutScreen(game, adventure = new Recording<AdventureScreen>(&log, "adventure"));
    PutScreen(game, conversation = new Recording<ConversationScreen>(&log, "talk"));
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (Screen* screen : {(Screen*)logo, (Screen*)title, (Screen*)adventure, (Screen*)conversation})
      screen->game = &game;
  }

  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    // Swapping empties the log, so each check sees only the events since the previous Take.
    taken.swap(log);
    return taken;
  }

  void PressKey(u32 key) {
    u32 extra = 0;
    test.game.HandleKey(key, &extra);
  }

  // Members are destroyed in reverse order, so this must stay declared before test.
  std::vector<std::string> log;  // outlives the screens, which log as they go
  TestGame test;
  Recording<LogoScreen>* logo;
  Recording<TitleScreen>* title;
  Recording<AdventureScreen>* adventure;
  Recording<ConversationScreen>* conversation;
};

typedef std::vector<std::string> Log;

TEST_F(ScreenSwitching, LogoHandsItsArgumentsToTheTitleAndIsLeft) {
  GameCore& game = test.game;
  game.SetScreen(kScreenLogo);
  logo->arg1 = 0;
  logo->arg2 = 0;
  logo->tickResult = kScreenTitle;
  game.Tick();
  EXPECT_EQ(game.current, title);
  EXPECT_EQ(Take(), (Log{"logo.enter(0,0)", "logo.leave", "title.enter(0,0)"}));
  EXPECT_EQ(game.screenStack->Count(), 0);
}

TEST_F(ScreenSwitching, KeptScreenWaitsOnTheStackAndIsResumed) {
  GameCore& game = test.game;
  game.SetScreen(kScreenAdventure);
  // Set after entry, so the adventure logs enter(0,0); the switch then passes 7 and 9 on as
  // talk.enter(7,9).
  adventure->arg1 = 7;
  adventure->arg2 = 9;
  // A nonzero kept makes the switch push the screen without calling Leave; resuming it clears the
  // flag.
  adventure->kept = 1;
  game.SetScreen(kScreenConversation);
  EXPECT_EQ(game.screenStack->Count(), 1);
  EXPECT_EQ(adventure->kept, 1u);

  game.SetScreen(kScreenBack);
  EXPECT_EQ(game.current, adventure);
  EXPECT_EQ(adventure->kept, 0u);
  EXPECT_EQ(game.screenStack->Count(), 0);
  EXPECT_EQ(Take(), (Log{"adventure.enter(0,0)", "talk.enter(7,9)", "talk.leave", "adventure.resume"}));
}

TEST_F(ScreenSwitching, SwitchesThatSelectNothingKeepTheScreenOffTheStack) {
  GameCore& game = test.game;
  game.SetScreen(kScreenTitle);
  title->arg1 = 3;
  Take();

  // 99 on an empty stack: left, then entered again with its own arguments.
  game.SetScreen(kScreenBack);
  EXPECT_EQ(Take(), (Log{"title.leave", "title.enter(3,0)"}));

  // An unknown id keeps the screen the same way.
  game.SetScreen(10);
  EXPECT_EQ(Take(), (Log{"title.leave", "title.enter(3,0)"}));

  // A kept screen that selects itself, or returns 99, is resumed at once
  // and never left on the stack while it is current.
  for (u32 id : {(u32)kScreenTitle, (u32)kScreenBack, 200u}) {
    // Set anew on each pass, because the resume in the previous one cleared it.
    title->kept = 1;
    game.SetScreen(id);
    EXPECT_EQ(game.current, title) << id;
    EXPECT_EQ(game.screenStack->Count(), 0) << id;
    EXPECT_EQ(title->kept, 0u) << id;
    EXPECT_EQ(Take(), (Log{"title.resume"})) << id;
  }
}

TEST_F(ScreenSwitching, PopAllScreensLeavesThemInTheOrderPushed) {
  GameCore& game = test.game;
  game.SetScreen(kScreenAdventure);
  adventure->kept = 1;
  game.SetScreen(kScreenTitle);
  title->kept = 1;
  game.SetScreen(kScreenLogo);
  logo->kept = 1;
  // The conversation becomes current and is not on the stack, so PopAllScreens neither leaves nor
  // replaces it.
  game.SetScreen(kScreenConversation);
  ASSERT_EQ(game.screenStack->Count(), 3);
  Take();

  game.PopAllScreens();
  EXPECT_EQ(Take(), (Log{"adventure.leave", "title.leave", "logo.leave"}));
  EXPECT_EQ(game.current, conversation);
  EXPECT_EQ(adventure->kept + title->kept + logo->kept, 0u);
}

TEST_F(ScreenSwitching, KeysInTheFrameOfEntryAndDuringAFadeAreDropped) {
  GameCore& game = test.game;
  game.SetScreen(kScreenTitle);
  Take();
  PressKey(kKeyAction);
  EXPECT_TRUE(Take().empty()) << "same frame as the entry";

  // Moves the frame counter past the entry frame, after which keys are accepted.
  game.Tick();
  PressKey(kKeyAction);
  EXPECT_EQ(Take(), (Log{"title.key3006"}));

  game.canvas->StartFade();
  PressKey(kKeyAction);
  EXPECT_TRUE(Take().empty()) << "fading";
  int ticksBefore = title->ticks;
  game.Tick();
  EXPECT_EQ(title->ticks, ticksBefore + 1) << "ticks go on while keys are dropped";
}

TEST_F(ScreenSwitching, KeyResultSwitchesScreens) {
  GameCore& game = test.game;
  game.SetScreen(kScreenTitle);
  // Without this tick the key would fall in the entry frame and its result would never be
  // returned.
  game.Tick();
  title->keyResult = kScreenAdventure;
  PressKey(kKeyUp);
  EXPECT_EQ(game.current, adventure);
}

TEST_F(ScreenSwitching, HeldTicksOnlyCountFrames) {
  GameCore& game = test.game;
  // Keeps the hold that SetScreen placed, which the other tests release on entry.
  title->clearHoldOnEnter = false;
  game.SetScreen(kScreenTitle);
  EXPECT_EQ(game.tickHold, 1u);
  EXPECT_TRUE(title->IsSameFrame());
  EXPECT_EQ(game.Tick(), 0u);
  EXPECT_EQ(title->ticks, 0);
  EXPECT_FALSE(title->IsSameFrame()) << "the frame counter runs on while held";
  game.tickHold = 0;
  title->tickResult = 0;
  game.Tick();
  EXPECT_EQ(title->ticks, 1);
}

}  // namespace
