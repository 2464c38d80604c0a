/*
 * Holds what is common to all items of a kind and works out the stats, price and text of a single
 * item. A kind is set up by Init and then filled by the Add calls, which also enter each variant
 * in the catalogue's treasure tables; its pictures are loaded on first request and owned by the
 * kind. For an item, the numbers add up in layers: the kind's base, the variant's modifiers, then
 * the item's own bonuses. GetItemDescription puts the results of GetItemName and GetItemStats
 * together.
 */
#include "content/ItemKind.h"

#include <cstdint>

#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/SpellTable.h"
#include "core/GameCore.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/String.h"

namespace {

const char kCoinSign = 9;  // the coin glyph of the game font

// The variant an item shows when its index names none of its kind's.
const ItemVariant kNoVariant;

// Lets the stats and names work for an item whose stored variant is out of range. The reference
// points into the kind's array, so it must not be kept across another Init.
const ItemVariant& VariantOf(const ItemKind* kind, u32 n) {
  const ItemVariant* variant = kind ? kind->GetVariant(n) : nullptr;
  return variant ? *variant : kNoVariant;
}

// Id 0 means no picture. Callers cache the result, but a null one is not remembered as a failure,
// so the next request tries again.
Image* LoadImage(GameCore* game, u32 id) {
  return game && game->imageLoader && id ? game->imageLoader->Load((u16)id) : nullptr;
}

const char* Plural(u32 n) { return n == 1 ? "" : "s"; }

}  // namespace

// 0 means no enchantment. Codes that fit neither this test nor the next one, such as 50, have no
// effect on price or text.
int IsSpellEnchantment(u8 enchantment) { return enchantment >= 1 && enchantment < SpellTable::kSpellCount; }

int IsBonusEnchantment(u8 enchantment) {
  return enchantment >= kFirstBonusCode && enchantment <= kLastBonusCode;
}

ItemKind::ItemKind()
    : game(nullptr),
      catalogue(nullptr),
      id(0),
      flags(0),
      slot(0),
      iconGroup(0),
      sortKey(99),
      damageMin(0),
      damageMax(0),
      ac(0),
      value(0),
      hitSound(0),
      inventoryImageId(0),
      inventoryImage(nullptr),
      dollImageId(0),
      maleDollImage(nullptr),
      femaleDollImage(nullptr),
      maleDollX(0),
      maleDollY(0),
      femaleDollX(0),
      femaleDollY(0),
      name(""),
      variants(nullptr),
      variantCount(0),
      variantCapacity(0) {}

// The name, game and catalogue pointers are only borrowed and are not freed here.
ItemKind::~ItemKind() {
  FreeInventoryImage();
  FreeEquippedImages();
  delete[] variants;
}

void ItemKind::Init(GameCore* game_, u32 id_, u32 flags_, u8 slot_, u8 iconGroup_, u32 inventoryImageId_,
                    u32 dollImageId_, const char* name_, u8 damageMin_, u8 damageMax_, u8 ac_, i32 value_,
                    i32 maleDollX_, i32 maleDollY_, i32 femaleDollX_, i32 femaleDollY_, u32 hitSound_,
                    u32 variantCapacity_) {
  game = game_;
  // When the game has no catalogue yet, the pointer set before this call stays in force.
  if (game && game->items) catalogue = game->items;
  id = id_;
  flags = flags_;
  slot = slot_;
  iconGroup = iconGroup_;
  inventoryImageId = inventoryImageId_;
  dollImageId = dollImageId_;
  // Only the pointer is kept, so the text must outlive the kind.
  name = name_ ? name_ : "";
  damageMin = damageMin_;
  damageMax = damageMax_;
  ac = ac_;
  value = value_;
  maleDollX = maleDollX_;
  maleDollY = maleDollY_;
  femaleDollX = femaleDollX_;
  femaleDollY = femaleDollY_;
  hitSound = hitSound_;
  delete[] variants;
  // The array never grows after this, so pointers from GetVariant stay valid until the next Init,
  // which also drops all variants.
  variants = variantCapacity_ ? new ItemVariant[variantCapacity_] : nullptr;
  variantCapacity = variantCapacity_;
  variantCount = 0;
}

