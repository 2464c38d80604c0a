#pragma once
#include "platform/Types.h"

// The catalogue of the game-data records (the database VarnokData) the
// program reads, grouped by what they serve. The game loads a record by its
// name here, the data builder writes it under the same name, and the checks
// that every record the game reads is built walk the lists at the end, so
// an id is written once, in this file.
//
// Where a table of the game names many ids one by one (the item kinds, the
// map-object kinds, the colour variants), that table stays the single
// place: this file says where it is and which records it covers, and the
// builder and the tests walk the table itself.
//
// A run of ids is named by its first id and its count; a record computed
// from a base is base + offset, never a second literal.

// --- Palettes and pads --------------------------------------------------

constexpr u16 kBasePaletteRecord = 3000;  // the palette at gamma 100%
constexpr u16 kScramblePadRecord = 3001;  // 1000 bytes: the picture and text key
constexpr u16 kAllGrayRecord = 3002;      // remap "allgray": every colour to its grey
constexpr u16 kAllDarkGrayRecord = 3003;  // remap "alldarkgray": the same, darker

// The display gamma's palettes, six records from 4820. The 80% and 90%
// palettes are stored the other way round.
constexpr u16 kGammaPaletteFirstRecord = 4820;
constexpr u16 kGammaPaletteCount = 6;
struct GammaPalette {
  u32 percent;
  u16 recordId;
};
inline constexpr GammaPalette kGammaPalettes[kGammaPaletteCount] = {
    {80, kGammaPaletteFirstRecord + 1},  {90, kGammaPaletteFirstRecord + 0},  {110, kGammaPaletteFirstRecord + 2},
    {120, kGammaPaletteFirstRecord + 3}, {130, kGammaPaletteFirstRecord + 4}, {140, kGammaPaletteFirstRecord + 5},
};

// --- Interface ----------------------------------------------------------

constexpr u16 kMediumFontRecord = 7004;    // the medium font's glyph strip
constexpr u16 kIntroPictureRecord = 7020;  // title, intro pages and the loading screen
constexpr u16 kSoftKeyLeftRecord = 7030;   // the soft-key bar's pieces
constexpr u16 kSoftKeyCentreRecord = 7031;
constexpr u16 kSoftKeyRightRecord = 7032;
constexpr u16 kFrameFillRecord = 4350;   // the box frame's tile
constexpr u16 kFrameEdgeBRecord = 4351;  // its left and right edges
constexpr u16 kFrameEdgeARecord = 4352;  // its top and bottom edges
constexpr u16 kListUpRecord = 8290;      // list arrows, then the same greyed out
constexpr u16 kListDownRecord = 8291;
constexpr u16 kListUpOffRecord = 8292;
constexpr u16 kListDownOffRecord = 8293;
// The five magic schools' icons, each school's plain icon followed by its
// selected one.
constexpr u16 kSchoolIconFirstRecord = 8300;
constexpr u16 kSchoolIconCount = 10;
// The adventure screen's bottom panel, opaque at (0, 120); the character
// screen and the inn show it as their party strip too.
constexpr u16 kBottomPanelRecord = 8070;
// The compass by facing: north, west, south, east.
constexpr u16 kCompassFirstRecord = 8110;
constexpr u16 kCompassCount = 4;
// A member's bars, filled from the bottom; their top three rows are the cap.
constexpr u16 kSpBarRecord = 8120;
constexpr u16 kHpBarRecord = 8121;
// The party effects' icons beside the view: Bless, Firewall, Stone skin,
// Berzerker, Mental shield, Curse.
constexpr u16 kPartyEffectIconFirstRecord = 5110;
constexpr u16 kPartyEffectIconCount = 6;
constexpr u16 kHitMarkRecord = 5116;     // over a struck portrait, dark where the damage is written
constexpr u16 kPoisonMarkRecord = 5143;  // over a poisoned portrait's lower rows, from its row 20
// The spell book: its header, and the parchment tiled below it.
constexpr u16 kSpellBookHeaderRecord = 8212;
constexpr u16 kSpellBookTileRecord = 8213;
// The automap: the frame its border and the mini map's square are cut
// from (at least 160 x 160), the sheet of 8 x 8 tiles (white the key,
// numbered along the rows) and the background tile under the full map.
constexpr u16 kAutomapFrameRecord = 8310;
constexpr u16 kAutomapTileSheetRecord = 8130;
constexpr u16 kAutomapBackgroundRecord = 6782;
// The character screen. The two bodies of the paper doll (the same size,
// blitted opaque; the worn items' pictures go over them); the item cells'
// backgrounds (the pack grid cuts 39 x 40 from the bottom right of the
// first, the shop goods' grid the whole second); the status and quests
// page's left half (mirrored for the right); the spells page's header and
// the tile below it; the side strip's tile down the right edge; the cell
// marks (equipped and fully usable, carried and fully usable, not for this
// sex, equipped and not fully usable, carried and not fully usable); the
// container and shop marks (an unused twin, not fully usable, not for this
// sex); the solved quest's check (white the key); the stat button.
constexpr u16 kMaleBodyRecord = 8180;
constexpr u16 kFemaleBodyRecord = 8181;
constexpr u16 kItemCellBackgroundRecord = 8190;
constexpr u16 kGoodsCellBackgroundRecord = 8191;
constexpr u16 kStatusPageBackgroundRecord = 8200;
constexpr u16 kSpellsPageHeaderRecord = 8210;
constexpr u16 kSpellsPageTileRecord = 8211;
constexpr u16 kSideStripTileRecord = 5130;
constexpr u16 kCellMarkFirstRecord = 6865;
constexpr u16 kCellMarkCount = 5;
constexpr u16 kSourceCellMarkFirstRecord = 4783;
constexpr u16 kSourceCellMarkCount = 3;
constexpr u16 kSolvedQuestMarkRecord = 6870;
constexpr u16 kStatButtonRecord = 5152;
constexpr u16 kStatButtonPressedRecord = 5153;

