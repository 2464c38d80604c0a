// The automap: the 5 x 5 mini map in the bottom panel and the full map
// over the screen, opened with the star key and scrolled with the arrows.
// Each form keeps its own tile list, so a redraw of the panel while the
// full map is open never puts the mini map's tiles into the full viewport.
#include <cstdio>

#include "adventure/AdventureScreen.h"
#include "adventure/AutomapTiles.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"

namespace {

// The full automap covers the screen above the soft keys.
constexpr i32 kFullWidth = 176;
constexpr i32 kFullHeight = 204;
constexpr i32 kTileSize = 8;
// The viewport of the full map: 19 x 19 cells, the centre cell in the
// middle.
constexpr i32 kViewportX = 12, kViewportY = 30, kViewportSize = 152;
constexpr i32 kViewportHalfCells = 9;
// The mini map: 5 x 5 cells centred on the party.
constexpr i32 kMiniCells = 5;

}  // namespace

i32 AdventureScreen::LayOutAutomapFrame(i32 width, i32 height, AutomapFramePiece* pieces, i32 capacity) {
  i32 n = 0;
  auto add = [&](i32 sx, i32 sy, i32 w, i32 h, i32 x, i32 y) {
    if (w > 0 && h > 0 && n < capacity) pieces[n++] = {sx, sy, w, h, x, y};
  };
  const i32 middles = (width - 80) / 85, rest = (width - 80) % 85;
  const i32 sides = (height - 110) / 80, sideRest = (height - 110) % 80;
  add(0, 0, 40, 60, 0, 0);
  for (i32 k = 0; k < middles; ++k) add(40, 0, 85, 60, 40 + 85 * k, 0);
  add(50, 0, rest, 60, 40 + 85 * middles, 0);
  add(110, 0, 50, 60, width - 50, 0);
  // The side pieces alternate their source rows, so the border's pattern
  // runs on down the side.
  for (i32 k = 0; k < sides; ++k) {
    const i32 sy = k % 2 == 0 ? 60 : 45;
    add(0, sy, 40, 80, 0, 60 + 80 * k);
    add(120, sy, 40, 80, width - 40, 60 + 80 * k);
  }
  const i32 restRow = sides % 2 == 1 ? 60 : 45;
  add(0, restRow, 40, sideRest, 0, 60 + 80 * sides);
  add(120, restRow, 40, sideRest, width - 40, 60 + 80 * sides);
  add(0, 110, 40, 50, 0, height - 50);
  for (i32 k = 0; k < middles; ++k) add(40, 110, 85, 50, 40 + 85 * k, height - 50);
  add(40, 110, rest, 50, 40 + 85 * middles, height - 50);
  add(110, 110, 50, 50, width - 50, height - 50);
  return n;
}

void AdventureScreen::LoadAutomapImages() {
  ImageLoader* loader = game ? game->imageLoader : nullptr;
  LoadImageInto(loader, automapFrame, kAutomapFrameRecord);
  LoadImageInto(loader, automapTileSheet, kAutomapTileSheetRecord);
  LoadImageInto(loader, automapBackground, kAutomapBackgroundRecord);
  Canvas* canvas = game ? game->canvas : nullptr;
  automapBrown = NearestColourValue(canvas, 111, 59, 15);
  automapParchment = NearestColourValue(canvas, 199, 139, 75);
  automapInk = NearestColourValue(canvas, 67, 39, 27);
}

void AdventureScreen::FreeAutomapImages() {
  ReleaseImage(automapFrame);
  ReleaseImage(automapTileSheet);
  ReleaseImage(automapBackground);
}

u32 AdventureScreen::MapForbidsMapping() const {
  return currentMap && currentMap->defaultKinds[Map::kNoMapping].kind != 0 ? 1 : 0;
}

void AdventureScreen::DrawAutomap(i32 x, i32 y, u32 full, u32 mini, u32 withFrame) {
  if (!currentMap || !game || !game->canvas) return;
  if (full)
    DrawFullAutomap(withFrame);
  else if (mini)
    DrawMiniMap(x, y);
}

void AdventureScreen::DrawMiniMap(i32 x, i32 y) {
  Canvas* canvas = game->canvas;
  // Under the open full map the panel's square is covered: leave it be.
  if (overlay == kOverlayAutomap) return;
  if (automapFrame) {
    canvas->BlitPart(automapFrame, x, y, 2, 38, 40, 40, 0);
    canvas->BlitPart(automapFrame, x - 2, y, 0, 38, 1, 42, 0);
    canvas->BlitPart(automapFrame, x, y + 40, 0, 0, 40, 1, 0);
  }
  if (MapForbidsMapping()) {
    DrawAutomapText(x + 5, y + 5, x + 50, y + 25, "denied", automapBrown, 0);
    return;
  }
  const i32 half = kMiniCells / 2;
  AutomapTiles::Build(*currentMap, currentMap->partyX - half, currentMap->partyY - half, kMiniCells, kMiniCells, 0,
                      miniMapTiles);
  canvas->TileListBlit(automapTileSheet, kTileSize, kTileSize, miniMapTiles.triples, (i32)miniMapTiles.count, x, y,
                       WhiteKey());
}

