// Operations of the adventure screen whose rules are still being built:
// each answers as a screen that draws and records nothing. Each moves into
// its own file as it is built.
#include "adventure/AdventureScreen.h"

void AdventureScreen::PlaySound(u32 slot) {}
void AdventureScreen::PlayHitSound(u32 kind) {}
void AdventureScreen::PlayWeaponSound(const Item* weapon) {}
void AdventureScreen::PlayCastSound(const Spell* spell) {}
void AdventureScreen::PlaySpellHitSound(const Spell* spell) {}