// --- The inn ----------------------------------------------------------

// The wall strips (all four across the open room, the last three beside
// the counter), the counter, the bartender's seven frames behind the
// counter and in the open room, the frame behind a waiting hireling, and
// the remap that tints a type-7 inn.
constexpr u16 kInnWallFirstRecord = 8340;
constexpr u16 kInnWallCount = 4;
constexpr u16 kInnCounterRecord = 8320;
constexpr u16 kCounterBartenderFirstRecord = 8321;
constexpr u16 kRoomBartenderFirstRecord = 8331;
constexpr u16 kBartenderFrameCount = 7;
constexpr u16 kHirelingFrameRecord = 8420;
constexpr u16 kInnRemapRecord = 5186;

// --- The card game ------------------------------------------------------

// A card's face (its back is the face greyed), the empty pile, the table
// tile, the human and vampire figures, the hit and poison splashes, the
// curse, shield and poison marks, and the 14 card pictures (by record, not
// by the cards' picture index: the game maps one to the other).
constexpr u16 kCardFaceRecord = 8350;
constexpr u16 kEmptyPileRecord = 8351;
constexpr u16 kCardTableTileRecord = 8352;
constexpr u16 kHumanFigureRecord = 8380;
constexpr u16 kVampireFigureRecord = 8381;
constexpr u16 kHitSplashRecord = 5141;
constexpr u16 kPoisonSplashRecord = 5142;
constexpr u16 kCardMarkFirstRecord = 8390;  // curse, shield, poison
constexpr u16 kCardMarkCount = 3;
constexpr u16 kCardPictureFirstRecord = 8360;
constexpr u16 kCardPictureCount = 14;

// --- Portraits ----------------------------------------------------------

// Portrait n (from 1) is record kPortraitFirstRecord + n - 1.
constexpr u16 kPortraitFirstRecord = 8220;
constexpr u16 kPortraitCount = 61;
constexpr u16 kDeadPortraitRecord = 8410;  // shown for a dead party member

// --- Items --------------------------------------------------------------

