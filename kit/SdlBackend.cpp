#include "kit/SdlBackend.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dirent.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "kit/FrameLayout.h"
#include "kit/FrameScaler.h"
#include "kit/Keys.h"
#include "kit/SoundQueue.h"

namespace kit {

namespace {

constexpr int kMaxScale = 4;
// A sound replaced by another fades out over this long instead of
// stopping dead, which clicks.
constexpr int kFadeMilliseconds = 5;
// How long a window manager is given to carry out a fullscreen request.
constexpr int kFullscreenWaitMs = 500;

// Keys by position (scancode), so the layout of the player's keyboard does
// not move them.
uint32_t PlainVirtualKeyOf(SDL_Scancode code) {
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
    case SDL_SCANCODE_F11:
      return kVkFullscreen;
    case SDL_SCANCODE_F12:
      return kVkScreenshot;
    default:
      return kVkNone;
  }
}

}  // namespace

uint32_t VirtualKeyOfScancode(int scancode, bool altHeld) {
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return kVkNone;
  uint32_t key = PlainVirtualKeyOf(static_cast<SDL_Scancode>(scancode));
  // Alt+Enter is the desktop's other fullscreen key, never the action key.
  return altHeld && key == kVkAction ? kVkFullscreen : key;
}

struct SdlBackend::State {
  bool video = false;
  SDL_Window* window = nullptr;
  // Frames reach the window one of two ways: a renderer and its texture
  // (with a GPU), or the window's own surface drawn by the scaler.
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Surface* surface = nullptr;
  FrameScaler scaler;
  uint32_t surface_format = SDL_PIXELFORMAT_UNKNOWN;
  SDL_Rect frame_rect = {};  // where the scaled frame sits on the surface
  bool relayout = false;     // the surface was resized or must be redrawn whole
  int width = 0;
  int height = 0;
  std::vector<uint16_t> frame;  // kept to repaint after an expose
  bool audio = false;
  SDL_AudioDeviceID device = 0;
  SDL_AudioSpec device_spec = {};
  std::unique_ptr<SoundQueue> sound_queue;  // what the voice has queued
  bool have_pending = false;
  SDL_Event pending = {};
  // How Open makes the window, and the whole scale of its windowed size as
  // it was made or last resized (kept through fullscreen).
  int start_scale = 0;
  bool start_fullscreen = false;
  int windowed_scale = 0;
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

bool IsWindowlessDriver(const char* driver) {
  if (!driver) return true;
  for (const char* name : {"offscreen", "dummy", "evdev"}) {
    if (SDL_strcasecmp(driver, name) == 0) return true;
  }
  return false;
}

namespace {

// The window's size in pixels as the display server has it. On X11 SDL
// takes a fullscreen request as done and reports the display's size even
// where no window manager carries it out, so the server is asked itself
// (through the X library SDL has loaded); elsewhere SDL's size is the
// window's.
void RealWindowSize(SDL_Window* window, int& width, int& height) {
  SDL_GetWindowSizeInPixels(window, &width, &height);
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  using GetGeometry = int (*)(Display*, ::Window, ::Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
  static GetGeometry getGeometry = [] {
    void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);  // SDL's, kept loaded
    return library ? reinterpret_cast<GetGeometry>(dlsym(library, "XGetGeometry")) : nullptr;
  }();
  ::Window root;
  int x, y;
  unsigned w, h, border, depth;
  if (getGeometry && getGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &w, &h, &border, &depth)) {
    width = static_cast<int>(w);
    height = static_cast<int>(h);
  }
#endif
}

// Whether the window came to cover its display, given the window manager
// a moment to carry the request out.
bool FullscreenTookEffect(SDL_Window* window) {
  SDL_Rect display;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return true;
  for (int waited = 0;; waited += 10) {
    int width = 0, height = 0;
    RealWindowSize(window, width, height);
    if (CoversDisplay(width, height, display.w, display.h)) return true;
    if (waited >= kFullscreenWaitMs) return false;
    SDL_Delay(10);
  }
}

// Whether SDL_VIDEODRIVER (one name or a comma-separated list) names it.
bool WasAskedFor(const char* driver) {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!asked || !driver) return false;
  size_t length = SDL_strlen(driver);
  for (const char* at = asked; *at;) {
    const char* comma = SDL_strchr(at, ',');
    size_t part = comma ? static_cast<size_t>(comma - at) : SDL_strlen(at);
    if (part == length && SDL_strncasecmp(at, driver, length) == 0) return true;
    if (!comma) break;
    at = comma + 1;
  }
  return false;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The ALSA library prints every failed probe of a machine without sound
// ("cannot find card '0'", ...) on each start. Its error printer is global
// to the library, which SDL shares, so one quiet printer keeps SDL's probes
// quiet too; where SDL plays through another system nothing changes.
void SilenceAlsa() {
  static bool done = false;
  if (done) return;
  done = true;
  void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);  // kept loaded
  if (!library) return;
  using ErrorPrinter = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetErrorPrinter = int (*)(ErrorPrinter);
  auto set = reinterpret_cast<SetErrorPrinter>(dlsym(library, "snd_lib_error_set_handler"));
  if (set) set(IgnoreAlsaError);
}

