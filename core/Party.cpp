// The party: members and formation, gold, experience, effects, damage to
// the party, rest and the stored record.
#include "core/Party.h"

#include "content/Item.h"
#include "content/Spell.h"
#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/HirelingRoster.h"
#include "core/ScriptContext.h"
#include "core/ScriptEngine.h"
#include "mapobjects/MapArea.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordStream.h"

namespace {

// The portraits of the ten level-1 hirelings, one of whom starts a game.
constexpr u32 kStartingHirelings[10] = {12, 14, 20, 21, 22, 24, 26, 28, 37, 44};
// Save writes this value for an empty slot, and Load leaves the slot empty on reading it, without
// asking the roster.
constexpr u32 kNoPortrait = 0xffffffffu;
constexpr u8 kCoinGlyph = 9;
// A fixed duration: ApplyHourOfGods uses it for each of its effects, where SetEffect would work
// the duration out from the level.
constexpr u8 kHourOfGodsDuration = 60;
constexpr u32 kHourOfGodsEffects[4] = {kEffectBless, kEffectFirewall, kEffectStoneSkin, kEffectMentalShield};
// The spells a caster casts on the whole party, by spell id.
enum PartySpell : u32 {
  // The ids of the lasting spells double as party effect ids, because CastSpell hands spell->id
  // straight to SetEffect. Renumbering one of them means renumbering its effect as well.
  kSpellBless = 2,
  kSpellFirewall = 3,
  kSpellStoneSkin = 4,
  kSpellBerserk = 5,
  kSpellRemoveCurse = 6,
  kSpellHourOfGods = 7,
  kSpellMassHeal = 9,
  kSpellMentalShield = 11,
  kSpellTeleportParty = 12,
};
// The members an attack from each direction reaches first, then second.
constexpr i32 kFormation[4][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {2, 3, 0, 1}, {1, 3, 0, 2}};

// The wide parameter lets callers do their sums in 64 bits, so nothing wraps before the clamp: 256
// becomes 255 and -3 becomes 0.
u8 ClampToByte(i64 n) { return n < 0 ? 0 : n > 255 ? 255 : (u8)n; }
i64 Clamp(i64 n, i64 low, i64 high) { return n < low ? low : n > high ? high : n; }
u32 SaturatedU32(i64 n) { return n < 0 ? 0 : n > (i64)UINT32_MAX ? UINT32_MAX : (u32)n; }
// An empty slot counts as not living, so loops may pass any slot without testing for null first.
int IsLiving(const Character* c) { return c && !c->IsDead(); }
int IsAble(const Character* c) { return IsLiving(c) && !c->IsParalyzed(); }

}  // namespace

Party::Party()
    : ownArea(new MapArea()),
      members{},
      game(nullptr),
      adventure(nullptr),
      catalogue(nullptr),
      host(nullptr),
      roster(nullptr),
      xpTable{},
      classRecords{},
      destinations(10),
      characterView(0),
      gold(0),
      effectLevel{},
      effectDuration{},
      cardLevel(0),
      quests(10) {
  // Scripts reach the party through this area before a game is set up too
  // (the data builder compiles them against it).
  ownArea->flags = MapArea::kPartyArea;
}

Party::~Party() { Destroy(); }

// The destructor runs this too, so after an explicit call it runs a second time; ownArea is set to
// null because deleting null does nothing. The characters in the slots are not deleted here.
void Party::Destroy() {
  quests.Reset();
  destinations.Reset();
  for (String& text : actionNames) text.Clear();
  delete ownArea;
  ownArea = nullptr;
}

// The service pointers are copies of what the game holds at this moment, so a service the game
// replaces later is not seen until SetUp runs again. A null owner clears them all.
void Party::SetUp(GameCore* owner) {
  game = owner;
  adventure = owner ? owner->adventure : nullptr;
  catalogue = owner ? owner->items : nullptr;
  host = owner ? owner->scriptContext : nullptr;
  roster = owner ? owner->roster : nullptr;
  if (ownArea) ownArea->flags = MapArea::kPartyArea;
  returnPoint.worldId.Clear();
  returnPoint.mapName.Clear();
  returnPoint.x = returnPoint.y = 0;
  FillActionNames();
  ClearEffects();
  FillClassTables();
}