// Named one by one in the item kind table (content/ItemKindTable.cpp): an
// inventory picture per kind, and the paper-doll pictures of the worn kinds
// (a woman's picture, where a kind has one, right after the man's).
constexpr u16 kItemPictureFirstRecord = 5200;
constexpr u16 kItemPictureCount = 94;
constexpr u16 kDollPictureFirstRecord = 6300;
constexpr u16 kDollPictureCount = 103;
// Named one by one in content/ItemCatalogue.cpp: the floor icons of item
// piles (one per icon group) and the item colour remaps 6500-6614.
constexpr u16 kPileIconFirstRecord = 8140;
constexpr u16 kPileIconCount = 29;

// --- Map objects --------------------------------------------------------

// The kinds' pictures are named one by one in the kind table
// (mapobjects/MapObjectKinds.cpp, 7090-7940), each followed by the records
// its class takes; the remaps in mapobjects/MapObjectRegistry.cpp: the
// shading sets of five records from 5300 and the colour variants 4710-4870
// and 5500-5907. The brick doors' handle and lock are the small lever's and
// the keyhole's pictures. mapobjects/MapObjectImageRecords lists them all.
// The records below are the ones no kind has as its own picture.
constexpr u16 kTorchFlameFirstRecord = 7266;  // a brick door's torch, four frames
constexpr u16 kTorchFlameCount = 4;
constexpr u16 kHole01CoverRecord = 7365;
constexpr u16 kHole03CoverRecord = 7366;
constexpr u16 kFruitRecord = 7375;            // on the fruit bush
constexpr u16 kPoolSparkleRecord = 7530;      // over the magic pool
constexpr u16 kRuneTrapSparkleRecord = 7660;  // over the rune trap
constexpr u16 kTeleportSparkleRecord = 7940;  // teleports and walls of force
// Wall switches, each off and then on (+1), of the blue, brown and granular
// bricks and of the green bricks.
constexpr u16 kBlueBrickSwitchRecord = 7860;
constexpr u16 kBrownBrickSwitchRecord = 7870;
constexpr u16 kGranularSwitchRecord = 7880;
constexpr u16 kGreenBrickSwitchRecord = 7760;
constexpr u16 kRoadMaskFirstRecord = 8080;  // the road edges' masks
constexpr u16 kRoadMaskCount = 21;
// Within that run: the centre column's masks by depth 0..3, then the
// masks of columns 1 and 3 by depth 1..3.
constexpr u16 kRoadCentreMaskDepth0 = kRoadMaskFirstRecord;       // 2 masks
constexpr u16 kRoadCentreMaskDepth1 = kRoadMaskFirstRecord + 2;   // 4 masks
constexpr u16 kRoadCentreMaskDepth2 = kRoadMaskFirstRecord + 6;   // 4 masks
constexpr u16 kRoadCentreMaskDepth3 = kRoadMaskFirstRecord + 10;  // 4 masks
constexpr u16 kRoadSideMaskDepth1 = kRoadMaskFirstRecord + 14;    // 2 masks
constexpr u16 kRoadSideMaskDepth2 = kRoadMaskFirstRecord + 16;    // 4 masks
constexpr u16 kRoadSideMaskDepth3 = kRoadMaskFirstRecord + 20;    // 1 mask
constexpr u16 kRainStreakFirstRecord = 5330;  // the rain's three streak remaps
constexpr u16 kRainStreakCount = 3;

// --- Maps databases (the worlds) ----------------------------------------

// Every maps database holds its header and its monster data here; each map
// takes a run of record ids from its own base (core/Map.h).
constexpr u16 kWorldHeaderRecord = 10000;
constexpr u16 kMonsterDataRecord = 10001;

// --- Monsters -----------------------------------------------------------

// The pictures of the 25 kinds, kMonsterImageCount records from the
// first: each kind's normal picture at its image base, its second frame
// next unless the kind mirrors its first, then its attack picture.
constexpr u16 kMonsterImageFirstRecord = 8010;
constexpr u16 kMonsterImageCount = 58;  // 8010..8067
// Each kind's image base by kind id 1..25 (0 unused); the next kind's base
// ends the run, so a kind of three records has its own second frame.
inline constexpr u16 kMonsterImageBase[27] = {
    0,    8010, 8012, 8014, 8017, 8020, 8022, 8024, 8026, 8029, 8032, 8035, 8037, 8039,
    8041, 8043, 8045, 8048, 8050, 8053, 8055, 8058, 8060, 8062, 8064, 8066, 8068};

