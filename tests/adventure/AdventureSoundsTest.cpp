/*
 * Checks which sound record the adventure view plays for each event, by listening at the platform
 * backend instead of looking inside the player. Load writes a small database holding the chosen
 * record ids, opens it through the game's own classes and runs the adventure's Init. The tests
 * then call the Play methods and compare the ids that reach the log with expected ones. Each test
 * has to call Load before it plays or inspects anything. The last test uses the same Init to check
 * the animation counters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/RecordIds.h"
#include "adventure/ViewTestGame.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/Spell.h"
#include "core/Character.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/PalmDatabase.h"
#include "platform/PalmDatabaseWriter.h"
#include "platform/Sound.h"
#include "platform/SoundPlayer.h"
#include "support/TempDir.h"

namespace {

// The null machine, writing down the record id of every sound played.
class SoundLog : public kit::NullBackend {
 public:
  void PlaySound(const uint8_t*, size_t, uint32_t tag) override { played.push_back(tag); }
  std::vector<uint32_t> played;
};

// A view game whose game data holds the sound records given, opened
// through a real database file, with the sounds loaded by Init.
class Sounds : public ::testing::Test {
 protected:
  // The order matters: the backend is set first, the file is written before it is opened, and the
  // adventure's Init comes last because it fills its sound slots from the opened data.
  void Load(const std::vector<u16>& records) {
    kit::SetCurrent(&log);
    GameCore& game = view.game;
    game.folder.Assign((dir.path() + "/").c_str());
    game.fileSystem = new FileSystem;
    game.fileSystem->Init(&game);
    PalmDatabaseWriter writer;
    writer.Init(&game);
    writer.Begin("VarnokData", "data", "Varn", 0);
    // Every record gets the same four bytes, since the log ignores the content and tells sounds
    // apart by record id alone.
    const u8 wav[4] = {'R', 'I', 'F', 'F'};
    for (u16 id : records) writer.AddRecord(id, wav, sizeof(wav));
    ASSERT_EQ(writer.Write("VarnokData"), 1);
    game.data = new PalmDatabase;
    game.data->Init(&game);
    ASSERT_EQ(game.data->Open("VarnokData"), 1);
    game.sound = new SoundPlayer;
    game.sound->Init(&game);
    view.adventure->Init(&game);
  }

  // Members are destroyed in reverse order, so the view goes before the log and the folder that
  // its game used.
  TempDir dir;
  SoundLog log;
  ViewTestGame view;
};

}  // namespace

TEST_F(Sounds, SlotsLoadTheirOwnRecordsNotTheSlotOrder) {
  // The record of kSoundClick is not among these; the empty slot check below relies on that.
  Load({8812, 8816, 8832, 8890, 8892, 8868, 8932});
  struct Case {
    u32 slot;
    u16 record;
  };
  for (Case c : {Case{kSoundMessage, 8812}, Case{kSoundEat, 8816}, Case{kSoundSleep, 8832},
                 Case{kSoundSpellBlast, 8890}, Case{kSoundSpellHitPoison, 8892}, Case{kSoundStepDungeon, 8868},
                 Case{kSoundAmbientSouls, 8932}}) {
    EXPECT_EQ(AdventureSoundRecord(c.slot), c.record) << AdventureSoundLabel(c.slot);
    // An empty slot ends the test here, because the next line reads through the pointer.
    ASSERT_NE(view.adventure->sounds[c.slot], nullptr) << AdventureSoundLabel(c.slot);
    EXPECT_EQ(view.adventure->sounds[c.slot]->recordId, c.record);
  }
  EXPECT_STREQ(AdventureSoundLabel(kSoundEat), "eat");
  EXPECT_STREQ(AdventureSoundLabel(kSoundDungeonDoorClose), "ddoraway_close");
  EXPECT_EQ(AdventureSoundRecord(kAdventureSoundCount), 0);
  // A record the data lacks leaves its slot empty, and it plays nothing.
  EXPECT_EQ(view.adventure->sounds[kSoundClick], nullptr);
  view.adventure->PlaySound(kSoundClick);
  // The count is one past the last slot, so this call must play nothing, and the log ends up with
  // 8816 alone.
  view.adventure->PlaySound(kAdventureSoundCount);
  view.adventure->PlaySound(kSoundEat);
  EXPECT_EQ(log.played, (std::vector<uint32_t>{8816}));
}

TEST_F(Sounds, HitCastAndSpellHitCodesChooseTheirSlots) {
  std::vector<u16> all;
  // With every slot's record in the data, a silent result below means that the code chose no
  // sound, not that its record was absent.
  for (u32 slot = 0; slot < kAdventureSoundCount; ++slot) all.push_back(AdventureSoundRecord(slot));
  Load(all);
  AdventureScreen& adventure = *view.adventure;
  // Runs one call on an emptied log and returns the first record id played, or 0 if nothing was.
  // Hit code 1, for example, gives 8896 and code 0 gives 0.
  auto played = [&](auto play) {
    log.played.clear();
    play();
    return log.played.empty() ? 0u : log.played[0];
  };
  struct Case {
    u32 code;
    u32 hit, cast, spellHit;  // record ids, 0 for none
  };
  // Codes may share a record: hits 2, 3, 4 and 10 all give 8898. Code 4 casts like code 2 but has
  // no spell hit sound, and 11 lies past the last code that plays anything.
  const Case cases[] = {
      {0, 0, 0, 0},          {1, 8896, 8882, 8886}, {2, 8898, 8884, 8888}, {3, 8898, 8890, 8892},
      {4, 8898, 8884, 0},    {5, 8900, 8894, 8916}, {6, 8902, 0, 0},       {7, 8904, 0, 0},
      {8, 8906, 0, 0},       {9, 8908, 0, 0},       {10, 8898, 0, 0},      {11, 0, 0, 0},
  };
  Spell spell;
  for (const Case& c : cases) {
    spell.castSound = c.code;
    spell.hitSound = c.code;
    EXPECT_EQ(played([&] { adventure.PlayHitSound(c.code); }), c.hit) << "hit " << c.code;
    EXPECT_EQ(played([&] { adventure.PlayCastSound(&spell); }), c.cast) << "cast " << c.code;
    EXPECT_EQ(played([&] { adventure.PlaySpellHitSound(&spell); }), c.spellHit) << "spell hit " << c.code;
  }

  // A weapon plays its kind's hit sound; bare hands hit like a club.
  ItemCatalogue* items = new ItemCatalogue;
  view.game.items = items;
  // Kind 12 gets hit code 6, so the sword must give 8902, as in row 6 of the table.
  items->kinds[12].hitSound = 6;
  Item sword;
  sword.kind = 12;
  Item odd;
  odd.kind = 250;  // no such kind
  EXPECT_EQ(played([&] { adventure.PlayWeaponSound(&sword); }), 8902u);
  EXPECT_EQ(played([&] { adventure.PlayWeaponSound(nullptr); }), 8898u);
  EXPECT_EQ(played([&] { adventure.PlayWeaponSound(&odd); }), 0u);

  // A short bow twangs its own way; a long bow, or anything else, long.
  Item shortBow, longBow;
  shortBow.kind = kKindShortBow;
  longBow.kind = kKindLongBow;
  const u32 shortTwang = AdventureSoundRecord(kSoundHitBowShort), longTwang = AdventureSoundRecord(kSoundHitBowLong);
  // If both bows shared a record, the checks below could not tell which one was chosen.
  ASSERT_NE(shortTwang, longTwang);
  EXPECT_EQ(played([&] { adventure.PlayBowSound(&shortBow); }), shortTwang);
  EXPECT_EQ(played([&] { adventure.PlayBowSound(&longBow); }), longTwang);
  EXPECT_EQ(played([&] { adventure.PlayBowSound(&sword); }), longTwang);
  EXPECT_EQ(played([&] { adventure.PlayBowSound(nullptr); }), longTwang);
}

TEST_F(Sounds, InitStartsTheAnimationClockAtTheClocksSecond) {
  // Set before Load so that the zero expected below can only come from Init's reset.
  view.adventure->busyCounter = 3;
  Load({});
  EXPECT_EQ(view.adventure->stepCounter, NowSeconds());
  EXPECT_EQ(view.adventure->animationStep, 0u);
  EXPECT_EQ(view.adventure->busyCounter, 0u);
  EXPECT_EQ(view.adventure->lastClockSecond, 0u);
}
