// A character's derived values, equipment rules, use warnings, the shared
// experience table and the stored form.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CharacterTestGame.h"

namespace {

// Builds characters inside a small test game and compares their derived values, worn slots,
// warnings, experience and saved records with expected numbers. A character is made at level 1,
// given items through its inventory, and then equipped, since an item that isn't carried is
// refused. Effect levels and class tables live in the party that these characters share, so a test
// changes them there and not on the character. The storage tests write a stocked character to
// bytes, sometimes after spoiling its fields or slots by hand, and read the bytes into a new one.
constexpr u32 kDagger = 5, kBattleAxe = 2, kSword = 14, kRoundShield = 29, kPlateMail = 21, kBoots = 48,
              kGemRing = 63, kFullHelm = 35, kQuiver = 94, kCoin = 71;

// googletest makes a new fixture for each test, so effect levels set in one don't reach the next.
// Characters are locals of a test body and so are destroyed before the game they are attached to.
class Characters : public ::testing::Test {
 protected:
  CharacterTestGame t;
  // Takes ownership of the raw pointer the test game returns. Overloads with the same name exist
  // for items, which is why those are called as ItemTestGame::Make.
  std::unique_ptr<Character> Make(u32 characterClass, i32 str, i32 dex, i32 end, i32 intelligence, u32 male = 1) {
    return std::unique_ptr<Character>(t.Make(characterClass, str, dex, end, intelligence, male));
  }
  // Asks the catalogue for the damage of a loose, unenchanted item, so expectations follow the
  // item data and not copied numbers. The temporary item is freed on return.
  void WeaponStats(u32 kind, i32& low, i32& high) {
    std::unique_ptr<Item> item(t.ItemTestGame::Make(kind, 0));
    i32 ac = 0, value = 0;
    GetItemStats(t.Kind(kind), item.get(), ac, low, high, value);
  }
  i32 ArmourOf(u32 kind) {
    std::unique_ptr<Item> item(t.ItemTestGame::Make(kind, 0));
    i32 ac = 0, low = 0, high = 0, value = 0;
    GetItemStats(t.Kind(kind), item.get(), ac, low, high, value);
    return ac;
  }
};

}  // namespace