// The 89 monster colours: the remap record and the hue's name of each
// colour index. Entry 0 has no remap; record 4690 is used by no colour.
struct MonsterColourRecord {
  u16 id;
  const char* name;
};
constexpr int kMonsterColourCount = 89;
inline constexpr MonsterColourRecord kMonsterColours[kMonsterColourCount] = {
    {0, "(none)"},
    {5400, "gray"}, {5401, "blue"}, {5455, "brown"}, {5456, "gold"}, {5402, "dark"}, {5403, "red"},
    {5457, "green"}, {5404, "blue"}, {5405, "red"}, {5406, "yellow"}, {5407, "red"}, {5408, "green"},
    {5409, "red"}, {5410, "gold"}, {5411, "gray"}, {5458, "green"}, {5459, "red"}, {5412, "magenta"},
    {5413, "yellow"}, {5414, "blue"}, {5415, "brown"}, {5416, "gold"}, {5417, "red"}, {5418, "dark"},
    {5419, "gold"}, {5420, "gold"}, {5421, "yellow"}, {5422, "blue"}, {5423, "brown"}, {5424, "gray"},
    {5425, "green"}, {5426, "brown"}, {5427, "dark"}, {5428, "gray"}, {5429, "yellow"}, {5430, "blue"},
    {5431, "red"}, {5432, "purple"}, {5433, "green"}, {5447, "red"}, {5434, "green"}, {5435, "red"},
    {5436, "gray"}, {5437, "red"}, {5438, "green"}, {5439, "red"}, {5440, "brown"}, {5441, "gray"},
    {5442, "purple"}, {5443, "purple"}, {5444, "red"}, {5445, "gray"}, {5446, "purple"}, {5448, "blue"},
    {5449, "blue"}, {5450, "brown"}, {5451, "gold"}, {5452, "brown"}, {5453, "gray"}, {5454, "green"},
    {5460, "brown"}, {5461, "gray"}, {5462, "purple"}, {5463, "red"}, {5464, "yellow"}, {5465, "blue"},
    {4680, "blue"}, {4681, "darkbrown"}, {4682, "gold"}, {4683, "gray"}, {4684, "green"}, {4685, "red"},
    {4686, "brown"}, {4687, "gray"}, {4688, "green"}, {4689, "red"}, {4691, "blue"}, {4692, "dark"},
    {4693, "gold"}, {4694, "gray"}, {4695, "green"}, {4696, "red"}, {4697, "blue"}, {4698, "darkbrown"},
    {4699, "gold"}, {4700, "gray"}, {4701, "green"}, {4871, "dark!"},
};
// The runs the monster colours' remap records fill.
constexpr u16 kMonsterRemapRunA = 5400, kMonsterRemapRunACount = 66;  // 5400..5465
constexpr u16 kMonsterRemapRunB = 4680, kMonsterRemapRunBCount = 10;  // 4680..4689
constexpr u16 kMonsterRemapRunC = 4691, kMonsterRemapRunCCount = 11;  // 4691..4701
constexpr u16 kMonsterRemapDarkest = 4871;

// --- Spell effects ------------------------------------------------------

