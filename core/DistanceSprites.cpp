/*
 * Holds the per-depth scaling table and releases a set's images.
 */
#include "core/DistanceSprites.h"

#include "platform/Image.h"

const DistanceScale kDistanceScales[DistanceSprites::kDepths] = {
    {1, 1, 220}, {2, 3, 168}, {4, 9, 138}, {2, 7, 126}, {2, 9, 102},
};

DistanceSprites::DistanceSprites() : images() {}

DistanceSprites::~DistanceSprites() { Free(); }

void DistanceSprites::Free() {
  for (Image*& image : images) {
    delete image;
    // Without this, the destructor's Free after an earlier one would delete twice.
    image = nullptr;
  }
}
