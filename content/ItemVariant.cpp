/*
 * Gives a variant its neutral starting values and refills it in one call.
 */
#include "content/ItemVariant.h"

ItemVariant::ItemVariant()
    : name(""), prefixFlag(0), damageMinMod(0), damageMaxMod(0), acMod(0), priceMod(0), treasureLevel(0), colour(0) {}

void ItemVariant::Set(const char* name_, u8 colour_, u8 prefixFlag_, i8 damageMinMod_, i8 damageMaxMod_, i8 acMod_,
                      i32 priceMod_) {
  // A null name becomes the empty string, so name can be read without a test.
  name = name_ ? name_ : "";
  colour = colour_;
  prefixFlag = prefixFlag_;
  damageMinMod = damageMinMod_;
  damageMaxMod = damageMaxMod_;
  acMod = acMod_;
  priceMod = priceMod_;
  treasureLevel = 0;
}
