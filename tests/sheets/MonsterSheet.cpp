// Writes docs/monsters.png: every monster kind of the built data in its
// three poses (the first frame, the second or the first mirrored, the
// attack) and a few kinds through their colours, each standing as the view
// stands it, with its label under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SheetFolders.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "core/GameCore.h"
#include "kit/Png.h"
#include "platform/Blob.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/ImageLoader.h"
#include "platform/RecordIds.h"
#include "support/BuiltDataFixture.h"

namespace {

constexpr i32 kFaceHeight = 102;  // the nearest face that shows monsters

int RunOf(int kind) { return kMonsterImageBase[kind + 1] - kMonsterImageBase[kind]; }

class MonsterSheet : public BuiltDataFixture {
 protected:
  const char* KindName(int kind) { return game.monsterKinds->GetKind(kind)->name.CStr(); }
  bool Floats(int kind) { return !(game.monsterKinds->GetKind(kind)->flags & MonsterKind::kOnFloorLine); }
};

TEST_F(MonsterSheet, Writes) {
  StartGame();
  Canvas* canvas = game.canvas;
  const ColourValue key = game.colours[1].Value();
  auto rgb = [&](u8 r, u8 g, u8 b) { return MakeColourValue(r, g, b, canvas->NearestColour(r, g, b)); };
  const ColourValue back = rgb(44, 42, 52), floorLine = rgb(90, 86, 100), ink = rgb(230, 220, 200);
  const i32 labelH = 13, cellH = kFaceHeight + 2 + labelH, gap = 4, sheetW = 1040;

  // One cell: the picture as the view stands it (on the floor line, or
  // centred when it floats), through a colour, its label under it.
  struct Cell {
    u16 id;
    int kind;
    bool mirror;
    int colour;
    std::string label;
  };
  std::vector<std::vector<Cell>> blocks;
  for (int kind = 1; kind <= 25; ++kind) {
    const u16 base = kMonsterImageBase[kind];
    const bool mirrored = RunOf(kind) == 2;
    blocks.push_back({{base, kind, false, 0, std::to_string(kind) + " " + KindName(kind)},
                      {mirrored ? base : (u16)(base + 1), kind, mirrored, 0, mirrored ? "mirrored" : "frame 1"},
                      {(u16)(base + RunOf(kind) - 1), kind, false, 0, "attack"}});
  }
  // A few colours, drawn through their remap records.
  const struct {
    int kind;
    int colours[4];
  } variants[] = {{14, {32, 0, 33, -1}}, {5, {13, 12, 47, 49}}, {8, {21, 50, 20, 51}}, {22, {72, 68, 69, -1}}};
  for (const auto& v : variants) {
    std::vector<Cell> block;
    for (int colour : v.colours)
      if (colour >= 0)
        block.push_back({kMonsterImageBase[v.kind], v.kind, false, colour,
                         std::string(kMonsterColours[colour].name) + " " + std::to_string(colour)});
    blocks.push_back(block);
  }

  // A cell is as wide as its picture, and a block's first cell wide enough
  // for the kind's number and name.
  auto widthOf = [](const Image* image, size_t n) { return std::max<i32>(image->width + 6, n ? 60 : 96); };
  struct Placed {
    i32 x, y;
  };
  std::vector<std::vector<Placed>> places;
  std::vector<std::vector<std::unique_ptr<Image>>> images;
  i32 x = gap, y = gap;
  for (const std::vector<Cell>& block : blocks) {
    std::vector<std::unique_ptr<Image>> loaded;
    i32 blockW = 0;
    for (const Cell& cell : block) {
      loaded.emplace_back(game.imageLoader->Load(cell.id));
      ASSERT_NE(loaded.back(), nullptr) << cell.id;
      blockW += widthOf(loaded.back().get(), loaded.size() - 1);
    }
    if (x + blockW > sheetW) {
      x = gap;
      y += cellH + gap;
    }
    std::vector<Placed> at;
    for (size_t n = 0; n < loaded.size(); ++n) {
      at.push_back({x, y});
      x += widthOf(loaded[n].get(), n);
    }
    x += 3 * gap;
    places.push_back(at);
    images.push_back(std::move(loaded));
  }
  const i32 sheetH = y + cellH + gap;
  std::vector<u8> sheet((size_t)sheetW * sheetH * 3, 30);

  for (size_t b = 0; b < blocks.size(); ++b)
    for (size_t n = 0; n < blocks[b].size(); ++n) {
      const Cell& cell = blocks[b][n];
      const Image* image = images[b][n].get();
      const i32 w = widthOf(image, n);
      canvas->Clear(back);
      canvas->HLine(0, w - 1, kFaceHeight, floorLine);
      const i32 py = Floats(cell.kind) ? (kFaceHeight - image->height) / 2 : kFaceHeight - image->height;
      std::unique_ptr<Blob> remap;
      if (cell.colour > 0) {
        remap.reset(canvas->GetRecord(kMonsterColours[cell.colour].id));
        ASSERT_NE(remap, nullptr) << cell.colour;
        ASSERT_GE(remap->size, 256u);
        canvas->SetRemap(remap->data);
      }
      canvas->BlitTransparent(image, (w - image->width) / 2, py, key, cell.mirror ? 1 : 0);
      canvas->ResetRemap();
      game.fonts->Select(Fonts::kMedium, ink, game.colours[0].Value());
      game.fonts->DrawTextBox(2, kFaceHeight + 2, w, cellH, cell.label.c_str(), 0, 0, nullptr, nullptr);
      const Placed at = places[b][n];
      for (i32 j = 0; j < cellH; ++j)
        for (i32 i = 0; i < w && i < Canvas::kWidth; ++i)
          std::memcpy(&sheet[((size_t)(at.y + j) * sheetW + at.x + i) * 3],
                      &canvas->currentPalette[canvas->frameBuffer[j * Canvas::kWidth + i] * 3], 3);
    }
  ASSERT_TRUE(kit::WritePngRgb(SheetPath("monsters.png").c_str(), sheet.data(), sheetW, sheetH));
}

}  // namespace
