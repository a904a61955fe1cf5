#pragma once

#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"

namespace velkars {

class Button;
class Image;
class RewardPager;
struct RewardEntry;
class Text;

// One reward of the strip, with the progress towards it.
class CampaignRewardBox : public Component {
 public:
  void SetData(bool hasReward, int done, int total, bool isReceived);
  void Bind(Binder& bind) override;

 private:
  Ref<Node> RewardRoot, EmptyRoot, Clear;
  Ref<Button> BtnRwd;
  Ref<Text> Progress;
  Ref<Image> ProgressBar;
};

// The strip with the two rewards of a campaign's difficulty, or the one of its search.
class CampaignRewardPanel : public Component {
 public:
  void SetData(const std::string& campaignId);
  void SetRandomData();
  void Bind(Binder& bind) override;

 private:
  void OnBtnClear();
  void OnBtnS();

  Ref<CampaignRewardBox> Reward1, Reward2;
  bool showsSearch_ = false;
};

// Lists one reward of the active campaign.
class CampaignRewardDetailWin : public PopupWindow {
 public:
  enum class Type { ClearAll, AllGradeS, Search };

  static std::vector<RewardEntry> Rewards(Type type);
  void OpenView(Type type);
  void CloseView();
  void Bind(Binder& bind) override;

 private:
  Ref<Text> TxtTitle;
  Ref<RewardPager> Pager;
};

}  // namespace velkars
