#include "engine/render/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/render/Gpu.h"

namespace velkars {
namespace {

constexpr int kMaxScreenSide = 8192;

using PixelBox = DrawList::PixelBox;

// The driver's copy of a box of the back buffer to the window, where it has one. A software rasteriser's swap puts the
// whole back buffer to the window, and the display copies all of it whatever changed.
struct PartCopy {
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  using Query = int (*)(void* display, unsigned long drawable, int attribute, unsigned* value);
  Copy copy = nullptr;
  Query query = nullptr;
  void* display = nullptr;
  unsigned long drawable = 0;

  // The window's size as the display has it. The back buffer takes it when first drawn into after a swap, and a copy
  // of a box beyond the back buffer would be refused.
  bool HasSize(int width, int height) const {
    constexpr int kWidth = 0x801D, kHeight = 0x801E;
    unsigned shownWidth = 0, shownHeight = 0;
    query(display, drawable, kWidth, &shownWidth);
    query(display, drawable, kHeight, &shownHeight);
    return shownWidth == static_cast<unsigned>(width) && shownHeight == static_cast<unsigned>(height);
  }
};

struct WindowState {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool shown = false;
  // A software rasteriser on X11 draws into a back buffer of its own, which keeps the last frame shown: then only
  // what changed is copied into it. Any change of the window forgets it.
  bool keepsBackBuffer = false;
  bool backBufferHolds = false;
  PartCopy parts;
  // The driver looks again at the window's size only after a swap: until one, a new size is not yet drawn into.
  bool partsShownSinceSwap = false;
  int width = 1280;
  int height = 720;
  int heightLimit = 0;
  std::vector<std::optional<SDL_FingerID>> fingers;
};
WindowState state;

void Destroy() {
  if (!state.window) return;
  Gpu::Shutdown();
  if (state.context) SDL_GL_DeleteContext(state.context);
  SDL_DestroyWindow(state.window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  state.window = nullptr;
  state.context = nullptr;
  state.shown = false;
  state.parts = {};
}

// A software rasteriser wakes each of its threads for every batch of work and waits for the last, which for a frame of
// a few changed regions costs more than the drawing: one thread of its own spares most of that, and draws even the
// whole window within a frame's time. Drawing on the thread that asks would cost a little less, but would hold back
// what that thread hands over meanwhile, such as a download's files. A count that the player set stands.
void DrawSoftwareOnOneThread() { SDL_setenv("LP_NUM_THREADS", "1", 0); }

void Create(const std::string& title, int width, int height, Uint32 flags) {
  DrawSoftwareOnOneThread();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    state.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_OPENGL | flags);
  }
  if (state.window) state.context = SDL_GL_CreateContext(state.window);
  if (state.context) return;
  const std::string reason = SDL_GetError();
  Destroy();
  throw std::runtime_error(fmt::format("OpenGL ES 3 cannot be started: {}", reason));
}

// Where the window's context is GLX's and its display lists the copy of a box, the function that makes it.
PartCopy FindPartCopy() {
  const auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
  const auto context = reinterpret_cast<void* (*)()>(find("glXGetCurrentContext"));
  const auto display = reinterpret_cast<void* (*)()>(find("glXGetCurrentDisplay"));
  const auto drawable = reinterpret_cast<unsigned long (*)()>(find("glXGetCurrentDrawable"));
  const auto query = reinterpret_cast<int (*)(void*, void*, int, int*)>(find("glXQueryContext"));
  const auto extensions = reinterpret_cast<const char* (*)(void*, int)>(find("glXQueryExtensionsString"));
  if (!find("glXQueryDrawable")) return {};
  // SDL may have made the context with EGL instead, which GLX knows nothing of.
  if (!context || !display || !drawable || !query || !extensions || context() != state.context) return {};
  constexpr int kScreenOfContext = 0x800C;
  int screen = 0;
  if (query(display(), state.context, kScreenOfContext, &screen) != 0) return {};
  const char* names = extensions(display(), screen);
  for (std::string_view rest = names ? names : ""; !rest.empty();) {
    const std::string_view name = rest.substr(0, rest.find(' '));
    rest.remove_prefix(std::min(name.size() + 1, rest.size()));
    if (name == "GLX_MESA_copy_sub_buffer") {
      return {reinterpret_cast<PartCopy::Copy>(find("glXCopySubBufferMESA")),
              reinterpret_cast<PartCopy::Query>(find("glXQueryDrawable")), display(), drawable()};
    }
  }
  return {};
}

PixelBox Around(PixelBox a, PixelBox b) {
  return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

std::int64_t PixelsIn(PixelBox box) { return std::int64_t{box.right - box.left} * (box.top - box.bottom); }

// A few boxes that hold the regions, joined while that puts fewer pixels than one more copy costs: the display's
// copy of a box and our wait for it cost about as much as 64 k pixels. The whole window when it costs no more.
std::vector<PixelBox> BoxesToShow(std::vector<PixelBox> boxes, PixelBox whole) {
  constexpr std::int64_t kCopyCost = 64 * 1024;
  for (;;) {
    std::int64_t least = kCopyCost;
    std::size_t first = 0, second = 0;
    for (std::size_t a = 0; a < boxes.size(); ++a) {
      for (std::size_t b = a + 1; b < boxes.size(); ++b) {
        const std::int64_t added = PixelsIn(Around(boxes[a], boxes[b])) - PixelsIn(boxes[a]) - PixelsIn(boxes[b]);
        if (added < least) least = added, first = a, second = b;
      }
    }
    if (least >= kCopyCost) break;
    boxes[first] = Around(boxes[first], boxes[second]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
  }
  std::int64_t cost = 0;
  for (const PixelBox& box : boxes) cost += PixelsIn(box) + kCopyCost;
  if (cost >= PixelsIn(whole) + kCopyCost) return {whole};
  return boxes;
}

void FollowWindowSize() {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(state.window, &width, &height);
  Screen::SetSize(width, height);
}

Vec2 WindowSize() {
  int width = 1, height = 1;
  SDL_GetWindowSize(state.window, &width, &height);
  return Vec2(std::max(width, 1), std::max(height, 1));
}

Vec2 FromWindowFraction(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Screen::Size(); }

Vec2 FromWindowPoint(int x, int y) { return FromWindowFraction(Vec2(x, y) / WindowSize()); }

Key KeyOf(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + code - SDLK_0);
  if (code == SDLK_F12) return Key::F12;
  static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Escape},
                                                          {SDLK_AC_BACK, Key::Escape},
                                                          {SDLK_RETURN, Key::Enter},
                                                          {SDLK_KP_ENTER, Key::Enter},
                                                          {SDLK_BACKSPACE, Key::Backspace},
                                                          {SDLK_DELETE, Key::Delete},
                                                          {SDLK_TAB, Key::Tab},
                                                          {SDLK_SPACE, Key::Space},
                                                          {SDLK_LEFT, Key::Left},
                                                          {SDLK_RIGHT, Key::Right},
                                                          {SDLK_UP, Key::Up},
                                                          {SDLK_DOWN, Key::Down},
                                                          {SDLK_HOME, Key::Home},
                                                          {SDLK_END, Key::End},
                                                          {SDLK_PAGEUP, Key::PageUp},
                                                          {SDLK_PAGEDOWN, Key::PageDown}};
  for (const auto& [known, key] : kKeys)
    if (known == code) return key;
  return Key::Other;
}

