#pragma once

#include <vector>

#include "engine/ui/Ui.h"

namespace velkars {

struct MainActivity;

// The running events as cards that page by themselves. It lies beside its scroll view.
class HomeActivityScroll : public Component, public DragHandler {
 public:
  void LoadActivities();
  void ToPage(int index);

  bool FollowsDirection(Vec2 direction) const override { return std::abs(direction.x) >= std::abs(direction.y); }
  void OnBeginDrag(PointerEvent&) override { isDrag = true; }
  void OnEndDrag(PointerEvent&) override;
  void Bind(Binder& bind) override;

 private:
  void AddCard(const MainActivity& activity);
  void OnFrame() override;
  float PositionOf(int page) const { return page < std::ssize(posList) ? posList[page] : 0; }

  Ref<ScrollView> SRect;
  Ref<Button> ActObj;
  Ref<Node> Content, ToggleObj, ToggleRoot;
  std::vector<float> posList;  // The normalised position of each page.
  int count = 0, curIndex = 0;
  float startTime = 0, advanceTime_ = 0;
  bool isDrag = false;
};

}  // namespace velkars
