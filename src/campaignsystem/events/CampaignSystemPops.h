#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"
#include "engine/scene/Tween.h"

namespace velkars {

class CampaignSystemEnemyPanel;
class CampaignSystemWinTipPanel;
class CanvasGroup;
class Image;
class ItemSmallBox;
class Text;
struct CampaignSystemEvent;
struct ExchangeOfficeItem;
struct Sprite;

// Why an event or a good is closed, a line for each condition, coloured by whether it is met.
class CampaignSystemLockConditionPop : public PopupWindow {
 public:
  void OpenPop(const CampaignSystemEvent& event);
  void OpenPop(const ExchangeOfficeItem& good);
  void ClosePop() { Dismiss(); }
  void Bind(Binder& bind) override;

 private:
  void Begin();
  void AddLine(const std::string& text, bool met);

  std::vector<Ref<Text>> TextConditionArray;
  size_t next_ = 0;
};

// A reward of the sortie popup; the first clear's token carries a mark.
class CampaignSystemSmallItemCtrl : public Component {
 public:
  void Bind(Binder& bind) override;

  Ref<ItemSmallBox> Box;
  Ref<Node> TrfFirst;
};

// An open event: its kind, ground, leading enemy or story, and rewards; it hands the event to the team set-up.
class CampaignSystemToBattlePopCtrl : public PopupWindow {
 public:
  void OpenPop(const CampaignSystemEvent& event);
  void OnBtnToBattleClick();
  void OnBtnWinTipClick();
  void OnBtnHelpClick();
  void CloseWintipPop();
  void ClosePop();
  // The terrain tile of the event shown, which its enemies stand on.
  std::shared_ptr<Sprite> GroundSprite() const;
  // The body again, as the enemy list closes.
  void ShowBody();
  void Bind(Binder& bind) override;

  Ref<CampaignSystemEnemyPanel> EnemyPanel;

 private:
  void ClearRewards();
  CampaignSystemSmallItemCtrl& NewReward();

  Ref<Node> RectRoot, ImageEventMain, ImageEventZX, ImageEventSpe, TrfBtnTask, TrfAvg, TrfNormal, TrfGroup;
  Ref<CanvasGroup> CGRoot;
  Ref<Image> ImageTypeBox, ImageEnemy, ImageAVGCover;
  Ref<Text> TextAvgDes, TextEventName;
  Ref<CampaignSystemWinTipPanel> WinTip;
  std::vector<Ref<CampaignSystemSmallItemCtrl>> CampaignSystemSmallItemCtrlList;
  const CampaignSystemEvent* eventData = nullptr;
  Tween entrance_;
  BackKeyHold tipKey_{this};
};

}  // namespace velkars