// Slots and quests are not emptied here; that is Reset's work. If the slots were still full, the
// starting hireling would find no place.
void Party::StartNew() {
  gold = 50;
  characterView = 1;
  // Without a random source the draw is 0, which picks portrait 12.
  const i32 draw = game && game->random ? game->random->Next(10) : 0;
  if (roster) AddMember(roster->FindByPortrait(kStartingHirelings[draw]));
  cardLevel = 1;
  ClearEffects();
}

// Gold, effects and card level keep their values. The slots are emptied without a call to the
// roster, unlike in RemoveMember.
void Party::Reset() {
  ClearQuests();
  for (Character*& member : members) member = nullptr;
  ClearTravelDestinations();
  ClearReturnPoint();
}

// ------------------------------------------------------------------ members

void Party::AddMember(Character* character) {
  // A character already in the party is refused, so nobody can fill two slots. When all slots are
  // taken the loop ends without a change, and the roster is not told of a hiring.
  if (!character || IndexOf(character) >= 0) return;
  for (Character*& member : members) {
    if (member) continue;
    member = character;
    if (roster) roster->MarkHired(character);
    return;
  }
}

void Party::RemoveMember(Character* character) {
  const i32 slot = IndexOf(character);
  if (slot < 0) return;
  // The slot stays empty and the others do not move up, because the slot number is also the place
  // in the formation. The next AddMember fills the first gap.
  members[slot] = nullptr;
  if (roster) roster->MarkReleased(character);
}

i32 Party::IndexOf(const Character* character) const {
  // Empty slots hold null, so without this test a null character would be found in the first empty
  // slot.
  if (!character) return -1;
  for (i32 i = 0; i < kPartySize; ++i)
    if (members[i] == character) return i;
  return -1;
}

i32 Party::CountMembers() const {
  i32 n = 0;
  for (const Character* member : members) n += member != nullptr;
  return n;
}

Character* Party::GetFirstMember(u32 onlyAble) const {
  const i32 slot = GetFirstMemberIndex(onlyAble);
  return slot >= 0 ? members[slot] : nullptr;
}

// With onlyAble set, the dead and the paralysed are passed over; otherwise any filled slot counts.
i32 Party::GetFirstMemberIndex(u32 onlyAble) const {
  for (i32 i = 0; i < kPartySize; ++i)
    if (onlyAble ? IsAble(members[i]) : members[i] != nullptr) return i;
  return -1;
}

// True also for a party without members, since no slot then holds anyone able to act.
int Party::IsDisabled() const { return GetFirstMemberIndex(1) < 0; }

// The dead count here, unlike in GetMaxLivingLevel. The result is at least 1, even for an empty
// party.
i32 Party::GetMaxLevel() const {
  i32 best = 1;
  for (const Character* member : members)
    if (member && (i32)member->level > best) best = (i32)member->level;
  return best;
}

i32 Party::GetMaxLivingLevel() const {
  i32 best = 1;
  for (const Character* member : members)
    if (IsLiving(member) && (i32)member->level > best) best = (i32)member->level;
  return best;
}

i32 Party::GetMaxLivingInt() const {
  i32 best = 1;
  for (const Character* member : members)
    if (IsLiving(member) && member->intelligence > best) best = member->intelligence;
  return best;
}

i32 Party::GetAverageLivingLevel() const {
  i64 sum = 0;
  i32 living = 0;
  for (const Character* member : members) {
    if (!IsLiving(member)) continue;
    sum += member->level;
    ++living;
  }
  // The division drops the fraction: living levels 3, 4 and 4 sum to 11 and give 3. With nobody
  // living the result is 0, which also avoids dividing by zero.
  return living ? (i32)(sum / living) : 0;
}

Character* Party::GetRandomLivingMember() const {
  // Ten draws give the living a random pick; if every draw hits a dead or empty slot, the scan
  // below takes the first living member in slot order. Null therefore means that nobody lives.
  for (i32 draw = 0; draw < 10; ++draw) {
    Character* member = members[Random(kPartySize)];
    if (IsLiving(member)) return member;
  }
  for (Character* member : members)
    if (IsLiving(member)) return member;
  return nullptr;
}

void Party::RecalculateAll() {
  for (Character* member : members)
    if (IsLiving(member)) member->Recalculate();
}

void Party::RestartHitMarkers() {
  for (Character* member : members)
    if (member) member->RestartHitMarker();
}

