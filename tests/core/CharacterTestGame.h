#pragma once
#include <vector>

#include "adventure/AdventureScreen.h"
#include "content/ItemTestGame.h"
#include "core/Character.h"
#include "core/Party.h"
#include "kit/NullBackend.h"
#include "platform/Blob.h"
#include "platform/RecordIds.h"
#include "platform/RecordStream.h"
#include "platform/Sound.h"
#include "platform/SoundPlayer.h"
#include "screens/GameScreens.h"

// The null machine, writing down the record id of every sound played.
class CharacterSoundLog : public kit::NullBackend {
 public:
  void PlaySound(const uint8_t*, size_t, uint32_t tag) override { played.push_back(tag); }
  std::vector<uint32_t> played;
};

// A game with the item catalogue, a Party holding only its shared tables
// (class records, experience, effect levels) and an adventure screen whose
// two death sounds are heard through the log.
class CharacterTestGame : public ItemTestGame {
 public:
  static constexpr u16 kDieManRecord = 8850, kDieWomanRecord = 8852;

  CharacterTestGame() {
    party.FillClassTables();
    game.party = &party;
    kit::SetCurrent(&log);
    game.sound = new SoundPlayer;
    game.sound->Init(&game);
    PutScreen(game, new AdventureScreen);
    AdventureScreenOf(game)->game = &game;
    AdventureScreenOf(game)->sounds[kSoundDieMan] = MakeSound(kDieManRecord);
    AdventureScreenOf(game)->sounds[kSoundDieWoman] = MakeSound(kDieWomanRecord);
  }
  ~CharacterTestGame() {
    // The party is this fixture's, not the game's to delete.
    game.party = nullptr;
    kit::SetCurrent(&backend);
  }

  // A character of the class with the attributes, at level 1, without
  // anything equipped.
  Character* Make(u32 characterClass, i32 str, i32 dex, i32 end, i32 intelligence, u32 male = 1) {
    Character* character = new Character;
    character->Setup(&game, male ? kCharacterMale : kCharacterFemale, 12, "Test", characterClass);
    character->SetLevelAndAttributes(1, str, dex, end, intelligence);
    return character;
  }
  // The item added to the character and equipped.
  Item* Wear(Character& character, u32 kind, u32 variant = 0) {
    Item* item = ItemTestGame::Make(kind, variant);
    character.AddItem(item);
    character.Equip(item);
    return item;
  }

  // A written record read back as the stream would read a save.
  struct Written {
    std::vector<u8> bytes;
  };
  template <class T>
  Written WriteRecord(T& object, u32 version) {
    RecordStream out;
    out.OpenForWrite(&game, nullptr, 0);
    object.Write(out, version);
    return Written{std::vector<u8>(out.Start(), out.Start() + out.Position())};
  }

  Party party;
  CharacterSoundLog log;

 private:
  static Sound* MakeSound(u16 recordId) {
    Sound* sound = new Sound;
    sound->wav = new Blob;
    sound->size = 4;
    sound->wav->Allocate(sound->size);
    sound->recordId = recordId;
    return sound;
  }
};
