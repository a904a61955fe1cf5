#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace velkars {

// Counts down by one at a fixed interval, to -1. A start of -1 never ends. Hiding the node stops it.
class UITimer : public Component {
 public:
  // Ends an earlier countdown silently, and starts nothing.
  void SetCountDown(int startT, float delayT, std::function<void(int)> update, std::function<void()> complete);
  void StartCountDown();
  void StopTimer();

  float delay = 1;
  int current = 0;
  int total = 0;
  bool loop = false;

 private:
  Routine CountDown();

  std::function<void(int)> onUpdate;
  std::function<void()> onFinish;
  int run_ = 0;
};

}  // namespace velkars
