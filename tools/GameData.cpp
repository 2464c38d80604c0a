#include "tools/GameData.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "core/RecordsTheGameReads.h"
#include "kit/Files.h"
#include "platform/RecordCheck.h"
#include "platform/RecordIds.h"
#include "tools/DataBuilder.h"
#include "tools/FontStripBuilder.h"
#include "tools/AutomapArt.h"
#include "tools/CardArt.h"
#include "tools/CharacterArt.h"
#include "tools/FrameArt.h"
#include "tools/InnArt.h"
#include "tools/InterfaceArt.h"
#include "tools/ItemArt.h"
#include "tools/MapObjectArt.h"
#include "tools/MonsterArt.h"
#include "tools/PaletteBuilder.h"
#include "tools/ScreenArt.h"
#include "tools/SoundArt.h"
#include "tools/SpellEffectArt.h"

namespace {

const size_t kScramblePadSize = 1000;

int HexDigit(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = tolower(c);
  return (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
}

// data/scramble.hex: lines of hexadecimal byte pairs; '#' starts a comment
// that runs to the end of the line.
int AddScramblePad(DataBuilder& builder, const std::string& dataDir) {
  std::string path = dataDir + "/scramble.hex";
  std::vector<u8> text;
  std::string why;
  if (!kit::ReadWholeFile(path.c_str(), kMaxSourceFileBytes, text, why)) {
    fprintf(stderr, "varnok-databuild: %s cannot be read: %s\n", path.c_str(), why.c_str());
    return 0;
  }
  std::vector<u8> pad;
  int high = -1, comment = 0;
  for (u8 c : text) {
    if (c == '\n') comment = 0;
    if (comment || isspace(c)) continue;
    if (c == '#') {
      comment = 1;
      continue;
    }
    int digit = HexDigit(c);
    if (digit < 0) {
      fprintf(stderr, "varnok-databuild: %s: '%c' is not a hexadecimal digit\n", path.c_str(), c);
      return 0;
    }
    if (high < 0) {
      high = digit;
    } else {
      pad.push_back((u8)(high * 16 + digit));
      high = -1;
    }
  }
  if (pad.size() != kScramblePadSize || high >= 0) {
    fprintf(stderr, "varnok-databuild: %s holds %zu bytes, not %zu\n", path.c_str(), pad.size(), kScramblePadSize);
    return 0;
  }
  return builder.Add(kScramblePadRecord, pad, "scramble pad");
}

}  // namespace

int HoldsTheRecordsTheGameReads(const DataBuilder& builder) {
  return HoldsEveryRecord(
      RecordsTheGameReads(), [&](u16 id) { return builder.Has(id); },
      [](u16 id, const RecordRun& run) {
        fprintf(stderr, "varnok-databuild: record %u (%s) is read by the game but not built\n", (unsigned)id, run.what);
      });
}

// Every kind of record the game data holds is added here, one line per
// builder stage (palettes, pad, fonts, interface art, frame art, automap art, character-screen art, inn art,
// map-object art, item art, spell-effect art, monster art, screen art, card-game art, sounds): a new stage adds its
// call before the closing check and nothing else. The first stage that
// fails ends the build: later stages build on earlier ones (the pictures on
// the pad), and their follow-on errors would bury the cause.
int AddGameDataRecords(DataBuilder& builder, const char* dataDir) {
  std::string data = dataDir ? dataDir : "data";
  return AddPaletteRecords(builder) && AddScramblePad(builder, data) && AddFontRecords(builder) &&
         AddInterfaceArt(builder) && AddFrameArt(builder) && AddAutomapArt(builder) && AddCharacterArt(builder) &&
         AddInnArt(builder) && AddMapObjectArt(builder) && AddItemArt(builder) &&
         AddSpellEffectArt(builder) && AddMonsterArt(builder) && AddScreenArt(builder) &&
         AddCardArt(builder) &&
         AddSoundArt(builder) &&
         HoldsTheRecordsTheGameReads(builder);
}
