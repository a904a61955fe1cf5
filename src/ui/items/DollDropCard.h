#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class Image;

// The larger picture of one doll, in the card frames of her base rarity.
class DollDropCard : public Component {
 public:
  void SetData(const std::string& charId);

  void Bind(Binder& bind) override;

 private:
  Ref<Image> imgBtm, imgDoll, imgFlame, imgType, imgVariant, imgRare;
};

}  // namespace velkars
