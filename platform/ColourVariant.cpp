/*
 * Loads a recolouring's remap table from a canvas record and owns it; Set changes only the id and
 * name, so a table already loaded stays until the next Load.
 */
#include "platform/ColourVariant.h"

#include "platform/Blob.h"
#include "platform/Canvas.h"

Blob* TakeRemapTable(Blob* record) {
  if (record && (!record->data || record->size < ColourVariant::kTableBytes)) {
    delete record;
    record = nullptr;
  }
  return record;
}

ColourVariant::ColourVariant() : id(0), table(nullptr), name(nullptr) {}

ColourVariant::~ColourVariant() { delete table; }

void ColourVariant::Set(u32 remapId, const char* colourName) {
  id = remapId;
  name = colourName;
}

Blob* ColourVariant::Load(Canvas* canvas) {
  // Freed first, so a failed load leaves no old table.
  delete table;
  table = canvas ? TakeRemapTable(canvas->GetRecord((u16)id)) : nullptr;
  return table;
}

const u8* ColourVariant::Table() const { return table ? table->data : nullptr; }
