// Reads arbitrary bytes as the records a saved game hands back: a map area
// in its saved-game form (the presence form from version 22, the older
// fixed layouts before it), the view thumbnail (Image::Serialize), and a
// map link (links are not saved, but their one form is read here directly,
// outside the Map's record container). Whatever was read is then used as
// the game uses it and written back: what a reader accepted must write and
// read again to the same thing.
//
// Input: a selector byte (0 area, 1 thumbnail, 2 link; taken mod 3), a
// version byte, then the record.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/ScriptToken.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapLink.h"
#include "platform/Image.h"
#include "platform/RecordStream.h"

namespace {

// The thumbnail is written and read at the current save version; the image
// form does not depend on it.
const u32 kSaveVersion = 30;

void Check(bool holds) {
  if (!holds) __builtin_trap();
}

bool SameText(const char* a, const char* b) {
  if (!a || !b) return a == b;
  return strcmp(a, b) == 0;
}

void ReadArea(const uint8_t* data, size_t size, i32 version) {
  RecordStream stream;
  stream.OpenForRead(nullptr, data, (u32)size);
  MapArea area;
  area.Load(stream, version);
  // A saved area is restored over the map's own by copying.
  MapArea restored;
  restored.Assign(area);
  restored.IsVisible();

  RecordStream out;
  out.OpenForWrite(nullptr, nullptr, 0);
  restored.Save(out);
  RecordStream in;
  in.OpenForRead(nullptr, out.Start(), out.Position());
  MapArea back;
  back.Load(in, 22);
  Check(!in.Failed() && in.Remaining() == 0);
  // Empty texts are not saved: they come back as none.
  Check(SameText(back.name, restored.name && restored.name[0] ? restored.name : nullptr));
  Check(SameText(back.text, restored.text && restored.text[0] ? restored.text : nullptr));
  Check(back.id == restored.id && back.kind == restored.kind && back.state == restored.state &&
        back.value == restored.value && back.flags == restored.flags && back.pile == restored.pile &&
        back.time == restored.time && back.extra == restored.extra);
}

void ReadThumbnail(const uint8_t* data, size_t size) {
  RecordStream stream;
  stream.OpenForRead(nullptr, data, (u32)size);
  Image image;
  int read = image.Serialize(stream, kSaveVersion, 0);
  if (!read) {
    Check(!image.pixels && image.width == 0 && image.height == 0);
    return;
  }
  Check(image.pixels && image.width > 0 && image.height > 0);
  // The load screen shows it scaled; every pixel is touched.
  Image* shown = MakeScaledImage(&image, 1, 2, 1, 2, 0, 0, 0, nullptr);
  delete shown;

  // Written back, it gives exactly the bytes it was read from.
  RecordStream out;
  out.OpenForWrite(nullptr, nullptr, 0);
  image.Serialize(out, kSaveVersion, 1);
  Check(out.Position() == stream.Position() && memcmp(out.Start(), data, out.Position()) == 0);
}

void ReadLink(const uint8_t* data, size_t size, i32 version) {
  RecordStream stream;
  stream.OpenForRead(nullptr, data, (u32)size);
  MapLink link;
  link.Serialize(stream, version);
  if (stream.Failed()) return;

  RecordStream out;
  out.OpenForWrite(nullptr, nullptr, 0);
  link.Serialize(out, version);
  RecordStream in;
  in.OpenForRead(nullptr, out.Start(), out.Position());
  MapLink back;
  back.Serialize(in, version);
  Check(!in.Failed() && back.area == link.area && back.action == link.action && back.tokens.Count() == link.tokens.Count());
  Check(SameText(back.text, link.text && link.text[0] ? link.text : nullptr));
  for (i32 i = 0; i < link.tokens.Count(); ++i) Check(back.tokens.Get(i)->code == link.tokens.Get(i)->code);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const u8 selector = data[0] % 3;
  const i32 version = data[1];
  data += 2;
  size -= 2;
  if (selector == 0) ReadArea(data, size, version);
  else if (selector == 1) ReadThumbnail(data, size);
  else ReadLink(data, size, version);
  return 0;
}