void AdventureScreen::DrawFullAutomap(u32 withFrame) {
  Canvas* canvas = game->canvas;
  if (withFrame && automapFrame) {
    AutomapFramePiece pieces[kMaxAutomapFramePieces];
    const i32 n = LayOutAutomapFrame(kFullWidth, kFullHeight, pieces, kMaxAutomapFramePieces);
    for (i32 i = 0; i < n; ++i) {
      const AutomapFramePiece& p = pieces[i];
      canvas->BlitPart(automapFrame, p.x, p.y, p.srcX, p.srcY, p.w, p.h, 0);
    }
  }
  canvas->FillRect(15, 50, kFullWidth - 30, kFullHeight - 80, automapParchment);
  DrawAutomapText(9, 4, 170, 23, currentMap->title.CStr(), automapInk, Fonts::kSingleLine);
  char time[48];
  const u32 hour = GetGameHour();
  snprintf(time, sizeof time, "Day %u, %u:%02u %s", GetGameDay(), hour >= 13 ? hour - 12 : hour, GetGameMinute(),
           GetAmPmText());
  DrawAutomapText(9, 184, 170, 200, time, automapInk, Fonts::kSingleLine);
  if (MapForbidsMapping()) {
    DrawAutomapText(28, 64, 153, 135, "A strong magic refuses you to make a map.", automapBrown, 0);
    return;
  }
  AutomapTiles::Build(*currentMap, 0, 0, currentMap->width, currentMap->height, 1, fullMapTiles);
  automapScrollX = (automapCentreX - kViewportHalfCells) * kTileSize;
  automapScrollY = (automapCentreY - kViewportHalfCells) * kTileSize;
  DrawAutomapMarker();
}

void AdventureScreen::DrawAutomapText(i32 x1, i32 y1, i32 x2, i32 y2, const char* text, ColourValue colour,
                                      u32 flags) {
  Fonts* fonts = game ? game->fonts : nullptr;
  if (!fonts) return;
  fonts->Select(Fonts::kMedium, colour, automapParchment);
  fonts->DrawTextBox(x1, y1, x2, y2, text ? text : "", flags, 0, nullptr, nullptr);
}

void AdventureScreen::DrawAutomapMarker() {
  if (!currentMap || !game || !game->canvas || MapForbidsMapping()) return;
  Canvas* canvas = game->canvas;
  if (automapBackground) canvas->TileFill(kViewportX, kViewportY, kViewportSize, kViewportSize, automapBackground);
  canvas->TileListBlitClipped(automapTileSheet, kTileSize, kTileSize, fullMapTiles.triples, (i32)fullMapTiles.count,
                              kViewportX, kViewportY, kViewportSize, kViewportSize, automapScrollX, automapScrollY,
                              WhiteKey());
}

void AdventureScreen::DrawAutomapFrame() { DrawAutomap(0, 0, 1, 0, 0); }

void AdventureScreen::OpenAutomap() {
  if (!currentMap) return;
  automapCentreX = currentMap->partyX;
  automapCentreY = currentMap->partyY;
  overlay = kOverlayAutomap;
  DrawAutomap(0, 0, 1, 0, 1);
  DrawAutomapFrame();
  DrawSoftKeys();
  PlaySound(kSoundMessage);
}

void AdventureScreen::CloseAutomap() {
  overlay = kOverlayNone;
  PlaySound(kSoundMessage);
  Draw();
}

u32 AdventureScreen::ToggleAutomap() {
  if (overlay == kOverlayAutomap) {
    CloseAutomap();
    return 0;
  }
  // While an animation runs or the monsters' turn waits, the view is
  // about to be painted again: the map would be painted over.
  if (overlay != kOverlayNone || IsHoldingPartyActions() || !currentMap) return 0;
  OpenAutomap();
  return 0;
}

u32 AdventureScreen::AutomapOnKey(u32 key) {
  static constexpr struct {
    u32 key;
    i32 dx, dy;
  } kScrolls[] = {{kKeyUp, 0, -1}, {kKeyDown, 0, 1}, {kKeyLeft, -1, 0}, {kKeyRight, 1, 0}};
  for (const auto& scroll : kScrolls) {
    if (key != scroll.key) continue;
    automapCentreX += scroll.dx;
    automapCentreY += scroll.dy;
    automapScrollX += scroll.dx * kTileSize;
    automapScrollY += scroll.dy * kTileSize;
    DrawAutomapMarker();
    return 0;
  }
  if (key == kKeyAction && currentMap) {
    automapCentreX = currentMap->partyX;
    automapCentreY = currentMap->partyY;
    DrawAutomapFrame();
  } else if (key == kKeySoftRight || key == kKeyStar) {
    CloseAutomap();
  }
  return 0;
}
