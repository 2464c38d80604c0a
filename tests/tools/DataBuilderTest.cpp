#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/RecordsTheGameReads.h"
#include "platform/Blob.h"
#include "platform/PalmDatabase.h"
#include "platform/Palette.h"
#include "platform/RecordIds.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"
#include "tools/DataBuilder.h"
#include "tools/GameData.h"
#include "tools/PaletteBuilder.h"

namespace {

const std::string kDataFile = std::string(VARNOK_BIN_DIR) + "/VarnokData.pdb";

// The game data the build wrote, opened through the game's own reader.
class BuiltGameData : public ::testing::Test {
 protected:
  void SetUp() override {
    game = NewToolGame();
    database.Init(game);
    ASSERT_EQ(database.Open(kDataFile.c_str()), 1) << kDataFile;
  }
  void TearDown() override {
    database.Close();
    delete game;
  }
  std::vector<u8> Record(u16 id) {
    Blob* blob = database.GetRecord(id);
    std::vector<u8> bytes;
    if (blob) bytes.assign(blob->data, blob->data + blob->size);
    delete blob;
    return bytes;
  }
  PaletteColours PaletteOf(u16 id) {
    std::vector<u8> bytes = Record(id);
    PaletteColours palette = {};
    EXPECT_TRUE(DecodePaletteRecord(bytes.data(), (u32)bytes.size(), palette)) << id;
    return palette;
  }
  static Palette AsPalette(const PaletteColours& colours) {
    Palette palette;
    for (int i = 0; i < 256; ++i) {
      palette.entries[i][0] = colours.entries[i].r;
      palette.entries[i][1] = colours.entries[i].g;
      palette.entries[i][2] = colours.entries[i].b;
    }
    return palette;
  }

  GameCore* game = nullptr;
  PalmDatabase database;
};

TEST_F(BuiltGameData, HoldsTheRecordsOfThisStageAsTheBuilderMakesThem) {
  EXPECT_TRUE(database.CreatorIs("Varn"));
  DataBuilder expected;
  ASSERT_EQ(AddGameDataRecords(expected, VARNOK_SOURCE_DIR "/data"), 1);
  struct Size {
    u16 id;
    u32 bytes;
  };
  std::vector<Size> sizes = {{kBasePaletteRecord, 1048}, {kScramblePadRecord, 1000}, {kAllGrayRecord, 256},
                             {kAllDarkGrayRecord, 256}};
  for (const GammaPalette& gamma : kGammaPalettes) sizes.push_back({gamma.recordId, 1048});
  for (const Size& size : sizes) {
    SCOPED_TRACE(size.id);
    std::vector<u8> bytes = Record(size.id);
    // Read back 2 to 5 bytes longer, the extra bytes zero.
    ASSERT_GE(bytes.size(), size.bytes + 2);
    ASSERT_LE(bytes.size(), size.bytes + 5);
    for (size_t i = size.bytes; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], 0);
    bytes.resize(size.bytes);
    ASSERT_NE(expected.Find(size.id), nullptr);
    EXPECT_EQ(bytes, *expected.Find(size.id));
  }
}

// The list of every record the game reads walked over the written file:
// the builder refuses to write one without them, this reads them back as
// the game would.
TEST_F(BuiltGameData, HoldsEveryRecordTheGameReads) {
  for (const RecordRun& run : RecordsTheGameReads()) {
    for (u16 i = 0; i < run.count; ++i) {
      Blob* blob = database.GetRecord((u16)(run.first + i));
      EXPECT_NE(blob, nullptr) << run.first + i << " " << run.what;
      delete blob;
    }
  }
}

// Each record of the built file taken away in turn, the start's own check
// names it first: every record the builder writes is one the game reads,
// and none goes unnoticed (an item picture, a lever's art, a remap).
TEST_F(BuiltGameData, EachRecordTakenAwayIsNamedByTheStartsCheck) {
  std::set<u16> built;
  for (i32 i = 0; i < database.RecordCount(); ++i) built.insert(database.Slot(i)->id);
  ASSERT_EQ(MissingGameRecords([&](u16 id) { return (int)built.count(id); }), "");
  for (u16 removed : built) {
    const std::string said = MissingGameRecords([&](u16 id) { return id != removed && built.count(id); });
    EXPECT_EQ(said.rfind("record " + std::to_string(removed) + " (", 0), 0u) << removed << ": " << said;
    EXPECT_EQ(said.find(" more"), std::string::npos) << said;
  }
}

