#pragma once
#include <cstdint>

namespace kit {

// The engine's own key codes. They keep the phone's virtual-key numbers,
// because the application shell translates exactly these into game keys;
// every backend maps its devices onto them.
enum VirtualKey : uint32_t {
  kVkNone = 0,
  kVkAction = 13,     // Enter, keypad Enter: the action key
  kVkBack = 27,       // Escape, Backspace: the Back key
  kVkLeft = 37,
  kVkUp = 38,
  kVkRight = 39,
  kVkDown = 40,
  kVkDigit0 = 48,     // 48..57 are the digits 0..9
  kVkDigit9 = 57,
  kVkSoftLeft = 112,  // F1 (Q)
  kVkSoftRight = 113, // F2 (W)
  kVkStar = 119,      // F8 (E)
  kVkPound = 120,     // F9 (R)
  // The desktop's own keys: the kit handles them itself and the game never
  // sees them.
  kVkFullscreen = 122,  // F11, Alt+Enter: fullscreen on and off
  kVkScreenshot = 123,  // F12: a picture of the frame
};

}  // namespace kit
