// A monster kind's set-up by the kind table, and the names its monsters
// show.
#include "content/MonsterKind.h"

#include <cstring>

#include "content/MonsterInstance.h"
#include "core/GameCore.h"
#include "core/World.h"

MonsterKind::MonsterKind()
    : game(nullptr),
      index(0),
      imageBase(0),
      flags(0),
      talkX(0),
      talkY(0),
      damageMinPercent(0),
      damageMaxPercent(0),
      armourPercent(0),
      hpPercent(0),
      xpPercent(0),
      spellPowerPercent(0),
      builtHpPercent(0),
      attackSound(0),
      poisonChance(0),
      ambientClass(0),
      variantCount(0),
      builtVariantCount(0),
      spells(),
      spellCount(0),
      resistance(),
      methodMask(kMethodMask),
      imagesLoaded(0),
      needed(0),
      loadRemap(nullptr),
      imageBytes(0),
      pendingDamage(0),
      pendingSpell(nullptr),
      pendingWeapon(nullptr),
      pendingLevel(0) {}

MonsterKind::~MonsterKind() {
  normalImages.Free();
  secondImages.Free();
  attackImages.Free();
}

void MonsterKind::Setup(GameCore* owner, u32 id, u32 firstImage, u32 kindFlags, const char* speciesName, i32 talkAtX,
                        i32 talkAtY, u32 hitSound) {
  game = owner;
  index = id;
  imageBase = firstImage;
  flags = kindFlags;
  name.Assign(speciesName ? speciesName : "");
  // The conversation screen shows the talk picture at six tenths.
  talkX = talkAtX * 6 / 10;
  // Multiplying before dividing keeps the precision: 55 * 6 / 10 gives 33, where 55 / 10 * 6 would
  // give 30.
  talkY = talkAtY * 6 / 10;
  attackSound = hitSound;
}

void MonsterKind::AddVariant(const char* variantName, u8 variantColour, u8 variantLevel) {
  // A full list drops the addition silently. MonsterKindTable pads the list to ten, so the count
  // stops growing after that.
  if (variantCount >= (u32)kVariants) return;
  MonsterVariant& variant = variants[variantCount++];
  variant.SetName(variantName);
  variant.colour = variantColour;
  variant.level = variantLevel;
}

void MonsterKind::AddSpell(u8 spellId, u8 chance) {
  if (spellCount >= (u32)kMaxSpells) return;
  spells[spellCount++] = SpellChance{spellId, chance};
}

void MonsterKind::SetResistances(const i32* pairs) {
  if (!pairs) return;
  // An id of 0 ends the list, so resistance[0] can't be set here; ids outside the array are
  // stepped over. The pair 25, 40 sets the weapon resistance to 40, and values have to fit an i8.
  for (; pairs[0] != 0; pairs += 2)
    if (pairs[0] > 0 && pairs[0] < kResistances) resistance[pairs[0]] = (i8)pairs[1];
}

void MonsterKind::SetStats(i32 damageMin, i32 damageMax, i32 hp, i32 xp, i32 armour, i32 spellPower) {
  damageMinPercent = damageMin;
  damageMaxPercent = damageMax;
  hpPercent = hp;
  // Stays as built when MonsterKindTable::Transfer replaces hpPercent, so BuiltMaxHpAt can still
  // answer.
  builtHpPercent = hp;
  xpPercent = xp;
  armourPercent = armour;
  spellPowerPercent = spellPower;
}

void MonsterKind::SetPoisonChance(i32 percent) { poisonChance = percent; }

const char* MonsterKind::GetVariantName(i32 n) const {
  const World* world = game ? game->currentWorld : nullptr;
  if (world && world->customNames) return world->GetMonsterVariantName(index, n);
  // An index outside the list, such as -1, falls back to entry 0, which exists even while
  // variantCount is 0.
  const MonsterVariant& variant = variants[n >= 0 && (u32)n < variantCount ? n : 0];
  return variant.name ? variant.name : "";
}

u8 MonsterKind::GetVariantColour(i32 n) const { return variants[n >= 0 && (u32)n < variantCount ? n : 0].colour; }

void MonsterKind::GetMonsterName(const MonsterInstance* monster, String& out) const {
  if (!monster) return;
  if (monster->flags & MonsterInstance::kOwnName) {
    // A monster flagged with its own name but holding none adds nothing; the variant's name
    // doesn't step in.
    if (monster->name) out.Append(monster->name);
  } else out.Append(GetVariantName(monster->variant));
}

namespace {

// Level x percentage / 100, held to the 16 bits hit points have.
i16 HpFor(i32 level, i32 percent) {
  // The 64-bit product can't overflow, and the clamp keeps the cast from wrapping: level 255 at
  // 20000 percent is 51000, held to 32767. Division drops the fraction, so level 1 at 50 percent
  // gives 0.
  const i64 hp = (i64)level * percent / 100;
  return (i16)(hp < -32768 ? -32768 : hp > 32767 ? 32767 : hp);
}

}  // namespace

i16 MonsterKind::MaxHpAt(i32 atLevel) const { return HpFor(atLevel, hpPercent); }
i16 MonsterKind::BuiltMaxHpAt(i32 atLevel) const { return HpFor(atLevel, builtHpPercent); }

// With imageBase 40 the attack picture is record 42, or 41 when the second frame is mirrored and
// takes no record.
u32 MonsterKind::AttackImageRecord() const { return imageBase + ((flags & kMirroredSecondFrame) ? 1 : 2); }
