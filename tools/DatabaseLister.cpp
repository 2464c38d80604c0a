#include "tools/DatabaseLister.h"

#include <cstdarg>
#include <set>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "platform/Blob.h"
#include "platform/LzwDecoder.h"
#include "platform/PalmDatabase.h"
#include "platform/RecordIds.h"
#include "tools/PaletteBuilder.h"

namespace {

std::string Printf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string Printf(const char* fmt, ...) {
  char line[256];
  va_list args;
  va_start(args, fmt);
  vsnprintf(line, sizeof(line), fmt, args);
  va_end(args);
  return line;
}

std::string DescribePalette(u16 id, const Blob& record) {
  u32 percent = 100;
  for (const GammaPalette& gamma : kGammaPalettes)
    if (gamma.recordId == id) percent = gamma.percent;
  PaletteColours palette;
  if (!DecodePaletteRecord(record.data, record.size, palette)) return "palette, too short";
  const Rgb& first = palette.entries[0];
  const Rgb& last = palette.entries[255];
  return Printf("palette, gamma %u%%: 0=(%u,%u,%u) .. 255=(%u,%u,%u)", percent, first.r, first.g, first.b, last.r,
                last.g, last.b);
}

std::string DescribeScramblePad(u16, const Blob& record) {
  if (record.size < 4) return "scramble pad, too short";
  return Printf("scramble pad: %02x %02x %02x %02x ..", record.data[0], record.data[1], record.data[2],
                record.data[3]);
}

std::string DescribeRemap(u16 id, const Blob& record) {
  if (record.size < 256) return "colour remap, too short";
  std::set<u8> targets(record.data, record.data + 256);
  const char* name = id == kAllGrayRecord ? " \"allgray\"" : id == kAllDarkGrayRecord ? " \"alldarkgray\"" : "";
  return Printf("colour remap%s: onto %zu colours", name, targets.size());
}

// The kinds of record the game data holds, by id range.
struct KnownKind {
  u16 first, last;
  std::string (*describe)(u16 id, const Blob& record);
};

const KnownKind kKnownKinds[] = {
    {kBasePaletteRecord, kBasePaletteRecord, DescribePalette},
    {kGammaPaletteFirstRecord, kGammaPaletteFirstRecord + kGammaPaletteCount - 1, DescribePalette},
    {kScramblePadRecord, kScramblePadRecord, DescribeScramblePad},
    {kAllGrayRecord, kAllDarkGrayRecord, DescribeRemap},
};

std::string Describe(u16 id, const Blob& record) {
  for (const KnownKind& kind : kKnownKinds)
    if (id >= kind.first && id <= kind.last) return kind.describe(id, record);
  return "";
}

// Every other record of the game data that decodes whole with the
// database's own pad is a picture.
std::string DescribePicture(u16 id, const Blob& record, LzwDecoder& decoder) {
  if (!decoder.key || record.size < 4) return "";
  const i32 width = record.data[0] | (record.data[1] << 8);
  const i32 height = record.data[2] | (record.data[3] << 8);
  if (width == 0 || height == 0 || width > 4096 || height > 4096) return "";
  std::vector<u8> pixels((size_t)width * height);
  const u32 decoded = decoder.Decode(id, record.data + 4, record.size - 4, pixels.data(), (u32)pixels.size());
  return decoded == pixels.size() ? Printf("image %d x %d", width, height) : "";
}

std::string FourChars(const char* text) { return std::string(text, 4); }

}  // namespace

int ListDatabase(GameCore* game, const char* path, FILE* out) {
  PalmDatabase database;
  database.Init(game);
  if (!database.Open(path)) {
    fprintf(stderr, "varnok-databuild: %s is not a database of ours\n", path);
    return 0;
  }
  const PalmHeader& header = database.header;
  fprintf(out, "\"%.32s\" type \"%s\" creator \"%s\", %d records\n", header.name, FourChars(header.type).c_str(),
          FourChars(header.creator).c_str(), database.RecordCount());
  Blob* pad = database.GetRecord(kScramblePadRecord);
  LzwDecoder decoder;
  if (pad && pad->size >= 1000) decoder.SetKey(pad->data);
  for (i32 i = 0; i < database.RecordCount(); ++i) {
    const PalmRecordSlot* slot = database.Slot(i);
    Blob* record = database.GetRecord(slot->id);
    std::string summary = record ? Describe(slot->id, *record) : "unreadable";
    if (record && summary.empty()) summary = DescribePicture(slot->id, *record, decoder);
    // A remap is 256 bytes, read back up to five longer.
    if (record && summary.empty() && record->size >= 256 && record->size <= 261)
      summary = DescribeRemap(slot->id, *record);
    // Only the first record of an id is ever found.
    for (i32 j = 0; j < i; ++j)
      if (database.Slot(j)->id == slot->id) summary = "hidden by an earlier record of this id";
    fprintf(out, "%5u %7u  %s\n", slot->id, slot->size, summary.c_str());
    delete record;
  }
  delete pad;
  return 1;
}