// The spell colour remaps 4340-4347 and 4860-4863 are named one by one in
// the spell table (content/SpellTable.cpp); monsters share them by name.
//
// The effect pictures, drawn with white as the key through the spell's
// colour remap (all but the drain, which keeps its own colours). A single
// record of a distance set is its picture at the party's own row; the
// effect makes the farther depths from it.
constexpr u16 kEffectCloudRecord = 7941;        // a puff, drawn five times over the target
constexpr u16 kEffectFireballRecord = 7942;     // distance set
constexpr u16 kEffectPoisonCloudRecord = 7943;  // distance set
constexpr u16 kEffectHitRecord = 7950;          // an arrow flying away: arrows and the plain hit
// The healing and protection spells' frames, drawn over a portrait.
constexpr u16 kEffectIconFirstRecord = 7960;
constexpr u16 kEffectIconCount = 6;
// Bolts: depth d of the flight shows frame d mod count.
constexpr u16 kLightningBoltFirstRecord = 7970;
constexpr u16 kLightningBoltCount = 3;
constexpr u16 kHarmUndeadFirstRecord = 7980;
constexpr u16 kHarmUndeadCount = 2;
constexpr u16 kSparksFirstRecord = 8000;
constexpr u16 kSparksCount = 3;
// Fire blast's band of flames, five pieces repeated along the view.
constexpr u16 kFireBandFirstRecord = 7990;
constexpr u16 kFireBandCount = 5;
constexpr u16 kDrainRecord = 8005;  // Vampiric touch, rising from the bottom of the view

// --- Sounds -------------------------------------------------------------

// The 66 sound slots every subsystem plays through the adventure screen. A
// sound is named by its slot and loaded from its record; slots and record
// ids do not run in step (slots 12-17, 30-34, 44-45), so the table binds.
enum AdventureSound : u8 {
  kSoundDoorEnter,
  kSoundDoorClosed,
  kSoundDungeonDoorClose,
  kSoundDungeonDoorSlide,
  kSoundDungeonDoorKey,
  kSoundMessage,
  kSoundMoney,
  kSoundPotion,
  kSoundWell,
  kSoundFloorButtonDown,
  kSoundFloorButtonUp,
  kSoundLever,
  kSoundMagicHappen,
  kSoundFall,
  kSoundWear,
  kSoundUnwear,
  kSoundSleep,
  kSoundEat,
  kSoundButtonOn,
  kSoundButtonOff,
  kSoundSpearTrap,
  kSoundLevelAdvance,
  kSoundStairUp,
  kSoundStairDown,
  kSoundDieMan,
  kSoundDieWoman,
  kSoundClick,
  kSoundStepNature,
  kSoundStepGround,
  kSoundStepRock,
  kSoundStepDungeon,
  kSoundStepNature2,
  kSoundStepGround2,
  kSoundStepRock2,
  kSoundStepDungeon2,
  kSoundPage,
  kSoundCard,
  kSoundCardCure,
  kSoundSpellTeleport,
  kSoundSpellParty,
  kSoundSpellSparks,
  kSoundSpellCurse,
  kSoundSpellHit1,
  kSoundSpellHit2,
  kSoundSpellHitPoison,
  kSoundSpellBlast,
  kSoundSpellFireBlast,
  kSoundHitAxe,
  kSoundHitClub,
  kSoundHitKnife,
  kSoundHitSword,
  kSoundHitMagic,
  kSoundHitBite,
  kSoundHitSting,
  kSoundHitMiss,
  kSoundHitBowLong,
  kSoundHitBowShort,
  kSoundHitBowHit,
  kSoundAmbientCrickets,
  kSoundAmbientBirds,
  kSoundAmbientDrip,
  kSoundAmbientOwl,
  kSoundAmbientRoar1,
  kSoundAmbientRoar2,
  kSoundAmbientRoar3,
  kSoundAmbientSouls,
  kAdventureSoundCount
};

struct SoundRecord {
  u16 recordId;
  const char* label;  // the slot's name wherever a sound is played
};

