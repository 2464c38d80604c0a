// The save and load screen on the built data with a game started, entered
// over a kept title as the title menu opens it: its keys, the question
// before an overwrite, what a failing disk or a damaged slot shows, and the
// way out of a load that fails after the running game was ended.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "core/SaveRecords.h"
#include "core/SaveSlotInfo.h"
#include "kit/Files.h"
#include "platform/Canvas.h"
#include "platform/FileSystem.h"
#include "platform/GameKey.h"
#include "platform/Image.h"
#include "platform/PalmDatabase.h"
#include "platform/PointerStack.h"
#include "screens/GameScreens.h"
#include "screens/SaveLoadScreen.h"
#include "screens/TitleScreen.h"
#include "support/BuiltDataFixture.h"
#include "support/GoldenFrame.h"

namespace {

constexpr u32 kLoad = 0, kSave = 1;
const char* const kSuite = "saveload";

class SaveLoad : public BuiltDataFixture {
 protected:
  void SetUp() override {
    BuiltDataFixture::SetUp();
    StartGame();
    game.saveFolder.Assign(dir.path().c_str());
    adventure = AdventureScreenOf(game);
    screen = SaveLoadScreenOf(game);
    const i32 steps = game.NewGame(1);
    ASSERT_GE(steps, 3);
    game.BeginProgress(steps, "Loading...", 0);
    game.NewGame(0);
    adventure->CaptureViewImage();
  }
  // The title opens the screen and waits under it.
  void Open(u32 mode) {
    game.SetScreen(kScreenTitle);
    TitleScreenOf(game)->arg1 = mode;
    TitleScreenOf(game)->arg2 = 0;
    TitleScreenOf(game)->kept = 1;
    game.SetScreen(kScreenSaveLoad);
    ASSERT_EQ(game.current, screen);
  }
  // A key in a later frame than the screen's entry.
  void Press(u32 key) {
    ++game.frameCounter;
    game.HandleKey(key, nullptr);
  }
  std::string SlotFile(u32 slot) { return dir.File("VarnokSave" + std::to_string(slot) + ".pdb"); }
  std::vector<u8> FileBytes(u32 slot) {
    std::vector<u8> bytes;
    kit::ReadWholeFile(SlotFile(slot).c_str(), bytes);
    return bytes;
  }
  void PutFile(u32 slot, const std::vector<u8>& bytes) {
    ASSERT_EQ(kit::WriteWholeFileAtomic(SlotFile(slot).c_str(), bytes.data(), bytes.size()), 1);
  }
  // A copy of the slot's save that says it was written by a newer program:
  // the version after the header record's three tags.
  std::vector<u8> NewerSave(u32 slot) {
    std::vector<u8> bytes = FileBytes(slot);
    PalmDatabase db;
    db.Init(&game);
    EXPECT_TRUE(db.Open(game.SaveName(slot).CStr()));
    for (i32 i = 0; i < db.RecordCount(); ++i) {
      if (db.Slot(i)->id != save_records::kHeader) continue;
      u8& version = bytes.at(db.Slot(i)->offset + 3);
      EXPECT_EQ(version, save_records::kVersion);
      version = (u8)(save_records::kVersion + 1);
    }
    return bytes;
  }
  // The soft-key bar's middle, where "select" and "ok" stand.
  std::vector<u8> CentreSoftKey() {
    std::vector<u8> pixels;
    for (i32 y = 205; y < 220; ++y)
      for (i32 x = 70; x < 106; ++x) pixels.push_back(game.canvas->frameBuffer[y * Canvas::kWidth + x]);
    return pixels;
  }
  // On the load screen, entered on row 1 which holds a save: row 2 offers
  // no "select", and its action key does nothing. Answers row 1's soft key.
  std::vector<u8> ExpectTheSecondRowRefusesTheLoad() {
    const std::vector<u8> loadableRow = CentreSoftKey();
    Press('2');
    EXPECT_NE(CentreSoftKey(), loadableRow) << "no select on a row that can't be loaded";
    Press(kKeyAction);
    EXPECT_EQ(game.current, screen);
    EXPECT_EQ(screen->messageBoxOpen, 0u);
    EXPECT_EQ(game.IsGameInProgress(), 1);
    return loadableRow;
  }
  void ExpectMessage(const char* text) {
    EXPECT_EQ(game.current, screen);
    EXPECT_EQ(screen->messageBoxOpen, 1u);
    EXPECT_STREQ(screen->messageBoxText.CStr(), text);
  }

