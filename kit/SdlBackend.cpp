#include "kit/SdlBackend.h"

#include <SDL.h>

#include <climits>
#include <cstdio>
#include <ctime>
#include <vector>

#include "kit/Keys.h"

namespace kit {

namespace {

constexpr int kMaxScale = 4;

// Keys by position (scancode), so the layout of the player's keyboard does
// not move them.
uint32_t VirtualKeyOf(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return kVkDigit0 + 1 + (code - SDL_SCANCODE_1);
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) {
    return kVkDigit0 + 1 + (code - SDL_SCANCODE_KP_1);
  }
  switch (code) {
    case SDL_SCANCODE_0:
    case SDL_SCANCODE_KP_0:
      return kVkDigit0;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return kVkAction;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_BACKSPACE:
      return kVkBack;
    case SDL_SCANCODE_LEFT:
      return kVkLeft;
    case SDL_SCANCODE_UP:
      return kVkUp;
    case SDL_SCANCODE_RIGHT:
      return kVkRight;
    case SDL_SCANCODE_DOWN:
      return kVkDown;
    case SDL_SCANCODE_F1:
    case SDL_SCANCODE_Q:
      return kVkSoftLeft;
    case SDL_SCANCODE_F2:
    case SDL_SCANCODE_W:
      return kVkSoftRight;
    case SDL_SCANCODE_F8:
    case SDL_SCANCODE_E:
      return kVkStar;
    case SDL_SCANCODE_F9:
    case SDL_SCANCODE_R:
      return kVkPound;
    default:
      return kVkNone;
  }
}

}  // namespace

struct SdlBackend::State {
  bool video = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  std::vector<uint16_t> frame;  // kept to repaint after an expose
  bool audio = false;
  SDL_AudioDeviceID device = 0;
  SDL_AudioSpec device_spec = {};
  bool have_pending = false;
  SDL_Event pending = {};
};

SdlBackend::SdlBackend() : state_(new State) {}

SdlBackend::~SdlBackend() {
  Close();
  delete state_;
}

namespace {

int ScaleFor(int width, int height) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  int scale = kMaxScale;
  while (scale > 1 && (width * scale > usable.w || height * scale > usable.h)) --scale;
  return scale;
}

}  // namespace

int SdlBackend::Open(const char* title, int width, int height) {
  State& s = *state_;
  if (s.window) return 1;
  if (width <= 0 || height <= 0) return 0;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest neighbour: no blur
  if (!s.video) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      std::fprintf(stderr, "varnok: no display: %s\n", SDL_GetError());
      return 0;
    }
    s.video = true;
  }
  int scale = ScaleFor(width, height);
  s.window = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              width * scale, height * scale, SDL_WINDOW_RESIZABLE);
  if (s.window) s.renderer = SDL_CreateRenderer(s.window, -1, 0);
  if (s.window && !s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
  if (s.renderer) {
    // Resizing keeps the aspect and a whole scale; the rest is black.
    SDL_RenderSetLogicalSize(s.renderer, width, height);
    SDL_RenderSetIntegerScale(s.renderer, SDL_TRUE);
    s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB565,
                                  SDL_TEXTUREACCESS_STREAMING, width, height);
  }
  if (!s.texture) {
    std::fprintf(stderr, "varnok: cannot open the window: %s\n", SDL_GetError());
    // Video stays up so a start-up failure can still be shown in a box;
    // the destructor shuts it down.
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    s.renderer = nullptr;
    s.window = nullptr;
    return 0;
  }
  s.width = width;
  s.height = height;
  s.frame.assign(static_cast<size_t>(width) * height, 0);
  SDL_StopTextInput();  // keys only; no input method in the way
  SDL_UpdateTexture(s.texture, nullptr, s.frame.data(), width * 2);
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
  SDL_RenderClear(s.renderer);
  SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
  SDL_RenderPresent(s.renderer);

  // Sound is a nicety: without a device the game is silent, not broken.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    s.audio = true;
    SDL_AudioSpec want = {};
    want.freq = 22050;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &s.device_spec, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (s.device) SDL_PauseAudioDevice(s.device, 0);
  }
  return 1;
}