// By slot.
inline constexpr SoundRecord kAdventureSounds[kAdventureSoundCount] = {
    {8802, "door_enter"},     {8804, "door_closed"},    {8806, "ddoraway_close"}, {8808, "ddoor_slide"},
    {8810, "ddoor_key"},      {8812, "message"},        {8814, "money"},          {8818, "potion"},
    {8820, "well"},           {8822, "floorbutton_down"}, {8824, "floorbutton_up"}, {8826, "lever"},
    {8834, "magichappen"},    {8836, "fall"},           {8840, "wear"},           {8842, "unwear"},
    {8832, "sleep"},          {8816, "eat"},            {8828, "button_on"},      {8830, "button_off"},
    {8838, "speartrap"},      {8844, "leveladvance"},   {8846, "stairup"},        {8848, "stairdown"},
    {8850, "dieman"},         {8852, "diewoman"},       {8854, "click"},          {8856, "step_nature"},
    {8858, "step_ground"},    {8860, "step_rock"},      {8868, "step_dungeon"},   {8862, "step_nature2"},
    {8864, "step_ground2"},   {8866, "step_rock2"},     {8870, "step_dungeon2"},  {8872, "page"},
    {8874, "card"},           {8876, "cardcure"},       {8878, "spellteleport"},  {8880, "spellparty"},
    {8882, "spellsparks"},    {8884, "spellcurse"},     {8886, "spellhit1"},      {8888, "spellhit2"},
    {8892, "spellhitpoison"}, {8890, "spellblast"},     {8894, "spellfireblast"}, {8896, "hitaxe"},
    {8898, "hitclub"},        {8900, "hitknife"},       {8902, "hitsword"},       {8904, "hitmagic"},
    {8906, "hitbite"},        {8908, "hitsting"},       {8910, "hitmiss"},        {8912, "hitbowlong"},
    {8914, "hitbowshort"},    {8916, "hitbowhit"},      {8918, "amb_amb"},        {8920, "amb_bird"},
    {8922, "amb_csepp"},      {8924, "amb_owl"},        {8926, "amb_roar1"},      {8928, "amb_roar2"},
    {8930, "amb_roar3"},      {8932, "amb_soul"},
};

// The record of a slot's sound and its label; 0 and "" for a number that
// is no slot.
inline constexpr u16 AdventureSoundRecord(u32 slot) {
  return slot < kAdventureSoundCount ? kAdventureSounds[slot].recordId : 0;
}
inline constexpr const char* AdventureSoundLabel(u32 slot) {
  return slot < kAdventureSoundCount ? kAdventureSounds[slot].label : "";
}

// --- Screens ------------------------------------------------------------

// The logo: the first picture is revealed from the left in 25 steps of
// a 25th of its width, the second shows after the white flash; then the
// six pieces of the maker sign, read in the order 0 1 2 3 2 4 5 3.
constexpr u16 kLogoSecondRecord = 7000;
constexpr u16 kLogoFirstRecord = 7001;
constexpr u16 kMakerSignFirstRecord = 5030;
constexpr u16 kMakerSignCount = 6;
// The title menu's background, opaque at (0, 0), and the lower one whose
// first 95 rows stand under it at (0, 110).
constexpr u16 kTitleBackgroundRecord = 7010;
constexpr u16 kTitleLowerBackgroundRecord = 7011;
// The title music the music player is asked for; this program plays none.
constexpr u16 kTitleMusicRecord = 8800;
// The intro's pictures 1 to 5 (the two brothers, the Tower, the vanished
// hero, N'Gora), each at most 80 x 80 on black, its foot on its bottom row.
constexpr u16 kIntroStoryFirstRecord = 7040;
constexpr u16 kIntroStoryCount = 5;
// The ending's pictures: the second page's (the first page shows the
// intro's first), then the two rewards to choose, a sword and a staff.
// Each at most 80 x 80, opaque on black, its foot on its bottom row.
constexpr u16 kEndingSecondPageRecord = 8400;
constexpr u16 kEndingFirstRewardRecord = 8401;
constexpr u16 kEndingSecondRewardRecord = 8402;
constexpr u16 kEndingPictureCount = 3;
// The game-over screen's pictures: the upper one at (0, 0), the lower
// one's first 100 rows at (0, 100). The message is typed over the dark
// band between screen rows 89 and 139.
constexpr u16 kGameOverUpperRecord = 8170;
constexpr u16 kGameOverLowerRecord = 8171;

// --- What the game reads ------------------------------------------------

// A run of records: count ids from first.
struct RecordRun {
  u16 first;
  u16 count;
  const char* what;
};

