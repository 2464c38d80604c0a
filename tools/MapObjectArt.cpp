/*
 * Draws the map-object pictures by record id and either adds them to the data builder or lays them
 * out on one PNG sheet. Both routes take their ids from ListMapObjectImageRecords and draw through
 * DrawMapObjectPicture, so the sheet shows the same drawings that the builder gets.
 */
#include "tools/MapObjectArt.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "kit/Png.h"
#include "mapobjects/MapObjectImageRecords.h"
#include "tools/DataBuilder.h"
#include "tools/InterfaceArt.h"
#include "tools/MapObjectArtParts.h"
#include "tools/RemapArt.h"

ArtCanvas DrawMapObjectPicture(u16 id) {
  // Each family answers an unknown id with an empty picture, so the next is asked; an id known to
  // two would go to the earlier.
  ArtCanvas picture = DrawWallFamily(id);
  if (picture.Empty()) picture = DrawMountedFamily(id);
  if (picture.Empty()) picture = DrawFloorFamily(id);
  return picture;
}

int AddMapObjectArt(DataBuilder& builder) {
  std::vector<ImageRecordNeed> needs;
  ListMapObjectImageRecords(needs);
  int ok = 1;
  for (const ImageRecordNeed& need : needs) {
    const ArtCanvas picture = DrawMapObjectPicture(need.recordId);
    char what[96];
    std::snprintf(what, sizeof(what), "map object %u: %s", (unsigned)need.recordId, need.what);
    if (picture.Empty()) {
      fprintf(stderr, "varnok-databuild: no picture is drawn for %s\n", what);
      // Missing and undersized pictures only mark the run as failed, so one run reports them all.
      ok = 0;
      continue;
    }
    if (picture.Width() < need.minWidth || picture.Height() < need.minHeight) {
      fprintf(stderr, "varnok-databuild: %s is drawn %dx%d, smaller than its %dx%d\n", what, picture.Width(),
              picture.Height(), need.minWidth, need.minHeight);
      ok = 0;
      continue;
    }
    // What fails one picture (the pad, the encoder) fails them all: say it once.
    if (!AddArtRgba(builder, need.recordId, picture.Rgba(), picture.Width(), picture.Height(), what)) return 0;
  }
  // The remaps are added even after a picture failed, but the failure still stands in the result.
  ok &= AddRemapArt(builder);
  return ok;
}

int WriteMapObjectContactSheet(const char* path) {
  std::vector<ImageRecordNeed> needs;
  ListMapObjectImageRecords(needs);
  std::sort(needs.begin(), needs.end(),
            [](const ImageRecordNeed& a, const ImageRecordNeed& b) { return a.recordId < b.recordId; });
  // Shelf packing in rows of a fixed width, a grey gap between pictures
  // and a magenta background so that the transparent parts show.
  const i32 sheetW = 1024, gap = 4;
  std::vector<ArtCanvas> pictures;
  for (const ImageRecordNeed& need : needs) pictures.push_back(DrawMapObjectPicture(need.recordId));
  std::vector<std::pair<i32, i32>> places;
  i32 x = gap, y = gap, rowH = 0;
  for (const ArtCanvas& p : pictures) {
    // With three pictures 400 wide, the first two start at 4 and 408; the third would end at 1216
    // with its gap, so it opens a new row.
    if (x + p.Width() + gap > sheetW) {
      x = gap;
      y += rowH + gap;
      rowH = 0;
    }
    places.push_back({x, y});
    x += p.Width() + gap;
    rowH = std::max(rowH, p.Height());
  }
  // The height is known only once every picture has its place, so the pixels are copied in a
  // second pass, matching places to pictures by index.
  const i32 sheetH = y + rowH + gap;
  std::vector<u8> rgb((size_t)sheetW * sheetH * 3);
  for (size_t i = 0; i < rgb.size(); i += 3) {
    rgb[i] = 60;
    rgb[i + 1] = 60;
    rgb[i + 2] = 66;
  }
  for (size_t n = 0; n < pictures.size(); ++n) {
    const ArtCanvas& p = pictures[n];
    const std::vector<u8> pixels = p.ToRgb({200, 80, 200});
    for (i32 j = 0; j < p.Height(); ++j)
      for (i32 i = 0; i < p.Width(); ++i) {
        u8* d = &rgb[(((size_t)(places[n].second + j)) * sheetW + places[n].first + i) * 3];
        const u8* s = &pixels[((size_t)j * p.Width() + i) * 3];
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
      }
  }
  return kit::WritePngRgb(path, rgb.data(), sheetW, sheetH);
}