  AdventureScreen* adventure = nullptr;
  SaveLoadScreen* screen = nullptr;
};

TEST_F(SaveLoad, RowsWrapBothWaysAndDigitsSelectDirectly) {
  Open(kLoad);
  struct Case {
    i32 from;
    u32 key;
    i32 to;
  };
  const Case cases[] = {
      {0, kKeyUp, 3},   {3, kKeyDown, 0},  {0, kKeyLeft, 3}, {3, kKeyRight, 0}, {1, kKeyDown, 2},
      {2, kKeyUp, 1},   {0, '3', 2},       {2, '1', 0},      {0, '4', 3},       {1, '5', 1},
      {1, '0', 1},      {2, kKeyStar, 2},
  };
  for (const Case& c : cases) {
    screen->selectedSlot = c.from;
    Press(c.key);
    EXPECT_EQ(screen->selectedSlot, c.to) << c.from << " key " << c.key;
    EXPECT_EQ(game.current, screen);
  }
}

TEST_F(SaveLoad, TheKeyThatOpenedTheScreenDoesNotActOnIt) {
  Open(kLoad);
  game.HandleKey(kKeyDown, nullptr);
  game.HandleKey(kKeyBack, nullptr);
  EXPECT_EQ(screen->selectedSlot, 0);
  EXPECT_EQ(game.current, screen);
  Press(kKeyBack);
  EXPECT_EQ(game.current, TitleScreenOf(game));
}

TEST_F(SaveLoad, AnEmptyRowCannotBeLoadedAndOffersNoSelect) {
  ASSERT_EQ(game.SaveGame(1), 1);
  Open(kLoad);
  ASSERT_NE(screen->slotInfo[0], nullptr);
  ASSERT_EQ(screen->slotInfo[1], nullptr);
  const std::vector<u8> usedRow = ExpectTheSecondRowRefusesTheLoad();
  // Saving, every row offers select.
  Press(kKeySoftRight);
  Open(kSave);
  Press('2');
  EXPECT_EQ(CentreSoftKey(), usedRow);
}

TEST_F(SaveLoad, AUsedSlotIsOverwrittenOnlyAfterYes) {
  ASSERT_EQ(game.SaveGame(1), 1);
  const std::vector<u8> first = FileBytes(1);
  adventure->gameTime = 785;
  Open(kSave);
  Press(kKeyAction);
  EXPECT_EQ(screen->questionOpen, 1u);
  EXPECT_STREQ(screen->questionText.CStr(), "Overwrite?");
  Press(kKeyDown);  // the question holds every key but its answers
  EXPECT_EQ(screen->selectedSlot, 0);
  Press(kKeySoftRight);
  EXPECT_EQ(screen->questionOpen, 0u);
  EXPECT_EQ(game.current, screen);
  EXPECT_EQ(FileBytes(1), first) << "no writes nothing";

  Press(kKeyAction);
  Press(kKeySoftLeft);
  EXPECT_EQ(screen->questionOpen, 0u);
  ExpectMessage("Game saved.");
  EXPECT_NE(FileBytes(1), first);
  ASSERT_NE(screen->slotInfo[0], nullptr);
  EXPECT_STREQ(screen->slotInfo[0]->description.CStr(), "Day 1, 1:05 pm") << "the header is read again";

  // Only the action key closes the box; it leaves for the opener.
  for (u32 key : {(u32)kKeyBack, (u32)kKeySoftRight, (u32)kKeySoftLeft, (u32)kKeyUp, (u32)'2'}) {
    Press(key);
    ExpectMessage("Game saved.");
    EXPECT_EQ(screen->selectedSlot, 0);
  }
  Press(kKeyAction);
  EXPECT_EQ(game.current, TitleScreenOf(game));
  EXPECT_EQ(screen->slotInfo[0], nullptr) << "leaving frees the headers";
}

// A slot whose file can't be read is a used slot all the same: shown
// "- Unreadable -", refused on the load screen as an empty one is, and
// overwritten only after "Overwrite?".
TEST_F(SaveLoad, AnUnreadableSlotIsUsedAndOverwrittenOnlyAfterYes) {
  ASSERT_EQ(game.SaveGame(1), 1);
  const std::vector<u8> newer = NewerSave(1);
  std::vector<u8> cut = FileBytes(1);
  cut.resize(100);
  struct Case {
    const char* what;
    std::vector<u8> bytes;
  } cases[] = {
      {"of a newer program", newer}, {"cut to 100 bytes", cut}, {"not a database", std::vector<u8>(300, 0x5A)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutFile(2, c.bytes);
    Open(kLoad);
    EXPECT_EQ(screen->slotInfo[1], nullptr);
    EXPECT_EQ(screen->slotHasFile[1], 1u);
    EXPECT_EQ(screen->slotHasFile[2], 0u) << "a slot without a file is empty";
    ExpectTheSecondRowRefusesTheLoad();
    Press(kKeyBack);

    Open(kSave);
    Press('2');
    Press(kKeyAction);
    EXPECT_EQ(screen->questionOpen, 1u);
    EXPECT_STREQ(screen->questionText.CStr(), "Overwrite?");
    Press(kKeySoftRight);
    EXPECT_EQ(FileBytes(2), c.bytes) << "no writes nothing";
    Press(kKeyAction);
    Press(kKeySoftLeft);
    ExpectMessage("Game saved.");
    EXPECT_NE(screen->slotInfo[1], nullptr);
    Press(kKeyAction);
    EXPECT_EQ(game.current, TitleScreenOf(game));
  }
}

TEST_F(SaveLoad, AFailedSaveSaysSoAndTheOldSlotLoadsAsBefore) {
  ASSERT_EQ(game.SaveGame(1), 1);
  const std::vector<u8> first = FileBytes(1);
  adventure->gameTime = 2000;
  Open(kSave);
  for (u32* fault : {&game.fileSystem->failRename, &game.fileSystem->failSync}) {
    *fault = 1;
    Press(kKeyAction);
    Press(kKeySoftLeft);
    *fault = 0;
    ExpectMessage("The game could not be saved.");
    ASSERT_NE(screen->slotInfo[0], nullptr);
    EXPECT_STREQ(screen->slotInfo[0]->description.CStr(), "Day 1, 6:00 am");
    EXPECT_EQ(FileBytes(1), first);
    Press(kKeyAction);
    EXPECT_EQ(game.current, TitleScreenOf(game));
    Open(kSave);
  }
  Press(kKeySoftRight);

  Open(kLoad);
  Press(kKeyAction);
  EXPECT_EQ(game.current, adventure);
  EXPECT_EQ(adventure->arg1, 1u) << "the adventure screen is told the game was loaded";
  EXPECT_EQ(adventure->gameTime, 360u);
  EXPECT_TRUE(game.screenStack->IsEmpty()) << "the title is no longer waiting";
  EXPECT_EQ(screen->slotInfo[0], nullptr);
}

TEST_F(SaveLoad, WithNoGameInProgressNothingIsWrittenOverASlot) {
  ASSERT_EQ(game.SaveGame(1), 1);
  const std::vector<u8> first = FileBytes(1);
  game.EndGame();
  Open(kSave);
  Press(kKeyAction);
  Press(kKeySoftLeft);
  ExpectMessage("The game could not be saved.");
  EXPECT_EQ(FileBytes(1), first);
}

// The header is read again before the running game is ended: a slot gone
// since the list was shown is refused with the game still there.
TEST_F(SaveLoad, ASlotGoneSinceTheListWasReadIsRefusedWithTheGameKept) {
  ASSERT_EQ(game.SaveGame(1), 1);
  Open(kLoad);
  ASSERT_NE(screen->slotInfo[0], nullptr);
  ASSERT_TRUE(kit::Remove(SlotFile(1).c_str()));
  Press(kKeyAction);
  ExpectMessage("The game could not be loaded.");
  EXPECT_EQ(game.IsGameInProgress(), 1);
  EXPECT_EQ(screen->slotInfo[0], nullptr);
  Press(kKeyAction);
  EXPECT_EQ(game.current, screen) << "back in the list";
  EXPECT_EQ(screen->messageBoxOpen, 0u);
  Press(kKeyBack);
  EXPECT_EQ(game.current, TitleScreenOf(game));
}

// A body the header does not show as damaged fails after the game ended:
// with no world left the way out is the title, never the adventure screen.
TEST_F(SaveLoad, ALoadThatFailsAfterTheGameEndedLeavesForTheTitle) {
  ASSERT_EQ(game.SaveGame(1), 1);
  // The roster's record overwritten, every other one whole.
  std::vector<u8> bytes = FileBytes(1);
  PalmDatabase db;
  db.Init(&game);
  ASSERT_TRUE(db.Open(game.SaveName(1).CStr()));
  for (i32 i = 0; i < db.RecordCount(); ++i) {
    if (db.Slot(i)->id != save_records::kRoster) continue;
    const u32 end = i + 1 < db.RecordCount() ? db.Slot(i + 1)->offset : (u32)bytes.size();
    std::memset(bytes.data() + db.Slot(i)->offset, 0xFF, end - db.Slot(i)->offset);
  }
  db.Close();
  PutFile(1, bytes);
  SaveSlotInfo* header = game.ReadSaveSlotInfo(1);
  ASSERT_NE(header, nullptr) << "the damage must leave the header readable";
  delete header;
  Open(kLoad);
  Press(kKeyAction);
  ExpectMessage("The game could not be loaded.");
  EXPECT_EQ(game.progress.active, 0u);
  EXPECT_EQ(game.IsGameInProgress(), 0);
  Press(kKeyBack);
  ExpectMessage("The game could not be loaded.");
  Press(kKeyAction);
  EXPECT_EQ(game.current, TitleScreenOf(game));
  EXPECT_NE(game.current, adventure);
}

TEST(SaveLoadThumbnail, ShowsTheCentredPartThatFitsTheFrame) {
  struct Case {
    i32 width, height;
    i32 srcX, srcY, w, h;
  };
  const Case cases[] = {
      {58, 40, 4, 0, 50, 40},  {50, 40, 0, 0, 50, 40},  {220, 220, 85, 90, 50, 40}, {51, 41, 0, 0, 50, 40},
      {30, 20, 0, 0, 30, 20},  {58, 10, 4, 0, 50, 10},  {1, 220, 0, 90, 1, 40},     {0, 40, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const ThumbnailPart part = SaveLoadScreen::ThumbnailPartOf(c.width, c.height);
    EXPECT_EQ(part.srcX, c.srcX) << c.width << "x" << c.height;
    EXPECT_EQ(part.srcY, c.srcY) << c.width << "x" << c.height;
    EXPECT_EQ(part.width, c.w) << c.width << "x" << c.height;
    EXPECT_EQ(part.height, c.h) << c.width << "x" << c.height;
  }
}

// The boxes are at least 100 wide and centred; a tall text lifts them.
TEST(SaveLoadBoxes, StandWhereTheirTextPutsThem) {
  struct Case {
    bool question;
    i32 textWidth, lines, lineHeight;
    i32 width, height, x, y;
  };
  const Case cases[] = {
      {true, 60, 1, 12, 100, 28, 38, 100},   {true, 120, 2, 12, 140, 40, 18, 100},
      {true, 100, 5, 12, 120, 76, 28, 84},   {false, 60, 1, 12, 100, 28, 38, 70},
      {false, 90, 2, 12, 110, 40, 33, 70},   {false, 120, 4, 12, 140, 64, 18, 46},
  };
  for (const Case& c : cases) {
    const SaveLoadBox box = c.question ? SaveLoadScreen::QuestionBoxFor(c.textWidth, c.lines, c.lineHeight)
                                       : SaveLoadScreen::MessageBoxFor(c.textWidth, c.lines, c.lineHeight);
    SCOPED_TRACE(testing::Message() << c.question << " " << c.textWidth << " " << c.lines);
    EXPECT_EQ(box.width, c.width);
    EXPECT_EQ(box.height, c.height);
    EXPECT_EQ(box.x, c.x);
    EXPECT_EQ(box.y, c.y);
  }
}

TEST_F(SaveLoad, AThumbnailOfTheViewIsDrawnFromItsMiddleColumns) {
  ASSERT_EQ(game.SaveGame(1), 1);
  Open(kSave);
  Image* thumbnail = screen->slotInfo[0]->thumbnail;
  ASSERT_EQ(thumbnail->width, 58);
  ASSERT_EQ(thumbnail->height, 40);
  for (i32 i = 0; i < 58 * 40; ++i) thumbnail->pixels[i] = (u8)(i % 58 + 1);
  screen->Draw();
  const u8* frame = game.canvas->frameBuffer;
  constexpr i32 top = 25;  // the first row
  for (i32 y = 0; y < 40; ++y)
    for (i32 x = 0; x < 50; ++x) ASSERT_EQ(frame[(top + 1 + y) * Canvas::kWidth + 6 + x], x + 4 + 1) << x << "," << y;
}

TEST_F(SaveLoad, GoldenFrames) {
  ASSERT_EQ(game.SaveGame(1), 1);
  ASSERT_EQ(adventure->ChangeMap("dungeon01", 0, 0, 0), 1);
  adventure->gameTime = 1440 + 785;
  adventure->CaptureViewImage();
  ASSERT_EQ(game.SaveGame(3), 1);
  Open(kLoad);
  Press('3');
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "load_list", *game.canvas));
  Press(kKeySoftRight);
  Open(kSave);
  Press(kKeyAction);
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "overwrite_question", *game.canvas));
  Press(kKeySoftRight);
  Press(kKeySoftRight);
  PutFile(2, NewerSave(1));
  Open(kSave);
  Press('2');
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "unreadable_slot", *game.canvas));
}

}  // namespace