// Fingers take the lowest free number, so that the first one down is always 0.
std::optional<WindowEvent> FromFinger(const SDL_TouchFingerEvent& touch) {
  using enum WindowEvent::Type;
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
  auto& fingers = state.fingers;
  auto finger = std::ranges::find(fingers, std::optional(touch.fingerId));
  if (finger == fingers.end()) {
    if (touch.type != SDL_FINGERDOWN) return std::nullopt;
    finger = std::ranges::find(fingers, std::optional<SDL_FingerID>());
    if (finger == fingers.end()) finger = fingers.emplace(finger);
    *finger = touch.fingerId;
  }
  if (touch.type == SDL_FINGERUP) finger->reset();
  return WindowEvent{.type = touch.type == SDL_FINGERDOWN ? PointerDown
                             : touch.type == SDL_FINGERUP ? PointerUp
                                                          : PointerMove,
                     .pointer = static_cast<int>(finger - fingers.begin()),
                     .position = FromWindowFraction({touch.x, touch.y})};
}

std::optional<WindowEvent> FromWindowChange(const SDL_WindowEvent& change) {
  using enum WindowEvent::Type;
  if (change.event == SDL_WINDOWEVENT_FOCUS_GAINED) return WindowEvent{.type = FocusGained};
  if (change.event == SDL_WINDOWEVENT_FOCUS_LOST) return WindowEvent{.type = FocusLost};
  if (change.event == SDL_WINDOWEVENT_EXPOSED || change.event == SDL_WINDOWEVENT_SHOWN ||
      change.event == SDL_WINDOWEVENT_RESTORED || change.event == SDL_WINDOWEVENT_SIZE_CHANGED)
    state.backBufferHolds = false;
  if (change.event != SDL_WINDOWEVENT_SIZE_CHANGED) return std::nullopt;
  FollowWindowSize();
  return WindowEvent{.type = Resize};
}

