// Writes every sound of the adventure screen's slots as NN_ID_label.wav
// into the loose folder, to be listened to.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "SheetFolders.h"
#include "platform/RecordIds.h"
#include "tools/SoundArt.h"

namespace {

TEST(SoundFiles, Writes) {
  for (u32 slot = 0; slot < kAdventureSoundCount; ++slot) {
    char name[64];
    std::snprintf(name, sizeof name, "/%02u_%u_%s.wav", slot, AdventureSoundRecord(slot), AdventureSoundLabel(slot));
    const std::string path = Folders().loose + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    const std::vector<u8> wave = SoundWave(slot);
    EXPECT_EQ(std::fwrite(wave.data(), 1, wave.size(), file), wave.size());
    std::fclose(file);
  }
}

}  // namespace
