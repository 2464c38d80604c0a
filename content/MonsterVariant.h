#pragma once
#include "platform/Types.h"

// One name variant of a monster kind ("Lesser Wolf", "Greater Wolf"): its
// name, colour and level. Ten belong to every kind, and a world that brings
// its own monster names holds ten per kind of its own.
class MonsterVariant {
 public:
  MonsterVariant() { Init(); }
  ~MonsterVariant() { Free(); }
  MonsterVariant(const MonsterVariant&) = delete;
  MonsterVariant& operator=(const MonsterVariant&) = delete;

  // No name, colour 0, level 1.
  void Init();
  void Free();
  void Reset();
  // Takes a copy of the text (none for null).
  void SetName(const char* text);
  // A name taken from a reader; the variant owns it from now on.
  void AdoptName(char* text);

  char* name;  // owned, null for none
  u8 colour;   // monster colour 0..88
  u8 level;    // as the tables give it; no rule reads it
};
