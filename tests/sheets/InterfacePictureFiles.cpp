// Writes every interface picture and the font strip the builder makes as
// PNG (scaled up 3 times) into the loose folder, for a person to look at;
// the long strip also in parts, one screen width at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SheetFolders.h"
#include "kit/Png.h"
#include "platform/Image.h"
#include "platform/Palette.h"
#include "platform/RecordIds.h"
#include "support/BuiltArtFixture.h"
#include "tools/DataBuilder.h"
#include "tools/FontStripBuilder.h"
#include "tools/InterfaceArt.h"

namespace {

using InterfacePictureFiles = InterfaceArtFixture;

TEST_F(InterfacePictureFiles, Writes) {
  ASSERT_TRUE(fontsAdded);
  ASSERT_TRUE(artAdded);
  const std::string dir = Folders().loose;
  std::vector<u16> ids = InterfacePictureIds();
  ids.push_back(kMediumFontRecord);
  for (u16 id : ids) {
    std::unique_ptr<Image> image = Load(id);
    ASSERT_NE(image, nullptr);
    const int k = 3, w = image->width * k, h = image->height * k;
    std::vector<u8> rgb((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const u8 index = image->pixels[(y / k) * image->width + x / k];
        for (int c = 0; c < 3; ++c) rgb[((size_t)y * w + x) * 3 + c] = palette.entries[index][c];
      }
    const std::string path = dir + "/" + std::to_string(id) + ".png";
    EXPECT_TRUE(kit::WritePngRgb(path.c_str(), rgb.data(), w, h));
    if (id != kMediumFontRecord) continue;
    const int part = 300 * k;
    for (int x0 = 0, n = 0; x0 < w; x0 += part, ++n) {
      const int pw = w - x0 < part ? w - x0 : part;
      std::vector<u8> piece((size_t)pw * h * 3);
      for (int y = 0; y < h; ++y)
        std::copy(&rgb[((size_t)y * w + x0) * 3], &rgb[((size_t)y * w + x0 + pw) * 3], &piece[(size_t)y * pw * 3]);
      const std::string piecePath = dir + "/strip" + std::to_string(n) + ".png";
      EXPECT_TRUE(kit::WritePngRgb(piecePath.c_str(), piece.data(), pw, h));
    }
  }
}

}  // namespace