TEST_F(BuiltGameData, BasePaletteServesTheGamesColours) {
  PaletteColours colours = PaletteOf(kBasePaletteRecord);
  Palette palette = AsPalette(colours);
  // The greys the Canvas and the text shading look for exist exactly once.
  for (int level : {0, 83, 171, 255}) {
    int found = 0, at = -1;
    for (int i = 0; i < 256; ++i) {
      const Rgb& c = colours.entries[i];
      if (c.r == level && c.g == level && c.b == level) ++found, at = i;
    }
    EXPECT_EQ(found, 1) << level;
    EXPECT_EQ(palette.Nearest((u8)level, (u8)level, (u8)level), at);
  }
  // The shared colours all find a close match.
  const u8 shared[18][3] = {{0, 0, 0},       {255, 255, 255}, {255, 255, 0},   {79, 232, 240}, {0, 152, 160},
                            {21, 93, 99},    {157, 119, 96},  {255, 0, 0},     {200, 200, 200}, {227, 71, 19},
                            {51, 51, 51},    {43, 43, 43},    {71, 71, 71},    {171, 171, 171}, {227, 71, 19},
                            {99, 167, 227},  {103, 211, 87},  {255, 207, 0}};
  for (const auto& rgb : shared) {
    const Rgb& match = colours.entries[palette.Nearest(rgb[0], rgb[1], rgb[2])];
    int dr = match.r - rgb[0], dg = match.g - rgb[1], db = match.b - rgb[2];
    EXPECT_LE(dr * dr + dg * dg + db * db, 3 * 6 * 6) << (int)rgb[0] << "," << (int)rgb[1] << "," << (int)rgb[2];
  }
  // The flat distance set's colours are greys, darker with distance.
  int previous = 256;
  for (u8 index : {0x3f, 0x3e, 0x3b, 0x37, 0x33}) {
    const Rgb& c = colours.entries[index];
    EXPECT_TRUE(c.r == c.g && c.g == c.b) << (int)index;
    EXPECT_LT(c.r, previous) << (int)index;
    previous = c.r;
  }
}

TEST_F(BuiltGameData, GammaVariantsFollowTheirCurve) {
  PaletteColours base = PaletteOf(kBasePaletteRecord);
  int previousMid = -1;
  for (const GammaPalette& v : kGammaPalettes) {
    SCOPED_TRACE(v.recordId);
    PaletteColours gamma = PaletteOf(v.recordId);
    PaletteColours expected = MakeGammaPalette(base, v.percent);
    EXPECT_EQ(memcmp(&gamma, &expected, sizeof(gamma)), 0);
    EXPECT_EQ(gamma.entries[0].r, 0);  // black and white stay
    EXPECT_EQ(gamma.entries[1].r, 255);
    // Brighter with each step: 80 is the darkest, 140 the brightest.
    int mid = gamma.entries[0x37].r;
    EXPECT_GT(mid, previousMid);
    previousMid = mid;
    if (v.percent == 90) {
      EXPECT_LT(mid, 83);
    }
    if (v.percent == 110) {
      EXPECT_GT(mid, 83);
    }
  }
}

TEST_F(BuiltGameData, GreyRemapsGiveGreysOnly) {
  PaletteColours colours = PaletteOf(kBasePaletteRecord);
  std::vector<u8> gray = Record(kAllGrayRecord), darkGray = Record(kAllDarkGrayRecord);
  ASSERT_GE(gray.size(), 256u);
  ASSERT_GE(darkGray.size(), 256u);
  for (int i = 0; i < 256; ++i) {
    const Rgb& g = colours.entries[gray[i]];
    const Rgb& d = colours.entries[darkGray[i]];
    EXPECT_TRUE(g.r == g.g && g.g == g.b) << i;
    EXPECT_TRUE(d.r == d.g && d.g == d.b) << i;
    EXPECT_LE(d.r, g.r) << i;
  }
  // A grey stays itself in "allgray"; black stays black in both.
  EXPECT_EQ(gray[0x37], 0x37);
  EXPECT_EQ(gray[0], 0);
  EXPECT_EQ(darkGray[0], 0);
  EXPECT_EQ(colours.entries[gray[1]].r, 255);
  EXPECT_LT(colours.entries[darkGray[1]].r, 171);
}

TEST(DataBuilderTest, RefusesASecondRecordUnderOneId) {
  DataBuilder builder;
  EXPECT_EQ(builder.Add(kBasePaletteRecord, {1, 2}, "first"), 1);
  EXPECT_EQ(builder.Add(kBasePaletteRecord, {3}, "second"), 0);
  ASSERT_NE(builder.Find(kBasePaletteRecord), nullptr);
  EXPECT_EQ(*builder.Find(kBasePaletteRecord), (std::vector<u8>{1, 2}));
  EXPECT_EQ(builder.Count(), 1u);
}

// A record of the catalogue's list that no stage wrote stops the build; the
// last of a run counts as much as the first.
TEST(DataBuilderTest, RefusesGameDataWithoutARecordTheGameReads) {
  const u16 left = (u16)(kPortraitFirstRecord + kPortraitCount - 1);
  DataBuilder builder;
  for (const RecordRun& run : RecordsTheGameReads())
    for (u16 i = 0; i < run.count; ++i)
      if (run.first + i != left) builder.Add((u16)(run.first + i), {1}, run.what);
  EXPECT_EQ(HoldsTheRecordsTheGameReads(builder), 0);
  builder.Add(left, {1}, "the last portrait");
  EXPECT_EQ(HoldsTheRecordsTheGameReads(builder), 1);
}

