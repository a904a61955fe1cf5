#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class Image;
struct Sprite;

// A number drawn with one digit picture in each slot, from the left.
class ImageNumber : public Component {
 public:
  // With an eleventh picture, a zero is shown as `ShowNull` of those.
  void SetNumber(int number, int ZeroFill = 0, int ShowNull = 0);
  int Number() const { return number_; }

  void Bind(Binder& bind) override;

  std::vector<Ref<Image>> NumberImage;
  std::vector<std::shared_ptr<Sprite>> NumberSprite;

 private:
  int number_ = 0;
};

}  // namespace velkars
