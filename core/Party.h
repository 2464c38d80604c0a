#pragma once
#include "core/Character.h"
#include "platform/PointerStack.h"
#include "platform/String.h"
#include "platform/Types.h"

class AdventureServices;
class GameCore;
class HirelingRoster;
class Item;
class ItemCatalogue;
class MapArea;
class RecordStream;
class ScriptContext;
class ScriptValue;
class Spell;

// The party-wide spell effects, by spell id; an effect is active while its
// level is not 0.
enum PartyEffect : u32 {
  kEffectBless = 2,
  kEffectFirewall = 3,
  kEffectStoneSkin = 4,
  kEffectBerserk = 5,
  kEffectMentalShield = 11,
  kEffectCurse = 17,
};
constexpr u32 kPartyEffectCount = 25;

// The methods scripts call on the object "party".
enum PartyAction : u32 {
  kActionNone = 0,
  kActionMove = 1,
  kActionMoveQuestion = 2,
  kActionHaveItem = 3,
  kActionRemoveItem = 4,
  kActionReceiveItem = 5,
  kActionAddQuest = 6,
  kActionSolveQuest = 7,
  kActionIsQuestSolved = 8,
  kActionFoundItem = 9,
  kActionReceiveXp = 10,
  kActionCheckGold = 11,
  kActionReceiveGold = 12,
  kActionRemoveGold = 13,
  kActionFoundGold = 14,
};
constexpr u32 kPartyActionCount = 15;  // index 0 names none

constexpr i32 kPartySize = 4;

// One entry of the quest log, in order of creation.
struct QuestEntry {
  QuestEntry();
  ~QuestEntry();
  QuestEntry(const QuestEntry&) = delete;
  QuestEntry& operator=(const QuestEntry&) = delete;

  char* name;  // owned, new[]
  char* text;  // owned, new[]
  u32 solved;  // 0 or 1
};

// A place the party can travel to; no two entries hold the same three
// first texts.
struct TravelDestination {
  String worldId;
  String mapName;
  String placeName;  // the MapArea where the party arrives
  String title;      // the title of that map
};

// The place the party left when it last travelled; cleared, it has empty
// texts and x = y = -1.
struct ReturnPoint {
  String worldId;
  String mapName;
  i32 x = -1;
  i32 y = -1;
};

// The group the player leads: up to four hired characters in two rows of
// two, their gold, the experience table and class records every character
// reads, the party-wide effects, the quests, the travel destinations and
// the return point. It does not own its members (the roster does).
// GameCore owns the one Party.
class Party {
 public:
  Party();
  virtual ~Party();
  Party(const Party&) = delete;
  Party& operator=(const Party&) = delete;

  // ---- set-up and lifecycle (Party.cpp)
  void Destroy();
  // Once, after GameCore's tables exist: services, texts, effects and the
  // shared tables.
  void SetUp(GameCore* owner);
  void StartNew();
  void Reset();

  // ---- the shared tables and the effect levels (PartyClasses.cpp)
  // Fills xpTable and classRecords; SetUp calls it.
  void FillClassTables();
  // A zero record for a class id no table holds.
  const ClassRecord& GetClassRecord(u32 classId) const;
  // The experience needed for a level, in 64 bits (the class factor would
  // wrap 32); kUnreachableXp for a level outside 1..100.
  i64 GetXpForLevel(u32 forLevel, u32 classId) const;
  static constexpr i64 kUnreachableXp = INT64_MAX;
  u8 GetEffect(u32 id) const;

  // ---- members (Party.cpp)
  void AddMember(Character* character);
  void RemoveMember(Character* character);
  i32 CountMembers() const;
  Character* GetFirstMember(u32 onlyAble) const;
  i32 GetFirstMemberIndex(u32 onlyAble) const;
  int IsDisabled() const;
  i32 GetMaxLevel() const;
  i32 GetMaxLivingLevel() const;
  i32 GetMaxLivingInt() const;
  i32 GetAverageLivingLevel() const;
  Character* GetRandomLivingMember() const;
  void RecalculateAll();
  void RestartHitMarkers();
  // Raises the level of each living member that can level up; flags gets
  // the bit 1 << slot of each member that gained one. 1 when any did.
  i32 LevelUpMembers(u32& outFlags);
  // The bit 1 << slot of each living member whose experience reached the
  // next level, none raised.
  u32 MembersDueALevel() const;

  // ---- gold and experience (Party.cpp); amounts <= 0 are ignored and
  // sums saturate
  int HasGold(u32 n) const;
  void AddGold(i64 n, u32 show, u32 found);
  void PayGold(u32 n, u32 show);
  void AddXp(i64 n, u32 show);

