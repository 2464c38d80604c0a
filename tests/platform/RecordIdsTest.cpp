// The catalogue's tables, which nothing else checks until their records
// are built.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/RecordIds.h"

namespace {

TEST(RecordIds, EverySoundSlotHasItsOwnRecordAndLabel) {
  std::set<u16> ids;
  std::set<std::string> labels;
  for (int slot = 0; slot < kAdventureSoundCount; ++slot) {
    const SoundRecord& sound = kAdventureSounds[slot];
    SCOPED_TRACE(slot);
    // A slot left out of the table would stand empty: id 0, no label.
    ASSERT_NE(sound.label, nullptr);
    EXPECT_GE(sound.recordId, 8802);
    EXPECT_LE(sound.recordId, 8932);
    EXPECT_EQ(sound.recordId % 2, 0);
    EXPECT_TRUE(ids.insert(sound.recordId).second);
    EXPECT_TRUE(labels.insert(sound.label).second) << sound.label;
  }
  // Slots and records do not run in step: the table binds.
  EXPECT_EQ(kAdventureSounds[kSoundSleep].recordId, 8832);
  EXPECT_EQ(kAdventureSounds[kSoundEat].recordId, 8816);
  EXPECT_STREQ(kAdventureSounds[kSoundEat].label, "eat");
  EXPECT_EQ(kAdventureSounds[kSoundStepDungeon].recordId, 8868);
  EXPECT_STREQ(kAdventureSounds[kSoundAmbientSouls].label, "amb_soul");
}

}  // namespace
