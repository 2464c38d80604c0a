// A look before every rename (kit::WatchRenames) for one scope of a test:
// the kit's watch is process-wide, and one left set by a test that failed
// half-way would step into every later test's writes.
#pragma once

#include <utility>

#include "kit/Files.h"

class ScopedRenameWatch {
 public:
  explicit ScopedRenameWatch(kit::RenameWatch watch) { kit::WatchRenames(std::move(watch)); }
  ~ScopedRenameWatch() { kit::WatchRenames(nullptr); }
  ScopedRenameWatch(const ScopedRenameWatch&) = delete;
  ScopedRenameWatch& operator=(const ScopedRenameWatch&) = delete;
};
