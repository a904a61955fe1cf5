#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class Image;
class Text;

// An entry of a list that shows its cover and name once it is open, and a lock and "?????" until then.
class LockedCover : public Component {
 public:
  void Bind(Binder& bind) override;

 protected:
  // The cover is a picture of the story pictures.
  void ShowCover(bool open, const std::string& name, const std::string& cover);

 private:
  Ref<Node> TrfLockIcon;
  Ref<Image> ImageCoverIcon;
  Ref<Text> TextName;
};

}  // namespace velkars