void SdlBackend::Close() {
  State& s = *state_;
  if (s.device) SDL_CloseAudioDevice(s.device);
  s.device = 0;
  if (s.audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.audio = false;
  if (s.texture) SDL_DestroyTexture(s.texture);
  if (s.renderer) SDL_DestroyRenderer(s.renderer);
  if (s.window) SDL_DestroyWindow(s.window);
  s.texture = nullptr;
  s.renderer = nullptr;
  s.window = nullptr;
  s.have_pending = false;
  if (s.video) SDL_Quit();
  s.video = false;
}

uint32_t SdlBackend::TickCount() { return SDL_GetTicks(); }

void SdlBackend::Sleep(uint32_t ms) { SDL_Delay(ms); }

uint32_t SdlBackend::LocalSeconds() {
  time_t now = time(nullptr);
  struct tm local;
  if (!localtime_r(&now, &local)) return static_cast<uint32_t>(now);
  // The local date and time read back as if they were universal time.
  return static_cast<uint32_t>(timegm(&local));
}

namespace {

void Repaint(SDL_Renderer* renderer, SDL_Texture* texture) {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
}

}  // namespace

int SdlBackend::PollEvent(Event& event) {
  State& s = *state_;
  if (!s.window) return 0;
  SDL_Event raw;
  for (;;) {
    if (s.have_pending) {
      raw = s.pending;
      s.have_pending = false;
    } else if (!SDL_PollEvent(&raw)) {
      return 0;
    }
    switch (raw.type) {
      case SDL_QUIT:
        event = Event{EventType::Quit, 0};
        return 1;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (raw.type == SDL_KEYDOWN && raw.key.repeat) break;
        uint32_t key = VirtualKeyOf(raw.key.keysym.scancode);
        if (key == kVkNone) break;
        event = Event{raw.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp, key};
        return 1;
      }
      case SDL_WINDOWEVENT:
        switch (raw.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
            event = Event{EventType::FocusLost, 0};
            return 1;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            event = Event{EventType::FocusGained, 0};
            return 1;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            Repaint(s.renderer, s.texture);
            break;
          default:
            break;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        SDL_UpdateTexture(s.texture, nullptr, s.frame.data(), s.width * 2);
        Repaint(s.renderer, s.texture);
        break;
      default:
        // Pointer presses among them: a click that focuses the window
        // must not end the game.
        break;
    }
  }
}

void SdlBackend::WaitEvent(uint32_t maxMs) {
  State& s = *state_;
  if (!s.window) {
    SDL_Delay(maxMs);
    return;
  }
  if (s.have_pending) return;
  int timeout = maxMs > static_cast<uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(maxMs);
  if (SDL_WaitEventTimeout(&s.pending, timeout)) s.have_pending = true;
}

void SdlBackend::Present(const uint16_t* pixels, int width, int height) {
  State& s = *state_;
  if (!s.texture || !pixels || width != s.width || height != s.height) return;
  s.frame.assign(pixels, pixels + static_cast<size_t>(width) * height);
  SDL_UpdateTexture(s.texture, nullptr, s.frame.data(), width * 2);
  Repaint(s.renderer, s.texture);
}

void SdlBackend::PlaySound(const uint8_t* wav, size_t size, uint32_t tag) {
  State& s = *state_;
  if (!s.device || !wav || size == 0 || size > static_cast<size_t>(INT_MAX)) return;
  SDL_RWops* stream = SDL_RWFromConstMem(wav, static_cast<int>(size));
  if (!stream) return;
  SDL_AudioSpec wav_format;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(stream, 1, &wav_format, &samples, &length)) return;

  std::vector<uint8_t> converted;
  SDL_AudioStream* convert =
      SDL_NewAudioStream(wav_format.format, wav_format.channels, wav_format.freq, s.device_spec.format,
                         s.device_spec.channels, s.device_spec.freq);
  if (convert) {
    if (SDL_AudioStreamPut(convert, samples, static_cast<int>(length)) == 0 &&
        SDL_AudioStreamFlush(convert) == 0) {
      int available = SDL_AudioStreamAvailable(convert);
      if (available > 0) {
        converted.resize(static_cast<size_t>(available));
        int got = SDL_AudioStreamGet(convert, converted.data(), available);
        converted.resize(got > 0 ? static_cast<size_t>(got) : 0);
      }
    }
    SDL_FreeAudioStream(convert);
  }
  SDL_FreeWAV(samples);
  if (converted.empty()) return;
  // The queue copies the samples, so the caller may free the image at once.
  SDL_ClearQueuedAudio(s.device);
  SDL_QueueAudio(s.device, converted.data(), static_cast<Uint32>(converted.size()));
}

int HaveSdl() { return 1; }

Backend* NewSdlBackend() { return new SdlBackend(); }

}  // namespace kit
