#include "platform/Settings.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "kit/Files.h"
#include "kit/Host.h"
#include "platform/PlatformServices.h"

namespace {

typedef std::map<std::string, u32> SettingValues;

// Accepts only plain unsigned decimal numbers that fit 32 bits.
bool ParseDword(const std::string& text, u32& value) {
  size_t begin = text.find_first_not_of(" \t");
  size_t end = text.find_last_not_of(" \t\r");
  if (begin == std::string::npos) return false;
  u64 result = 0;
  for (size_t i = begin; i <= end; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    result = result * 10 + (u64)(c - '0');
    if (result > 0xFFFFFFFFull) return false;
  }
  value = (u32)result;
  return true;
}

// Far more than any settings file holds; a bigger file (or a device) is
// not one to read into memory.
const size_t kMaxSettingsBytes = size_t(1) << 20;

// The file as it stands, line by line, so a write keeps what it doesn't
// know: comments, other names, its own order.
struct SettingsText {
  std::vector<std::string> lines;
  bool usable = true;  // false: it is there but can't be read, so it is left alone
  std::string error;
};

SettingsText ReadText(const char* path) {
  SettingsText file;
  std::vector<u8> bytes;
  // Only a plain file: a pipe would hold the start until someone writes
  // to it, and a later save would put a file in its place.
  file.error = kit::ReadFailure(path);
  if (!file.error.empty() || !kit::ReadWholeFile(path, kMaxSettingsBytes, bytes, file.error)) {
    file.usable = !kit::FileExists(path);  // a missing file is a first start
    return file;
  }
  std::string text(bytes.begin(), bytes.end());
  size_t pos = 0;
  while (pos < text.size()) {
    size_t eol = text.find('\n', pos);
    if (eol == std::string::npos) eol = text.size();
    file.lines.push_back(text.substr(pos, eol - pos));
    pos = eol + 1;
  }
  return file;
}

// The name of a `Name=value` line; empty for any other line.
std::string NameOf(const std::string& line) {
  size_t eq = line.find('=');
  return eq == std::string::npos ? "" : line.substr(0, eq);
}

SettingValues ValuesOf(const SettingsText& file) {
  SettingValues values;
  for (const std::string& line : file.lines) {
    std::string name = NameOf(line);
    u32 value;
    if (!name.empty() && ParseDword(line.substr(name.size() + 1), value)) values[name] = value;
  }
  return values;
}

SettingValues ReadValues(const char* path) { return ValuesOf(ReadText(path)); }

// The last failure said, so that the same one is said once however often
// the game saves its settings; a write that works clears it. What failed
// (the start's read, a write) is part of it: a write that fails for the
// reason the start could not read the file is still said.
std::string last_reported;

void Report(const char* path, const std::string& why, const char* consequence) {
  std::string said = std::string(path) + '\n' + why + '\n' + consequence;
  if (said == last_reported) return;
  last_reported = said;
  std::fprintf(stderr, "varnok: settings file %s: %s; %s\n", path, why.c_str(), consequence);
}

const char kNotSaved[] = "the settings are not saved";

// Sets each value in the line that names it and adds the others at the
// end, leaving every other line as it was. Only the default settings file
// may need its folder made (a first start); a path the user gave must lie
// in a folder that exists.
int WriteValues(const char* path, const SettingValues& values) {
  SettingsText file = ReadText(path);
  if (!file.usable) {
    Report(path, file.error, kNotSaved);
    return 0;
  }
  std::map<std::string, bool> placed;
  for (std::string& line : file.lines) {
    auto found = values.find(NameOf(line));
    if (found == values.end()) continue;
    bool crlf = !line.empty() && line.back() == '\r';
    line = found->first + "=" + std::to_string(found->second) + (crlf ? "\r" : "");
    placed[found->first] = true;
  }
  for (const auto& entry : values) {
    if (!placed.count(entry.first)) file.lines.push_back(entry.first + "=" + std::to_string(entry.second));
  }
  std::string text;
  for (const std::string& line : file.lines) text += line + "\n";
  // A file the next start would refuse to read is never written.
  if (text.size() > kMaxSettingsBytes) {
    Report(path, "would grow larger than 1 MB", kNotSaved);
    return 0;
  }
  std::string folder(path);
  size_t slash = folder.rfind('/');
  if (folder == kit::DefaultSettingsPath() && slash != std::string::npos && slash > 0) {
    kit::MakeDirectories(folder.substr(0, slash).c_str());
  }
  std::string why;
  if (!kit::WriteWholeFileAtomic(path, text.data(), text.size(), why)) {
    Report(path, why, kNotSaved);
    return 0;
  }
  last_reported.clear();
  return 1;
}

u32 Lookup(const SettingValues& values, const char* name, u32 defaultValue) {
  auto it = values.find(name);
  return it == values.end() ? defaultValue : it->second;
}

// Every value in the order the file has always listed them.
struct NamedSetting {
  const char* name;
  u32 GameSettings::*field;
  u32 defaultValue;
};

const NamedSetting kPlainSettings[] = {
    {"StartMode", &GameSettings::startMode, 0},   {"StartSound", &GameSettings::startSound, 1},
    {"StartUnsolved", &GameSettings::startUnsolved, 0}, {"ArrowMap", &GameSettings::arrowMap, 0},
    {"MapRotate", &GameSettings::mapRotate, 0},   {"Gamma", &GameSettings::gamma, 100},
    {"Volume", &GameSettings::volume, 0},
};

std::string KeyName(int i) { return "Key" + std::to_string(i + 1); }

}  // namespace

u32 ReadSettingDword(const char* path, const char* name, u32 defaultValue) {
  return Lookup(ReadValues(path), name, defaultValue);
}

int WriteSettingDword(const char* path, const char* name, u32 value) {
  SettingValues values;
  values[name] = value;
  return WriteValues(path, values);
}

void LoadSettings(PlatformServices* game) {
  const std::string path = kit::SettingsPath();
  SettingsText file = ReadText(path.c_str());
  if (!file.usable) Report(path.c_str(), file.error, "the defaults are used and the file is left as it is");
  SettingValues values = ValuesOf(file);
  GameSettings& settings = game->settings;
  for (const NamedSetting& setting : kPlainSettings)
    settings.*setting.field = Lookup(values, setting.name, setting.defaultValue);
  for (int i = 0; i < 12; ++i) settings.keys[i] = Lookup(values, KeyName(i).c_str(), 0);
}

void SaveSettings(PlatformServices* game) {
  const std::string path = kit::SettingsPath();
  // Every value of ours; the file keeps whatever else it holds.
  SettingValues values;
  const GameSettings& settings = game->settings;
  for (const NamedSetting& setting : kPlainSettings) values[setting.name] = settings.*setting.field;
  for (int i = 0; i < 12; ++i) values[KeyName(i)] = settings.keys[i];
  WriteValues(path.c_str(), values);
}
