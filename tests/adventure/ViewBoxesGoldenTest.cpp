// The boxes over the view with the game's own font, sounds and world: the
// layout of measured texts, the yes sound, the game held while a box is up,
// and golden frames of each box over the town square.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "kit/Host.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/RecordIds.h"
#include "support/GoldenFrame.h"
#include "support/ViewTourScene.h"

namespace {

const char kSuite[] = "boxes";

// The null machine, writing down the record id of every sound played.
class SoundLog : public kit::NullBackend {
 public:
  void PlaySound(const uint8_t*, size_t, uint32_t tag) override { played.push_back(tag); }
  std::vector<uint32_t> played;
};

class ViewBoxes : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scene.Init()) << "the built data and world in " << VARNOK_BIN_DIR; }

  const ViewTourStop& Stop(const char* name) {
    for (const ViewTourStop& stop : kViewTour)
      if (std::strcmp(stop.name, name) == 0) return stop;
    ADD_FAILURE() << "no stop " << name;
    return kViewTour[0];
  }
  // The stop made current and its view painted on a cleared frame.
  void DrawStop(const char* name) {
    ASSERT_TRUE(scene.SetUp(Stop(name)));
    scene.game.canvas->Clear(scene.game.colours[0].Value());
    Adventure().DrawView(0);
  }
  void RunTicks(int ticks) {
    for (int i = 0; i < ticks; ++i) {
      scene.AdvanceTicks(20, 1000);
      Adventure().UpdateView(0, 0);
    }
  }
  std::vector<u8> ViewPixels() const {
    const u8* frame = scene.game.canvas->frameBuffer;
    return std::vector<u8>(frame, frame + AdventureScreen::kViewWidth * AdventureScreen::kViewHeight);
  }
  i32 Measure(const char* text, i32 wrap, i32* lines) {
    i32 width = 0;
    scene.game.fonts->MeasureWrapped(text, wrap, &width, lines);
    return width;
  }
  AdventureScreen& Adventure() { return *scene.Adventure(); }

  ViewTourScene scene;
};

const char kThreeLines[] = "The well keeper nods and points east: the spring lies past the gate.";
const char kQuestion[] = "There are stairs leading down. Do you want to go down?";

}  // namespace

// The shown text is measured: the coin sign's own width counts, and every
// message is white unless its caller chose a colour.
TEST_F(ViewBoxes, MessageBarIsLaidOutFromTheShownText) {
  AdventureScreen& adventure = Adventure();
  const i32 lineHeight = scene.game.fonts->LineHeight();
  adventure.ShowMessageDefault("You find 25\\g.");
  EXPECT_EQ(adventure.messageColour, scene.game.colours[1].Value());
  i32 lines = 0;
  const i32 shown = Measure("You find 25\x09.", ViewBoxLayout::kMessageBarWrap, &lines);
  i32 plainLines = 0;
  EXPECT_GT(shown, Measure("You find 25.", ViewBoxLayout::kMessageBarWrap, &plainLines));
  EXPECT_EQ(adventure.messageBar.lines, 1);
  EXPECT_EQ(adventure.messageBar.width, shown + 12);
  EXPECT_EQ(adventure.messageBar.y + adventure.messageBar.height, 117);

  adventure.ShowMessage(kThreeLines, scene.game.colours[4].Value());
  EXPECT_EQ(adventure.messageBar.lines, 3);
  EXPECT_LE(adventure.messageBar.textWidth, ViewBoxLayout::kMessageBarWrap);
  EXPECT_EQ(adventure.messageBar.height, 3 * (lineHeight + 1) + 3);
  EXPECT_EQ(adventure.messageBar.x, (176 - adventure.messageBar.width) / 2);
}