int ItemKind::AddVariant(const char* variantName, u8 colour, i8 damageMinMod, i8 damageMaxMod, i8 acMod,
                         i32 priceMod, u8 prefixFlag, u32 treasureLevel) {
  if (variantCount >= variantCapacity) return 0;
  ItemVariant& variant = variants[variantCount];
  variant.Set(variantName, colour, prefixFlag, damageMinMod, damageMaxMod, acMod, priceMod);
  variant.treasureLevel = treasureLevel;
  // Registered before the count goes up, while variantCount is still the index of the new variant:
  // the third one added is entered as 2.
  if (catalogue) catalogue->RegisterTreasure(id, variantCount, 0, 0, treasureLevel);
  ++variantCount;
  return 1;
}

int ItemKind::AddMaterialVariant(u32 material, u32 treasureLevel) {
  if (variantCount >= variantCapacity || !catalogue || material >= ItemCatalogue::kMaterialCount) return 0;
  // Copies the whole material, because the treasure level set next belongs to this kind's variant
  // and must not change the shared entry.
  variants[variantCount] = catalogue->materials[material];
  variants[variantCount].treasureLevel = treasureLevel;
  catalogue->RegisterTreasure(id, variantCount, 0, 0, treasureLevel);
  ++variantCount;
  return 1;
}

const ItemVariant* ItemKind::GetVariant(u32 n) const { return n < variantCount ? &variants[n] : nullptr; }

u8 ItemKind::GetVariantColour(u32 n) const { return n < variantCount ? variants[n].colour : 0; }

Item* ItemKind::CreateItem(u32 variant) {
  Item* item = new Item;
  item->kind = (u8)id;
  InitItem(item, variant);
  return item;
}

// Sets the fields that follow from the kind and variant, and leaves both texts and the kind number
// alone. An index that names no variant is still stored, with colour 0.
void ItemKind::InitItem(Item* item, u32 variant) {
  item->variant = (u8)variant;
  // 1 is for men only, 2 for women only, 3 for both; GetItemName turns 1 and 2 into a suffix.
  item->genderUse = (flags & kItemMaleOnly) ? 1 : (flags & kItemFemaleOnly) ? 2 : 3;
  item->colour = GetVariantColour(variant);
  item->damageMinBonus = item->damageMaxBonus = item->acBonus = 0;
  item->valueBonus = 0;
  // A scroll or spellbook holds Detect mind until the caller sets its spell.
  if (flags & (kItemScroll | kItemSpellbook)) {
    item->enchantment = 1;
    item->amount = 1;
  } else {
    item->enchantment = 0;
    item->amount = 0;
  }
}

int ItemKind::IsUsableBySex(u32 male) const {
  if ((flags & kItemFemaleOnly) && male) return 0;
  if ((flags & kItemMaleOnly) && !male) return 0;
  return 1;
}

// The kind keeps ownership: callers must not delete the picture or hold it past
// FreeInventoryImage.
Image* ItemKind::GetInventoryImage() {
  if (!inventoryImage) inventoryImage = LoadImage(game, inventoryImageId);
  return inventoryImage;
}

void ItemKind::FreeInventoryImage() {
  delete inventoryImage;
  inventoryImage = nullptr;
}

Image* ItemKind::GetEquippedImage(u32 male, i32& outX, i32& outY) {
  // Only armour without the kItemOneDoll flag has a separate picture for women. Everything else
  // goes through maleDollImage for both sexes.
  if (!male && (flags & kItemArmour) && !(flags & kItemOneDoll)) {
    outX = femaleDollX;
    outY = femaleDollY;
    if (!femaleDollImage) femaleDollImage = LoadImage(game, DollRecord(0));
    return femaleDollImage;
  }
  // A shared picture is still placed at the female position on a woman. A kind that is neither
  // armour nor kItemOneDoll uses the male position for her too.
  if (!male && (flags & kItemOneDoll)) {
    outX = femaleDollX;
    outY = femaleDollY;
  } else {
    outX = maleDollX;
    outY = maleDollY;
  }
  if (!maleDollImage) maleDollImage = LoadImage(game, DollRecord(1));
  return maleDollImage;
}