i32 Party::LevelUpMembers(u32& outFlags) {
  outFlags = 0;
  // The members due are settled before anyone rises, and each gets at most one LevelUp call here.
  // Bit i stands for slot i: if slots 0 and 2 both rise, outFlags is 1 + 4 = 5.
  const u32 due = MembersDueALevel();
  for (i32 i = 0; i < kPartySize; ++i)
    if ((due & (1u << i)) && members[i]->LevelUp()) outFlags |= 1u << i;
  return outFlags != 0;
}

u32 Party::MembersDueALevel() const {
  u32 due = 0;
  // Only a living member's bit is ever set, which is why LevelUpMembers can use the slot without a
  // null test.
  for (i32 i = 0; i < kPartySize; ++i)
    if (IsLiving(members[i]) && members[i]->CanLevelUp()) due |= 1u << i;
  return due;
}

// ------------------------------------------------------- gold and experience

int Party::HasGold(u32 n) const { return gold >= n; }

void Party::AddGold(i64 n, u32 show, u32 found) {
  // Scripts hand in any number: nothing below 1 counts, and the purse
  // stops at its largest amount instead of wrapping to nothing.
  if (n <= 0) return;
  // The sum is made in 64 bits: 4294967290 plus 10 is 4294967300, which is held at 4294967295. The
  // message still names the whole amount given.
  gold = SaturatedU32((i64)gold + n);
  if (!show) return;
  String text;
  text.Format("You %s %u%c.\r", found ? "found" : "received", SaturatedU32(n), kCoinGlyph);
  GameCore::UseAltDigitsA(text);
  ShowPartyMessage(text.CStr(), 1);
}

void Party::PayGold(u32 n, u32 show) {
  // Too small a purse is no refusal: with 30 gold a price of 50 leaves 0. A caller that must not
  // sell on credit asks HasGold first.
  gold = n > gold ? 0 : gold - n;
  if (!show) return;
  // The message names the price asked, also when the purse held less.
  String text;
  text.Format("You payed %u%c.\r", n, kCoinGlyph);
  ShowPartyMessage(text.CStr(), 1);
}

void Party::AddXp(i64 n, u32 show) {
  if (n <= 0) return;
  i32 living = 0;
  for (const Character* member : members) living += IsLiving(member);
  if (living > 0) {
    // Only the living share, and the remainder is dropped: 100 among three gives 33 each, and 2
    // among three gives 0. The message below still names the full amount.
    const i64 share = n / living;
    for (Character* member : members)
      if (IsLiving(member)) member->AddXp(share);
  }
  if (!show) return;
  String text;
  text.Format("You received %u Xp.\r", SaturatedU32(n));
  GameCore::UseAltDigitsA(text);
  ShowPartyMessage(text.CStr(), 1);
}

void Party::ShowPartyMessage(const char* text, u32 colourEntry) {
  // Before SetUp has given the party a game and a script context, messages are dropped.
  if (!host || !game) return;
  // Outside a script run the host keeps the output mode the last run left
  // (a conversation, or dropped): the party's own news goes to the bar.
  if (!game->scriptEngine || !game->scriptEngine->IsRunning()) host->outputMode = ScriptContext::kOutputMessageBar;
  // colourEntry indexes the game's colour table and is not checked here, so it must be a valid
  // entry.
  host->ShowMessage(text, game->colours[colourEntry].Value());
}

// ------------------------------------------------------------------ effects

void Party::SetEffect(u32 id, i32 effectLevelValue) {
  if (id >= kPartyEffectCount) return;
  // Both are bytes: a high level must not wrap to a short (or, at 0, an
  // endless) effect.
  effectLevel[id] = ClampToByte(effectLevelValue);
  // Level 20 lasts (20 + 15) * 2 = 70 ticks, and from level 113 on the result is held at 255.
  // Level and duration are either both zero or both above zero; TickEffects and Load keep to this
  // too.
  effectDuration[id] = effectLevel[id] ? ClampToByte(((i64)effectLevelValue + 15) * 2) : 0;
}

void Party::ClearEffect(u32 id) {
  if (id >= kPartyEffectCount) return;
  effectLevel[id] = 0;
  effectDuration[id] = 0;
}

void Party::ClearEffects() {
  for (u32 id = 0; id < kPartyEffectCount; ++id) ClearEffect(id);
}

