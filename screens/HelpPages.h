#pragma once

// The manual the help screen shows: five sections of short pages.
struct HelpSection {
  const char* title;
  unsigned pageCount;
  const char* const* pages;
};

constexpr int kHelpSectionCount = 5;
constexpr int kHelpMaxPages = 10;
extern const HelpSection kHelpSections[kHelpSectionCount];
// Shown under the section list.