// With dollImageId 500, ordinary armour gives 500 for a man and 501 for a woman, but female-only
// armour gives 500 for her. An id of 0 stays 0, so LoadImage is never asked for record 1 by
// mistake.
u32 ItemKind::DollRecord(u32 male) const {
  if (male || !(flags & kItemArmour) || (flags & kItemOneDoll)) return dollImageId;
  // Women wear armour of their own cut: the next record, unless the kind is
  // made for women only and its own record is already theirs.
  return dollImageId && !(flags & kItemFemaleOnly) ? dollImageId + 1 : dollImageId;
}

void ItemKind::FreeEquippedImages() {
  delete maleDollImage;
  maleDollImage = nullptr;
  delete femaleDollImage;
  femaleDollImage = nullptr;
}

// A kind with damage 3 to 8 and value 200, in a variant with modifiers 2, 3 and 300, gives 5 to 11
// and 500.
void ItemKind::GetBaseStats(u32 variantIndex, i32& outAc, i32& outDamageMin, i32& outDamageMax,
                            i32& outValue) const {
  const ItemVariant& variant = VariantOf(this, variantIndex);
  outAc = ac + variant.acMod;
  outDamageMin = damageMin + variant.damageMinMod;
  outDamageMax = damageMax + variant.damageMaxMod;
  outValue = value + variant.priceMod;
}

const Spell* ItemKind::EnchantmentSpell(u8 enchantment) const {
  if (!IsSpellEnchantment(enchantment) || !game || !game->spells) return nullptr;
  return game->spells->GetSpell(enchantment);
}

void GetItemStats(const ItemKind* kind, const Item* item, i32& outAc, i32& outDamageMin, i32& outDamageMax,
                  i32& outValue) {
  // Cleared first so that a null kind or item still leaves defined results.
  outAc = outDamageMin = outDamageMax = outValue = 0;
  if (!kind || !item) return;
  i32 baseValue = 0;
  kind->GetBaseStats(item->variant, outAc, outDamageMin, outDamageMax, baseValue);
  outAc += item->acBonus;
  outDamageMin += item->damageMinBonus;
  outDamageMax += item->damageMaxBonus;
  // A saved item may carry any 32-bit value bonus: the value is summed in
  // 64 bits and held to what an i32 can show, never overflowed.
  i64 value = (i64)baseValue + item->valueBonus;
  // A quiver is priced per arrow: 20 arrows at 3 make 60, and an empty one starts from 0 before
  // any enchantment is added.
  if (item->kind == kKindQuiver) value = (i64)item->amount * value;
  if (IsBonusEnchantment(item->enchantment)) {
    // Multiplying first keeps the half that 150 / 100 would lose in whole numbers. With a value of
    // 400 and an undead bonus of 20, this gives 600, and the next step adds 100 for 700.
    value = value * 150 / 100;
    if (item->enchantment == kBonusToUndead) value += 5 * (i64)item->amount;
  } else if (const Spell* spell = kind->EnchantmentSpell(item->enchantment)) {
    // With a spell price of 100, a spellbook gains 800, a scroll 40, and another item with 7
    // charges 350.
    i64 price = spell->price;
    if (kind->flags & kItemSpellbook) value += price * 8;
    else if (kind->flags & kItemScroll) value += price * 2 / 5;
    else value += ((i64)item->amount * price) / 2;
  }
  if (value > INT32_MAX) value = INT32_MAX;
  // Modifiers and bonuses may push the sum below zero, which is shown as 0.
  outValue = value < 0 ? 0 : (i32)value;
}

