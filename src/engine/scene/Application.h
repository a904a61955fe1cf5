#pragma once

#include <functional>

#include "engine/scene/Callback.h"

namespace velkars {

// The steps of a frame, in order. Hooks run after the scene's own work of the same phase.
enum class Phase {
  Input,
  Network,
  Loading,
  FixedStep,  // Zero or more times a frame.
  Frame,      // OnStart, OnFrame.
  Routines,
  Tweens,
  Animation,
  Media,
  LateFrame,
  Layout,
  Render,
  EndOfFrame,  // Destruction follows.
};

// The frame loop.
class Application {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  // Both last for the whole process and answer true, so a file can register itself:
  // `const bool kHooked = Application::AddHook(Phase::Layout, UpdateLayout);`
  static bool AddHook(Phase phase, std::function<void()> hook);
  // Runs in Shutdown once every node is gone, last added first.
  static bool AddShutdownHook(std::function<void()> hook);

  // Runs frames on the real clock until Quit, then shuts down.
  static void Run();
  // Runs one frame on the manual clock.
  static void Step(float seconds = kFrameSeconds);
  static void StepFor(float seconds);
  // False inside Run.
  static bool HasManualClock();
  // Puts the clocks that far along, as in a process that has run so long, to see what a long uptime does.
  static void SetUptime(double seconds);
  // Calls OnQuit, destroys everything and resets the clocks; the engine can be used again afterwards.
  static void Shutdown();

  static void Quit();
  static bool IsQuitting();
  static void SetFocused(bool focused);
  static bool IsFocused();
  // Zero or less lifts the cap.
  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();

  // Runs the function on the main thread in the next Loading phase. May be called from any thread.
  static void Post(std::function<void()> function);
  // Lets the routines that wait with UntilWoken try their conditions at once, between frames of the real clock, so
  // that what a thread has finished is seen without waiting for the next frame. May be called from any thread.
  static void Wake();
  // Between frames that happens by itself; within one, where it waits for something else, such as the graphics
  // driver, a frame calls this to resume at once the routines woken meanwhile.
  static void ResumeWoken();
};

}  // namespace velkars
