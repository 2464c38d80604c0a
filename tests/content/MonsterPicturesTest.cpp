#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/MonsterTestGame.h"
#include "core/GameCore.h"
#include "platform/FileSystem.h"
#include "platform/ImageLoader.h"
#include "platform/PalmDatabase.h"
#include "platform/PalmDatabaseWriter.h"
#include "support/TempDir.h"

namespace {

using G = MonsterTestGame;

// The flat flash table of a depth paints everything in one grey.
u8 FlashGrey(const MonsterTestGame& view, i32 depth) { return view.game.remapFlat->Table(depth - 1)[0]; }

}  // namespace

// x = (4 - d)(2 - c)10 + (c - 2)G0[d] + G1[d] moved by the place; y centred
// in the band G11/G9, or standing on its floor line; every division
// truncates toward zero (the far cases are negative).
TEST(MonsterPlacementTest, EachPlaceInTheViewIsMeasuredFromTheGeometry) {
  struct Case {
    i32 depth, column, place;
    u32 onFloor;
    u32 recorded;
    i32 x, y, xFrom, xTo;
  };
  const Case cases[] = {
      {1, 2, 2, 0, 1, 86, 41, 86, 106},     // alone, centred: 12 + 148/2; 6 + 71/2
      {1, 2, 1, 0, 1, 63, 41, 63, 83},      // first of two: 12 + 64*4/5
      {1, 2, 3, 0, 1, 108, 41, 108, 128},   // second of two: 12 + 84 + 64/5
      {2, 1, 3, 1, 1, 13, 48, 13, 33},      // 20 - 109 + 42 + 54 + 34/5; 12 + 67 - 31
      {3, 3, 2, 0, 1, 148, 23, 148, 168},   // -10 + 72 + 60 + 26; 16 + 14/2
      {4, 0, 3, 1, 1, 4, 15, 4, 24},        // -92 + 73 + 23 + 3/5; 18 + 28 - 31
      {5, 4, 1, 0, 1, 171, 16, 171, 184},   // 20 + 74 + 78 + (-8)/5; 20 + (-9)/2
      {5, 4, 1, 1, 1, 171, 11, 171, 184},   // on the floor line: 20 + 22 - 31
      {2, 0, 2, 1, 0, 0, 0, 0, 0},          // x -92 to -72: wholly left of the view
      {0, 2, 2, 0, 0, 0, 0, 0, 0},          // the party's own row shows no monster
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "depth " << c.depth << " column " << c.column << " place " << c.place
                                    << " floor " << c.onFloor);
    MonsterTestGame view;
    view.SetUpKind(c.onFloor ? (u32)MonsterKind::kOnFloorLine : 0u);
    MonsterInstance monster;
    MapCell cell{};
    view.kind.PlaceMonsterInView(&monster, nullptr, c.depth, c.column, c.place, &cell);
    AdventureScreen& adventure = *view.adventure;
    ASSERT_EQ(adventure.hotSpotCount, c.recorded);
    if (!c.recorded) continue;
    const ViewRecord& spot = adventure.hotSpots[0];
    EXPECT_EQ(spot.monster, &monster);
    EXPECT_EQ(spot.monsterKind, &view.kind);
    EXPECT_EQ(spot.cell, &cell);
    EXPECT_EQ(spot.depth, c.depth);
    EXPECT_EQ(spot.column, c.column);
    EXPECT_EQ(spot.x, c.x);
    EXPECT_EQ(spot.y, c.y);
    EXPECT_EQ(spot.xFrom, c.xFrom);
    EXPECT_EQ(spot.xTo, c.xTo);
  }
}