void Party::TickEffects() {
  u32 anyEnded = 0;
  for (u32 id = 0; id < kPartyEffectCount; ++id) {
    // An effect that is off must be skipped, as taking 1 from a zero byte would wrap it to 255 and
    // start a long countdown.
    if (effectDuration[id] == 0) continue;
    if (--effectDuration[id] == 0) {
      effectLevel[id] = 0;
      anyEnded = 1;
    }
  }
  // The members are recalculated once, after all effects have been counted down, so several
  // effects ending together cost one pass.
  if (anyEnded)
    for (Character* member : members)
      if (member) member->Recalculate();
  // Poison works after the recalculation, so it meets members whose values no longer include an
  // ended effect.
  for (Character* member : members)
    if (IsLiving(member) && member->GetPoison()) member->PoisonTick();
}

i32 Party::CastSpell(const Spell* spell, Character* caster) {
  if (!spell || !caster) return 0;
  // The caster's intelligence serves as the strength of every spell here: it becomes the effect's
  // level or sets the amount healed.
  const i32 power = caster->intelligence;
  switch (spell->id) {
    case kSpellBless:
    case kSpellStoneSkin:
    case kSpellBerserk:
      // The member values are recalculated after the effect is stored, so that they are worked out
      // with the new level.
      SetEffect(spell->id, power);
      RecalculateAll();
      return 1;
    case kSpellFirewall:
    // No recalculation follows these two. The mental shield, for one, is read from effectLevel by
    // TakeHit at the moment of a hit.
    case kSpellMentalShield: SetEffect(spell->id, power); return 1;
    case kSpellRemoveCurse:
      ClearEffect(kEffectCurse);
      RecalculateAll();
      return 1;
    case kSpellHourOfGods:
      ApplyHourOfGods(power);
      RecalculateAll();
      return 1;
    // Heals two and a half times the power, rounded down: 15 gives 75 / 2 = 37. The 64-bit product
    // keeps a huge power from overflowing.
    case kSpellMassHeal: HealAll((i32)Clamp((i64)power * 5 / 2, INT32_MIN, INT32_MAX)); return 1;
    case kSpellTeleportParty:
      if (adventure) {
        adventure->OpenTravelList(nullptr);
        adventure->Draw();
      }
      return 1;
    // Returns 0 for a spell that is not cast on the whole party, leaving everything unchanged.
    default: return 0;
  }
}

i32 Party::CastOnMember(const Spell* spell, Character* caster, Character* target) {
  if (!target) return 0;
  const i32 tookEffect = target->ApplySpell(spell, caster);
  if (tookEffect) target->Recalculate();
  return tookEffect;
}

i32 Party::BlessAndUncurse(i32 blessLevel) {
  ClearEffect(kEffectCurse);
  // A level of -1 asks for the highest level among the living, which is at least 1. The level
  // chosen is returned, so the caller learns what -1 turned into.
  const i32 used = blessLevel == -1 ? GetMaxLivingLevel() : blessLevel;
  SetEffect(kEffectBless, used);
  return used;
}

void Party::ApplyHourOfGods(i32 effectLevelValue) {
  // Here -1 asks for the highest intelligence among the living, also at least 1.
  const u8 level = ClampToByte(effectLevelValue == -1 ? GetMaxLivingInt() : effectLevelValue);
  for (u32 id : kHourOfGodsEffects) {
    // The arrays are written directly because SetEffect would derive the duration from the level.
    // A level of 0 gets no duration either, so the effect is simply off.
    effectLevel[id] = level;
    effectDuration[id] = level ? kHourOfGodsDuration : 0;
  }
}

void Party::TryCurse(i32 curseLevel) {
  // Equal levels give 35 * 2 = 70 percent, and each level of difference moves it by 2. Curse level
  // 10 against an average of 5 gives 80; the result stays between 50 and 90.
  const i64 chance = Clamp(((i64)curseLevel - GetAverageLivingLevel() + 35) * 2, 50, 90);
  if (Random(100) < chance) SetEffect(kEffectCurse, curseLevel);
}

void Party::TryParalyseMember(i32 attackLevel) {
  Character* target = GetRandomLivingMember();
  if (!target) return;
  // The target's own intelligence resists: attack 20 against intelligence 15 gives (5 + 30) * 2 =
  // 70 percent, kept between 30 and 80.
  const i64 chance = Clamp(((i64)attackLevel - target->intelligence + 30) * 2, 30, 80);
  if (Random(100) < chance) target->paralysed = 1;
}

// ------------------------------------------------------- damage to the party

