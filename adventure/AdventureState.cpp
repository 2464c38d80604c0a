// The adventure screen's part of a saved game, and forgetting the map when
// the game it belongs to ends.
#include "adventure/AdventureScreen.h"
#include "core/Map.h"
#include "platform/RecordStream.h"

namespace {

i32 ClampSlot(i32 n) { return n < -1 ? -1 : n > 3 ? 3 : n; }

}  // namespace

void AdventureScreen::FillStateRecord(AdventureStateRecord& record) const {
  const i32 values[AdventureStateRecord::kValues] = {
      (i32)overlay,      previousX,     previousY,    sideDx,         sideDy,         forwardDx,
      forwardDy,         backDirection, leftDirection, rightDirection, (i32)active,     (i32)gameTime,
      clipLeft,          clipTop,       clipRight,    clipBottom,     wallKind,       backdropKind,
      (i32)parityA,      (i32)parityB,  (i32)parityC, activeCharacter, (i32)roundFlag, turnMarker};
  for (i32 i = 0; i < AdventureStateRecord::kValues; ++i) record.values[i] = values[i];
}

i32 AdventureScreen::ReadStateRecord(RecordStream& stream, AdventureStateRecord& record) { return record.Read(stream); }

void AdventureScreen::ApplyStateRecord(const AdventureStateRecord& record) {
  const i32* v = record.values;
  // Only what the view does not recompute is taken: the overlay, the
  // previous cell, the clock, the parity bits and the battle's indexes. The
  // directions, the clip and the kinds follow from the map and the facing.
  overlay = v[0] >= (i32)kOverlayNone && v[0] <= (i32)kOverlayChooseMember ? (u32)v[0] : kOverlayNone;
  previousX = v[AdventureStateRecord::kPreviousX];
  previousY = v[AdventureStateRecord::kPreviousY];
  KeepPreviousCellOnMap();
  // The active flag (v[10]) says whether the screen was entered when the
  // game was saved; Enter sets it again for the loaded game.
  gameTime = v[11] < 0 ? 0 : (u32)v[11];
  parityA = v[18] & 1;
  parityB = v[19] & 1;
  parityC = v[20] & 1;
  activeCharacter = ClampSlot(v[21]);
  roundFlag = v[22] ? 1 : 0;
  turnMarker = ClampSlot(v[23]);
}

void AdventureScreen::KeepPreviousCellOnMap() {
  // A previous cell off the map would refuse every later step back.
  if (!currentMap || currentMap->GetCell(previousX, previousY)) return;
  previousX = currentMap->partyX;
  previousY = currentMap->partyY;
}

i32 AdventureScreen::SerializeState(RecordStream& stream, u32 format) {
  (void)format;  // one layout in every format
  AdventureStateRecord record;
  if (stream.IsWriting()) {
    FillStateRecord(record);
    for (i32& value : record.values) stream.I32(value);
    return stream.Failed() ? 0 : 1;
  }
  if (!ReadStateRecord(stream, record)) return 0;
  ApplyStateRecord(record);
  return 1;
}

void AdventureScreen::ForgetMap() {
  ForgetViewForMapChange();
  SetCurrentMap(nullptr);
}

void AdventureScreen::ForgetGame() {
  ForgetMap();
  CloseViewBoxes();
  overlay = kOverlayNone;
  ForgetSpellBook();
  ForgetCast();
  messageShown = 0;
  message.Clear();
  // The round went with the map; nobody of the party that goes is chosen.
  activeCharacter = -1;
  turnMarker = -1;
}
