#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace velkars {

// Small services of the machine the app runs on.
class Device {
 public:
  // Until this is called nothing leaves the process: the clipboard is private and links are not opened.
  static void ConnectToDesktop();

  static std::string Clipboard();
  static void SetClipboard(const std::string& text);

  // Opens the system browser, which also serves as the web view. Refuses all but http and https addresses.
  static bool OpenUrl(const std::string& url);

  static void Vibrate(int milliseconds);

  // A phone asks the player itself before an app is closed; elsewhere the app lends a dialog of its own for that.
  static void SetQuitQuestion(std::function<void()> ask);
  // False when no dialog has been lent: the answer is then yes.
  static bool AskToQuit();

  // The phone's tilt, as the rotation from lying face up to its pose now: its pitch and roll, read from gravity, with
  // no turn about the vertical. No rotation without a motion sensor.
  static glm::quat Attitude();

  static std::string Model();
  static std::string OperatingSystem();
  static int MemoryMegabytes();
};

}  // namespace velkars
