#include "tools/MonsterArt.h"

#include <cstdio>

#include "platform/RecordIds.h"
#include "tools/DataBuilder.h"
#include "tools/InterfaceArt.h"
#include "tools/MonsterArtParts.h"
#include "tools/RemapArt.h"

namespace {

constexpr int kKindCount = 25;

// The kind whose run of records holds id, 0 for none; offset is then the
// record's place in the run.
int KindOfRecord(u16 id, int& offset) {
  for (int kind = 1; kind <= kKindCount; ++kind)
    if (id >= kMonsterImageBase[kind] && id < kMonsterImageBase[kind + 1]) {
      offset = id - kMonsterImageBase[kind];
      return kind;
    }
  return 0;
}

// A run of three is normal, second frame, attack; a run of two has no
// second frame (the game mirrors the normal picture instead).
MonsterPose PoseAt(int kind, int offset) {
  const int run = kMonsterImageBase[kind + 1] - kMonsterImageBase[kind];
  if (offset == 0) return kPoseNormal;
  return offset == 1 && run == 3 ? kPoseStep : kPoseAttack;
}

}  // namespace

ArtCanvas DrawMonsterPicture(u16 id) {
  int offset = 0;
  const int kind = KindOfRecord(id, offset);
  if (!kind) return ArtCanvas();
  const MonsterPose pose = PoseAt(kind, offset);
  ArtCanvas picture = DrawBeastMonster(kind, pose);
  if (picture.Empty()) picture = DrawPersonMonster(kind, pose);
  if (picture.Empty()) picture = DrawSpiritMonster(kind, pose);
  return picture;
}

std::vector<u8> MakeMonsterColourRemap(int colour) {
  if (colour < 1 || colour >= kMonsterColourCount) return {};
  static const PaletteColours palette = MakeBasePalette();
  return MakeColourRemap(palette, ColourRuleForName(kMonsterColours[colour].name));
}

int AddMonsterArt(DataBuilder& builder) {
  int ok = 1;
  char what[64];
  for (u16 id = kMonsterImageFirstRecord; id < kMonsterImageFirstRecord + kMonsterImageCount; ++id) {
    const ArtCanvas picture = DrawMonsterPicture(id);
    if (picture.Empty()) {
      fprintf(stderr, "varnok-databuild: no monster picture for record %u\n", id);
      ok = 0;
      continue;
    }
    snprintf(what, sizeof what, "monster picture %u", id);
    // What fails one picture (the pad, the encoder) fails them all: say it once.
    if (!AddArtRgba(builder, id, picture.Rgba(), picture.Width(), picture.Height(), what)) return 0;
  }
  for (int colour = 1; colour < kMonsterColourCount; ++colour) {
    snprintf(what, sizeof what, "monster colour %d \"%s\"", colour, kMonsterColours[colour].name);
    ok &= builder.Add(kMonsterColours[colour].id, MakeMonsterColourRemap(colour), what);
  }
  return ok;
}
