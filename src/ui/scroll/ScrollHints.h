#pragma once

#include "engine/scene/Component.h"

namespace velkars {

class ScrollView;

// Arrows at the ends of a scroll view that point to more content. "Prefabs/Common/ScrollArrows" (or "ScrollArrowsX")
// goes inside the scroll view, after its content, or anywhere with SRect="Id".
class ScrollRectArrow : public Component {
 public:
  void OnValueChanged(Vec2 value = {});
  void HideArrows(bool hide) { ArrRoot->SetActive(!hide); }

  void Bind(Binder& bind) override;

  Ref<ScrollView> SRect;
  bool IsHorizontal = false;
  Ref<Node> Arr0, Arr1;  // Towards the left or bottom end, and towards the right or top end.
  Ref<Node> ArrRoot;
  float Valve = 0.05f;
  // An arrow also hides at exactly the valve's distance from its end.
  bool HidesAtValve = false;

 private:
  void OnWake() override;
};

// A hint that shows while a vertical list of more than three entries is pulled past its top.
class ScrollIndicator : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnWake() override;
  void OnEnable() override;
  bool IsLong() const;
  bool IsPulled() const;

  Ref<ScrollView> Srect;
  Ref<Node> Root;
};

}  // namespace velkars
