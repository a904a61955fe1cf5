#pragma once

#include <vector>

#include "engine/ui/BackKey.h"

namespace velkars {

class Image;
class ScrollView;
struct Skill;

// Explains a skill's tags.
class TagList : public Component {
 public:
  // Placement 0 leaves the popup where it is.
  void ShowTagList(const Skill* skill, int placement);
  void Close();

 private:
  void Bind(Binder& bind) override;

  std::vector<Ref<Image>> TagImage;
  Ref<Node> BackGround, Arrow;
  Ref<ScrollView> TagScroll;
  BackKeyHold backKey_{this};
};

}  // namespace velkars
