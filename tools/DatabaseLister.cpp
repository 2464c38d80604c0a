#include "tools/DatabaseLister.h"

#include <cstdarg>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "kit/Files.h"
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

// Why a file does not open as a database, in the terms a user can act on:
// it can't be read at all, it is some other file, or it is one of ours
// that ends too early (an interrupted copy or write). Empty when the file
// would open.
std::string WhyNotOpened(const std::string& path) {
  std::string why = kit::ReadFailure(path.c_str());
  if (!why.empty()) return "cannot be read: " + why;
  kit::File* file = kit::OpenRead(path.c_str());
  const u64 size = kit::Size(file);
  u8 header[PalmHeader::kSize] = {};
  const size_t got = kit::ReadAt(file, 0, sizeof header, header);
  const u32 kCreatorAt = 64, kCountAt = 76;
  if (got < kCreatorAt + 4 || memcmp(header + kCreatorAt, "Varn", 4) != 0) {
    kit::Close(file);
    return "is not a database of ours";
  }
  std::string verdict;
  const u32 count = got == sizeof header ? (u32)(header[kCountAt] << 8 | header[kCountAt + 1]) : 0;
  const u64 tableEnd = PalmHeader::kSize + (u64)count * 8;
  if (got < sizeof header || tableEnd > size) {
    verdict = "is cut short";
  } else {
    std::vector<u8> table((size_t)(tableEnd - PalmHeader::kSize));
    kit::ReadAt(file, PalmHeader::kSize, table.size(), table.data());
    bool backwards = false;
    for (u32 i = 0; i < count; ++i) {
      const u32 offset = ReadBig32(table.data() + i * 8);
      if (offset > size) verdict = "is cut short";
      if (i > 0 && offset < ReadBig32(table.data() + (i - 1) * 8)) backwards = true;
    }
    if (verdict.empty() && backwards) verdict = "is damaged: its record table runs backwards";
  }
  kit::Close(file);
  return verdict;
}

// The reader opens a name with ".pdb" added when it has none; the message
// is about the file the user meant.
std::string WhyNotListed(const char* path) {
  std::string opened = PalmDatabase::FileNameFor(path).CStr();
  std::string file = kit::FileExists(opened.c_str()) ? opened : path;
  std::string verdict = WhyNotOpened(file);
  if (verdict.empty()) verdict = "is a database, but is read only by a name ending in .pdb";
  return file + " " + verdict;
}

}  // namespace

int ListDatabase(GameCore* game, const char* path, FILE* out) {
  PalmDatabase database;
  database.Init(game);
  if (!database.Open(path)) {
    fprintf(stderr, "varnok-databuild: %s\n", WhyNotListed(path).c_str());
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