// A GPU is there when the kernel offers a render node this user may open.
bool HaveRenderNode() {
  DIR* folder = opendir("/dev/dri");
  if (!folder) return false;
  bool found = false;
  while (struct dirent* entry = readdir(folder)) {
    if (SDL_strncmp(entry->d_name, "renderD", 7) != 0) continue;
    std::string path = std::string("/dev/dri/") + entry->d_name;
    if (access(path.c_str(), R_OK | W_OK) == 0) found = true;
  }
  closedir(folder);
  return found;
}

// A renderer the user chose with SDL_RENDER_DRIVER is used as chosen.
bool RendererAsked() {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return asked && *asked;
}

// A GL renderer that SDL counts as accelerated may still rasterise in
// software (Mesa's llvmpipe and the like, as on a virtual X server).
bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (!info.name || SDL_strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned int kGlRenderer = 0x1F01;
  const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return false;
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (SDL_strstr(name, software)) return true;
  }
  return false;
}

void Repaint(SDL_Renderer* renderer, SDL_Texture* texture) {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
}

}  // namespace

int ConnectDisplay() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return 1;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!IsWindowlessDriver(driver) || WasAskedFor(driver)) return 1;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  std::fprintf(stderr, "varnok: no display (is DISPLAY or WAYLAND_DISPLAY set?)\n");
  return 0;
}

bool SdlBackend::MakeWindow(const char* title, int width, int height) {
  State& s = *state_;
  s.window = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE);
  // Smaller than one frame pixel a pixel, the soft-key row would be cut off.
  if (s.window) SDL_SetWindowMinimumSize(s.window, s.width, s.height);
  return s.window != nullptr;
}

bool SdlBackend::OpenRenderer(uint32_t flags, bool refuseSoftware) {
  State& s = *state_;
  s.renderer = SDL_CreateRenderer(s.window, -1, flags);
  if (!s.renderer) return false;
  if (refuseSoftware && DrawsInSoftware(s.renderer)) {
    // The window became a GL window for it; a plain one takes the surface.
    SDL_DestroyRenderer(s.renderer);
    s.renderer = nullptr;
    int w = 0, h = 0;
    SDL_GetWindowSize(s.window, &w, &h);
    std::string title = SDL_GetWindowTitle(s.window);
    SDL_DestroyWindow(s.window);
    s.window = nullptr;
    MakeWindow(title.c_str(), w, h);
    return false;
  }
  // Resizing keeps the aspect and a whole scale; the rest is black.
  SDL_RenderSetLogicalSize(s.renderer, s.width, s.height);
  SDL_RenderSetIntegerScale(s.renderer, SDL_TRUE);
  s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, s.width, s.height);
  if (s.texture) return true;
  SDL_DestroyRenderer(s.renderer);
  s.renderer = nullptr;
  return false;
}

bool SdlBackend::OpenSurface() {
  State& s = *state_;
  // Without this SDL would put the surface on a renderer texture again.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  s.relayout = true;
  return LayOutSurface();
}

// Takes the window's surface (new after a resize), the scaler for its
// layout, and the largest whole scale that fits the window as it really
// is, centred on black.
bool SdlBackend::LayOutSurface() {
  State& s = *state_;
  SDL_Surface* surface = SDL_GetWindowSurface(s.window);
  if (!surface) return false;
  if (surface != s.surface || surface->format->format != s.surface_format) s.relayout = true;
  if (!s.relayout) return true;
  const SDL_PixelFormat* format = surface->format;
  if (format->format != s.surface_format) {
    if (!s.scaler.Init(format->BytesPerPixel, format->Rmask, format->Gmask, format->Bmask, format->Amask)) {
      return false;
    }
    s.surface_format = format->format;
  }
  s.surface = surface;
  int windowWidth = 0, windowHeight = 0;
  RealWindowSize(s.window, windowWidth, windowHeight);
  const FrameLayout layout = LayOutFrame(surface->w, surface->h, windowWidth, windowHeight, s.width, s.height);
  s.frame_rect = SDL_Rect{layout.x, layout.y, s.width * layout.scale, s.height * layout.scale};
  SDL_FillRect(surface, nullptr, SDL_MapRGB(format, 0, 0, 0));
  return true;
}