  // ---- effects (Party.cpp)
  // Level L and a duration of (L + 15) x 2, both limited to a byte.
  void SetEffect(u32 id, i32 effectLevelValue);
  void ClearEffect(u32 id);
  void ClearEffects();
  void TickEffects();
  i32 CastSpell(const Spell* spell, Character* caster);
  i32 CastOnMember(const Spell* spell, Character* caster, Character* target);
  i32 BlessAndUncurse(i32 blessLevel);
  void ApplyHourOfGods(i32 effectLevelValue);
  void TryCurse(i32 curseLevel);
  void TryParalyseMember(i32 attackLevel);

  // ---- damage to the party (Party.cpp); directions 0 front, 1 left,
  // 2 back, 3 right
  void TakeHit(const Spell* spell, i32 power, i32 damage);
  // The pair hit first (out[0], out[1]) and the pair behind (out[2],
  // out[3]), the dead and missing left out.
  void GetFormationTargets(u32 direction, Character* outMembers[4]) const;
  void DamageByFormation(i32 damage, u32 direction, i32& outTotal);
  Character* PickByFormation(u32 direction) const;
  Character* DamageOneByFormation(i32 damage, u32 direction, i32& outTaken);
  void DamageAllLiving(i32 n);
  void FallDamage();
  Item* StealItem();

  // ---- healing and rest (Party.cpp)
  void HealAll(i32 n);
  void RestoreHpAll();
  void RestoreSpAll();
  void PoisonAll(u8 strength);
  void CurePoisonAll();
  i32 ReviveAll();
  i32 RestAtInn(u32& outAnyCured);

  // ---- stored form (Party.cpp); Load finds the members in the roster,
  // which is read first. 0 when the record is damaged.
  void Save(RecordStream& stream, u32 version);
  i32 Load(RecordStream& stream, u32 version);

  // ---- script actions (PartyActions.cpp)
  int IsAction(const char* actionName) const;
  // Every action answers 0; those with a result hand back a new number
  // value of 1 or 0.
  i32 RunAction(MapArea* running, const char* actionName, ScriptValue* a1, ScriptValue* a2, ScriptValue** result);
  // Item tags named by scripts: a tag without '@' belongs to the current
  // world, whose WorldId and '@' go in front of it.
  void QualifyTag(const char* tag, String& outTag) const;
  int HasItem(const char* tag) const;
  i32 RemoveItem(const char* tag);
  void GiveItem(Item* item);
  i32 TakeItemFromArea(MapArea* area, const char* tag, u32 found);

  // ---- quests (PartyQuests.cpp); names compared ignoring ASCII case
  QuestEntry* FindQuest(const char* questName) const;
  void AddQuest(const char* questName, const char* questText);
  void SolveQuest(const char* questName);
  int IsQuestSolved(const char* questName) const;
  void ClearQuests();

  // ---- travel destinations and the return point (PartyQuests.cpp)
  void AddTravelDestination(const char* worldId, const char* mapName, const char* placeName);
  void AddHomeDestination();
  void ClearTravelDestinations();
  void SetReturnPoint(const char* worldId, const char* mapName, i32 x, i32 y);
  void ClearReturnPoint();

  // The party's own area, the object "party" of the script language:
  // owned, held by pointer because the class lives in a later folder.
  MapArea* ownArea;
  Character* members[kPartySize];  // 0 front left, 1 front right, 2 back left, 3 back right
  GameCore* game;
  AdventureServices* adventure;
  ItemCatalogue* catalogue;
  ScriptContext* host;  // every party message goes through it
  HirelingRoster* roster;
  // By level; entry 0 is unused so that levels 1..100 index it directly.
  u32 xpTable[kMaxCharacterLevel + 1];
  ClassRecord classRecords[kClassCount];
  ReturnPoint returnPoint;
  PointerStack<TravelDestination> destinations;
  u32 characterView;  // the character screen's last view
  u32 gold;
  u8 effectLevel[kPartyEffectCount];
  u8 effectDuration[kPartyEffectCount];
  u8 cardLevel;
  String actionNames[kPartyActionCount];
  PointerStack<QuestEntry> quests;

  // The first save format that stores cardLevel.
  static constexpr u32 kCardLevelVersion = 10;

 private:
  i32 IndexOf(const Character* character) const;
  // The game's random numbers; 0 without a generator.
  i32 Random(i32 n) const;
  // A party message through the host in a shared colour (an entry of the
  // game's colours), on the message bar when no script runs.
  void ShowPartyMessage(const char* text, u32 colourEntry);
  void FillActionNames();
  // Takes the entry, or deletes it when the list holds that place already.
  void AppendDestination(TravelDestination* place);
  void ReadDestinations(RecordStream& stream, PointerStack<TravelDestination>& out);
  void ReadQuests(RecordStream& stream, PointerStack<QuestEntry>& out);
  // The move and movequestion actions, with the way the running object travels.
  void MoveStyleOf(const MapArea* running, u32& outFlash, u32& outFall) const;
  void MoveTo(const MapArea* running, const char* areaName);
  void AskToMove(const MapArea* running, const char* areaName, const char* question);
};
