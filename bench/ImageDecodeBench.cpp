// Decoding image records against giflib decoding the same raster as a GIF
// held in memory. Both sides start from encoded bytes and end with the
// picture's palette indices in a buffer.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <memory>
#include <vector>

#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/Blob.h"
#include "platform/FileSystem.h"
#include "platform/LzwDecoder.h"
#include "platform/PalmDatabase.h"
#include "platform/RecordIds.h"
#include "core/GameCore.h"
#include "tools/LzwEncoder.h"

namespace {

using Bytes = std::vector<u8>;

// Mixes both coordinates in wrapping 32-bit arithmetic, the products taken before the ^. The last
// shift leaves 17 bits, 0 to 131071. Nothing here is random, so a raster is the same on every run
// and timings can be compared.
u32 Hash(u32 x, u32 y) {
  u32 h = x * 73856093u ^ y * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h >> 15;
}

// kind 0: a picture-like raster, flat regions of a few shades with some
// texture; kind 1: noise over all 256 indices (the worst case for LZW).
Bytes Raster(int width, int height, int kind) {
  Bytes pixels((size_t)width * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      u32 h = Hash((u32)x, (u32)y);
      // For kind 0, blocks of 22 by 15 pixels cycle through nine shades 16 apart, and about three
      // pixels in ten may add 0 to 3. At x = 50, y = 40 the shade is 16 * ((2 + 2) % 9) = 64, so
      // the pixel is 64 to 67; the highest value possible is 128 + 3 = 131.
      u8 value = kind == 1 ? (u8)h : (u8)(16 * ((x / 22 + y / 15) % 9) + ((h % 10) < 3 ? h % 4 : 0));
      pixels[(size_t)y * width + x] = value;
    }
  return pixels;
}

// A fixed scramble key for the made-up rasters. Its 1000 bytes match the % 1000 in the cross
// check. Values wrap at 256: byte 2 is 2 * 151 + 7 = 309, stored as 53.
Bytes Pad() {
  Bytes pad(1000);
  for (size_t i = 0; i < pad.size(); ++i) pad[i] = (u8)(i * 151 + 7);
  return pad;
}

// Lays out a record as width and height, two bytes each with the low byte first, then the
// scrambled LZW stream. A width of 176 gives the bytes 176, 0. The id takes part in the
// scrambling, so the record decodes only under the id given here.
Bytes ImageRecord(u16 id, const Bytes& pixels, int width, int height, const Bytes& pad) {
  LzwEncoder encoder;
  Bytes stream = encoder.Encode(id, pixels.data(), (u32)pixels.size(), pad.data());
  Bytes record{(u8)width, (u8)(width >> 8), (u8)height, (u8)(height >> 8)};
  record.insert(record.end(), stream.begin(), stream.end());
  return record;
}

// A GIF file held in memory, reached by both giflib callbacks through UserData. Writing appends to
// bytes and leaves at alone; reading moves at forward.
struct MemoryIo {
  Bytes bytes;
  size_t at = 0;
};

// Returns n because giflib takes any other count as a failed write.
int WriteToMemory(GifFileType* gif, const GifByteType* data, int n) {
  static_cast<MemoryIo*>(gif->UserData)->bytes.insert(static_cast<MemoryIo*>(gif->UserData)->bytes.end(), data,
                                                       data + n);
  return n;
}

// Hands out no more than is left, and 0 at the end, so a truncated GIF makes giflib report an
// error instead of reading past the buffer.
int ReadFromMemory(GifFileType* gif, GifByteType* data, int n) {
  MemoryIo* io = static_cast<MemoryIo*>(gif->UserData);
  size_t left = io->bytes.size() - io->at;
  size_t count = (size_t)n < left ? (size_t)n : left;
  std::memcpy(data, io->bytes.data() + io->at, count);
  io->at += count;
  return (int)count;
}

// Encodes the raster with giflib as a single-image GIF, or returns an empty vector if the encoder
// cannot be opened. The grey colours are never compared, but the map needs all 256 entries: they
// keep indices at 8 bits and make the 768-byte table that the cross check steps over.
Bytes GifOf(const Bytes& pixels, int width, int height) {
  MemoryIo io;
  int error = 0;
  GifFileType* gif = EGifOpen(&io, WriteToMemory, &error);
  if (!gif) return {};
  ColorMapObject* map = GifMakeMapObject(256, nullptr);
  for (int i = 0; i < 256; ++i) map->Colors[i] = {(GifByteType)i, (GifByteType)i, (GifByteType)i};
  EGifPutScreenDesc(gif, width, height, 8, 0, map);
  EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
  for (int y = 0; y < height; ++y)
    EGifPutLine(gif, const_cast<GifPixelType*>(pixels.data() + (size_t)y * width), width);
  // Closing writes the trailer byte, so io.bytes is complete only after this call. giflib made its
  // own copy of the map, which is why ours is freed separately.
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return io.bytes;
}

// The whole picture out of a GIF in memory, as a program would read it.
bool GifDecode(const Bytes& file, u8* pixels, int width, int height) {
  // Works on its own copy of the file with the position at 0, so the same GIF can be decoded again
  // and again.
  MemoryIo io{file, 0};
  int error = 0;
  GifFileType* gif = DGifOpen(&io, ReadFromMemory, &error);
  if (!gif) return false;
  bool ok = false;
  GifRecordType type;
  // DGifOpen has already read the screen description and colour table, so the first record should
  // be the image. Only that one is read; an extension block before it ends the loop with false.
  while (DGifGetRecordType(gif, &type) == GIF_OK && type != TERMINATE_RECORD_TYPE) {
    if (type != IMAGE_DESC_RECORD_TYPE) break;
    if (DGifGetImageDesc(gif) != GIF_OK) break;
    // The size must match before any row is written, since pixels has room for width * height
    // bytes only. The first row that fails ends the loop and leaves ok false.
    ok = gif->Image.Width == width && gif->Image.Height == height;
    for (int y = 0; ok && y < height; ++y) ok = DGifGetLine(gif, pixels + (size_t)y * width, width) == GIF_OK;
    break;
  }
  DGifCloseFile(gif, &error);
  return ok;
}

// The fastest of five runs of run, in ns.
template <typename Run>
double FastestOfFive(Run run) {
  double best = 1e30;
  for (int batch = 0; batch < 5; ++batch) {
    const auto start = std::chrono::steady_clock::now();
    run();
    best = std::min(best, std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// Runs run once per iteration; the fastest iteration, in ns.
template <typename Run>
double FastestIteration(benchmark::State& state, Run run) {
  // Starts above any real time, so the first iteration always replaces it. The minimum leaves out
  // iterations that the system interrupted, and matches how giflib's time is taken in
  // FastestOfFive.
  double best = 1e30;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    run();
    best = std::min(best, std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// One raster in both encoded forms, with the pad needed to unscramble the record.
struct Fixture {
  int width, height;
  Bytes pixels, pad, record, gif;
};

// The record is built from the raster and pad already in f. Its id, 4100, must be the one the
// benchmarks pass when they decode it.
Fixture Make(int width, int height, int kind) {
  Fixture f{width, height, Raster(width, height, kind), Pad(), {}, {}};
  f.record = ImageRecord(4100, f.pixels, width, height, f.pad);
  f.gif = GifOf(f.pixels, width, height);
  return f;
}

// Times the loader from a whole record to an Image. Creating and freeing the Image fall inside the
// loop and count towards the time; the comparison with the raster is done once, before it.
void BM_ImageRecordLoad(benchmark::State& state) {
  Fixture f = Make((int)state.range(0), (int)state.range(1), (int)state.range(2));
  LzwDecoder decoder;
  decoder.SetKey(f.pad.data());
  ImageLoader loader;
  loader.decoder = &decoder;
  std::unique_ptr<Image> check(loader.LoadFrom(4100, f.record.data(), (u32)f.record.size()));
  if (!check || std::memcmp(check->pixels, f.pixels.data(), f.pixels.size()) != 0) {
    state.SkipWithError("the record does not decode to its raster");
    return;
  }
  for (auto _ : state) {
    std::unique_ptr<Image> image(loader.LoadFrom(4100, f.record.data(), (u32)f.record.size()));
    benchmark::DoNotOptimize(image->pixels[0]);
  }
  state.counters["stream_bytes"] = (double)f.record.size();
  state.SetItemsProcessed(state.iterations() * (int64_t)f.pixels.size());
}

// The decoder alone, with giflib's time for the same raster measured in
// the same run (giflib_ns, ratio: our fastest / giflib's fastest of 5).
void BM_LzwDecodeOnly(benchmark::State& state) {
  Fixture f = Make((int)state.range(0), (int)state.range(1), (int)state.range(2));
  LzwDecoder decoder;
  decoder.SetKey(f.pad.data());
  Bytes out(f.pixels.size());
  // Measured before the benchmark loop, so giflib's five runs do not count in this benchmark's own
  // time.
  const double giflib = FastestOfFive([&] {
    GifDecode(f.gif, out.data(), f.width, f.height);
    benchmark::DoNotOptimize(out[0]);
  });
  const double best = FastestIteration(state, [&] {
    // The first 4 bytes are the width and height, which the decoder does not take; the LZW stream
    // starts after them.
    decoder.Decode(4100, f.record.data() + 4, (u32)f.record.size() - 4, out.data(), (u32)out.size());
    benchmark::DoNotOptimize(out[0]);
  });
  if (out != f.pixels) state.SkipWithError("the record does not decode to its raster");
  state.counters["giflib_ns"] = giflib;
  // Below 1 means this decoder is faster: 300 ns against 400 ns gives 0.75.
  state.counters["ratio"] = best / giflib;
  state.SetItemsProcessed(state.iterations() * (int64_t)f.pixels.size());
}

void BM_GiflibDecode(benchmark::State& state) {
  Fixture f = Make((int)state.range(0), (int)state.range(1), (int)state.range(2));
  Bytes out(f.pixels.size());
  // Checks the round trip first, so the loop can ignore GifDecode's result.
  if (f.gif.empty() || !GifDecode(f.gif, out.data(), f.width, f.height) || out != f.pixels) {
    state.SkipWithError("giflib did not round-trip the raster");
    return;
  }
  for (auto _ : state) {
    GifDecode(f.gif, out.data(), f.width, f.height);
    benchmark::DoNotOptimize(out[0]);
  }
  state.counters["stream_bytes"] = (double)f.gif.size();
  state.SetItemsProcessed(state.iterations() * (int64_t)f.pixels.size());
}

// Our encoder's stream, given to giflib inside a GIF frame, must decode
// the same; and giflib's data read by our decoder. Run once as a check.
void BM_CrossCheckWithGiflib(benchmark::State& state) {
  Fixture f = Make((int)state.range(0), (int)state.range(1), (int)state.range(2));
  // Our stream, unscrambled, spliced in place of giflib's raster data.
  Bytes plain(f.record.begin() + 4, f.record.end());
  // XOR with the same pad bytes undoes the scrambling. The pad is entered at the id modulo 1000
  // and wraps: for id 4100 byte 0 uses pad[100], and byte 900 uses pad[0].
  for (size_t n = 0; n < plain.size(); ++n) plain[n] ^= f.pad[(4100 + n) % 1000];
  // These add up to 791, the offset where the raster data begins. It holds only for GIFs from
  // GifOf, which have a full 256-entry global table, no local table and no extensions.
  size_t header = 6 + 7 + 768 + 10;  // signature, screen, colour table, image descriptor
  Bytes spliced(f.gif.begin(), f.gif.begin() + header);
  spliced.insert(spliced.end(), plain.begin(), plain.end());
  spliced.push_back(';');
  Bytes out(f.pixels.size());
  bool giflibReadsOurs = GifDecode(spliced, out.data(), f.width, f.height) && out == f.pixels;

  // Takes everything from the code size byte to the block terminator, leaving off the one-byte
  // trailer.
  Bytes theirs(f.gif.begin() + header, f.gif.end() - 1);
  // Scrambles giflib's data as a record with id 7 would be, since Decode always gets scrambled
  // input here. The 7 must match the id passed to Decode below.
  for (size_t n = 0; n < theirs.size(); ++n) theirs[n] ^= f.pad[(7 + n) % 1000];
  LzwDecoder decoder;
  decoder.SetKey(f.pad.data());
  // Clears giflib's result from the first half, so that pixels left over from it cannot make the
  // second comparison succeed.
  std::fill(out.begin(), out.end(), 0);
  decoder.Decode(7, theirs.data(), (u32)theirs.size(), out.data(), (u32)out.size());
  bool oursReadsGiflib = out == f.pixels;
  for (auto _ : state) benchmark::DoNotOptimize(giflibReadsOurs);
  if (!giflibReadsOurs) state.SkipWithError("giflib does not read our encoder's stream");
  if (!oursReadsGiflib) state.SkipWithError("our decoder does not read giflib's stream");
}

// Arguments are width, height and kind: two picture sizes, 21,120 and 17,136 pixels, each as a
// picture-like raster and as noise.
void Sizes(benchmark::internal::Benchmark* b) {
  b->Args({176, 120, 0})->Args({168, 102, 0})->Args({176, 120, 1})->Args({168, 102, 1});
}

}  // namespace

// Every image record of the built game data: the record, its raster as
// the decoder gives it, and the same raster as a GIF for giflib.
struct RealPictures {
  RealPictures() {
    game.fileSystem = new FileSystem;
    game.fileSystem->Init(&game);
    PalmDatabase data;
    data.Init(&game);
    if (!data.Open((std::string(VARNOK_BIN_DIR) + "/VarnokData.pdb").c_str())) return;
    Blob* padRecord = data.GetRecord(kScramblePadRecord);
    // Without a full 1000-byte pad nothing can be unscrambled. Returning early leaves pictures
    // empty, which the benchmark reports as missing data.
    if (!padRecord || padRecord->size < 1000) {
      delete padRecord;
      return;
    }
    pad.assign(padRecord->data, padRecord->data + 1000);
    delete padRecord;
    LzwDecoder decoder;
    decoder.SetKey(pad.data());
    for (i32 i = 0; i < data.RecordCount(); ++i) {
      const u16 id = data.Slot(i)->id;
      std::unique_ptr<Blob> record(data.GetRecord(id));
      // Makes sure the four size bytes can be read and that at least two bytes of stream follow
      // them.
      if (!record || record->size <= 5) continue;
      const int width = record->data[0] | record->data[1] << 8, height = record->data[2] | record->data[3] << 8;
      // Records of other kinds get here too, and their first bytes are read as a size. Text
      // starting with "Va" would give a width of 86 + 97 * 256 = 24918 and is dropped. The limit
      // of 1024 also keeps every picture within the benchmark's 1024 * 1024 output buffer.
      if (width < 1 || height < 1 || width > 1024 || height > 1024) continue;
      // A picture decodes whole; any other record stops short.
      Bytes pixels((size_t)width * height);
      if (decoder.Decode(id, record->data + 4, record->size - 4, pixels.data(), (u32)pixels.size()) != pixels.size())
        continue;
      Picture picture{id, width, height, Bytes(record->data, record->data + record->size), pixels,
                      GifOf(pixels, width, height)};
      pixelCount += pixels.size();
      pictures.push_back(std::move(picture));
    }
  }
  struct Picture {
    u16 id;
    int width, height;
    Bytes record, pixels, gif;
  };
  GameCore game;
  Bytes pad;
  std::vector<Picture> pictures;
  size_t pixelCount = 0;
};

// All of them decoded by the game's decoder, and giflib's time for the
// same rasters measured in the same run (giflib_ns, ratio: ours / giflib's).
void BM_RealPicturesAgainstGiflib(benchmark::State& state) {
  RealPictures real;
  if (real.pictures.empty()) {
    state.SkipWithError("no built data in " VARNOK_BIN_DIR);
    return;
  }
  LzwDecoder decoder;
  decoder.SetKey(real.pad.data());
  Bytes out(1024 * 1024);
  for (const RealPictures::Picture& p : real.pictures) {
    // A GIF that could not be made is empty and fails here as well, so both timed passes cover the
    // same full set of pictures.
    if (!GifDecode(p.gif, out.data(), p.width, p.height) ||
        std::memcmp(out.data(), p.pixels.data(), p.pixels.size()) != 0) {
      state.SkipWithError("giflib did not round-trip a picture");
      return;
    }
  }
  // One call decodes the whole set, so an iteration, giflib_ns and ratio all refer to a pass over
  // every picture, not to a single one.
  auto ours = [&] {
    for (const RealPictures::Picture& p : real.pictures)
      decoder.Decode(p.id, p.record.data() + 4, (u32)p.record.size() - 4, out.data(), (u32)p.pixels.size());
    benchmark::DoNotOptimize(out[0]);
  };
  auto theirs = [&] {
    for (const RealPictures::Picture& p : real.pictures) GifDecode(p.gif, out.data(), p.width, p.height);
    benchmark::DoNotOptimize(out[0]);
  };
  const double giflib = FastestOfFive(theirs);
  const double best = FastestIteration(state, ours);
  state.counters["pictures"] = (double)real.pictures.size();
  state.counters["giflib_ns"] = giflib;
  state.counters["ratio"] = best / giflib;
  state.SetItemsProcessed(state.iterations() * (int64_t)real.pixelCount);
}
BENCHMARK(BM_RealPicturesAgainstGiflib);

BENCHMARK(BM_ImageRecordLoad)->Apply(Sizes);
BENCHMARK(BM_LzwDecodeOnly)->Apply(Sizes);
BENCHMARK(BM_GiflibDecode)->Apply(Sizes);
BENCHMARK(BM_CrossCheckWithGiflib)->Apply(Sizes)->Iterations(1);