void SdlBackend::DrawSurface(int firstRow, int rowCount) {
  State& s = *state_;
  if (!LayOutSurface()) return;
  if (s.relayout) {
    firstRow = 0;
    rowCount = s.height;
  }
  SDL_Surface* surface = s.surface;
  const int scale = s.frame_rect.w / s.width;
  if (s.frame_rect.w > 0 && rowCount > 0 && (!SDL_MUSTLOCK(surface) || SDL_LockSurface(surface) == 0)) {
    uint8_t* at = static_cast<uint8_t*>(surface->pixels) +
                  static_cast<size_t>(s.frame_rect.y + firstRow * scale) * surface->pitch +
                  static_cast<size_t>(s.frame_rect.x) * s.scaler.bytes_per_pixel();
    s.scaler.Draw(s.frame.data() + static_cast<size_t>(firstRow) * s.width, s.width, rowCount, scale, at,
                  surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  }
  // Only the changed rows of the frame's own rectangle differ from what
  // the desktop shows.
  if (s.relayout || s.frame_rect.w == 0) {
    SDL_UpdateWindowSurface(s.window);
  } else if (rowCount > 0) {
    const SDL_Rect band = {s.frame_rect.x, s.frame_rect.y + firstRow * scale, s.frame_rect.w, rowCount * scale};
    SDL_UpdateWindowSurfaceRects(s.window, &band, 1);
  }
  s.relayout = false;
}

void SdlBackend::ShowFrame() { ShowRows(0, state_->height); }

void SdlBackend::ShowRows(int firstRow, int rowCount) {
  State& s = *state_;
  if (s.texture) {
    const SDL_Rect band = {0, firstRow, s.width, rowCount};
    if (rowCount > 0) {
      SDL_UpdateTexture(s.texture, &band, s.frame.data() + static_cast<size_t>(firstRow) * s.width, s.width * 2);
    }
    Repaint(s.renderer, s.texture);
  } else if (s.surface) {
    DrawSurface(firstRow, rowCount);
  }
}

int SdlBackend::Open(const char* title, int width, int height) {
  State& s = *state_;
  if (s.window) return 1;
  if (width <= 0 || height <= 0) return 0;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest neighbour: no blur
  if (!s.video) {
    if (!ConnectDisplay()) return 0;
    s.video = true;
  }
  s.width = width;
  s.height = height;
  s.frame.assign(static_cast<size_t>(width) * height, 0);
  int scale = ScaleFor(width, height);
  if (s.start_scale >= 1 && s.start_scale < scale) scale = s.start_scale;
  s.windowed_scale = scale;
  bool shown = MakeWindow(title, width * scale, height * scale);
  // An accelerated renderer is the cheaper way only with a GPU behind it;
  // without one, SDL's GL renderer runs on a software GL stack that costs
  // milliseconds a frame and a hundred megabytes, where drawing into the
  // window's surface costs a fraction of a millisecond. Any renderer SDL
  // has is the last resort: for a surface layout the scaler can't draw, or
  // a video driver without window surfaces.
  if (shown && RendererAsked()) {
    shown = OpenRenderer(0, false);
  } else if (shown) {
    shown = (HaveRenderNode() && OpenRenderer(SDL_RENDERER_ACCELERATED, true)) || (s.window && OpenSurface()) ||
            (s.window && OpenRenderer(0, false));
  }
  if (!shown) {
    std::fprintf(stderr, "varnok: cannot open the window: %s\n", SDL_GetError());
    // Video stays up so a start-up failure can still be shown in a box;
    // the destructor shuts it down.
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    s.renderer = nullptr;
    s.window = nullptr;
    s.surface = nullptr;
    return 0;
  }
  SDL_StopTextInput();  // keys only; no input method in the way
  if (s.start_fullscreen) SetFullscreen(true);
  ShowFrame();

  // Sound is a nicety: without a device the game is silent, not broken.
  SilenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    s.audio = true;
    SDL_AudioSpec want = {};
    want.freq = 22050;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    // 16-bit samples always (SDL converts for the device), so a fade can
    // be worked on them.
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &s.device_spec,
                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (s.device) {
      s.sound_queue.reset(new SoundQueue(s.device_spec.channels,
                                         static_cast<size_t>(s.device_spec.freq) * kFadeMilliseconds / 1000));
      SDL_PauseAudioDevice(s.device, 0);
    }
  }
  return 1;
}

