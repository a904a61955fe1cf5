/*
 * Starts the program from the command line. A request for help is answered before anything is
 * opened. Otherwise Run reads the arguments as pairs of name and value, opens the window and
 * devices, starts the game and stays in its loop until that ends. The settings and folders must be
 * set before StartGame, which builds on them.
 */
#include <cstdio>
#include <span>
#include <string_view>

#include "boot/Boot.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/device/AppSettings.h"
#include "engine/device/Device.h"
#include "engine/device/SecureStore.h"
#include "engine/device/Storage.h"
#include "engine/media/Sound.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"

namespace velkars {
namespace {

constexpr char kUsage[] = "usage: velkars [--settings FILE]… [--set NAME=VALUE]… [--data-dir DIR] [--app-dir DIR]";

// Only where a name is expected, so that a value may be anything.
bool AsksForHelp(std::span<char*> arguments) {
  // Steps over the values: in "--set --help" the second word is a value and not a request.
  for (size_t index = 0; index < arguments.size(); index += 2) {
    if (const std::string_view name = arguments[index]; name == "--help" || name == "-h") return true;
  }
  return false;
}

void Run(std::span<char*> arguments) {
  // Two levels above the executable by default: /opt/game/bin/velkars leads to /opt/game/pack/app.
  std::string appFolder = Files::Parent(Files::Parent(Files::ExecutablePath())) + "/pack/app";
  // An odd count means a name without a value; refusing it keeps index + 1 in range below.
  if (arguments.size() % 2 != 0) Fail("{}", kUsage);
  for (size_t index = 0; index < arguments.size(); index += 2) {
    const std::string name = arguments[index], value = arguments[index + 1];
    if (name == "--settings") {
      AppSettings::Load(value);
    } else if (name == "--set") {
      AppSettings::Override(value);
    } else if (name == "--data-dir") {
      Storage::SetPersistentFolder(value);
    } else if (name == "--app-dir") {
      appFolder = value;
    } else {
      Fail("{}", kUsage);
    }
  }

  Window::Open("Velkars", 1280, 720);
  Sound::OpenDevice();
  Device::ConnectToDesktop();
  SecureStore::UseSystemKeyring();
  StartGame(appFolder);
  Application::Run();
  Window::Close();
}

}  // namespace
}  // namespace velkars

int main(int count, char** arguments) {
  if (velkars::AsksForHelp({arguments + 1, arguments + count})) {
    std::puts(velkars::kUsage);
    return 0;
  }
  return velkars::Guard("velkars", [&] { velkars::Run({arguments + 1, arguments + count}); }) ? 0 : 1;
}
