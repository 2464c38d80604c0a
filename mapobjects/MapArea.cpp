/*
 * Keeps one placement's state and moves it through three record layouts: the map database form in
 * Serialize, the compact saved-game form that Save writes and LoadPresenceForm reads, and the
 * fixed form of older saves in LoadOldForm. The records carry no field names, so reader and writer
 * must visit the fields in the same order and width. The area owns its two texts: Reset and the
 * destructor free them, and Assign duplicates them.
 */
#include "mapobjects/MapArea.h"

#include "platform/RecordStream.h"
#include "platform/TextHelpers.h"

namespace {

// Which optional fields follow in the saved-game form.
enum Presence : u8 {
  // These values are stored in saved games, so they must not change. The eight bits fill the u8; a
  // ninth optional field would need a wider mask and a new save version.
  kHasName = 1,
  kHasState = 2,
  kHasValue = 4,
  kHasFlags = 8,
  kHasPile = 16,
  kHasTime = 32,
  kHasText = 64,
  kHasExtra = 128,
};

// Saves before this version use the older, fixed layout.
const i32 kPresenceFormVersion = 22;

int HasText(const char* text) { return text && text[0]; }

void FreeText(char*& text) {
  delete[] text;
  text = nullptr;
}

// Old layouts keep the value in a 32-bit field of which the low half counts.
void WideValue(RecordStream& stream, i16& value) {
  // The u16 step prevents sign extension: -1 is written as 65535, and reading 65535 gives -1
  // again.
  u32 wide = (u16)value;
  stream.U32(wide);
  value = (i16)(u16)wide;
}

}  // namespace

// The pointers must be null before Reset, which deletes whatever they hold.
MapArea::MapArea() : text(nullptr), name(nullptr) { Reset(); }

MapArea::~MapArea() { Reset(); }

void MapArea::Reset() {
  id = 0;
  value = 0;
  state = 0;
  kind = 0;
  pile = 0;
  extra = 0;
  time = 0;
  flags = kVisible;
  FreeText(name);
  FreeText(text);
}

void MapArea::Assign(const MapArea& other) {
  // Resetting first would free the very texts about to be copied.
  if (&other == this) return;
  Reset();
  time = other.time;
  text = StrDup(other.text);
  name = StrDup(other.name);
  value = other.value;
  state = other.state;
  flags = other.flags;
  id = other.id;
  kind = other.kind;
  pile = other.pile;
  extra = other.extra;
}

void MapArea::Serialize(RecordStream& stream, i32 mapVersion) {
  // When reading, a field that the version lacks is set to 0, so nothing from before the call
  // survives; when writing, the area itself is left unchanged.
  const int reading = !stream.IsWriting();
  stream.ScrambledText(&name);
  stream.U8(id);
  stream.U8(kind);
  stream.U8(state);
  if (mapVersion <= 12) WideValue(stream, value);
  else stream.I16(value);
  stream.U8(flags);
  if (mapVersion >= 1) stream.U8(pile);
  else if (reading) pile = 0;
  // Only formats 4 to 16 carry the time.
  if (mapVersion >= 4 && mapVersion <= 16) {
    i32 stored = (i32)time;
    stream.I32(stored);
    time = (u32)stored;
  } else if (reading) {
    time = 0;
  }
  stream.ScrambledText(&text);
  if (mapVersion <= 20) {
    u8 dropped = 0;
    stream.U8(dropped);
  }
  if (mapVersion >= 13) stream.U8(extra);
  else if (reading) extra = 0;
}

void MapArea::Save(RecordStream& stream) {
  // An area with only state 1 and flags 1 gets presence 2 + 8 = 10 and is stored as id, kind, 10,
  // 1, 1.
  u8 presence = 0;
  if (HasText(name)) presence |= kHasName;
  if (state) presence |= kHasState;
  if (value) presence |= kHasValue;
  if (flags) presence |= kHasFlags;
  if (pile) presence |= kHasPile;
  if (time) presence |= kHasTime;
  if (HasText(text)) presence |= kHasText;
  if (extra) presence |= kHasExtra;
  stream.U8(id);
  stream.U8(kind);
  stream.U8(presence);
  if (presence & kHasName) stream.ScrambledText(&name);
  if (presence & kHasState) stream.U8(state);
  if (presence & kHasValue) stream.I16(value);
  if (presence & kHasFlags) stream.U8(flags);
  if (presence & kHasPile) stream.U8(pile);
  if (presence & kHasTime) {
    i32 stored = (i32)time;
    stream.I32(stored);
  }
  if (presence & kHasText) stream.ScrambledText(&text);
  if (presence & kHasExtra) stream.U8(extra);
}

void MapArea::Load(RecordStream& stream, i32 saveVersion) {
  if (saveVersion >= kPresenceFormVersion) LoadPresenceForm(stream);
  else LoadOldForm(stream, saveVersion);
}

void MapArea::LoadPresenceForm(RecordStream& stream) {
  u8 presence = 0;
  stream.U8(id);
  stream.U8(kind);
  stream.U8(presence);
  // Absent fields are 0, the flags included.
  state = 0;
  value = 0;
  flags = 0;
  pile = 0;
  time = 0;
  extra = 0;
  FreeText(name);
  FreeText(text);
  if (presence & kHasName) stream.ScrambledText(&name);
  if (presence & kHasState) stream.U8(state);
  if (presence & kHasValue) stream.I16(value);
  if (presence & kHasFlags) stream.U8(flags);
  if (presence & kHasPile) stream.U8(pile);
  if (presence & kHasTime) {
    i32 stored = 0;
    stream.I32(stored);
    time = (u32)stored;
  }
  if (presence & kHasText) stream.ScrambledText(&text);
  if (presence & kHasExtra) stream.U8(extra);
}

void MapArea::LoadOldForm(RecordStream& stream, i32 saveVersion) {
  // Here the id comes before the name, unlike in Serialize, so the two readers cannot be merged.
  stream.U8(id);
  stream.ScrambledText(&name);
  stream.U8(kind);
  stream.U8(state);
  if (saveVersion <= 12) WideValue(stream, value);
  else stream.I16(value);
  stream.U8(flags);
  stream.U8(pile);
  i32 stored = 0;
  if (saveVersion <= 16) {
    stream.I32(stored);
  } else {
    // Saves 17 to 21 put a marker byte before the time and leave the time out when it is 0.
    u8 marker = 0;
    stream.U8(marker);
    if (marker) stream.I32(stored);
  }
  time = (u32)stored;
  stream.ScrambledText(&text);
  if (saveVersion <= 20) {
    u8 dropped = 0;
    stream.U8(dropped);
  }
  extra = 0;
  if (saveVersion >= 13) stream.U8(extra);
}
