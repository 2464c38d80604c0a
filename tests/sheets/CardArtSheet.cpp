// Writes docs/card-art.png, the card game's pictures of the built data as a
// contact sheet: the card
// table composed at the places the card screen draws at, once in play
// (both hands, both piles, the figures with their marks and a splash) and
// once with both piles empty, then the face of every card of the deck as
// the card screen draws it, at 2x, then every picture at 2x and 1x.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SheetFolders.h"
#include "core/GameCore.h"
#include "kit/Png.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/ImageLoader.h"
#include "platform/RecordIds.h"
#include "platform/String.h"
#include "screens/GameScreens.h"
#include "screens/cards/CardGameScreen.h"
#include "support/BuiltDataFixture.h"
#include "support/SheetPixels.h"

namespace {

class CardArtSheet : public BuiltDataFixture {
 protected:
  std::unique_ptr<Image> Picture(u16 id) {
    std::unique_ptr<Image> image(game.imageLoader->Load(id));
    EXPECT_NE(image, nullptr) << id;
    return image;
  }
  ColourValue Colour(u8 r, u8 g, u8 b) { return NearestColourValue(game.canvas, r, g, b); }
  ColourValue Key() { return game.colours[1].Value(); }

  // A face with its picture and label, drawn by the card screen itself.
  void Face(i32 x, i32 y, const char* label, bool resting) {
    for (const ::Card& card : CardDuel::kCards)
      if (std::strcmp(card.label, label) == 0) return cards->DrawCardFace(&card, x, y, resting ? 1 : 0);
    ADD_FAILURE() << "no card is labelled " << label;
  }

  // The deck's faces, each label once, from the first'th on, in rows over
  // the table; returns how many it drew.
  i32 Faces(size_t first) {
    std::unique_ptr<Image> tile = Picture(kCardTableTileRecord);
    if (!tile) return 0;
    game.canvas->TileFill(0, 0, Canvas::kWidth, Canvas::kHeight, tile.get());
    std::vector<const char*> labels;
    for (const ::Card& card : CardDuel::kCards) {
      bool seen = false;
      for (const char* label : labels) seen = seen || std::strcmp(label, card.label) == 0;
      if (!seen) labels.push_back(card.label);
    }
    i32 drawn = 0;
    for (size_t i = first; i < labels.size() && drawn < 15; ++i, ++drawn)
      Face(2 + 35 * (drawn % 5), 4 + 72 * (drawn / 5), labels[i], drawn % 2 == 1);
    return drawn;
  }

  // A card in its own colours or greyed as a back, mirrored when asked.
  void Card(i32 x, i32 y, bool greyed, bool mirrored) {
    Canvas& canvas = *game.canvas;
    if (greyed) canvas.SetRemapFrom(game.allGray);
    canvas.BlitTransparent(face.get(), x, y, Key(), mirrored ? 1 : 0);
    if (greyed) canvas.ResetRemap();
  }

  struct Side {
    bool vampire;
    u16 splash;  // 0 for none
    u32 number, hp;
    bool cursed, shielded, poisoned;
  };

  void Status(const Side& side, i32 x, i32 y, const char* name) {
    Canvas& canvas = *game.canvas;
    Fonts& fonts = *game.fonts;
    fonts.Select(1, Colour(200, 200, 200), Colour(111, 59, 15));
    fonts.DrawCentred(x, y, x + 40, y + 20, name, 0, nullptr, nullptr);
    const i32 y2 = y + 16;
    std::unique_ptr<Image> figure = Picture(side.vampire ? kVampireFigureRecord : kHumanFigureRecord);
    if (figure) canvas.BlitTransparent(figure.get(), x + 3, y2, Key(), 0);
    char text[24];
    if (side.splash) {
      std::unique_ptr<Image> splash = Picture(side.splash);
      if (splash) canvas.BlitTransparent(splash.get(), x + 3, y2, Key(), 0);
      snprintf(text, sizeof text, "%u", side.number);
      String number(text);
      GameCore::UseAltDigitsA(number);
      fonts.DrawCentred(x + 3, y2 + 10, x + 36, y2 + 16, number.CStr(), 0, nullptr, nullptr);
    }
    const i32 y3 = y2 + 36;
    snprintf(text, sizeof text, "hp: %u", side.hp);
    String hp(text);
    GameCore::UseAltDigitsA(hp);
    fonts.DrawCentred(x, y3, x + 40, y3 + 20, hp.CStr(), 0, nullptr, nullptr);
    const bool marked[] = {side.cursed, side.shielded, side.poisoned};
    for (u16 i = 0; i < kCardMarkCount; ++i) {
      if (!marked[i]) continue;
      std::unique_ptr<Image> mark = Picture((u16)(kCardMarkFirstRecord + i));
      if (mark) canvas.BlitTransparent(mark.get(), x + 13 * i, y3 + 14, Key(), 0);
    }
  }

