#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class CanvasGroup;
class Image;
class ItemSmallBox;
class Text;
struct CampaignSystemBattleField;

// One battlefield level on the strip: its reward and whether it is reached and claimed.
class SystemInfoItemRewardCtrl : public Component {
 public:
  void SetInfo(const CampaignSystemBattleField& level, int levelMax);
  void SetState(bool active, const std::string& flag);
  void OnBtnClick();
  void Bind(Binder& bind) override;

  const CampaignSystemBattleField* csbf = nullptr;
  bool Active = false;
  std::string state;

 private:
  void SetLines(const Ref<Node>& line, const Ref<Node>& nullLine);

  Ref<Text> TextLv;
  Ref<ItemSmallBox> Reward;
  Ref<Node> TrfLeftLine, TrfRightLine, TrfLeftNullLine, TrfRightNullLine;
  Ref<Node> TrfBgUnGeted, TrfBgGeted, TrfGeted, TrfCanGet;
  int levelMax_ = 0;
};

// The rewards tab: the battlefield's level, its strip of level rewards and the box of the big ones.
class SystemInfoRewardPanelCtrl : public Component {
 public:
  void OpenPanel();
  void UpdateReward();
  void ClosePanel();
  void SetBigReward(const CampaignSystemBattleField& level, bool firstOpen);
  void OnBtnLeftClick();
  void OnBtnRightClick();
  void OnBtnGetAll();
  // Hands over to the view's events tab.
  void OnBtnToEventClick();
  void Bind(Binder& bind) override;

 private:
  // Applies the claim states; answers the index of the first unreached row, or the row count.
  size_t ShowStates();
  void ShowProgress(size_t firstUnreached);
  const CampaignSystemBattleField* FindBonus(size_t from, bool forward) const;
  void FillBigReward();
  void ClearCells();
  void StopTweens();

  Ref<Text> TextCurrEvent, TextCurLv, TextExp, TextTip, TextBigRewardLv, TextBigLvName, TextBigLvItemName;
  Ref<Image> ImageExp, ImageBg, ImageBigReward;
  Ref<Node> BtnLeft, BtnRight, BtnGetAll, RectGroup, RectSR;
  Ref<CanvasGroup> CGRootLeft, CGRootRightUp, CGRootRightDown, CGRootBigLv, CGRootSR;
  std::vector<Ref<SystemInfoItemRewardCtrl>> SystemInfoItemRewardCtrlList;
  const std::vector<CampaignSystemBattleField>* rows_ = nullptr;
  const CampaignSystemBattleField* csbf = nullptr;
  int LevelMax = 0;
  Tween tween_;
};

}  // namespace velkars
