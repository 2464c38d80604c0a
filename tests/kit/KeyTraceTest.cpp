#include "kit/KeyTrace.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>

#include "KitTestFolder.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Keys append one code a line while the variable names a file; unset or
// empty, nothing is written.
TEST(KeyTrace, AppendsEachKeyOnlyWhileTheVariableNamesAFile) {
  KitTestFolder folder;
  const std::string path = folder.File("keys.txt");
  setenv("VARNOK_KEY_TRACE", path.c_str(), 1);
  kit::TraceKey(1000);
  kit::TraceKey(4001);
  setenv("VARNOK_KEY_TRACE", "", 1);
  kit::TraceKey(42);
  unsetenv("VARNOK_KEY_TRACE");
  kit::TraceKey(99);
  EXPECT_EQ(ReadAll(path), "1000\n4001\n");
}

}  // namespace
