/*
 * Manages a variant's owned name: replacing it frees the old array first, and adopted text must
 * come from new[] because Free uses delete[].
 */
#include "content/MonsterVariant.h"

#include "platform/TextHelpers.h"

void MonsterVariant::Init() {
  name = nullptr;
  colour = 0;
  level = 1;
}

void MonsterVariant::Free() {
  delete[] name;
  name = nullptr;
}

void MonsterVariant::Reset() {
  Free();
  colour = 0;
  level = 1;
}

void MonsterVariant::SetName(const char* text) {
  Free();
  name = text ? StrDup(text) : nullptr;
}

void MonsterVariant::AdoptName(char* text) {
  if (text == name) return;
  Free();
  name = text;
}