void Party::TakeHit(const Spell* spell, i32 power, i32 damage) {
  if (!spell) return;
  const u8 shield = effectLevel[kEffectMentalShield];
  // A shield of level 20 gives 20 / 4 + 15 = 20, and from level 40 on the value stays at 25.
  // Without a shield there is no resistance.
  const i32 resistance = shield ? (i32)Clamp(shield / 4 + 15, 0, 25) : 0;
  // Power 20 gives strength 20 / 8 + 1 = 3. A power of 0 still gives 1, so a poisoning spell is
  // never without strength.
  const u8 poison = ClampToByte((i64)power / 8 + 1);
  const u32 poisons = spell->flags & kSpellPoisons;
  // This flag is tested first and the branch returns, so a spell that also carries one of the
  // wider flags still strikes a single member.
  if (spell->flags & kSpellOneMonster) {
    Character* target = GetRandomLivingMember();
    if (!target) return;
    target->TakeDamageResisted(spell, damage, resistance);
    if (poisons && Random(100) < 25) target->Poison(poison);
    return;
  }
  // A spell with none of the target flags does nothing to the party.
  if (!(spell->flags & (kSpellBothMonsters | kSpellArea | kSpellLine))) return;
  for (Character* member : members)
    if (IsLiving(member)) member->TakeDamageResisted(spell, damage, resistance);
  if (!poisons) return;
  // An area spell that poisons reaches the first one or two still living,
  // each by chance, with the strength a single target would get.
  i32 reached = Random(2) + 1;
  for (Character* member : members) {
    if (reached == 0) break;
    // Tested again after the damage above, so a member that the spell has just killed does not use
    // up one of the places.
    if (!IsLiving(member)) continue;
    // Counted before the roll: a member who escapes the poison still uses up a place, and the next
    // one is not tried instead.
    --reached;
    if (Random(100) < 25) member->Poison(poison);
  }
}

void Party::GetFormationTargets(u32 direction, Character* outMembers[4]) const {
  // The mask keeps any direction inside the table's four rows.
  const i32* order = kFormation[direction & 3];
  for (i32 i = 0; i < 4; ++i) outMembers[i] = IsLiving(members[order[i]]) ? members[order[i]] : nullptr;
  // The second pair steps forward only when nobody in the first pair lives. From direction 0 with
  // slots 0 and 1 dead, the result is slots 2, 3 and two nulls; one survivor in front keeps the
  // others behind.
  if (outMembers[0] || outMembers[1]) return;
  outMembers[0] = outMembers[2];
  outMembers[1] = outMembers[3];
  outMembers[2] = outMembers[3] = nullptr;
}

void Party::DamageByFormation(i32 damage, u32 direction, i32& outTotal) {
  Character* targets[4];
  GetFormationTargets(direction, targets);
  // The second pair takes two thirds, rounded down: 30 becomes 20 and 10 becomes 6. Members who
  // have stepped forward sit in the first two places and take the full damage.
  const i32 behind = (i32)((i64)damage * 2 / 3);
  i64 total = 0;
  for (i32 i = 0; i < 4; ++i)
    if (targets[i]) total += targets[i]->TakeDamageArmored(i < 2 ? damage : behind);
  outTotal = (i32)Clamp(total, INT32_MIN, INT32_MAX);
}

Character* Party::PickByFormation(u32 direction) const {
  Character* targets[4];
  GetFormationTargets(direction, targets);
  if (!targets[0] && !targets[1]) return nullptr;
  // Only the first pair can be picked. If one of the two is missing, the draw is repeated until it
  // hits the other; the line after the loop settles it should all hundred draws miss.
  for (i32 draw = 0; draw < 100; ++draw)
    if (Character* picked = targets[Random(2)]) return picked;
  return targets[0] ? targets[0] : targets[1];
}

Character* Party::DamageOneByFormation(i32 damage, u32 direction, i32& outTaken) {
  // Set first, so the caller reads 0 when there is no target and null is returned.
  outTaken = 0;
  Character* target = PickByFormation(direction);
  if (target) outTaken = target->TakeDamageArmored(damage);
  return target;
}

void Party::DamageAllLiving(i32 n) {
  for (Character* member : members)
    if (IsLiving(member)) member->TakeDamage(n);
}

void Party::FallDamage() {
  // Each living member has a roll of their own, for 1 to 3 points.
  for (Character* member : members)
    if (IsLiving(member)) member->TakeDamage(Random(3) + 1);
}