// A sound slot's record as a run of one, named by the slot's label.
constexpr RecordRun SoundRun(u32 slot) { return {AdventureSoundRecord(slot), 1, AdventureSoundLabel(slot)}; }

// Every record the game reads by a name of this catalogue. A new record the
// game reads is added here once; core/RecordsTheGameReads adds the records
// the tables name, and that whole list is what the data builder refuses to
// write game data without, the game to start without, and the test of the
// built data reads.
inline constexpr RecordRun kRecordsTheGameReads[] = {
    // Palettes and pads
    {kBasePaletteRecord, 1, "base palette"},
    {kScramblePadRecord, 1, "scramble pad"},
    {kAllGrayRecord, 1, "remap allgray"},
    {kAllDarkGrayRecord, 1, "remap alldarkgray"},
    {kGammaPaletteFirstRecord, kGammaPaletteCount, "gamma palette"},
    // Interface
    {kMediumFontRecord, 1, "medium font strip"},
    {kIntroPictureRecord, 1, "intro picture"},
    {kSoftKeyLeftRecord, 1, "soft key, left"},
    {kSoftKeyCentreRecord, 1, "soft key, centre"},
    {kSoftKeyRightRecord, 1, "soft key, right"},
    {kFrameFillRecord, 1, "frame tile"},
    {kFrameEdgeARecord, 1, "frame, top and bottom edge"},
    {kFrameEdgeBRecord, 1, "frame, side edge"},
    {kListUpRecord, 1, "list arrow up"},
    {kListDownRecord, 1, "list arrow down"},
    {kListUpOffRecord, 1, "list arrow up, off"},
    {kListDownOffRecord, 1, "list arrow down, off"},
    {kSchoolIconFirstRecord, kSchoolIconCount, "school icon"},
    {kBottomPanelRecord, 1, "bottom panel"},
    {kCompassFirstRecord, kCompassCount, "compass"},
    {kSpBarRecord, 1, "spell-point bar"},
    {kHpBarRecord, 1, "hit-point bar"},
    {kPartyEffectIconFirstRecord, kPartyEffectIconCount, "party-effect icon"},
    {kHitMarkRecord, 1, "hit mark"},
    {kPoisonMarkRecord, 1, "poison mark"},
    {kSpellBookHeaderRecord, 1, "spell-book header"},
    {kSpellBookTileRecord, 1, "spell-book tile"},
    {kAutomapFrameRecord, 1, "automap frame"},
    {kAutomapTileSheetRecord, 1, "automap tile sheet"},
    {kAutomapBackgroundRecord, 1, "automap background tile"},
    {kMaleBodyRecord, 1, "paper doll, male body"},
    {kFemaleBodyRecord, 1, "paper doll, female body"},
    {kItemCellBackgroundRecord, 1, "item cell background"},
    {kGoodsCellBackgroundRecord, 1, "shop goods cell background"},
    {kStatusPageBackgroundRecord, 1, "status page background"},
    {kSpellsPageHeaderRecord, 1, "spells page header"},
    {kSpellsPageTileRecord, 1, "spells page tile"},
    {kSideStripTileRecord, 1, "side strip tile"},
    {kCellMarkFirstRecord, kCellMarkCount, "item cell mark"},
    {kSourceCellMarkFirstRecord, kSourceCellMarkCount, "container and shop cell mark"},
    {kSolvedQuestMarkRecord, 1, "solved quest mark"},
    {kStatButtonRecord, 1, "stat button"},
    {kStatButtonPressedRecord, 1, "stat button, pressed"},
    // The inn
    {kInnWallFirstRecord, kInnWallCount, "inn wall strip"},
    {kInnCounterRecord, 1, "inn counter"},
    {kCounterBartenderFirstRecord, kBartenderFrameCount, "bartender behind the counter"},
    {kRoomBartenderFirstRecord, kBartenderFrameCount, "bartender in the open room"},
    {kHirelingFrameRecord, 1, "hireling frame"},
    {kInnRemapRecord, 1, "inn remap"},
    // Screens
    {kLogoSecondRecord, 1, "logo, second picture"},
    {kLogoFirstRecord, 1, "logo, first picture"},
    {kMakerSignFirstRecord, kMakerSignCount, "maker sign piece"},
    {kTitleBackgroundRecord, 1, "title background"},
    {kTitleLowerBackgroundRecord, 1, "title lower background"},
    {kIntroStoryFirstRecord, kIntroStoryCount, "intro story picture"},
    {kEndingSecondPageRecord, kEndingPictureCount, "ending picture"},
    {kGameOverUpperRecord, 1, "game-over upper picture"},
    {kGameOverLowerRecord, 1, "game-over lower picture"},
    // Portraits
    {kPortraitFirstRecord, kPortraitCount, "portrait"},
    {kDeadPortraitRecord, 1, "dead member's portrait"},
    // Monsters
    {kMonsterImageFirstRecord, kMonsterImageCount, "monster picture"},
    {kMonsterRemapRunA, kMonsterRemapRunACount, "monster colour remap"},
    {kMonsterRemapRunB, kMonsterRemapRunBCount, "monster colour remap"},
    {kMonsterRemapRunC, kMonsterRemapRunCCount, "monster colour remap"},
    {kMonsterRemapDarkest, 1, "monster colour remap, darkest"},
    // Spell effects
    {kEffectCloudRecord, 1, "spell effect: cloud"},
    {kEffectFireballRecord, 1, "spell effect: fireball"},
    {kEffectPoisonCloudRecord, 1, "spell effect: poison cloud"},
    {kEffectHitRecord, 1, "spell effect: plain hit"},
    {kEffectIconFirstRecord, kEffectIconCount, "spell effect: icon frame"},
    {kLightningBoltFirstRecord, kLightningBoltCount, "spell effect: lightning bolt"},
    {kHarmUndeadFirstRecord, kHarmUndeadCount, "spell effect: harm undead"},
    {kSparksFirstRecord, kSparksCount, "spell effect: sparks"},
    {kFireBandFirstRecord, kFireBandCount, "spell effect: fire band"},
    {kDrainRecord, 1, "spell effect: drain"},
    // Card game
    {kCardFaceRecord, 1, "card face"},
    {kEmptyPileRecord, 1, "card game: empty pile"},
    {kCardTableTileRecord, 1, "card table tile"},
    {kHumanFigureRecord, 1, "card game: human figure"},
    {kVampireFigureRecord, 1, "card game: vampire figure"},
    {kHitSplashRecord, 1, "card game: hit splash"},
    {kPoisonSplashRecord, 1, "card game: poison splash"},
    {kCardMarkFirstRecord, kCardMarkCount, "card game: side mark"},
    {kCardPictureFirstRecord, kCardPictureCount, "card picture"},
    // Sounds, by slot
    SoundRun(0), SoundRun(1), SoundRun(2), SoundRun(3), SoundRun(4), SoundRun(5), SoundRun(6), SoundRun(7),
    SoundRun(8), SoundRun(9), SoundRun(10), SoundRun(11), SoundRun(12), SoundRun(13), SoundRun(14), SoundRun(15),
    SoundRun(16), SoundRun(17), SoundRun(18), SoundRun(19), SoundRun(20), SoundRun(21), SoundRun(22), SoundRun(23),
    SoundRun(24), SoundRun(25), SoundRun(26), SoundRun(27), SoundRun(28), SoundRun(29), SoundRun(30), SoundRun(31),
    SoundRun(32), SoundRun(33), SoundRun(34), SoundRun(35), SoundRun(36), SoundRun(37), SoundRun(38), SoundRun(39),
    SoundRun(40), SoundRun(41), SoundRun(42), SoundRun(43), SoundRun(44), SoundRun(45), SoundRun(46), SoundRun(47),
    SoundRun(48), SoundRun(49), SoundRun(50), SoundRun(51), SoundRun(52), SoundRun(53), SoundRun(54), SoundRun(55),
    SoundRun(56), SoundRun(57), SoundRun(58), SoundRun(59), SoundRun(60), SoundRun(61), SoundRun(62), SoundRun(63),
    SoundRun(64), SoundRun(65),
};