// The order of the tests decides which text wins: scrolls, spellbooks and money ignore the item's
// own name, a quiver adds its arrow count to it, and other kinds show it in place of variant and
// kind.
void GetItemName(const ItemKind* kind, const Item* item, String& outText, u32& outEnchanted, u32& outQuest) {
  outText.Clear();
  outEnchanted = 0;
  outQuest = 0;
  if (!kind || !item) return;
  const ItemVariant& variant = VariantOf(kind, item->variant);
  const Spell* spell = kind->EnchantmentSpell(item->enchantment);
  u32 amount = item->amount;
  if (kind->flags & kItemQuiver) {
    if (item->name && item->name[0]) {
      outText.Assign(item->name);
      if (amount) outText.AppendFormat(" (%u arrow%s)", amount, Plural(amount));
      else outText.Append(" (empty)");
    } else if (amount) {
      outText.Format("Quiver (%u %s%s)", amount, variant.name, Plural(amount));
    } else {
      outText.Assign("Quiver (empty)");
    }
  } else if (kind->flags & kItemScroll) {
    outText.Format("Scroll of %s", spell ? spell->name : "?");
  } else if (kind->flags & kItemSpellbook) {
    outText.Format("Spellbook (%s)", spell ? spell->shortName : "?");
  } else if (kind->flags & kItemMoney) {
    // The amount is signed: anything up to 9999, a negative one included,
    // is shown in full.
    u32 gold = (u32)item->valueBonus;
    // Money keeps its amount in valueBonus. Larger sums are cut down to whole thousands, so 10999
    // shows as 10K.
    if (item->valueBonus <= 9999) outText.Format("Money (%u%c)", gold, kCoinSign);
    else outText.Format("Money (%uK%c)", gold / 1000, kCoinSign);
  } else if (item->name && item->name[0]) {
    outText.Assign(item->name);
  } else {
    // With the prefix flag set, a variant "Gold" of a kind named "Dagger" gives "Gold Dagger". An
    // empty variant name gives "Dagger" with no leading space, and without the flag the variant
    // name stands alone.
    outText.Assign(variant.name);
    if (variant.prefixFlag) {
      if (!outText.IsEmpty()) outText.AppendChar(' ');
      outText.Append(kind->name);
    }
  }
  // An item's own name may already contain the suffix, in any case of letters, and must not get it
  // twice.
  if (outText.FindNoCase("(female)") < 0 && outText.FindNoCase("(male)") < 0) {
    if (item->genderUse == 1) outText.Append(" (male)");
    else if (item->genderUse == 2) outText.Append(" (female)");
  }
  // Returning here leaves outEnchanted 0, so a quest item is never marked as magic as well.
  if (item->IsQuestItem()) {
    outQuest = 1;
    return;
  }
  // Only an enchantment that does something marks the item as magic.
  u32 magic = spell || IsBonusEnchantment(item->enchantment);
  // Scrolls and spellbooks carry a spell by nature, so the mark would tell nothing about them.
  if (magic && !(kind->flags & (kItemScroll | kItemSpellbook))) outEnchanted = 1;
}

void GetItemDescription(const ItemKind* kind, const Item* item, String& outText, u32& outEnchanted, u32& outQuest,
                        u32 withValue) {
  GetItemName(kind, item, outText, outEnchanted, outQuest);
  // GetItemName has already cleared the outputs for a null kind or item, so the caller gets an
  // empty text.
  if (!kind || !item) return;
  i32 ac, damageMin, damageMax, value;
  GetItemStats(kind, item, ac, damageMin, damageMax, value);
  // Each further line starts with "\r". Armour shows its protection even if it also has the weapon
  // flag, and a quiver shows damage only while it holds arrows.
  if (kind->flags & kItemArmour) {
    outText.AppendFormat("\rAC: %u", (u32)ac);
  } else if ((kind->flags & kItemWeapon) || ((kind->flags & kItemQuiver) && item->amount)) {
    outText.AppendFormat("\rDam: %u-%u", (u32)damageMin, (u32)damageMax);
    if ((kind->flags & kItemQuiver) && item->variant == kHolyArrowVariant) outText.Append("\r+50% to undead");
  }
  if (IsBonusEnchantment(item->enchantment)) {
    const char* bonus = kind->catalogue ? kind->catalogue->GetBonus(item->enchantment) : "";
    // The amount is a percentage for the undead bonus and plain points for the others: "+20% to
    // undead" against "+2 strength".
    if (item->enchantment == kBonusToUndead) outText.AppendFormat("\r+%u%% %s", (u32)item->amount, bonus);
    else outText.AppendFormat("\r+%u %s", (u32)item->amount, bonus);
  } else if (!(kind->flags & (kItemScroll | kItemSpellbook))) {
    // Scrolls and spellbooks are kept out of this branch because their name already tells the
    // spell.
    if (const Spell* spell = kind->EnchantmentSpell(item->enchantment))
      outText.AppendFormat("\r%s (%u charges)", spell->name, (u32)item->amount);
  }
  // Money is left out because its name already shows the amount.
  if (withValue && !(kind->flags & kItemMoney)) outText.AppendFormat("\rValue: %u", (u32)value);
}
