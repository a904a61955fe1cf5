#include "engine/device/Device.h"

#include <SDL2/SDL.h>
#include <sys/utsname.h>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/device/AppSettings.h"
#include "engine/net/Http.h"

namespace velkars {
namespace {

bool onDesktop = false;
std::string privateClipboard;
std::function<void()> quitQuestion;

SDL_Sensor* Accelerometer() {
  if (!onDesktop) return nullptr;
  static SDL_Sensor* const sensor = []() -> SDL_Sensor* {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    for (int index = 0; index < SDL_NumSensors(); ++index) {
      if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(index);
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

glm::quat Device::Attitude() {
  glm::vec3 up(0);
  // At rest the sensor feels the push against gravity, which points out of the screen of a phone lying face up.
  if (SDL_Sensor* sensor = Accelerometer()) SDL_SensorGetData(sensor, &up.x, 3);
  const float length = glm::length(up);
  if (length < 1e-3f) return glm::quat(1, 0, 0, 0);
  up /= length;
  // The shortest turn from face up to here; upside down it has no single axis, and a turn about X stands for it.
  const glm::vec3 flat(0, 0, 1);
  if (glm::dot(flat, up) < -0.9999f) return glm::quat(0, 1, 0, 0);
  return glm::normalize(glm::quat(1 + glm::dot(flat, up), glm::cross(flat, up)));
}

std::string Device::Model() { return SystemNames().machine; }

std::string Device::OperatingSystem() {
  // A desktop stands in for a phone whose system a setting names.
  if (std::string named = AppSettings::GetString("device.operatingSystem", ""); !named.empty()) return named;
  const utsname names = SystemNames();
  return std::string(names.sysname) + " " + names.release;
}

int Device::MemoryMegabytes() { return SDL_GetSystemRAM(); }

}  // namespace velkars
