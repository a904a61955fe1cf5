#pragma once

#include <vector>

#include "engine/scene/Tween.h"

namespace velkars {

class Text;

// The team's MP.
class ImageNumber_CP : public Component {
 public:
  // Two digits, so 99 at most; `perDigit` writes the number as it is.
  void SetNumber(int number, bool perDigit = false);

 private:
  void Bind(Binder& bind) override;

  Ref<Text> NumberRoot;
  int number_ = 0;
  Tween SetAnim;
};

}  // namespace velkars
