// The adventure screen's 66 sound slots, from which every screen plays its
// sounds, and the plays chosen by a weapon's, a hit's or a spell's code.
#include "adventure/AdventureScreen.h"
#include "adventure/AdventureSoundSlots.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/Spell.h"
#include "core/GameCore.h"
#include "platform/Sound.h"
#include "platform/SoundPlayer.h"

namespace {

// The hit code of a blow without a weapon.
const u32 kBareHandsHit = 4;

}  // namespace

void AdventureScreen::LoadSounds() {
  SoundPlayer* player = game ? game->sound : nullptr;
  for (u32 slot = 0; slot < kSoundSlots; ++slot) {
    delete sounds[slot];
    // A missing record leaves the slot empty: it plays nothing.
    sounds[slot] = player ? player->Load(AdventureSoundRecord(slot), AdventureSoundLabel(slot)) : nullptr;
  }
}

void AdventureScreen::FreeSounds() {
  for (Sound*& sound : sounds) {
    delete sound;
    sound = nullptr;
  }
}

void AdventureScreen::PlaySound(u32 slot) {
  if (slot >= kSoundSlots || !sounds[slot] || !game || !game->sound) return;
  game->sound->Play(sounds[slot]);
}

void AdventureScreen::PlayHitSound(u32 kind) {
  switch (kind) {
    case 1: PlaySound(kSoundHitaxe); break;
    case 2:
    case 3:
    case 4:
    case 10: PlaySound(kSoundHitclub); break;
    case 5: PlaySound(kSoundHitknife); break;
    case 6: PlaySound(kSoundHitsword); break;
    case 7: PlaySound(kSoundHitmagic); break;
    case 8: PlaySound(kSoundHitbite); break;
    case 9: PlaySound(kSoundHitsting); break;
    default: break;
  }
}

void AdventureScreen::PlayWeaponSound(const Item* weapon) {
  if (!weapon) {
    PlayHitSound(kBareHandsHit);
    return;
  }
  ItemKind* kind = game && game->items ? game->items->GetKind(weapon->kind) : nullptr;
  PlayHitSound(kind ? kind->hitSound : 0);
}

void AdventureScreen::PlayCastSound(const Spell* spell) {
  if (!spell) return;
  switch (spell->castSound) {
    case 1: PlaySound(kSoundSpellsparks); break;
    case 2:
    case 4: PlaySound(kSoundSpellcurse); break;
    case 3: PlaySound(kSoundSpellblast); break;
    case 5: PlaySound(kSoundSpellfireblast); break;
    default: break;
  }
}

void AdventureScreen::PlaySpellHitSound(const Spell* spell) {
  if (!spell) return;
  switch (spell->hitSound) {
    case 1: PlaySound(kSoundSpellhit1); break;
    case 2: PlaySound(kSoundSpellhit2); break;
    case 3: PlaySound(kSoundSpellhitpoison); break;
    case 5: PlaySound(kSoundHitbowhit); break;
    default: break;
  }
}
