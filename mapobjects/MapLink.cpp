#include "mapobjects/MapLink.h"

#include "core/ScriptToken.h"
#include "platform/RecordStream.h"

namespace {
// From this format on a link carries its stored tokens.
const i32 kTokenFormat = 16;
}  // namespace

MapLink::MapLink() : text(nullptr), action(0), area(0), tokens(10) {}

MapLink::~MapLink() {
  delete[] text;
  text = nullptr;
}

void MapLink::FreeTokens() { tokens.DeleteAll(); }

void MapLink::Serialize(RecordStream& stream, i32 mapVersion) {
  stream.U8(area);
  if (mapVersion <= 1) {
    u8 narrow = (u8)action;
    stream.U8(narrow);
    action = narrow;
  } else {
    stream.U16(action);
  }
  stream.ScrambledText(&text);
  if (mapVersion >= kTokenFormat) SerializeTokens(stream);
  if (!stream.IsWriting() && !tokens.IsEmpty()) {
    delete[] text;
    text = nullptr;
  }
}

void MapLink::SerializeTokens(RecordStream& stream) {
  if (stream.IsWriting()) {
    i32 count = tokens.Count();
    stream.I32(count);
    for (i32 i = 0; i < count; ++i) tokens.Get(i)->Serialize(stream);
    return;
  }
  FreeTokens();
  i32 count = 0;
  stream.I32(count);
  if (stream.Failed()) return;
  // Every stored token takes at least its code byte: a larger count is
  // damage, and would otherwise allocate without end.
  if (count < 0 || (u32)count > stream.Remaining()) {
    stream.Bytes(nullptr, (i32)stream.Remaining() + 1);
    return;
  }
  for (i32 i = 0; i < count && !stream.Failed(); ++i) {
    ScriptToken* token = new ScriptToken;
    token->Serialize(stream);
    tokens.Push(token);
  }
  // A token cut off by the record's end is no script: keep none of it.
  if (stream.Failed()) FreeTokens();
}