TEST(MonsterPlacementTest, AKindWithoutItsPictureAtThatDepthPlacesNothing) {
  MonsterTestGame view;
  view.SetUpKind(0);
  delete view.kind.normalImages.images[2];
  view.kind.normalImages.images[2] = nullptr;
  MonsterInstance monster;
  view.kind.PlaceMonsterInView(&monster, nullptr, 3, 2, 2, nullptr);
  EXPECT_EQ(view.adventure->hotSpotCount, 0u);
  view.kind.PlaceMonsterInView(&monster, nullptr, 2, 2, 2, nullptr);
  EXPECT_EQ(view.adventure->hotSpotCount, 1u);
}

// The idle animation: the frame flips on every 80th drawn frame and the
// counter starts over at 240; frame 1 is the second picture, or the first
// mirrored for a kind without one.
TEST(MonsterDrawingTest, IdleFramesFlipEveryEightyDraws) {
  struct Case {
    u32 flags;
    u8 frameOneSet;
    bool frameOneMirrored;
  };
  for (const Case& c : {Case{0, G::kSecond, false}, Case{MonsterKind::kMirroredSecondFrame, G::kNormal, true}}) {
    SCOPED_TRACE(c.flags);
    MonsterTestGame view;
    view.SetUpKind(c.flags);
    MonsterInstance monster;
    u32 highest = 0;
    for (int k = 0; k < 500; ++k) {
      const G::Seen seen = view.Draw(monster, 2);
      const u8 frame = (k / 80 + 1) % 2;
      ASSERT_EQ(monster.frame, frame) << "draw " << k;
      const bool mirrored = frame == 1 && c.frameOneMirrored;
      const u8 set = frame == 1 ? c.frameOneSet : G::kNormal;
      ASSERT_EQ(seen.left, mirrored ? set : set + G::kMarker) << "draw " << k;
      ASSERT_EQ(seen.right, mirrored ? set + G::kMarker : set) << "draw " << k;
      if (monster.animCounter > highest) highest = monster.animCounter;
    }
    EXPECT_EQ(highest, 240u);
  }
}

