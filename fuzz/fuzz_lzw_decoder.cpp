// Arbitrary bytes into the image decoder: the first two bytes choose the
// record id (the scramble start), the next two the size of the destination,
// the rest is the stream. The destination is an exact heap block, so any
// write or read outside it is caught.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/LzwDecoder.h"

namespace {

// Any table will do; the seeds in the corpus are scrambled with this one.
std::vector<uint8_t> FuzzPad() {
  std::vector<uint8_t> pad(1000);
  for (size_t i = 0; i < pad.size(); ++i) pad[i] = (uint8_t)(i * 37 + 11);
  return pad;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<uint8_t> pad = FuzzPad();
  static LzwDecoder* decoder = [] {
    LzwDecoder* d = new LzwDecoder();
    d->SetKey(pad.data());
    return d;
  }();
  if (size < 4) return 0;
  uint16_t seed = (uint16_t)(data[0] | (data[1] << 8));
  uint32_t capacity = (uint32_t)(data[2] | (data[3] << 8));
  std::vector<uint8_t> stream(data + 4, data + size);  // exact size for ASan
  std::vector<uint8_t> pixels(capacity);
  uint32_t written = decoder->Decode(seed, stream.data(), (uint32_t)stream.size(), pixels.data(), capacity);
  if (written > capacity) __builtin_trap();
  return 0;
}