TEST_F(Characters, DerivedValuesFollowAttributesEffectsAndBonuses) {
  struct Case {
    const char* what;
    u32 characterClass;
    i32 str, dex, end, intelligence;
    u8 bless, stone, berserk, curse;
    // Code 0 means that no ring is worn.
    u8 bonusCode, bonusAmount;  // on a worn gem ring
    i32 damageMin, damageMax, armourClass, maxHp, maxSp;
    // Marks the value a bonus acts on, not what follows from it: the endurance ring also lifts
    // armour class from 2 to 3 and hit points from 30 to 50, yet only kModifiedEnd is expected.
    u32 modified;
  };
  const Case cases[] = {
      // 3 would not be above the minimum of 3.
      {"plain adventurer", kClassAdventurer, 5, 5, 6, 5, 0, 0, 0, 0, 0, 0, 3, 4, 2, 30, 0, 0},
      {"mage", kClassMage, 4, 4, 4, 8, 0, 0, 0, 0, 0, 0, 2, 3, 2, 20, 48, 0},
      {"no spell points without casting", kClassAdventurer, 5, 5, 6, 20, 0, 0, 0, 0, 0, 0, 3, 4, 2, 30, 0, 0},
      {"bless", kClassAdventurer, 5, 5, 6, 5, 12, 0, 0, 0, 0, 0, 6, 7, 2, 30, 0, kModifiedDamage},
      {"stone skin at most 4 + 1", kClassAdventurer, 5, 5, 6, 5, 0, 20, 0, 0, 0, 0, 3, 4, 7, 30, 0,
       kModifiedArmourClass},
      {"berserk at 8/9 of its level", kClassAdventurer, 5, 5, 6, 5, 0, 0, 18, 0, 0, 0, 6, 7, 1, 30, 0,
       kModifiedArmourClass | kModifiedDamage},
      {"curse floors both", kClassAdventurer, 5, 5, 6, 5, 0, 0, 0, 10, 0, 0, 0, 1, 1, 30, 0,
       kModifiedArmourClass | kModifiedDamage},
      {"endurance ring", kClassAdventurer, 5, 5, 6, 5, 0, 0, 0, 0, 131, 4, 3, 4, 3, 50, 0, kModifiedEnd},
      {"strength ring", kClassAdventurer, 5, 5, 6, 5, 0, 0, 0, 0, 129, 7, 6, 7, 3, 30, 0, kModifiedStr},
      {"hit point ring", kClassAdventurer, 5, 5, 6, 5, 0, 0, 0, 0, 133, 9, 3, 4, 2, 39, 0, kModifiedMaxHp},
      {"spell point ring", kClassMage, 4, 4, 4, 8, 0, 0, 0, 0, 134, 10, 2, 3, 2, 20, 58, kModifiedMaxSp},
      {"spell points only for casters", kClassHighlander, 5, 5, 6, 5, 0, 0, 0, 0, 134, 10, 3, 4, 2, 30, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the character is made, because rows without a ring read the derived values
    // straight after Make with no further recalculation. All four levels are written in each
    // round, so a row can't inherit an effect from the one before.
    t.party.effectLevel[kEffectBless] = c.bless;
    t.party.effectLevel[kEffectStoneSkin] = c.stone;
    t.party.effectLevel[kEffectBerserk] = c.berserk;
    t.party.effectLevel[kEffectCurse] = c.curse;
    auto character = Make(c.characterClass, c.str, c.dex, c.end, c.intelligence);
    if (c.bonusCode) {
      Item* ring = t.ItemTestGame::Make(kGemRing, 0);
      // The bonus goes on before Equip, which has to bring it into the derived values; nothing
      // here recalculates afterwards.
      ring->enchantment = c.bonusCode;
      ring->amount = c.bonusAmount;
      character->AddItem(ring);
      character->Equip(ring);
    }
    // The ring's own armour is added separately, so the table shows only what the bonus does. The
    // strength ring, for example, expects 3 plus whatever the catalogue gives a gem ring.
    const i32 ringAc = c.bonusCode ? ArmourOf(kGemRing) : 0;
    EXPECT_EQ(character->damageMin, c.damageMin);
    EXPECT_EQ(character->damageMax, c.damageMax);
    EXPECT_EQ(character->armourClass, c.armourClass + ringAc);
    EXPECT_EQ(character->maxHp, c.maxHp);
    EXPECT_EQ(character->maxSp, c.maxSp);
    EXPECT_EQ(character->modified, c.modified);
  }
}

TEST_F(Characters, WeaponsAndHeavyArmourAreScaledByTheClassesUse) {
  struct Case {
    const char* what;
    u32 characterClass;
    u32 kind;
    // Kept as two steps because each division rounds down: a damage of 11 at 50 and then 75
    // percent gives 5 and then 3, while a single 37.5 percent would give 4. A second value of 100
    // changes nothing.
    i32 percentA, percentB;  // applied one after the other
  };
  const Case weapons[] = {
      {"highlander's dagger halved", kClassHighlander, kDagger, 50, 100},
      {"swordmaster's battle axe: axes, then heavy weapons", kClassSwordmaster, kBattleAxe, 50, 75},
      {"knight's sword at 125", kClassKnight, kSword, 125, 100},
      {"adventurer's axe as it is", kClassAdventurer, kBattleAxe, 100, 100},
  };
  for (const Case& c : weapons) {
    SCOPED_TRACE(c.what);
    auto character = Make(c.characterClass, 5, 5, 6, 5);
    t.Wear(*character, c.kind);
    i32 low = 0, high = 0;
    WeaponStats(c.kind, low, high);
    // 3 and 3 from the attributes, then the scaled weapon.
    EXPECT_EQ(character->damageMin, 3 + low * c.percentA / 100 * c.percentB / 100);
    // The base is 3 at this end too. The 4 of an unarmed adventurer comes from keeping the maximum
    // above the minimum, which the weapon's own range already does here.
    EXPECT_EQ(character->damageMax, 3 + high * c.percentA / 100 * c.percentB / 100);
  }
  for (u32 characterClass : {kClassKnight, kClassMage, kClassHighlander}) {
    SCOPED_TRACE(characterClass);
    auto character = Make(characterClass, 5, 5, 6, 5);
    t.Wear(*character, kPlateMail);
    // The percentage is read from the class record, so this checks that the scaling is applied,
    // whatever the table holds. The 2 is the unarmoured value and is not scaled.
    const i32 percent = t.party.GetClassRecord(characterClass).values[ClassRecord::kUseHeavyArmour];
    EXPECT_EQ(character->armourClass, 2 + ArmourOf(kPlateMail) * percent / 100);
  }
}

TEST_F(Characters, ABowAndAShieldExcludeEachOther) {
  auto character = Make(kClassAdventurer, 5, 5, 6, 5);
  // A one-handed weapon and a shield can be worn together; this is the starting point for the
  // exclusion below.
  Item* shield = t.Wear(*character, kRoundShield);
  Item* sword = t.Wear(*character, kSword);
  EXPECT_EQ(character->GetEquipped(kSlotShield), shield);
  EXPECT_EQ(character->GetEquipped(kSlotWeapon), sword);
  EXPECT_FALSE(character->HasTwoHandedWeapon());

  // Equipping the bow has to clear two slots: it replaces the sword and also pushes out the
  // shield.
  Item* bow = t.Wear(*character, kKindLongBow);
  EXPECT_EQ(character->GetEquipped(kSlotShield), nullptr);
  EXPECT_EQ(character->GetEquipped(kSlotWeapon), bow);
  EXPECT_TRUE(character->HasTwoHandedWeapon());
  EXPECT_FALSE(character->IsEquipped(shield));

  // The exclusion works in the other direction too. The bow leaves the weapon slot and the sword
  // does not return to it, so the slot ends up empty.
  character->Equip(shield);
  EXPECT_EQ(character->GetEquipped(kSlotShield), shield);
  EXPECT_EQ(character->GetEquipped(kSlotWeapon), nullptr);
  // Items that were pushed out of a slot are still carried: shield, sword and bow.
  EXPECT_EQ(character->inventory->Count(), 3);
}

TEST_F(Characters, EquipRefusesWhatHasNoSlotOrIsNotCarried) {
  auto character = Make(kClassAdventurer, 5, 5, 6, 5);
  Item* coin = t.ItemTestGame::Make(kCoin, 0);  // goods: slot 14
  character->AddItem(coin);
  EXPECT_EQ(character->Equip(coin), 0);
  EXPECT_FALSE(character->IsEquipped(coin));
  // Held by its own pointer because the character never takes it over.
  std::unique_ptr<Item> loose(t.ItemTestGame::Make(kBoots, 0));
  EXPECT_EQ(character->Equip(loose.get()), 0);
  EXPECT_EQ(character->GetEquipped(kSlotBoots), nullptr);
  // kSlotCount is one past the last slot, so the getter must answer null and not read beyond the
  // array.
  EXPECT_EQ(character->GetEquipped(kSlotCount), nullptr);

  // Unequipping an item that is not worn leaves the worn one in place.
  Item* boots = t.Wear(*character, kBoots);
  // The loose boots are of the same kind as the worn pair, so this holds only if Unequip compares
  // the item itself and not its kind or slot.
  character->Unequip(loose.get());
  EXPECT_EQ(character->GetEquipped(kSlotBoots), boots);
  // Removing a worn item empties its slot; the caller owns it.
  character->RemoveItem(boots);
  EXPECT_EQ(character->GetEquipped(kSlotBoots), nullptr);
  EXPECT_EQ(character->inventory->IndexOf(boots), -1);
  delete boots;
}

TEST_F(Characters, UseWarningsNameTheFirstGroupThatApplies) {
  struct Case {
    u32 characterClass;
    u32 male;
    u32 kind;
    // 1 asks for a full sentence, 0 for a remark in brackets with a leading space, ready to follow
    // other text.
    u32 sentence;
    // The heavy full sentence is returned with its %s still in place, while the bracketed form
    // already has the pronoun.
    const char* warning;  // "" when used effectively
  };
  const Case cases[] = {
      {kClassMage, 1, kPlateMail, 1, "It would be a bit heavy for %s!"},
      {kClassMage, 0, kRoundShield, 0, " (it's a bit heavy for her!)"},
      {kClassHighlander, 1, kPlateMail, 1, "He cannot use it effectively!"},
      {kClassHighlander, 0, kRoundShield, 0, " (She cannot use it effectively!)"},
      {kClassSwordmaster, 1, kBattleAxe, 0, " (it's a bit heavy for him!)"},
      {kClassHighlander, 1, kDagger, 0, " (He cannot use it effectively!)"},
      {kClassHighlander, 0, kDagger, 1, "She cannot use it effectively!"},
      {kClassKnight, 1, kSword, 1, ""},
      {kClassAdventurer, 1, kPlateMail, 1, ""},
      {kClassMage, 1, kBoots, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Character::GetClassName(c.characterClass)) + " " + std::to_string(c.kind));
    auto character = Make(c.characterClass, 5, 5, 5, 5, c.male);
    std::unique_ptr<Item> item(t.ItemTestGame::Make(c.kind, 0));
    EXPECT_STREQ(character->GetUseWarning(item.get(), c.sentence), c.warning);
    // The two answers must agree: an empty warning goes with effective use and any text with its
    // opposite.
    EXPECT_EQ(character->CanUseEffectively(item.get()), c.warning[0] == 0);
  }
  EXPECT_STREQ(Character::GetClassName(kClassBattlemage), "Battlemage");
  // Class numbers end at 7; a number beyond gives an empty string, not a null pointer.
  EXPECT_STREQ(Character::GetClassName(8), "");
}