// The attack pose shows the attack picture (the idle one where a melee
// kind has none), freezes the idle animation and ends after its countdown
// with exactly one EndViewAnimation, paralysed or not.
TEST(MonsterDrawingTest, TheAttackPoseEndsOnceAfterItsCountdown) {
  struct Case {
    const char* name;
    u32 flags;
    i32 depth;
    u8 frame;
    u8 paralysis;
    u8 set;
    bool mirrored;
    u8 body;  // the remap seen on the picture's body
  };
  const u32 kRangedMirrored = MonsterKind::kRanged | MonsterKind::kMirroredAttack;
  const Case cases[] = {
      {"ranged, far", MonsterKind::kRanged, 4, 0, 0, G::kAttack, false, G::kMonsterColour},
      {"melee, next cell", 0, 1, 0, 0, G::kAttack, false, G::kMonsterColour},
      {"melee at depth 2: the idle picture", 0, 2, 0, 0, G::kNormal, false, G::kMonsterColour},
      {"melee at depth 3, frame 1", 0, 3, 1, 0, G::kSecond, false, G::kMonsterColour},
      {"mirrored on frame 1", kRangedMirrored, 2, 1, 0, G::kAttack, true, G::kMonsterColour},
      {"not mirrored on frame 0", kRangedMirrored, 2, 0, 0, G::kAttack, false, G::kMonsterColour},
      {"paralysed in the pose", MonsterKind::kRanged, 2, 0, 3, G::kNormal, false, G::kDarkGrey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MonsterTestGame view;
    view.SetUpKind(c.flags);
    MonsterInstance monster;
    monster.colour = G::kColourIndex;
    monster.flags = MonsterInstance::kAttackPose;
    monster.hitCountdown = 6;
    monster.frame = c.frame;
    monster.animCounter = 80;
    monster.paralysisRounds = c.paralysis;
    view.adventure->busyCounter = 5;
    for (int k = 1; k <= 6; ++k) {
      const G::Seen seen = view.Draw(monster, c.depth);
      if (k == 1) {
        EXPECT_EQ(seen.left, c.body);
        EXPECT_EQ(seen.right, c.body);
      }
      EXPECT_EQ((monster.flags & MonsterInstance::kAttackPose) != 0, k < 6) << "draw " << k;
      EXPECT_EQ(monster.frame, c.frame) << "draw " << k;
      if (k < 6) {
        EXPECT_EQ(monster.animCounter, 80) << "frozen in the pose, draw " << k;
      }
    }
    for (int k = 0; k < 5; ++k) view.Draw(monster, c.depth);
    EXPECT_EQ(view.adventure->busyCounter, 4u) << "one end for one pose";
    // Which picture, and its turn, through the identity colour.
    MonsterInstance plain;
    plain.flags = MonsterInstance::kAttackPose;
    plain.hitCountdown = 6;
    plain.frame = c.frame;
    plain.paralysisRounds = c.paralysis;
    const G::Seen seen = view.Draw(plain, c.depth);
    if (c.paralysis) continue;  // the tint hides the marker
    EXPECT_EQ(seen.left, c.mirrored ? c.set : c.set + G::kMarker);
    EXPECT_EQ(seen.right, c.mirrored ? c.set + G::kMarker : c.set);
  }
}

// The remap of each frame: a flash paints the depth's flat grey (in the
// pose only in its last three frames), a paralysed monster is dark grey,
// any other wears its colour; the idle counter stays while it flashes and
// a paralysed monster does not animate, though a hit still flashes.
TEST(MonsterDrawingTest, FlashTintAndColourPerFrame) {
  enum Remap : u8 { kColour, kFlat, kGrey };
  struct Case {
    const char* name;
    u8 flags;
    u8 countdown;
    u8 paralysis;
    std::vector<Remap> frames;
    u8 flagsAfter;
    bool counterMovedAfter;
  };
  const u8 kFlash = MonsterInstance::kHitFlash, kOther = MonsterInstance::kHitFlashOther;
  const u8 kPose = MonsterInstance::kAttackPose;
  const Case cases[] = {
      {"a hit", kFlash, 3, 0, {kFlat, kFlat, kFlat, kColour, kColour}, 0, true},
      {"the other flash bit", kOther, 2, 0, {kFlat, kFlat, kColour}, 0, true},
      {"a hit while attacking", kPose | kFlash, 6, 0, {kColour, kColour, kFlat, kFlat, kFlat, kColour}, 0, true},
      {"paralysed", 0, 0, 4, {kGrey, kGrey, kGrey}, 0, false},
      {"paralysed and hit", kFlash, 2, 4, {kFlat, kFlat, kGrey}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MonsterTestGame view;
    view.SetUpKind(MonsterKind::kRanged);
    MonsterInstance monster;
    monster.colour = G::kColourIndex;
    monster.flags = c.flags;
    monster.hitCountdown = c.countdown;
    monster.paralysisRounds = c.paralysis;
    monster.animCounter = 37;
    const i32 depth = 3;
    for (size_t k = 0; k < c.frames.size(); ++k) {
      const u8 expected = c.frames[k] == kFlat ? FlashGrey(view, depth)
                          : c.frames[k] == kGrey ? G::kDarkGrey
                                                 : G::kMonsterColour;
      EXPECT_EQ(view.Draw(monster, depth).right, expected) << "frame " << k;
      if (k + 1 < c.frames.size() && c.frames[k + 1] == kFlat) {
        EXPECT_EQ(monster.animCounter, 37) << "frame " << k;
      }
    }
    EXPECT_EQ(monster.flags, c.flagsAfter);
    EXPECT_EQ(monster.animCounter != 37, c.counterMovedAfter);
    EXPECT_EQ(monster.frame, 0) << "no flip at 37";
  }
}

namespace {

// A game whose data holds three image records of different widths, read
// through a real database file, for the kinds to load their sets from.
class MonsterImages : public ::testing::Test {
 protected:
  static constexpr u16 kBase = 9000;
  static constexpr i32 kWidths[3] = {40, 60, 80};

  void SetUp() override {
    GameCore& game = view.game;
    game.folder.Assign((dir.path() + "/").c_str());
    game.fileSystem = new FileSystem;
    game.fileSystem->Init(&game);
    PalmDatabaseWriter writer;
    writer.Init(&game);
    writer.Begin("VarnokData", "data", "Varn", 0);
    for (int i = 0; i < 3; ++i) {
      // A header alone: the picture's size, its pixels all 0.
      const u8 header[4] = {(u8)kWidths[i], 0, 50, 0};
      writer.AddRecord((u16)(kBase + i), header, sizeof(header));
    }
    ASSERT_EQ(writer.Write("VarnokData"), 1);
    game.data = new PalmDatabase;
    game.data->Init(&game);
    ASSERT_EQ(game.data->Open("VarnokData"), 1);
    game.imageLoader = new ImageLoader;
    game.imageLoader->Init(&game);
  }

  // The widths a five-depth set of the record has.
  std::vector<i32> SetWidths(const DistanceSprites& set) {
    std::vector<i32> widths;
    for (int d = 0; d < DistanceSprites::kDepths; ++d) widths.push_back(set.At(d) ? set.At(d)->width : 0);
    return widths;
  }
  std::vector<i32> RecordWidths(i32 record) {
    DistanceSprites set;
    u32 total = 0;
    view.game.LoadDistanceSprites(set, (u16)(kBase + record), nullptr, 0, nullptr, total);
    return SetWidths(set);
  }

  TempDir dir;
  MonsterTestGame view;
};

}  // namespace

TEST_F(MonsterImages, EachKindLoadsItsSetsFromItsRecords) {
  struct Case {
    const char* name;
    u32 flags;
    i32 secondRecord;  // -1: no second frame
    i32 attackRecord;
    bool attackAtEveryDepth;
  };
  const Case cases[] = {
      {"melee with a second frame", 0, 1, 2, false},
      {"melee, frame 1 mirrored", MonsterKind::kMirroredSecondFrame, -1, 1, false},
      {"ranged with a second frame", MonsterKind::kRanged, 1, 2, true},
      {"ranged, frame 1 mirrored", MonsterKind::kRanged | MonsterKind::kMirroredSecondFrame, -1, 1, true},
  };
  RemapSet shade;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MonsterKind kind;
    kind.Setup(&view.game, 1, kBase, c.flags, "Test", 0, 0, 0);
    kind.LoadImages(&shade);
    EXPECT_EQ(kind.imagesLoaded, 1u);
    EXPECT_EQ(kind.loadRemap, &shade);
    EXPECT_EQ(SetWidths(kind.normalImages), RecordWidths(0));
    EXPECT_EQ(SetWidths(kind.secondImages), c.secondRecord < 0 ? std::vector<i32>(5, 0) : RecordWidths(1));
    if (c.attackAtEveryDepth) {
      EXPECT_EQ(SetWidths(kind.attackImages), RecordWidths(c.attackRecord));
    } else {
      std::vector<i32> one(5, 0);
      one[0] = kWidths[c.attackRecord];  // unscaled
      EXPECT_EQ(SetWidths(kind.attackImages), one);
    }
    EXPECT_EQ(kind.GetTalkImage(), kind.normalImages.At(0));
    u32 bytes = 0;
    for (const DistanceSprites* set : {&kind.normalImages, &kind.secondImages, &kind.attackImages})
      for (int d = 0; d < DistanceSprites::kDepths; ++d)
        if (set->At(d)) bytes += (u32)(set->At(d)->width * set->At(d)->height);
    EXPECT_EQ(kind.imageBytes, bytes);

    // Loaded is loaded: a second call changes nothing; an unload frees all.
    kind.LoadImages(&shade);
    EXPECT_EQ(kind.imageBytes, bytes);
    kind.UnloadImages();
    EXPECT_EQ(kind.imagesLoaded, 0u);
    EXPECT_EQ(kind.imageBytes, 0u);
    EXPECT_EQ(SetWidths(kind.normalImages), std::vector<i32>(5, 0));
    EXPECT_EQ(SetWidths(kind.attackImages), std::vector<i32>(5, 0));
    EXPECT_EQ(kind.GetTalkImage(), nullptr);
  }
}

TEST_F(MonsterImages, MissingRecordsLeaveTheKindLoadedWithoutPictures) {
  MonsterKind kind;
  kind.Setup(&view.game, 1, 9500, MonsterKind::kRanged, "Test", 0, 0, 0);
  kind.LoadImages(nullptr);
  EXPECT_EQ(kind.imagesLoaded, 1u);
  EXPECT_EQ(kind.imageBytes, 0u);
  MonsterInstance monster;
  view.adventure->drawingPass = 1;
  kind.PlaceMonsterInView(&monster, nullptr, 1, 2, 2, nullptr);
  EXPECT_EQ(view.adventure->hotSpotCount, 0u);
  kind.DrawMonster(&monster, 1, 50, 10);  // nothing to draw, nothing breaks
}

// The table unloads what the next map does not need or what was shaded by
// another set, answers what is left to load, and loads it one progress
// step a kind.
TEST(MonsterKindTableImagesTest, UnloadUnneededAndLoadNeeded) {
  RemapSet dungeon, town;
  struct Case {
    const char* name;
    const RemapSet* loadedWith;
    std::vector<u32> notNeeded;
    std::vector<u32> notLoaded;
    const RemapSet* asked;
    i32 waiting;
  };
  const Case cases[] = {
      {"all loaded with the same set", &dungeon, {}, {}, &dungeon, 0},
      {"two no longer needed", &dungeon, {3, 17}, {}, &dungeon, 0},
      {"needed but not loaded", &dungeon, {}, {5, 9, 25}, &dungeon, 3},
      {"another shading", &dungeon, {3}, {}, &town, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MonsterTestGame view;
    MonsterKindTable& table = *view.game.monsterKinds;
    for (u32 k = 1; k <= 25; ++k) {
      MonsterKind& kind = *table.GetKind(k);
      kind.MarkNeeded();
      kind.normalImages.images[0] = MonsterTestGame::Picture(MonsterTestGame::kNormal);
      kind.imagesLoaded = 1;
      kind.loadRemap = c.loadedWith;
    }
    for (u32 k : c.notNeeded) table.GetKind(k)->needed = 0;
    for (u32 k : c.notLoaded) {
      table.GetKind(k)->UnloadImages();
    }
    EXPECT_EQ(table.UnloadUnneeded(c.asked), c.waiting);
    for (u32 k = 1; k <= 25; ++k) {
      const MonsterKind& kind = *table.GetKind(k);
      const bool kept = kind.needed && c.asked == c.loadedWith &&
                        std::find(c.notLoaded.begin(), c.notLoaded.end(), k) == c.notLoaded.end();
      EXPECT_EQ(kind.imagesLoaded, kept ? 1u : 0u) << k;
      EXPECT_EQ(kind.normalImages.At(0) != nullptr, kept) << k;
    }

    GameCore& game = view.game;
    game.progress.active = 1;
    game.progress.max = 100;
    game.progress.current = 0;
    table.LoadNeeded(c.asked);
    EXPECT_EQ(game.progress.current, c.waiting);
    EXPECT_EQ(table.UnloadUnneeded(c.asked), 0) << "nothing is left to load";
    for (u32 k = 1; k <= 25; ++k) EXPECT_EQ(table.GetKind(k)->imagesLoaded, table.GetKind(k)->needed) << k;
    table.UnloadAll();
    for (u32 k = 1; k <= 25; ++k) EXPECT_EQ(table.GetKind(k)->imagesLoaded, 0u) << k;
  }
}
