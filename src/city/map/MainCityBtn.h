#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velkars {

// A clickable area of the map. One with an EventId stands for a feature that this build does not open.
class MainCityBtn : public Component {
 public:
  void OnBtnClick();
  void Bind(Binder& bind) override;

 protected:
  // True lets the click through.
  virtual bool CheckLock() { return true; }

  int BuildType = 0;
  std::string EventId;
};

}  // namespace velkars
