/*
 * Owns one colour table per depth, filled from canvas records, as an identity mapping or as a
 * single flat value. Each way of filling frees the old tables first, which relies on the
 * constructor having set them to null.
 */
#include "platform/RemapSet.h"

#include <cstring>

#include "platform/Blob.h"
#include "platform/Canvas.h"
#include "platform/ColourVariant.h"

namespace {
const u8 kFlatGreys[RemapSet::kDepths] = {0x3F, 0x3E, 0x3B, 0x37, 0x33};
}

RemapSet::RemapSet() {
  for (Blob*& table : tables) table = nullptr;
}

RemapSet::~RemapSet() {
  for (Blob* table : tables) delete table;
}

void RemapSet::Load(Canvas* canvas, u32 firstId) {
  for (int i = 0; i < kDepths; ++i) {
    delete tables[i];
    tables[i] = canvas ? TakeRemapTable(canvas->GetRecord((u16)(firstId + i))) : nullptr;
  }
}

void RemapSet::MakeIdentity() {
  for (Blob*& table : tables) {
    delete table;
    table = new Blob();
    u8* bytes = table->Allocate(ColourVariant::kTableBytes);
    for (u32 i = 0; i < ColourVariant::kTableBytes; ++i) bytes[i] = (u8)i;
  }
}

void RemapSet::MakeFlat() {
  for (int i = 0; i < kDepths; ++i) {
    delete tables[i];
    tables[i] = new Blob();
    std::memset(tables[i]->Allocate(ColourVariant::kTableBytes), kFlatGreys[i], ColourVariant::kTableBytes);
  }
}

// A depth outside 0 to 4 gives null, as does one for which Load found no table.
const u8* RemapSet::Table(int depth) const {
  if (depth < 0 || depth >= kDepths || !tables[depth]) return nullptr;
  return tables[depth]->data;
}
