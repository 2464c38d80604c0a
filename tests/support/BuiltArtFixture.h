#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/LzwDecoder.h"
#include "platform/RecordIds.h"
#include "platform/Types.h"
#include "support/LzwTestStream.h"
#include "tools/DataBuilder.h"
#include "tools/FontStripBuilder.h"
#include "tools/InterfaceArt.h"

// A data builder of the suite's own, holding the scramble pad, into which
// a suite's SetUpTestSuite adds the art it tests (after StartBuilder);
// Load reads a picture back as the game's image loader does.
class BuiltArtFixture : public ::testing::Test {
 protected:
  static void StartBuilder() {
    builder = new DataBuilder;
    pad = new std::vector<u8>(TestScramblePad());
    builder->Add(kScramblePadRecord, *pad, "scramble pad");
  }
  static void TearDownTestSuite() {
    delete builder;
    delete pad;
    builder = nullptr;
    pad = nullptr;
  }

  static std::unique_ptr<Image> Load(u16 id) {
    LzwDecoder decoder;
    decoder.SetKey(pad->data());
    ImageLoader loader;
    loader.decoder = &decoder;
    const std::vector<u8>* record = builder->Find(id);
    if (!record) return nullptr;
    return std::unique_ptr<Image>(loader.LoadFrom(id, record->data(), (u32)record->size()));
  }

  static u8 At(const Image& image, i32 x, i32 y) { return image.pixels[y * image.width + x]; }

  // An opaque picture is blitted without a key, so it holds no key pixel;
  // a keyed one holds some, and fewer than mostKeyed (not nearly empty).
  static void ExpectKeying(const Image& image, u16 id, u8 key, bool opaque, i32 mostKeyed) {
    int keyed = 0;
    for (i32 i = 0; i < image.width * image.height; ++i) keyed += image.pixels[i] == key;
    if (opaque) {
      EXPECT_EQ(keyed, 0) << id;
    } else {
      EXPECT_GT(keyed, 0) << id;
      EXPECT_LT(keyed, mostKeyed) << id << " is mostly empty";
    }
  }

  static inline DataBuilder* builder = nullptr;
  static inline std::vector<u8>* pad = nullptr;
};

// The suite of one art stage: the stage added once for the suite (its
// answer in added), the base palette and its key colour.
template <int (*AddStage)(DataBuilder&)>
class ArtStageFixture : public BuiltArtFixture {
 protected:
  static void SetUpTestSuite() {
    StartBuilder();
    added = AddStage(*builder);
  }

  static inline int added = 0;
  const Palette palette = BaseArtPalette();
  const u8 key = palette.Nearest(255, 255, 255);
};

// The font strip and the interface pictures, added once for the suite
// (each stage's answer kept), with the base palette.
class InterfaceArtFixture : public BuiltArtFixture {
 protected:
  static void SetUpTestSuite() {
    StartBuilder();
    fontsAdded = AddFontRecords(*builder);
    artAdded = AddInterfaceArt(*builder);
  }

  static inline int fontsAdded = 0;
  static inline int artAdded = 0;
  const Palette palette = BaseArtPalette();
};
