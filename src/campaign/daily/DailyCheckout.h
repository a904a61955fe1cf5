#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class CanvasGroup;

// The training hall's strip, which slides in over the city ("Prefabs/CampaignView/DailyCheckout"). It slides in
// whenever it is shown, so that a city that only switches it on still plays its entry.
class DailyCheckout : public Component {
 public:
  void ShowDailyCheckout();
  void BtnBackClick();
  void HideBtm();
  void ByCloseHide();
  void Bind(Binder& bind) override;

 private:
  void OnEnable() override;
  void OnBtnEnter();

  Ref<CanvasGroup> imgBg, cvgBtm, cvgInfo;
  Tween seqBtm, seqInfo;
};

}  // namespace velkars
