#pragma once
#include "platform/Types.h"

class PlatformServices;

// The settings live in a text file (kit::SettingsPath()), one `Name=value`
// line each, values unsigned decimal. A missing, unreadable or garbled file
// or value reads as its default; a file that is there but can't be read
// (larger than 1 MB, a device, no permission) is reported and never
// overwritten. Writes replace the file atomically (through a symbolic link,
// the file it leads to), keep its mode and every line they don't set as it
// was. A write that fails (a file or folder marked read-only or not
// writable, a name too long, a file that would grow past 1 MB and so be
// refused at the next start) is said on stderr, once while the same
// failure repeats.
void LoadSettings(PlatformServices* game);
void SaveSettings(PlatformServices* game);

// One value of the settings file at path; the default when it can't be read.
u32 ReadSettingDword(const char* path, const char* name, u32 defaultValue);
// Sets one value, keeping the others; 1 when the file was written.
int WriteSettingDword(const char* path, const char* name, u32 value);
