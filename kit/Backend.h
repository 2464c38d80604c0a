#pragma once
#include <cstddef>
#include <cstdint>

namespace kit {

enum class EventType { None, KeyDown, KeyUp, FocusLost, FocusGained, Quit };

struct Event {
  EventType type = EventType::None;
  uint32_t key = 0;  // a kit::VirtualKey for KeyDown / KeyUp
};

// What the game needs of a machine: a clock, a 176x220 RGB565 display,
// key and focus events, and one voice for WAV sounds. The SDL backend is a
// real window; the headless backend runs on a virtual clock from a key
// script; the null backend does nothing and serves unit tests.
class Backend {
 public:
  virtual ~Backend() = default;

  // Opens the display; 1 on success, 0 when the machine has none.
  virtual int Open(const char* title, int width, int height) = 0;
  virtual void Close() = 0;

  // Milliseconds since an arbitrary start; wraps at 2^32 like GetTickCount.
  virtual uint32_t TickCount() = 0;
  virtual void Sleep(uint32_t ms) = 0;
  // Local wall-clock time as seconds since 1970-01-01 00:00, counted as if
  // the local time were universal time (no time-zone correction).
  virtual uint32_t LocalSeconds() = 0;

  // 1 and the event when one waits; auto-repeated key-downs never arrive.
  virtual int PollEvent(Event& event) = 0;
  // Blocks until an event may be waiting or at most maxMs have passed.
  virtual void WaitEvent(uint32_t maxMs) = 0;

  // Shows one frame of width x height RGB565 pixels, rows contiguous.
  virtual void Present(const uint16_t* pixels, int width, int height) = 0;
  // Shows a frame that differs from the one shown before only in rows
  // [firstRow, firstRow + rowCount); pixels holds the whole frame. The
  // pixels stay as given until the next Present or FrameLeaving, so a
  // backend may keep the pointer instead of a copy. A backend that redraws
  // whole frames keeps the default.
  virtual void PresentRows(const uint16_t* pixels, int width, int height, int firstRow, int rowCount) {
    Present(pixels, width, height);
  }
  // The pixels given to PresentRows are about to change or be freed: a
  // backend that kept the pointer copies them now.
  virtual void FrameLeaving(const uint16_t* pixels) {}

  // Starts a RIFF WAVE image and returns at once; a new sound replaces the
  // one playing; an image that can't be played is silent. The backend keeps
  // its own copy. tag names the sound in logs (its record id).
  virtual void PlaySound(const uint8_t* wav, size_t size, uint32_t tag) = 0;

  // The desktop's window, for a backend that has one (the others keep the
  // defaults). Fullscreen shows the frame at the largest whole scale that
  // fits, centred on black. WindowScale is the whole scale of the window
  // when it is not fullscreen, 0 without a window. SetWindowStart says how
  // the next Open makes it: its scale (0 or one too large to fit: the
  // largest that fits) and whether it starts fullscreen.
  virtual void SetWindowStart(int scale, bool fullscreen) {}
  virtual void SetFullscreen(bool on) {}
  virtual bool IsFullscreen() { return false; }
  virtual int WindowScale() { return 0; }

  // The last frame shown, width x height RGB565 pixels; null before the first.
  virtual const uint16_t* LastFrame(int& width, int& height) { return nullptr; }
};

// The backend in force. Before any is set it is the null backend.
Backend& Current();
void SetCurrent(Backend* backend);  // null restores the null backend

// Shorthands for the backend in force.
inline uint32_t TickCount() { return Current().TickCount(); }
inline void Sleep(uint32_t ms) { Current().Sleep(ms); }
inline uint32_t LocalSeconds() { return Current().LocalSeconds(); }

}  // namespace kit