TEST(DataBuilderTest, ListPrintsEveryRecordWithItsKind) {
  std::string command = std::string(VARNOK_BIN_DIR) + "/varnok-databuild --list " + kDataFile;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof(buffer), pipe)) output.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_NE(output.find("\"VarnokData\" type \"data\" creator \"Varn\", "), std::string::npos) << output;
  EXPECT_NE(output.find(" 3000    1052  palette, gamma 100%"), std::string::npos) << output;
  EXPECT_NE(output.find(" 4821    1052  palette, gamma 80%"), std::string::npos) << output;
  EXPECT_NE(output.find(" 3001    1004  scramble pad"), std::string::npos) << output;
  EXPECT_NE(output.find("colour remap \"alldarkgray\""), std::string::npos) << output;
  // Pictures decode with the database's own pad: the font strip is one.
  EXPECT_NE(output.find(" 7004 "), std::string::npos) << output;
  EXPECT_NE(output.find("image 1787 x 14"), std::string::npos) << output;

  // The maps tell their backdrop and weather: the forest is the one in rain.
  command = std::string(VARNOK_BIN_DIR) + "/varnok-databuild --list " VARNOK_BIN_DIR "/Varnok.pdb";
  pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  output.clear();
  while (size_t n = fread(buffer, 1, sizeof(buffer), pipe)) output.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_NE(output.find("    backdrop 22 \"city ground\", weather 0 \"none\"\n"), std::string::npos) << output;
  const size_t forest = output.find("map \"forest01\"");
  ASSERT_NE(forest, std::string::npos) << output;
  EXPECT_NE(output.find("    backdrop 21 \"forest\", weather 51 \"rain\"\n", forest), std::string::npos) << output;

  // Not a database: a message and a failing status.
  command = std::string(VARNOK_BIN_DIR) + "/varnok-databuild --list " VARNOK_SOURCE_DIR "/data/scramble.hex 2>/dev/null";
  pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  while (fread(buffer, 1, sizeof(buffer), pipe)) {
  }
  EXPECT_NE(pclose(pipe), 0);
}

// A source error is told once, at the line where it is wrong, and nothing
// follows it: not the hundreds of pictures that need the pad a broken
// scramble.hex did not give, not a missing area the misspelled grid end
// swallowed.
TEST(DataBuilderTest, EachSourceErrorIsOneLineAtItsPlace) {
  auto replace = [](const std::string& path, const std::string& from, const std::string& to) {
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(path) << text;
  };
  // The number of the first line of a world source that is the given one,
  // wherever the map has grown to put it.
  auto lineOf = [](const char* file, const std::string& line) {
    std::ifstream in(std::string(VARNOK_SOURCE_DIR "/data/world/") + file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = text.find("\n" + line + "\n");
    return std::to_string(std::count(text.begin(), text.begin() + (long)at, '\n') + 2);
  };
  struct Case {
    const char* what;
    std::function<void(const std::string& data)> spoil;
    std::string line;  // {data} is the data folder
  } cases[] = {
      {"no data folder", [](const std::string& data) { std::filesystem::remove_all(data); },
       "varnok-databuild: the data folder {data}: No such file or directory"},
      {"a bad scramble pad", [&](const std::string& data) { std::ofstream(data + "/scramble.hex") << "zz\n"; },
       "varnok-databuild: {data}/scramble.hex: 'z' is not a hexadecimal digit"},
      {"no scramble pad", [&](const std::string& data) { std::filesystem::remove(data + "/scramble.hex"); },
       "varnok-databuild: {data}/scramble.hex cannot be read: No such file or directory"},
      {"two maps of one name",
       [&](const std::string& data) { replace(data + "/world/dungeon01.map", "\nmap dungeon01\n", "\nmap city01\n"); },
       "varnok-databuild: world/dungeon01.map:" + lineOf("dungeon01.map", "map dungeon01") + ": a map named city01 is in world/city01.map already"},
      {"a world for a newer program",
       [&](const std::string& data) { replace(data + "/world/world.txt", "requires 1 5", "requires 1 6"); },
       "varnok-databuild: world/world.txt:6: the game reads worlds that require at most version 1.5"},
      {"a misspelled grid end",
       [&](const std::string& data) { replace(data + "/world/city01.map", "\nend\n", "\nedn\n"); },
       "varnok-databuild: world/city01.map:" + lineOf("city01.map", "end") + ": this grid row is 3 wide, the first is 18 (is \"edn\" meant to be "
       "the grid's end line?)"},
      {"a map file that is not there",
       [&](const std::string& data) { replace(data + "/world/world.txt", "map dungeon01.map", "map dungeon09.map"); },
       "varnok-databuild: world/world.txt:9: dungeon09.map cannot be read: No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string data = dir.File("data");
    std::filesystem::copy(VARNOK_SOURCE_DIR "/data", data, std::filesystem::copy_options::recursive);
    c.spoil(data);
    EXPECT_EQ(RunProgram("varnok-databuild", {"--data", data, "--out", dir.File("out")}, dir.File("output.txt")), 1);
    std::string expected = c.line;
    if (size_t at = expected.find("{data}"); at != std::string::npos) expected.replace(at, 6, data);
    EXPECT_EQ(ReadText(dir.File("output.txt")), expected + "\n");
  }
}

}  // namespace