  // The table with hands of five and piles of drawn and discarded layers
  // (0 layers: the empty pile).
  void Table(i32 drawLayers, i32 discardLayers, const Side& player, const Side& opponent) {
    Canvas& canvas = *game.canvas;
    std::unique_ptr<Image> tile = Picture(kCardTableTileRecord), empty = Picture(kEmptyPileRecord);
    ASSERT_TRUE(tile && empty);
    canvas.TileFill(0, 0, Canvas::kWidth, 204, tile.get());
    canvas.FillRect(0, 204, Canvas::kWidth, 16, game.colours[0].Value());
    Fonts& fonts = *game.fonts;
    fonts.Select(1, game.colours[1].Value(), game.colours[0].Value());
    for (i32 i = 0; i < 5; ++i) {
      char digit[2] = {(char)('1' + i), 0};
      String text(digit);
      GameCore::UseAltDigitsB(text);
      fonts.DrawCentred(1 + 33 * i, 124, 35 + 33 * i, 138, text.CStr(), 0, nullptr, nullptr);
    }
    Status(player, 138, 43, "you");
    Status(opponent, 0, 35, "opp.");
    const char* hand[] = {"heal\r10hp", "fireball\r12hp", "lightn.\rbolt\r7hp", "curse", "vamp.\rtouch\r8hp"};
    const i32 selected = 2;
    for (i32 i = 0; i < 5; ++i)
      if (i != selected) Face(1 + 33 * i, 142, hand[i], true);
    Face(1 + 33 * selected, 136, hand[selected], false);
    canvas.SetRemapFrom(game.allGray);
    for (i32 i = 0; i < 5; ++i)
      canvas.BlitPartTransparent(face.get(), 1 + 33 * i, 0, 0, 30, face->width, face->height - 30, Key(), 0);
    canvas.ResetRemap();
    if (drawLayers == 0) canvas.BlitTransparent(empty.get(), 45, 55, Key(), 0);
    for (i32 k = 0; k < drawLayers; ++k) Card(45 + k, 55 - k, true, k % 2 == 1);
    if (discardLayers == 0) canvas.BlitTransparent(empty.get(), 93, 55, Key(), 0);
    for (i32 k = 0; k < discardLayers; ++k) Card(93 + k, 55 - k, false, k % 2 == 1);
    if (discardLayers) Face(93 + discardLayers, 55 - discardLayers, "poison\rcloud\r6+2hp", false);
    game.DrawSoftKeyBar();
    const ColourValue softKey = Colour(183, 123, 63);
    game.DrawSoftKey(softKey, "play", kSoftKeyCentre, 0, 1);
    game.DrawSoftKey(softKey, "give up", kSoftKeyRight, 0, 1);
  }

  // The canvas's frame copied to the sheet at scale k.
  void CopyScreen(SheetPixels& sheet, i32 x0, i32 y0, i32 k) {
    const Canvas& canvas = *game.canvas;
    for (i32 y = 0; y < Canvas::kHeight * k; ++y)
      for (i32 x = 0; x < Canvas::kWidth * k; ++x)
        std::memcpy(&sheet.rgb[((size_t)(y0 + y) * sheet.width + x0 + x) * 3],
                    &canvas.currentPalette[canvas.frameBuffer[(y / k) * Canvas::kWidth + x / k] * 3], 3);
  }

  std::unique_ptr<Image> face;
  CardGameScreen* cards = nullptr;
};

TEST_F(CardArtSheet, Writes) {
  const std::string sheetPath = SheetPath("card-art.png");
  const char* path = sheetPath.c_str();
  StartGame();
  face = Picture(kCardFaceRecord);
  ASSERT_NE(face, nullptr);
  cards = CardGameScreenOf(game);
  ASSERT_NE(cards, nullptr);
  cards->Enter(1, 0);
  const i32 width = 8 + 176 + 8 + 176 + 8 + 352 + 8,
            height = 8 + 440 + 8 + 440 + 8 + 3 * (104 + 8) + 2 * (52 + 8);
  SheetPixels sheet{width, height, {}};
  // A mid grey round the pictures, so keyed pixels show.
  sheet.rgb.assign((size_t)width * height * 3, 96);
  const Side player{false, kHitSplashRecord, 7, 23, false, true, false};
  const Side opponent{true, kPoisonSplashRecord, 3, 41, true, true, true};
  Table(3, 2, player, opponent);
  CopyScreen(sheet, 8, 8, 1);
  CopyScreen(sheet, 8 + 176 + 8 + 176 + 8, 8, 2);
  Table(0, 0, Side{true, 0, 0, 12, false, false, true}, Side{false, kHitSplashRecord, 14, 0, true, false, false});
  CopyScreen(sheet, 8 + 176 + 8, 8, 1);
  const i32 firstFaces = Faces(0);
  CopyScreen(sheet, 8, 8 + 440 + 8, 2);
  Faces((size_t)firstFaces);
  CopyScreen(sheet, 8 + 352 + 8, 8 + 440 + 8, 2);
  cards->Leave(kScreenInn);
  std::vector<u16> ids = {kCardFaceRecord,    kEmptyPileRecord,    kCardTableTileRecord, kHumanFigureRecord,
                          kVampireFigureRecord, kHitSplashRecord, kPoisonSplashRecord};
  for (u16 i = 0; i < kCardMarkCount; ++i) ids.push_back((u16)(kCardMarkFirstRecord + i));
  for (u16 i = 0; i < kCardPictureCount; ++i) ids.push_back((u16)(kCardPictureFirstRecord + i));
  // Every picture at 2x, then at 1x, in rows.
  const u8 key = game.colours[1].index;
  i32 x = 8, y = 8 + 440 + 8 + 440 + 8, rowHeight = 0;
  for (i32 k : {2, 1}) {
    for (u16 id : ids) {
      std::unique_ptr<Image> image = Picture(id);
      if (!image) continue;
      if (x + image->width * k > width - 8) {
        x = 8;
        y += rowHeight + 8;
        rowHeight = 0;
      }
      ASSERT_LE(y + image->height * k, height);
      sheet.Picture(*game.canvas, image.get(), x, y, k, key);
      x += image->width * k + 6;
      rowHeight = std::max(rowHeight, image->height * k);
    }
    x = 8;
    y += rowHeight + 8;
    rowHeight = 0;
  }
  ASSERT_TRUE(kit::WritePngRgb(path, sheet.rgb.data(), sheet.width, y));
}

}  // namespace
