#include "engine/device/Device.h"

#include <SDL2/SDL.h>
#include <sys/utsname.h>

#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace velkars {
namespace {

bool onDesktop = false;
std::string privateClipboard;
std::function<void()> quitQuestion;

SDL_Sensor* Gyroscope() {
  if (!onDesktop) return nullptr;
  static SDL_Sensor* const sensor = []() -> SDL_Sensor* {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    for (int index = 0; index < SDL_NumSensors(); ++index) {
      if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_GYRO) return SDL_SensorOpen(index);
    }
    return nullptr;
  }();
  return sensor;
}

SDL_Haptic* Vibrator() {
  if (!onDesktop) return nullptr;
  static SDL_Haptic* const haptic = []() -> SDL_Haptic* {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* opened = SDL_HapticOpen(0);
    return opened && SDL_HapticRumbleInit(opened) == 0 ? opened : nullptr;
  }();
  return haptic;
}

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

void Device::ConnectToDesktop() { onDesktop = true; }

std::string Device::Clipboard() {
  if (!onDesktop) return privateClipboard;
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

void Device::SetClipboard(const std::string& text) {
  privateClipboard = text;
  if (onDesktop) SDL_SetClipboardText(text.c_str());
}

bool Device::OpenUrl(const std::string& url) {
  // Addresses come from servers, and the system's opener would as gladly run a file.
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    Log::Error("Refused to open an address that is not a web page");
    return false;
  }
  if (!onDesktop || SDL_OpenURL(EscapeUrl(url, ":/?#[]@!$&'()*+,;=%").c_str()) == 0) return true;
  Log::Error("The browser could not be opened: {}", SDL_GetError());
  return false;
}

void Device::Vibrate(int milliseconds) {
  if (SDL_Haptic* haptic = Vibrator(); haptic && milliseconds > 0) SDL_HapticRumblePlay(haptic, 0.75f, milliseconds);
}

void Device::SetQuitQuestion(std::function<void()> ask) { quitQuestion = std::move(ask); }

bool Device::AskToQuit() {
  if (!quitQuestion) return false;
  quitQuestion();
  return true;
}

bool Device::HasGyroscope() { return Gyroscope() != nullptr; }

glm::vec3 Device::RotationRate() {
  glm::vec3 rate(0);
  if (HasGyroscope()) SDL_SensorGetData(Gyroscope(), &rate.x, 3);
  return rate;
}

std::string Device::Model() { return SystemNames().machine; }

std::string Device::OperatingSystem() {
  const utsname names = SystemNames();
  return std::string(names.sysname) + " " + names.release;
}

int Device::MemoryMegabytes() { return SDL_GetSystemRAM(); }

}  // namespace velkars
