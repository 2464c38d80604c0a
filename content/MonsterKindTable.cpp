#include "content/MonsterKindTable.h"

#include "content/MonsterKindTableData.h"
#include "core/GameCore.h"
#include "platform/ColourVariant.h"
#include "platform/RecordIds.h"
#include "platform/RecordStream.h"

namespace {

// The largest percentage whose share of a level-255 monster still fits
// the 16 bits hit points and damage are kept in.
const i32 kMaxPercent = 12849;

i32 ClampPercent(u32 stored) { return stored > (u32)kMaxPercent ? kMaxPercent : (i32)stored; }

// Which ambient sound a kind near the party makes (0 none, 1 and 2 the two
// roars, 4 moaning souls): the big beasts roar, the brutes and wolves
// growl, the restless dead moan.
u32 AmbientClassOf(u32 kind) {
  switch (kind) {
    case 5:   // Dragon
    case 24:  // Behemoth
      return 1;
    case 8:   // Ogre
    case 14:  // Wolf
      return 2;
    case 6:   // Ghost
    case 13:  // Zombie
    case 23:  // SoulGrabber
      return 4;
    default: return 0;
  }
}

}  // namespace

MonsterKindTable::MonsterKindTable() : game(nullptr), colours(nullptr) {}

MonsterKindTable::~MonsterKindTable() { delete[] colours; }

void MonsterKindTable::Build(GameCore* owner) {
  game = owner;
  BuildColours();
  BuildKinds();
  PadVariants();
  Canvas* canvas = owner ? owner->canvas : nullptr;
  for (int n = 1; n < kColours; ++n)
    if (!colours[n].table) colours[n].Load(canvas);
}

void MonsterKindTable::BuildColours() {
  delete[] colours;
  colours = new ColourVariant[kColours];
  for (int n = 0; n < kColours; ++n) colours[n].Set(kMonsterColours[n].id, kMonsterColours[n].name);
}

void MonsterKindTable::BuildKinds() {
  kinds[0].Setup(game, 0, 0, 0, "", 0, 0, 0);
  for (const MonsterKindRow& row : kMonsterKindRows) {
    MonsterKind& kind = kinds[row.id];
    kind.Setup(game, row.id, row.imageBase, row.flags, row.name, row.talkX, row.talkY, row.attackSound);
    for (i32 i = 0; i < row.variantCount; ++i)
      kind.AddVariant(row.variants[i].name, row.variants[i].colour, row.variants[i].level);
    for (i32 i = 0; i < row.spellCount; ++i) kind.AddSpell(row.spells[i].spellId, row.spells[i].chance);
    kind.SetResistances(row.resistances);
    kind.SetStats(row.damageMinPercent, row.damageMaxPercent, row.hpPercent, row.xpPercent, row.armourPercent,
                  row.spellPowerPercent);
    if (row.poisonChance) kind.SetPoisonChance(row.poisonChance);
    kind.ambientClass = AmbientClassOf(row.id);
  }
}

MonsterKind* MonsterKindTable::GetKind(u32 id) { return id >= 1 && id < (u32)kKinds ? &kinds[id] : nullptr; }

ColourVariant* MonsterKindTable::GetColour(u32 n) { return colours && n < (u32)kColours ? &colours[n] : nullptr; }

void MonsterKindTable::ClearNeeded() {
  for (MonsterKind& kind : kinds) kind.needed = 0;
}

void MonsterKindTable::PadVariants() {
  for (int k = 1; k < kKinds; ++k) {
    MonsterKind& kind = kinds[k];
    // A second call keeps the count the builder gave.
    if (kind.builtVariantCount == 0) kind.builtVariantCount = kind.variantCount;
    while (kind.variantCount < (u32)MonsterKind::kVariants) kind.AddVariant(nullptr, 0, 1);
    for (u32 v = kind.builtVariantCount; v < (u32)MonsterKind::kVariants; ++v) kind.variants[v].Reset();
  }
}

void MonsterKindTable::Transfer(RecordStream& stream, i32 version) {
  PadVariants();
  u32 n = 0;
  stream.U32(n);
  if (n > (u32)kKinds) n = kKinds;
  // n counts the kinds plus one: 0 and 1 hold none.
  for (u32 k = 1; k < n && !stream.Failed(); ++k) {
    MonsterKind& kind = kinds[k];
    u32 stored = 0;
    stream.U32(stored);
    if (version >= 7) {
      u32 percent[6] = {};
      for (u32& value : percent) stream.U32(value);
      if (stream.Failed()) return;
      kind.damageMinPercent = ClampPercent(percent[0]);
      kind.damageMaxPercent = ClampPercent(percent[1]);
      kind.hpPercent = ClampPercent(percent[2]);
      kind.xpPercent = ClampPercent(percent[3]);
      kind.armourPercent = ClampPercent(percent[4]);
      kind.spellPowerPercent = ClampPercent(percent[5]);
    }
    // Every stored variant is read, so the next kind starts where it
    // should; only the first ten are kept.
    for (u32 v = 0; v < stored && !stream.Failed(); ++v) {
      char* variantName = nullptr;
      u8 colour = 0, level = 1;
      if (version >= 19) {
        stream.ScrambledText(&variantName);
        stream.U8(colour);
      }
      stream.U8(level);
      if (stream.Failed() || v >= kind.variantCount) {
        delete[] variantName;
        continue;
      }
      MonsterVariant& variant = kind.variants[v];
      if (version >= 19) {
        variant.AdoptName(variantName);
        variant.colour = colour < (u8)kColours ? colour : 0;
      }
      variant.level = level;
    }
  }
}

i32 MonsterKindTable::UnloadUnneeded(const RemapSet* remapSet) {
  i32 waiting = 0;
  for (int k = 1; k < kKinds; ++k) {
    MonsterKind& kind = kinds[k];
    // Pictures shaded for another backdrop would show the wrong light.
    if (kind.imagesLoaded && (!kind.needed || kind.loadRemap != remapSet)) kind.UnloadImages();
    if (kind.needed && !kind.imagesLoaded) ++waiting;
  }
  return waiting;
}

void MonsterKindTable::LoadNeeded(const RemapSet* remapSet) {
  for (int k = 1; k < kKinds; ++k) {
    MonsterKind& kind = kinds[k];
    if (!kind.needed || kind.imagesLoaded) continue;
    kind.LoadImages(remapSet);
    if (game) game->AdvanceProgress(1);
  }
}

void MonsterKindTable::UnloadAll() {
  for (MonsterKind& kind : kinds) kind.UnloadImages();
}
