/*
 * Maps each sound slot to the record id and label that AdventureScreen::LoadSounds hands to the
 * sound player. The loaded sound is kept under the same slot number, which PlaySound later takes,
 * so a row's position decides when it is heard. Moving a row therefore changes which sound plays,
 * even though its id and label stay right.
 */
#include "adventure/AdventureSoundSlots.h"

namespace {

// Ids can't be computed from the slot: counting by two from 8802 would give slot 7 the id 8816,
// but that is slot 17's, and slot 7 holds 8818. Too few rows would still compile, leaving zero ids
// and null labels at the end.
struct SoundSlot {
  u16 recordId;
  // Points to a string literal, so it stays valid for the whole run and must not be freed.
  const char* label;
};

// --- Record ids of the sounds (for the record-id catalogue) ---
// One entry per slot, in slot order. The ids of slots 7-20, 30-34 and
// 44-45 do not follow the slot order: this table binds.
const SoundSlot kSoundSlots[kSoundSlotCount] = {
    {8802, "door_enter"},  // 0
    {8804, "door_closed"},  // 1
    {8806, "ddoraway_close"},  // 2
    {8808, "ddoor_slide"},  // 3
    {8810, "ddoor_key"},  // 4
    {8812, "message"},  // 5
    {8814, "money"},  // 6
    {8818, "potion"},  // 7
    {8820, "well"},  // 8
    {8822, "floorbutton_down"},  // 9
    {8824, "floorbutton_up"},  // 10
    {8826, "lever"},  // 11
    {8834, "magichappen"},  // 12
    {8836, "fall"},  // 13
    {8840, "wear"},  // 14
    {8842, "unwear"},  // 15
    {8832, "sleep"},  // 16
    {8816, "eat"},  // 17
    {8828, "button_on"},  // 18
    {8830, "button_off"},  // 19
    {8838, "speartrap"},  // 20
    {8844, "leveladvance"},  // 21
    {8846, "stairup"},  // 22
    {8848, "stairdown"},  // 23
    {8850, "dieman"},  // 24
    {8852, "diewoman"},  // 25
    {8854, "click"},  // 26
    {8856, "step_nature"},  // 27
    {8858, "step_ground"},  // 28
    {8860, "step_rock"},  // 29
    {8868, "step_dungeon"},  // 30
    {8862, "step_nature2"},  // 31
    {8864, "step_ground2"},  // 32
    {8866, "step_rock2"},  // 33
    {8870, "step_dungeon2"},  // 34
    {8872, "page"},  // 35
    {8874, "card"},  // 36
    {8876, "cardcure"},  // 37
    {8878, "spellteleport"},  // 38
    {8880, "spellparty"},  // 39
    {8882, "spellsparks"},  // 40
    {8884, "spellcurse"},  // 41
    {8886, "spellhit1"},  // 42
    {8888, "spellhit2"},  // 43
    {8892, "spellhitpoison"},  // 44
    {8890, "spellblast"},  // 45
    {8894, "spellfireblast"},  // 46
    {8896, "hitaxe"},  // 47
    {8898, "hitclub"},  // 48
    {8900, "hitknife"},  // 49
    {8902, "hitsword"},  // 50
    {8904, "hitmagic"},  // 51
    {8906, "hitbite"},  // 52
    {8908, "hitsting"},  // 53
    {8910, "hitmiss"},  // 54
    {8912, "hitbowlong"},  // 55
    {8914, "hitbowshort"},  // 56
    {8916, "hitbowhit"},  // 57
    {8918, "amb_amb"},  // 58
    {8920, "amb_bird"},  // 59
    {8922, "amb_csepp"},  // 60
    {8924, "amb_owl"},  // 61
    {8926, "amb_roar1"},  // 62
    {8928, "amb_roar2"},  // 63
    {8930, "amb_roar3"},  // 64
    {8932, "amb_soul"},  // 65
};
// --- End of the sound record ids ---

}  // namespace

// Slot 65 gives 8932; a slot past the table gives 0, an id no row uses.
u16 AdventureSoundRecord(u32 slot) { return slot < kSoundSlotCount ? kSoundSlots[slot].recordId : 0; }

// Out of range gives an empty string rather than null, so the result can be read without a test.
const char* AdventureSoundLabel(u32 slot) { return slot < kSoundSlotCount ? kSoundSlots[slot].label : ""; }
