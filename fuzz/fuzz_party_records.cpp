// Reads arbitrary bytes as the people of a saved game: one character (an
// element of the roster record), the whole hireling roster, or the party
// record over a new game's roster. Whatever a reader accepted is then used
// as the game uses it after a load (derived values, the character screen's
// names and warnings, damage, healing, levels) and written back: written
// in the current format and read again, it must write the same bytes. A
// load sorts a pack again and so swaps items that sort alike (a quirk kept
// on purpose); a second load swaps them back, so packs are compared after
// two loads.
//
// Input: a selector byte (0 character, 1 roster, 2 party; taken mod 3), a
// format-version byte (taken mod the current version, plus one), then the
// record.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "content/SpellTable.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/HirelingRoster.h"
#include "core/Party.h"
#include "core/SaveRecords.h"
#include "fuzz/FuzzCatalogues.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordStream.h"
#include "platform/String.h"

namespace {

void Check(bool holds) {
  if (!holds) __builtin_trap();
}

// The catalogues, a party's shared tables and a new game's roster, as the
// game has them when a save is loaded, without game data.
struct Fixture {
  Fixture() {
    MakeCatalogues(game);
    game.roster = new HirelingRoster;
    game.roster->Init(&game);
    game.party = new Party;
    game.party->SetUp(&game);
    game.roster->CreateForNewGame();
  }

  GameCore game;
};

using Bytes = std::vector<u8>;

// What a writer put out. The stream has no game, so scrambled texts take
// key 0 and the same record always gives the same bytes.
template <class Write>
Bytes Written(Write write) {
  RecordStream out;
  out.OpenForWrite(nullptr, nullptr, 0);
  write(out);
  Check(!out.Failed());
  return Bytes(out.Start(), out.Start() + out.Position());
}

// The three records in the current format, each read and written the way
// its owner does it.
i32 ReadRecord(Character& character, RecordStream& in) { return character.Read(in, save_records::kVersion); }
i32 ReadRecord(HirelingRoster& roster, RecordStream& in) { return roster.Read(in, save_records::kVersion); }
i32 ReadRecord(Party& party, RecordStream& in) { return party.Load(in, save_records::kVersion); }
void WriteRecord(Character& character, RecordStream& out) { character.Write(out, save_records::kVersion); }
void WriteRecord(HirelingRoster& roster, RecordStream& out) { roster.Write(out, save_records::kVersion); }
void WriteRecord(Party& party, RecordStream& out) { party.Save(out, save_records::kVersion); }

// The bytes read whole into the object, then what it writes.
template <class Record>
Bytes WrittenAgain(GameCore& game, const Bytes& bytes, Record& object) {
  RecordStream in;
  in.OpenForRead(&game, bytes.data(), (u32)bytes.size());
  Check(ReadRecord(object, in) == 1 && in.Remaining() == 0);
  return Written([&](RecordStream& out) { WriteRecord(object, out); });
}

// The character screen and the battle rules over a loaded character.
void Use(GameCore& game, Character& character) {
  character.Recalculate();
  Character::GetClassName(character.characterClass);
  character.IsCaster();
  character.GetClassValue(character.firstSchool);
  for (i32 i = 0; i < character.inventory->Count(); ++i) {
    Item* item = character.inventory->At(i);
    String text;
    u32 enchanted = 0, quest = 0;
    GetItemName(game.items->GetKind(item->kind), item, text, enchanted, quest);
    character.CanUseEffectively(item);
    character.GetUseWarning(item, 1);
    character.IsEquipped(item);
  }
  for (u32 slot = 0; slot < kSlotCount; ++slot) character.GetEquipped(slot);
  character.HasTwoHandedWeapon();
  i32 damage = 0;
  character.RollDamage(damage);
  for (u32 id = 0; id < kCharacterSpellCount; ++id) character.KnowsSpell(id);
  character.PoisonTick();
  character.TakeDamageArmored(damage);
  character.HealHp(-1);
  character.AddXp(1000);
  for (int i = 0; i < 3 && character.CanLevelUp(); ++i) character.LevelUp();
  character.Recalculate();
}

void ReadCharacter(GameCore& game, const uint8_t* data, size_t size, u32 version) {
  RecordStream stream;
  stream.OpenForRead(&game, data, (u32)size);
  Character character;
  character.Attach(&game);
  if (!character.Read(stream, version)) return;
  character.Recalculate();
  const Bytes once = Written([&](RecordStream& out) { WriteRecord(character, out); });
  Character back, third;
  back.Attach(&game);
  third.Attach(&game);
  Check(WrittenAgain(game, WrittenAgain(game, once, back), third) == once);
  Use(game, back);
}

void ReadRoster(GameCore& game, const uint8_t* data, size_t size, u32 version) {
  RecordStream stream;
  stream.OpenForRead(&game, data, (u32)size);
  HirelingRoster roster;
  roster.Init(&game);
  if (!roster.Read(stream, version)) {
    for (Character* character : roster.characters) Check(!character);
    return;
  }
  const Bytes once = Written([&](RecordStream& out) { WriteRecord(roster, out); });
  HirelingRoster back, third;
  back.Init(&game);
  third.Init(&game);
  Check(WrittenAgain(game, WrittenAgain(game, once, back), third) == once);
  for (Character* character : back.characters) {
    Check(character != nullptr);
    Check(back.FindByPortrait(character->portraitId) != nullptr);
    Use(game, *character);
  }
}

void ReadParty(GameCore& game, const uint8_t* data, size_t size, u32 version) {
  RecordStream stream;
  stream.OpenForRead(&game, data, (u32)size);
  Party party;
  party.SetUp(&game);
  if (!party.Load(stream, version)) return;
  for (i32 i = 0; i < kPartySize; ++i)
    for (i32 j = i + 1; j < kPartySize; ++j) Check(!party.members[i] || party.members[i] != party.members[j]);
  const Bytes once = Written([&](RecordStream& out) { WriteRecord(party, out); });
  Party back;
  back.SetUp(&game);
  Check(WrittenAgain(game, once, back) == once);
  back.RecalculateAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  if (size < 2) return 0;
  const u8 selector = data[0] % 3;
  const u32 version = 1 + data[1] % save_records::kVersion;
  data += 2;
  size -= 2;
  if (selector == 0) ReadCharacter(fixture.game, data, size, version);
  else if (selector == 1) ReadRoster(fixture.game, data, size, version);
  else ReadParty(fixture.game, data, size, version);
  return 0;
}