void SdlBackend::Close() {
  State& s = *state_;
  if (s.device) SDL_CloseAudioDevice(s.device);
  s.device = 0;
  s.sound_queue.reset();
  if (s.audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.audio = false;
  if (s.texture) SDL_DestroyTexture(s.texture);
  if (s.renderer) SDL_DestroyRenderer(s.renderer);
  if (s.window) SDL_DestroyWindow(s.window);
  s.texture = nullptr;
  s.renderer = nullptr;
  s.window = nullptr;
  s.surface = nullptr;  // the window owned it
  s.surface_format = SDL_PIXELFORMAT_UNKNOWN;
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
        uint32_t key = VirtualKeyOfScancode(raw.key.keysym.scancode, (raw.key.keysym.mod & KMOD_ALT) != 0);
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
          case SDL_WINDOWEVENT_RESIZED:
            // The player's own resizing, the one the window remembers: the
            // size changes that fullscreen makes (reported late, at times
            // after it ended) are not the window's.
            // The size is the window's own, not the event's: one SDL made
            // up for a fullscreen nobody carried out may arrive after it.
            if (!IsFullscreen()) {
              int width = 0, height = 0;
              RealWindowSize(s.window, width, height);
              s.windowed_scale = std::max(1, std::min(width / s.width, height / s.height));
            }
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            s.relayout = true;
            ShowFrame();
            break;
          default:
            break;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        ShowFrame();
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
  if (!s.window || !pixels || width != s.width || height != s.height) return;
  s.frame.assign(pixels, pixels + static_cast<size_t>(width) * height);
  ShowFrame();
}

void SdlBackend::PresentRows(const uint16_t* pixels, int width, int height, int firstRow, int rowCount) {
  State& s = *state_;
  if (!s.window || !pixels || width != s.width || height != s.height) return;
  if (firstRow < 0 || rowCount < 0 || firstRow > height - rowCount) return;
  const size_t first = static_cast<size_t>(firstRow) * width, count = static_cast<size_t>(rowCount) * width;
  std::copy(pixels + first, pixels + first + count, s.frame.begin() + static_cast<std::ptrdiff_t>(first));
  ShowRows(firstRow, rowCount);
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

  std::vector<int16_t> converted;
  SDL_AudioStream* convert =
      SDL_NewAudioStream(wav_format.format, wav_format.channels, wav_format.freq, s.device_spec.format,
                         s.device_spec.channels, s.device_spec.freq);
  if (convert) {
    if (SDL_AudioStreamPut(convert, samples, static_cast<int>(length)) == 0 &&
        SDL_AudioStreamFlush(convert) == 0) {
      int available = SDL_AudioStreamAvailable(convert);
      if (available > 0) {
        converted.resize(static_cast<size_t>(available) / sizeof(int16_t));
        int got = SDL_AudioStreamGet(convert, converted.data(), static_cast<int>(converted.size() * sizeof(int16_t)));
        converted.resize(got > 0 ? static_cast<size_t>(got) / sizeof(int16_t) : 0);
      }
    }
    SDL_FreeAudioStream(convert);
  }
  SDL_FreeWAV(samples);
  if (converted.empty()) return;
  // The voice is held while the rest of the old sound is read and put back
  // faded, so it plays no sample twice or out of turn. The queue copies
  // the samples, so the caller may free the image at once.
  SDL_LockAudioDevice(s.device);
  const size_t stillQueued = SDL_GetQueuedAudioSize(s.device) / sizeof(int16_t);
  const std::vector<int16_t>& queued = s.sound_queue->Replace(stillQueued, converted.data(), converted.size());
  SDL_ClearQueuedAudio(s.device);
  SDL_QueueAudio(s.device, queued.data(), static_cast<Uint32>(queued.size() * sizeof(int16_t)));
  SDL_UnlockAudioDevice(s.device);
}

void SdlBackend::SetWindowStart(int scale, bool fullscreen) {
  State& s = *state_;
  s.start_scale = scale;
  s.start_fullscreen = fullscreen;
}

void SdlBackend::SetFullscreen(bool on) {
  State& s = *state_;
  if (!s.window || on == IsFullscreen()) return;
  // The desktop's own resolution: the frame keeps its whole-pixel scaling,
  // the largest that fits, centred on black, as in a resized window.
  if (SDL_SetWindowFullscreen(s.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
  if (on && !FullscreenTookEffect(s.window)) {
    // Nobody carried it out (no window manager): the window stays as it
    // was, and SDL, which took the display's size for the window's, is
    // given the window's own size again.
    SDL_SetWindowFullscreen(s.window, 0);
    int width = 0, height = 0;
    RealWindowSize(s.window, width, height);
    SDL_SetWindowSize(s.window, width, height);
  }
  s.relayout = true;
  ShowFrame();
}

bool SdlBackend::IsFullscreen() {
  State& s = *state_;
  return s.window && (SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN) != 0;
}

int SdlBackend::WindowScale() {
  State& s = *state_;
  return s.window ? s.windowed_scale : 0;
}

const uint16_t* SdlBackend::LastFrame(int& width, int& height) {
  State& s = *state_;
  width = s.width;
  height = s.height;
  return s.window && !s.frame.empty() ? s.frame.data() : nullptr;
}

int HaveSdl() { return 1; }

Backend* NewSdlBackend() { return new SdlBackend(); }

}  // namespace kit