TEST_F(Characters, TheExperienceTableAtItsBoundaries) {
  struct Case {
    u32 level;
    u32 characterClass;
    // 64 bits wide because the class percentage is multiplied in before the division: 34950000 *
    // 130 is 4543500000, above the 32-bit limit of 4294967295, though the result, 45435000, would
    // fit.
    i64 xp;
  };
  const Case cases[] = {
      {1, kClassAdventurer, 0},
      {2, kClassAdventurer, 400},
      {30, kClassAdventurer, 4130000},
      {31, kClassAdventurer, 4570000},
      {32, kClassAdventurer, 5150000},
      {40, kClassAdventurer, 11230000},
      {41, kClassAdventurer, 12170000},
      {50, kClassAdventurer, 22990000},
      {60, kClassAdventurer, 41250000},
      {80, kClassAdventurer, 105270000},
      {100, kClassAdventurer, 219290000},
      {5, kClassKnight, 3000},
      // 32 bits would have wrapped here.
      {57, kClassMage, (i64)34950000 * 130 / 100},
      {100, kClassMage, (i64)219290000 * 130 / 100},
      {0, kClassAdventurer, Party::kUnreachableXp},
      {101, kClassAdventurer, Party::kUnreachableXp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(t.party.GetXpForLevel(c.level, c.characterClass), c.xp);
  }
  // A character of level 100 has nowhere to go.
  auto top = Make(kClassMage, 5, 5, 5, 5);
  // The level is set directly. The experience is far above the 285077000 a mage needs for level
  // 100, so a refusal can only come from there being no level 101.
  top->level = 100;
  top->xp = INT32_MAX;
  EXPECT_FALSE(top->CanLevelUp());
  EXPECT_EQ(top->LevelUp(), 0);
  // Must leave the experience alone, as the next level's threshold is the unreachable mark and no
  // real amount.
  top->SetXpToNextLevel();
  EXPECT_EQ(top->xp, INT32_MAX);
  EXPECT_EQ(top->level, 100u);
}

TEST_F(Characters, SetUpGivesTheFirstSchoolAndTheExperienceOfTheLevel) {
  struct Case {
    u32 characterClass;
    u32 firstSchool;
  };
  for (Case c : {Case{kClassKnight, 1}, Case{kClassCleric, 1}, Case{kClassMage, 1}, Case{kClassBattlemage, 3},
                 Case{kClassAdventurer, 5}, Case{kClassSwordmaster, 5}}) {
    auto character = Make(c.characterClass, 5, 5, 5, 5);
    EXPECT_EQ(character->firstSchool, c.firstSchool) << c.characterClass;
    // Level 1 starts at exactly 0, the table's value for it, and with full hit and spell points.
    EXPECT_EQ(character->xp, 0);
    EXPECT_EQ(character->hp, character->maxHp);
    EXPECT_EQ(character->sp, character->maxSp);
  }
  // Repeated because only a range is promised: from 3000, a knight's threshold for level 5, to
  // less than a tenth above it.
  for (int i = 0; i < 20; ++i) {
    Character knight;
    knight.Setup(&t.game, kCharacterMale, 21, "Knight", kClassKnight);
    knight.SetLevelAndAttributes(5, 5, 5, 5, 5);
    EXPECT_GE(knight.xp, 3000);
    EXPECT_LT(knight.xp, 3300);
  }
}

TEST_F(Characters, ATheftTakesOnlyUntaggedItemsThatAreNotWorn) {
  auto character = Make(kClassAdventurer, 5, 5, 6, 5);
  EXPECT_EQ(character->TakeRandomItem(), nullptr);  // nothing to draw from
  t.Wear(*character, kBoots);
  Item* key = t.ItemTestGame::Make(kCoin, 0);
  key->tag = CopyItemText("Varnok@key1");
  character->AddItem(key);
  // Both carried items are ruled out, the boots as worn and the key as tagged, so the draw must
  // cope with an inventory that has items but no candidates.
  EXPECT_EQ(character->TakeRandomItem(), nullptr);
  EXPECT_TRUE(character->HasItemNamed("VARNOK@KEY1"));
  // The boots carry no tag, and an empty name must not match them.
  EXPECT_FALSE(character->HasItemNamed(""));
  Item* loose = t.ItemTestGame::Make(kSword, 0);
  character->AddItem(loose);
  // With one candidate left the random draw has a fixed result. The item leaves the inventory and
  // belongs to the caller.
  std::unique_ptr<Item> stolen(character->TakeRandomItem());
  EXPECT_EQ(stolen.get(), loose);
  // The tag shields the key from theft only; asking for it by name, in any case of letters, still
  // hands it over.
  std::unique_ptr<Item> taken(character->TakeItemNamed("varnok@key1"));
  EXPECT_EQ(taken.get(), key);
  EXPECT_EQ(character->inventory->Count(), 1);
}

// ------------------------------------------------------- stored form

namespace {

// A character with something in most slots, a spell, a placement and
// values in every stored field.
std::unique_ptr<Character> Stocked(CharacterTestGame& t) {
  std::unique_ptr<Character> c(t.Make(kClassBattlemage, 7, 8, 9, 10));
  t.Wear(*c, kSword);
  t.Wear(*c, kRoundShield);
  t.Wear(*c, kBoots);
  t.Wear(*c, kQuiver, 1);
  Item* ring = t.Wear(*c, kGemRing);
  // The bonus is set after the ring was put on, so it counts only once Recalculate runs below. It
  // adds 3 to the intelligence of 10, the 13 expected after reading back.
  ring->enchantment = 132;
  ring->amount = 3;
  c->AddItem(t.ItemTestGame::Make(kCoin, 0));
  c->Recalculate();
  c->LearnSpell(18);
  c->xp = 1234;
  c->points = 2;
  c->intAllowance = 3;
  // A negative value, to show that the sign survives storage.
  c->readySpell = -1;
  c->poison = 4;
  c->poisonCountdown = 2;
  // Current points are set after the recalculation, and differ from a fresh character's full ones,
  // so a reader that merely refilled them would be noticed.
  c->hp = 17;
  c->sp = 9;
  c->placed = 1;
  c->placedWorld = "Varnok";
  c->placedMap = "city01";
  c->placedArea = 7;
  c->placedTime = 1440;
  c->shownDamage = 5;
  c->hitMarkerCountdown = 3;
  return c;
}

}  // namespace

namespace {

std::unique_ptr<Character> ReadBack(CharacterTestGame& t, const std::vector<u8>& bytes, u32 version, i32& result,
                                    u32& left) {
  // The new character is attached to the game before Read. The version must be passed in by the
  // caller, and the bytes left over are reported so that a test can tell a complete read from one
  // that stopped early.
  RecordStream in;
  in.OpenForRead(&t.game, bytes.data(), (u32)bytes.size());
  std::unique_ptr<Character> copy(new Character);
  copy->Attach(&t.game);
  result = copy->Read(in, version);
  left = in.Remaining();
  return copy;
}

}  // namespace

TEST_F(Characters, TheRecordKeepsEveryStoredFieldAndTheSlots) {
  auto original = Stocked(t);
  i32 result = 0;
  // Starts at 1 so that the check for 0 can't pass on an untouched value.
  u32 left = 1;
  auto copy = ReadBack(t, t.WriteRecord(*original, 24).bytes, 24, result, left);
  ASSERT_EQ(result, 1);
  EXPECT_EQ(left, 0u);
  copy->Recalculate();
  EXPECT_STREQ(copy->name, "Test");
  EXPECT_EQ(copy->characterClass, (u32)kClassBattlemage);
  EXPECT_EQ(copy->xp, 1234);
  EXPECT_EQ(copy->points, 2);
  EXPECT_EQ(copy->intAllowance, 3);
  EXPECT_EQ(copy->readySpell, -1);
  EXPECT_EQ(copy->firstSchool, 3u);
  EXPECT_TRUE(copy->KnowsSpell(18));
  EXPECT_FALSE(copy->KnowsSpell(17));
  EXPECT_EQ(copy->poison, 4);
  EXPECT_EQ(copy->poisonCountdown, 2);
  EXPECT_EQ(copy->hp, 17);
  EXPECT_EQ(copy->sp, 9);
  EXPECT_STREQ(copy->placedWorld.CStr(), "Varnok");
  EXPECT_STREQ(copy->placedMap.CStr(), "city01");
  EXPECT_EQ(copy->placedArea, 7u);
  EXPECT_EQ(copy->placedTime, 1440);
  EXPECT_EQ(copy->shownDamage, 5u);
  EXPECT_EQ(copy->hitMarkerCountdown, 3u);
  // Five worn items and the coin.
  EXPECT_EQ(copy->inventory->Count(), 6);
  for (u32 slot = 0; slot < kSlotCount; ++slot) {
    const Item* was = original->GetEquipped(slot);
    const Item* now = copy->GetEquipped(slot);
    // Stops the test if only one side is empty, which also protects the access to the copy's item
    // below.
    ASSERT_EQ(was == nullptr, now == nullptr) << slot;
    if (was) {
      // The copy has items of its own, so kinds are compared and not pointers.
      EXPECT_EQ(now->kind, was->kind) << slot;
    }
  }
  EXPECT_NE(copy->GetEquipped(kSlotQuiver), nullptr);
  // Derived values come back with the recalculation.
  EXPECT_EQ(copy->intelligence, 13);
  EXPECT_EQ(copy->armourClass, original->armourClass);
  EXPECT_EQ(copy->damageMax, original->damageMax);
}

TEST_F(Characters, ARecordBeforeTheQuiverHoldsThirteenSlots) {
  // Item records of those saves have an older form the writer no longer
  // makes, so this record carries no items: it shows the slot layout.
  auto original = Stocked(t);
  // Slots are emptied before the inventory, so none still refers to an item that is no longer
  // carried when the record is written.
  for (Item*& slot : original->slots) slot = nullptr;
  original->inventory->Clear();
  const auto old = t.WriteRecord(*original, 19).bytes;
  const auto current = t.WriteRecord(*original, 24).bytes;
  // The quiver's slot is the whole difference between the two layouts, at four bytes a slot.
  EXPECT_EQ(current.size() - old.size(), 4u);
  i32 result = 0;
  u32 left = 1;
  auto copy = ReadBack(t, old, 19, result, left);
  ASSERT_EQ(result, 1);
  EXPECT_EQ(left, 0u);
  EXPECT_EQ(copy->GetEquipped(kSlotQuiver), nullptr);
  EXPECT_EQ(copy->shownDamage, 5u);
  EXPECT_EQ(copy->hitMarkerCountdown, 3u);
  // The same bytes read as a current record run out before the end.
  auto misread = ReadBack(t, old, 24, result, left);
  EXPECT_EQ(result, 0);
}

TEST_F(Characters, ReadingWearsItemsOnlyInTheirOwnSlotAndWhenTheSexMay) {
  auto original = Stocked(t);
  original->flags = kCharacterFemale;
  Item* helm = t.ItemTestGame::Make(kFullHelm, 0);  // a man's helm
  original->AddItem(helm);
  // Written straight into the slot, past the rules of Equip, to get a state into the record that
  // the reader must turn down.
  original->slots[kSlotHelm] = helm;
  Item* boots = original->GetEquipped(kSlotBoots);
  // Replaces the gem ring, which stays in the inventory unworn. One pair of boots is now named by
  // three slots, and only the boots slot may keep it.
  original->slots[kSlotRing] = boots;   // boots on a finger
  original->slots[kSlotPants] = boots;  // and worn twice
  auto bytes = t.WriteRecord(*original, 24).bytes;
  RecordStream in;
  in.OpenForRead(&t.game, bytes.data(), (u32)bytes.size());
  Character copy;
  copy.Attach(&t.game);
  ASSERT_EQ(copy.Read(in, 24), 1);
  EXPECT_EQ(copy.GetEquipped(kSlotHelm), nullptr);
  EXPECT_EQ(copy.GetEquipped(kSlotRing), nullptr);
  EXPECT_EQ(copy.GetEquipped(kSlotPants), nullptr);
  ASSERT_NE(copy.GetEquipped(kSlotBoots), nullptr);
  EXPECT_EQ(copy.GetEquipped(kSlotBoots)->kind, kBoots);
  // Unequipping the boots leaves no slot pointing at them.
  Item* copied = copy.GetEquipped(kSlotBoots);
  copy.RemoveItem(copied);
  for (u32 slot = 0; slot < kSlotCount; ++slot) {
    EXPECT_NE(copy.GetEquipped(slot), copied);
  }
  // RemoveItem handed the item over; it is deleted only after the loop has compared its address.
  delete copied;
}

TEST_F(Characters, ADamagedRecordIsRefused) {
  struct Case {
    const char* what;
    u32 characterClass, level, portraitId;
  };
  // Each row spoils one value and leaves the other two ordinary. Together they mark the limits
  // just outside classes 1 to 7, levels 1 to 100 and portraits 1 to 61.
  const Case cases[] = {
      {"class 0", 0, 5, 12},   {"class 8", 8, 5, 12},     {"level 0", 6, 0, 12},
      {"level 101", 6, 101, 12}, {"portrait 0", 6, 5, 0}, {"portrait 62", 6, 5, 62},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto original = Stocked(t);
    // Assigned after the setup, since the writer stores these fields as they stand and leaves the
    // checking to Read.
    original->characterClass = c.characterClass;
    original->level = c.level;
    original->portraitId = c.portraitId;
    auto bytes = t.WriteRecord(*original, 24).bytes;
    RecordStream in;
    in.OpenForRead(&t.game, bytes.data(), (u32)bytes.size());
    Character copy;
    copy.Attach(&t.game);
    EXPECT_EQ(copy.Read(in, 24), 0);
  }
  // Every cut of a good record fails without reading past its end.
  auto bytes = t.WriteRecord(*Stocked(t), 24).bytes;
  // Runs from no bytes at all to one byte short; the full length is left out because that read
  // succeeds.
  for (size_t n = 0; n < bytes.size(); ++n) {
    // Copied into a vector of exactly n bytes, so a read beyond the cut leaves the buffer and a
    // memory checker can catch it; a pointer into the whole record would hide it.
    std::vector<u8> cut(bytes.begin(), bytes.begin() + n);
    RecordStream in;
    in.OpenForRead(&t.game, cut.data(), (u32)cut.size());
    // Destroyed at the end of each round, so a character whose reading broke off at any point must
    // still clean up properly.
    Character copy;
    copy.Attach(&t.game);
    EXPECT_EQ(copy.Read(in, 24), 0) << n;
  }
}
