#pragma once
#include "platform/PointerStack.h"
#include "platform/Types.h"

class RecordStream;
class ScriptToken;

// A script bound to one map area and one action: its source text, or the
// tokens the map database stores ready-made.
class MapLink {
 public:
  MapLink();
  ~MapLink();
  MapLink(const MapLink&) = delete;
  MapLink& operator=(const MapLink&) = delete;

  // The map database's form at that format version, in the stream's
  // direction. Reading drops the text once stored tokens arrived; a token
  // count the record cannot hold fails the stream and keeps no tokens.
  void Serialize(RecordStream& stream, i32 mapVersion);

  void FreeTokens();

  char* text;
  u16 action;
  u8 area;
  PointerStack<ScriptToken> tokens;

 private:
  void SerializeTokens(RecordStream& stream);
};