std::optional<WindowEvent> Translate(const SDL_Event& event) {
  using enum WindowEvent::Type;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return WindowEvent{.type = event.button.state == SDL_PRESSED ? PointerDown : PointerUp,
                         .position = FromWindowPoint(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      return WindowEvent{.type = PointerMove, .position = FromWindowPoint(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return WindowEvent{.type = Wheel,
                         .position = FromWindowPoint(event.wheel.mouseX, event.wheel.mouseY),
                         .wheel = {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FromFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return WindowEvent{.type = event.key.state == SDL_PRESSED ? KeyDown : KeyUp,
                         .key = KeyOf(event.key.keysym.sym),
                         .shift = (event.key.keysym.mod & KMOD_SHIFT) != 0,
                         .control = (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0,
                         .repeat = event.key.repeat != 0};
    case SDL_TEXTINPUT:
      return WindowEvent{.type = Text, .text = event.text.text};
    case SDL_TEXTEDITING:
      return WindowEvent{.type = Composition, .text = event.edit.text, .cursor = event.edit.start};
    case SDL_TEXTEDITING_EXT: {
      WindowEvent composition{.type = Composition, .text = event.editExt.text, .cursor = event.editExt.start};
      SDL_free(event.editExt.text);
      return composition;
    }
    case SDL_WINDOWEVENT:
      return FromWindowChange(event.window);
    case SDL_QUIT:
      return WindowEvent{.type = Quit};
    default:
      return std::nullopt;
  }
}

}  // namespace

int Screen::Height() { return state.heightLimit > 0 ? std::min(state.height, state.heightLimit) : state.height; }

int Screen::Width() { return std::max(1, state.width * Height() / state.height); }

Vec2 Screen::Size() { return Vec2(Width(), Height()); }

void Screen::SetSize(int width, int height) {
  state.width = std::clamp(width, 1, kMaxScreenSide);
  state.height = std::clamp(height, 1, kMaxScreenSide);
}

void Screen::LimitHeight(int height) { state.heightLimit = height; }

void Screen::SetNeverSleep(bool neverSleep) {
  // The hint serves a window opened later; one that is open hears at once.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, neverSleep ? "0" : "1");
  if (SDL_WasInit(SDL_INIT_VIDEO)) neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void RequireGraphicsContext() {
  if (state.context) return;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // A run without a window reads no events, so it would never hear of an interrupt.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  Create("", 16, 16, SDL_WINDOW_HIDDEN);
}

void Window::Open(const std::string& title, int width, int height) {
  Destroy();
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  Create(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // With no display, SDL falls back to a window that nobody could see.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER")) {
    Destroy();
    throw std::runtime_error("There is no display to open a window on");
  }
  state.shown = true;
  state.keepsBackBuffer = Gpu::Get().IsSoftware() && std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
  state.backBufferHolds = false;
  state.partsShownSinceSwap = false;
  if (state.keepsBackBuffer) state.parts = FindPartCopy();
  SDL_SetWindowMinimumSize(state.window, 480, 270);
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
  FollowWindowSize();
}

void Window::Close() {
  if (IsOpen()) Destroy();
}

bool Window::IsOpen() { return state.shown; }

std::vector<WindowEvent> Window::PollEvents() {
  std::vector<WindowEvent> events;
  for (SDL_Event event; IsOpen() && SDL_PollEvent(&event);)
    if (auto translated = Translate(event)) events.push_back(std::move(*translated));
  return events;
}

bool Window::HasLostPicture() { return IsOpen() && !state.backBufferHolds; }

void Window::Present() {
  if (!IsOpen() || !ScreenPicture()) return;
  std::vector<PixelBox> regions = TakeUnshownRegions();
  if (!state.keepsBackBuffer || !state.backBufferHolds) regions.clear();
  // A window that lost its picture may also have changed its size, which the driver would not see before a swap.
  if (!state.backBufferHolds && state.partsShownSinceSwap) SDL_GL_SwapWindow(state.window);
  const bool onlyRegions = Gpu::Get().CopyToWindow(*ScreenPicture(), state.width, state.height, regions);
  // The window holds the last frame outside the regions, as the back buffer does. After a swap the back buffer has
  // the size that the window had when the regions were copied, which a size not yet heard of may differ from.
  if (onlyRegions && state.parts.copy &&
      (state.partsShownSinceSwap || state.parts.HasSize(state.width, state.height))) {
    for (const PixelBox& box : BoxesToShow(std::move(regions), {0, 0, state.width, state.height}))
      state.parts.copy(state.parts.display, state.parts.drawable, box.left, box.bottom, box.right - box.left,
                       box.top - box.bottom);
    state.partsShownSinceSwap = true;
  } else {
    SDL_GL_SwapWindow(state.window);
    state.partsShownSinceSwap = false;
  }
  state.backBufferHolds = true;
}

void Window::StartTextInput(const Rect& caret) {
  if (!IsOpen()) return;
  const Vec2 scale = WindowSize() / Screen::Size();
  const glm::ivec2 corner(Vec2(caret.x, Screen::Size().y - caret.y - caret.height) * scale);
  const glm::ivec2 size(Vec2(caret.width, caret.height) * scale);
  SDL_Rect area{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&area);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Window::StopTextInput() {
  if (IsOpen()) SDL_StopTextInput();
}

}  // namespace velkars

#if __has_feature(address_sanitizer)
// The GL driver, and libraries that the window loads and unloads, keep a few blocks of their own to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:<unknown module>\n"; }
#endif