Item* Party::StealItem() {
  Character* victim = GetRandomLivingMember();
  return victim ? victim->TakeRandomItem() : nullptr;
}

// --------------------------------------------------------- healing and rest

void Party::HealAll(i32 n) {
  // The dead are included, unlike in the damage methods, so it rests with Character::HealHp what
  // healing does to them.
  for (Character* member : members)
    if (member) member->HealHp(n);
}

void Party::RestoreHpAll() {
  for (Character* member : members)
    if (member) member->RestoreHp();
}

void Party::RestoreSpAll() {
  for (Character* member : members)
    if (member) member->RestoreSp();
}

void Party::PoisonAll(u8 strength) {
  for (Character* member : members)
    if (member) member->Poison(strength);
}

void Party::CurePoisonAll() {
  for (Character* member : members)
    if (member) member->CurePoison();
}

i32 Party::ReviveAll() {
  i32 anyDead = 0;
  for (Character* member : members) {
    if (!member || !member->IsDead()) continue;
    member->Resurrect();
    // Tells the caller whether there was anyone to revive; a party without dead returns 0.
    anyDead = 1;
  }
  return anyDead;
}

i32 Party::RestAtInn(u32& outAnyCured) {
  outAnyCured = 0;
  i32 anyLiving = 0;
  for (Character* member : members) {
    if (!IsLiving(member)) continue;
    anyLiving = 1;
    if (member->GetPoison() || member->IsParalyzed()) {
      // A night's sleep cures the sick; it takes another to heal them.
      member->CurePoison();
      member->CureParalysis();
      outAnyCured = 1;
    } else {
      member->RestoreHp();
      member->RestoreSp();
    }
  }
  // The party's effects end with the night, even when nobody lives. The return value 0 tells the
  // caller that there was no one to rest.
  ClearEffects();
  return anyLiving;
}

// Without a random source every roll is 0, so each test of the form Random(100) < chance succeeds.
i32 Party::Random(i32 n) const { return game && game->random ? game->random->Next(n) : 0; }

// ------------------------------------------------------------ stored form

void Party::Save(RecordStream& stream, u32 version) {
  // The order and width of everything written here must match Load, which reads the fields one
  // after another with no marks between them.
  for (Character* member : members) {
    // Only the portrait id is stored, not the character. Load looks it up in the roster, so the
    // roster must hold its characters by then.
    u32 id = member ? member->portraitId : kNoPortrait;
    stream.U32(id);
  }
  stream.ScrambledString(returnPoint.worldId);
  stream.ScrambledString(returnPoint.mapName);
  // The stream calls take variables by reference, since Load fills its values through the same
  // calls; hence the local copies.
  u32 x = (u32)returnPoint.x, y = (u32)returnPoint.y;
  stream.U32(x);
  stream.U32(y);
  u32 count = (u32)destinations.Count();
  stream.U32(count);
  for (i32 i = 0; i < destinations.Count(); ++i) {
    TravelDestination* each = destinations.Get(i);
    stream.ScrambledString(each->worldId);
    stream.ScrambledString(each->mapName);
    stream.ScrambledString(each->placeName);
    stream.ScrambledString(each->title);
  }
  stream.U32(characterView);
  // The bits are kept and Load casts them back, so a purse above 2147483647 survives: 3000000000
  // is stored as -1294967296 and read as 3000000000 again.
  i32 storedGold = (i32)gold;
  stream.I32(storedGold);
  // Records of earlier versions lack this byte. Load must test the same version, or every later
  // field would be read one byte off; it then uses card level 1.
  if (version >= kCardLevelVersion) stream.U8(cardLevel);
  u32 n = kPartyEffectCount;
  stream.CountedBytes(n, effectLevel, kPartyEffectCount);
  n = kPartyEffectCount;
  stream.CountedBytes(n, effectDuration, kPartyEffectCount);
  count = (u32)quests.Count();
  stream.U32(count);
  for (i32 i = 0; i < quests.Count(); ++i) {
    QuestEntry* quest = quests.Get(i);
    stream.ScrambledText(&quest->name);
    stream.ScrambledText(&quest->text);
    stream.U32(quest->solved);
  }
}

