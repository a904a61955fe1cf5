#pragma once

#include <vector>

#include "ui/popup/PopupWindow.h"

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
  BackKeyLoan backKey_;
};

}  // namespace velkars