TEST_F(ViewBoxes, QuestionAndMessageBoxAreLaidOutFromTheirWrappedText) {
  AdventureScreen& adventure = Adventure();
  const i32 lineHeight = scene.game.fonts->LineHeight();
  adventure.ShowQuestion("Go up?", "x", 0, 0, 0, 0);
  EXPECT_EQ(adventure.questionBox.lines, 1);
  EXPECT_EQ(adventure.questionBox.width, 100);
  EXPECT_EQ(adventure.questionBox.y, 30);
  adventure.ShowQuestion(kThreeLines, "x", 0, 0, 0, 0);
  EXPECT_GE(adventure.questionBox.lines, 3);
  EXPECT_EQ(adventure.questionBox.y + adventure.questionBox.height - 8, 110);
  EXPECT_EQ(adventure.questionBox.height, adventure.questionBox.lines * lineHeight + 11);

  adventure.ShowMessageBox("Done.");
  EXPECT_EQ(adventure.messageBox.lines, 1);
  EXPECT_EQ(adventure.messageBox.width, 140);
  EXPECT_EQ(adventure.messageBox.x, 18);
}

// The stairs sound belongs to a trip that happens: a yes to a place the
// world does not hold plays nothing, and the box closes either way.
TEST_F(ViewBoxes, YesPlaysItsSoundOnlyForAPlaceTheWorldHolds) {
  const struct {
    const char* target;
    std::vector<uint32_t> played;
  } cases[] = {
      {"dungeondoor", {AdventureSoundRecord(kSoundStairDown)}},
      {"nowhere", {}},
  };
  AdventureScreen& adventure = Adventure();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    SoundLog log;
    kit::SetCurrent(&log);
    adventure.ShowQuestion(kQuestion, c.target, 1, 0, 0, 0);
    adventure.SetQuestionYesSound(adventure.sounds[kSoundStairDown]);
    scene.game.tickHold = 1;
    EXPECT_EQ(adventure.HandleQuestionKey(kKeySoftLeft), 1u);
    kit::SetCurrent(&scene.backend);
    EXPECT_EQ(log.played, c.played);
    EXPECT_EQ(adventure.questionUp, 0u);
    EXPECT_EQ(scene.game.tickHold, 0u);
  }
}

// While a box is up the view's paint still refreshes under it, but the
// candles stand still and the game's ticks are held; the action key lets
// them burn on.
TEST_F(ViewBoxes, AnOpenBoxHoldsTheViewsAnimationsUntilItCloses) {
  AdventureScreen& adventure = Adventure();
  ASSERT_TRUE(scene.SetUp(Stop("corridor_even")));
  adventure.ShowMessageBox("Wait.");
  scene.game.canvas->Clear(scene.game.colours[0].Value());
  adventure.DrawView(0);
  EXPECT_GT(adventure.hotSpotCount, 0u);
  EXPECT_EQ(scene.game.tickHold, 1u);
  const std::vector<u8> held = ViewPixels();
  RunTicks(3);
  EXPECT_EQ(ViewPixels(), held);

  EXPECT_EQ(adventure.HandleMessageBoxKey(kKeyAction), 1u);
  EXPECT_EQ(scene.game.tickHold, 0u);
  RunTicks(3);
  EXPECT_NE(ViewPixels(), held);
}

TEST_F(ViewBoxes, EachBoxDrawsItsGoldenFrameOverTheView) {
  AdventureScreen& adventure = Adventure();
  const struct {
    const char* name;
    void (*open)(AdventureScreen&);
  } frames[] = {
      {"message_one_line", [](AdventureScreen& a) { a.ShowMessageDefault("You find 25\\g."); }},
      {"message_three_lines", [](AdventureScreen& a) { a.ShowMessageDefault(kThreeLines); }},
      {"question", [](AdventureScreen& a) { a.ShowQuestion(kQuestion, "dungeondoor", 1, 0, 0, 0); }},
      {"message_box",
       [](AdventureScreen& a) {
         a.ShowMessageBox(
             "Mira reached level \x0f\x10.\rBrom reached level \x10.\r\rFor spending the advancement points, "
             "review the status of these characters.");
       }},
  };
  for (const auto& f : frames) {
    SCOPED_TRACE(f.name);
    adventure.ShowMessage("", 0);
    adventure.questionUp = 0;
    adventure.messageBoxUp = 0;
    f.open(adventure);
    DrawStop("square_north");
    EXPECT_TRUE(golden::MatchesGolden(kSuite, f.name, *scene.game.canvas));
  }
}