i32 Party::Load(RecordStream& stream, u32 version) {
  // Everything is read into a record of its own first, so that a damaged
  // record leaves the running party as it was.
  Character* loaded[kPartySize] = {};
  for (Character*& slot : loaded) {
    u32 id = kNoPortrait;
    stream.U32(id);
    // An id the roster does not know leaves the slot empty instead of failing the whole load.
    Character* found = id != kNoPortrait && roster ? roster->FindByPortrait(id) : nullptr;
    // One hireling can't stand in two slots: the repeat stays empty.
    for (Character* earlier : loaded)
      if (found && earlier == found) found = nullptr;
    slot = found;
  }
  ReturnPoint point;
  stream.ScrambledString(point.worldId);
  stream.ScrambledString(point.mapName);
  u32 x = 0, y = 0;
  stream.U32(x);
  stream.U32(y);
  point.x = (i32)x;
  point.y = (i32)y;
  // This list owns its entries until the party takes them over, so the early return below frees
  // whatever was read.
  PointerStack<TravelDestination> places(10);
  ReadDestinations(stream, places);
  u32 view = 0;
  stream.U32(view);
  i32 storedGold = 0;
  stream.I32(storedGold);
  u8 card = 1;
  if (version >= kCardLevelVersion) stream.U8(card);
  u8 levels[kPartyEffectCount] = {}, durations[kPartyEffectCount] = {};
  u32 levelCount = 0, durationCount = 0;
  stream.CountedBytes(levelCount, levels, kPartyEffectCount);
  stream.CountedBytes(durationCount, durations, kPartyEffectCount);
  PointerStack<QuestEntry> log(10);
  ReadQuests(stream, log);
  // The last point at which the load can fail; nothing in the party has been changed so far. A
  // record with another number of effects is refused as well.
  if (stream.Failed() || levelCount != kPartyEffectCount || durationCount != kPartyEffectCount) return 0;

  for (i32 i = 0; i < kPartySize; ++i) members[i] = loaded[i];
  returnPoint.worldId.Assign(point.worldId);
  returnPoint.mapName.Assign(point.mapName);
  returnPoint.x = point.x;
  returnPoint.y = point.y;
  // Places and quests are added to the party's lists, not put in their stead, so those lists need
  // to be empty before a load.
  for (i32 i = 0; i < places.Count(); ++i) AppendDestination(places.Get(i));
  // The entries now belong to the party. If this list still owned them, they would be deleted at
  // the end of the function while the party kept pointing at them.
  places.owns = 0;
  characterView = view;
  gold = (u32)storedGold;
  cardLevel = card;
  for (u32 id = 0; id < kPartyEffectCount; ++id) {
    // An effect without time left would never run out.
    effectLevel[id] = durations[id] ? levels[id] : 0;
    // Looks at the level just settled above, so the pair ends up both zero or both set: level 5
    // with duration 0 and level 0 with duration 40 both become an effect that is off.
    effectDuration[id] = effectLevel[id] ? durations[id] : 0;
  }
  for (i32 i = 0; i < log.Count(); ++i) quests.Push(log.Get(i));
  log.owns = 0;
  // Comes last because the members and the effects must both be in place before the values are
  // worked out from them.
  RecalculateAll();
  return 1;
}

void Party::ReadDestinations(RecordStream& stream, PointerStack<TravelDestination>& out) {
  u32 count = 0;
  stream.U32(count);
  // Each entry takes bytes of the record, so a false count ends with it.
  for (u32 i = 0; i < count && !stream.Failed(); ++i) {
    TravelDestination* place = new TravelDestination;
    stream.ScrambledString(place->worldId);
    stream.ScrambledString(place->mapName);
    stream.ScrambledString(place->placeName);
    stream.ScrambledString(place->title);
    // The record ended inside this entry: the half-read place is dropped, and Load sees the
    // failure on the stream and refuses the record.
    if (stream.Failed()) {
      delete place;
      break;
    }
    out.Push(place);
  }
}

void Party::ReadQuests(RecordStream& stream, PointerStack<QuestEntry>& out) {
  u32 count = 0;
  stream.U32(count);
  // The stream's state bounds this loop too, so a damaged count cannot keep it creating quests
  // past the end of the record.
  for (u32 i = 0; i < count && !stream.Failed(); ++i) {
    QuestEntry* quest = new QuestEntry;
    stream.ScrambledText(&quest->name);
    stream.ScrambledText(&quest->text);
    u32 solved = 0;
    stream.U32(solved);
    // Any stored value other than 0 counts as solved and is brought down to 1.
    quest->solved = solved ? 1 : 0;
    if (stream.Failed()) {
      delete quest;
      break;
    }
    out.Push(quest);
  }
}
