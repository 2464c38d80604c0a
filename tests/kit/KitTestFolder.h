#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <string>

// A fresh folder under the system's temporary folder, removed with its
// contents when the test ends.
class KitTestFolder {
 public:
  KitTestFolder() {
    const char* base = getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/varnok-kit-XXXXXX";
    path_ = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~KitTestFolder() {
    if (!path_.empty()) {
      std::string command = "rm -rf '" + path_ + "'";
      if (system(command.c_str()) != 0) {
      }
    }
  }
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};
