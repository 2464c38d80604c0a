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

SettingValues ReadValues(const char* path) {
  SettingValues values;
  std::vector<u8> bytes;
  if (!kit::ReadWholeFile(path, bytes)) return values;
  std::string text(bytes.begin(), bytes.end());
  size_t pos = 0;
  while (pos < text.size()) {
    size_t eol = text.find('\n', pos);
    if (eol == std::string::npos) eol = text.size();
    std::string line = text.substr(pos, eol - pos);
    pos = eol + 1;
    size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    u32 value;
    if (ParseDword(line.substr(eq + 1), value)) values[line.substr(0, eq)] = value;
  }
  return values;
}

int WriteValues(const char* path, const SettingValues& values) {
  std::string text;
  for (const auto& entry : values) {
    text += entry.first;
    text += '=';
    text += std::to_string(entry.second);
    text += '\n';
  }
  std::string folder(path);
  size_t slash = folder.rfind('/');
  if (slash != std::string::npos && slash > 0) kit::MakeDirectories(folder.substr(0, slash).c_str());
  return kit::WriteWholeFileAtomic(path, text.data(), text.size());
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
  SettingValues values = ReadValues(path);
  values[name] = value;
  return WriteValues(path, values);
}

void LoadSettings(PlatformServices* game) {
  SettingValues values = ReadValues(kit::SettingsPath().c_str());
  GameSettings& settings = game->settings;
  for (const NamedSetting& setting : kPlainSettings)
    settings.*setting.field = Lookup(values, setting.name, setting.defaultValue);
  for (int i = 0; i < 12; ++i) settings.keys[i] = Lookup(values, KeyName(i).c_str(), 0);
}

void SaveSettings(PlatformServices* game) {
  const std::string path = kit::SettingsPath();
  // Keep whatever else the file holds; write every value of ours.
  SettingValues values = ReadValues(path.c_str());
  const GameSettings& settings = game->settings;
  for (const NamedSetting& setting : kPlainSettings) values[setting.name] = settings.*setting.field;
  for (int i = 0; i < 12; ++i) values[KeyName(i)] = settings.keys[i];
  WriteValues(path.c_str(), values);
}
