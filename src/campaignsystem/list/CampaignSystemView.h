#pragma once

#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/scene/Tween.h"

namespace velkars {

class CanvasGroup;
class Image;
class Text;
struct CampaignSystem;

// One system of the list; the cards zigzag down by their index.
class CampaignSystemItemCtrl : public Component {
 public:
  void SetData(const CampaignSystem& system, int index, bool isNew);
  void SetSelected(bool selected);
  void OnBtnItemClick();
  void Bind(Binder& bind) override;

  const CampaignSystem* cs = nullptr;

 private:
  Ref<Node> RectRoot, ImageNEW;
  Ref<Image> ImageSelected, ImageIcon, ImageMask;
};

// The list of campaign systems, with the picture, title and level of the chosen one.
class CampaignSystemView : public UIPanel {
 public:
  void OpenView();
  void OnBtnItemClick(CampaignSystemItemCtrl& card, bool restart);
  void OnBtnEnterClick();
  void OnPanelClose() override;
  void Bind(Binder& bind) override;

 private:
  void ClearCards();
  void StopTweens();
  void Drift();

  Ref<Node> RectLeftMask, RectRightMask, RectLeftRoot, TrfItemRoot;
  Ref<CanvasGroup> CGLeftRoot, CGRightRoot, CGLVRoot;
  Ref<Image> ImageBg, ImageTitle;
  Ref<Text> TextLv;
  std::vector<Ref<CampaignSystemItemCtrl>> CampaignSystemItemCtrlList;
  Ref<CampaignSystemItemCtrl> LastCtrl;
  Tween entrance_, drift_;
};

}  // namespace velkars
