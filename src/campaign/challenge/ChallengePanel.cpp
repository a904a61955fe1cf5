/*
 * Lists the battle stages of one fixed campaign as cards, limited to the level saved in that
 * campaign. LoadPanel makes the course's zone and campaign active and then fills the list through
 * OnLevelChange. That method reads the level from the model, so a new level must be stored there
 * before it is called. Clicking a card makes its stage the active event and asks for the battle
 * setup scene.
 */
#include "campaign/challenge/ChallengePanel.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "campaign/CampaignLookup.h"
#include "campaign/map/LevelSwitch.h"
#include "campaign/rewards/RewardPager.h"
#include "engine/render/RenderAttributes.h"

namespace velkars {

// One stage of the course, with its first-clear rewards.
class ChallengeEventCard : public Component {
 public:
  void SetData(const CampaignCombatEvent& stage) {
    const bool isLocked = stage.State == CampaignEvent::kLocked, isCleared = stage.State == CampaignEvent::kCleared;
    GetNode()->SetName(eventId_ = stage.EventID);
    TxtEvent->SetText(stage.EventName);
    TxtDesc->SetText(KeltoHelper::ReplaceSlash(stage.Describe));
    ImgLeader->SetSprite(ResMgr::GetIcon(LeaderIconName(stage)));
    ImgCake->SetSprite(ResMgr::GetIcon("Camp_Cake_" + stage.LandEsid));
    LockRoot->SetActive(isLocked);
    BtnCard->SetActive(!isLocked);
    ImgRank->SetVisible(isCleared);
    // Grades count from 1 and sprites from 0. With four sprites, grade 3 takes index 2, while
    // grades 0 and 7 are clamped to the first and last sprite. At least one sprite must be bound.
    ImgRank->SetSprite(RankSprites.at(std::clamp<int>(stage.GradeId, 1, std::ssize(RankSprites)) - 1));
    // The flag is set only for a clear with grade 1; a clear with another grade leaves it off.
    Pager->Show(RewardsOf(stage), isCleared && stage.GradeId == 1);
  }

  void Bind(Binder& bind) override {
    BIND(bind, TxtEvent, TxtDesc, ImgLeader, ImgCake, ImgRank, LockRoot, BtnCard, Pager, RankSprites, OnBtnCard);
  }

 private:
  static std::vector<RewardEntry> RewardsOf(const CampaignCombatEvent& stage) {
    std::vector<RewardEntry> rewards;
    for (const int kind : {0, 1}) {
      std::ranges::copy(ListRewards(stage.FirstPassPriceReward[kind], stage.FirstPassItemReward[kind],
                                    stage.FirstPassCharReward[kind]),
                        std::back_inserter(rewards));
    }
    // Brings rewards of one kind together across both sets. The stable sort keeps set 0 ahead of
    // set 1 within a kind.
    std::ranges::stable_sort(rewards, {}, &RewardEntry::kind);
    return rewards;
  }

  void OnBtnCard() {
    // The notification carries no id, so the active event must be set before it is sent.
    ActiveStage().ActiveEventID = eventId_;
    NotificationHandler::Send("ChangeSetBattleScene");
  }

  Ref<Text> TxtEvent, TxtDesc;
  Ref<Image> ImgLeader, ImgCake, ImgRank;
  Ref<Node> LockRoot, BtnCard;
  Ref<RewardPager> Pager;
  std::vector<std::shared_ptr<Sprite>> RankSprites;
  std::string eventId_;
};

REGISTER_COMPONENT(ChallengeEventCard);
REGISTER_COMPONENT(ChallengePanel);

void ChallengePanel::Bind(Binder& bind) {
  MapPanel::Bind(bind);
  BIND(bind, Scroll, ContentRoot, LevelButtons, EventObj);
}

void ChallengePanel::LoadPanel() {
  ActiveStage().ActiveZoneID = kZone;
  ActiveStage().ActiveCampaignID = kCampaign;
  FadeIn(this);
  OnLevelChange();
  ReportLoaded();
}

void ChallengePanel::OnLevelChange() {
  const Campaign& campaign = RequireCampaign(kCampaign);
  for (const Ref<LevelSwitchButton>& button : LevelButtons) button->SetData();
  ContentRoot->DestroyChildren();
  // Sorts a copy, which leaves the model's own order alone. Ids compare as text, so "X10" would
  // come before "X2".
  std::vector<std::string> eventIds = campaign.EventIdList;
  std::ranges::sort(eventIds);
  for (const std::string& id : eventIds) {
    // Ids that are not battle events answer null and are passed over, like stages of other levels.
    const CampaignCombatEvent* stage = Campaigns().GetBatEvent(id);
    if (stage && stage->Level == campaign.saveLevel)
      EventObj.Instantiate<ChallengeEventCard>(ContentRoot)->SetData(*stage);
  }
  Scroll->ScrollToStart();
}

void ChallengePanel::OnPanelClose() {
  FadeOut(this);
  ActiveStage().ActiveZoneID = ActiveStage().ActiveCampaignID = "";
}

}  // namespace velkars
