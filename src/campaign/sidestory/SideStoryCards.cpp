/*
 * Fills the cards that the side-story panels are built from: chapters, episodes and stages.
 * SetData names each node after its id, by which the panels can match or find a card later.
 * Chapter and episode cards leave their clicks to the owner, while a stage card handles its own by
 * checking the chapter's period and asking for the battle setup scene.
 */
#include "campaign/sidestory/SideStoryCards.h"

#include "app/Game.h"
#include "campaign/CampaignLookup.h"
#include "campaign/rewards/RewardPager.h"
#include "engine/render/RenderAttributes.h"
#include "model/campaign/StoryContentDataProxy.h"

namespace velkars {

void ShowStoryArt(const Ref<Image>& image, const std::string& name) {
  if (auto sprite = ResMgr::GetResFormType("ST_" + name, "res_story")) image->SetSprite(std::move(sprite));
}

bool PassesStoryPeriod(const StoryContent& chapter) {
  // The start belongs to the period and the end does not: for a period from 1000 to 2000, a time
  // of 1000 passes and 2000 gets the late toast.
  if (ServerTime() >= chapter.StartTimeT && ServerTime() < chapter.EndTimeT) return true;
  Toast(CodeText(ServerTime() < chapter.StartTimeT ? "STORY_EARLY" : "STORY_LATE"));
  return false;
}

REGISTER_COMPONENT(StoryCard);

void StoryCard::Bind(Binder& bind) { BIND(bind, BtnCard, ImgIcon, ImgIconText, SelectIcon); }

void StoryCard::SetData(const std::string& chapterId) {
  GetNode()->SetName(chapterId);
  ShowStoryArt(ImgIcon, chapterId + "_ICON");
  ShowStoryArt(ImgIconText, chapterId + "_ICONTEXT");
  // An image that has no sprite after the lookup is hidden instead of being drawn empty.
  for (const Ref<Image>& image : {ImgIcon, ImgIconText}) image->SetVisible(image->GetSprite() != nullptr);
}

void StoryCard::SetSelect(bool isSelected) {
  SelectIcon->SetActive(isSelected);
  // The selected chapter cannot be clicked, so it is not loaded a second time.
  BtnCard->SetInteractable(!isSelected);
}

REGISTER_COMPONENT(EpisodeCard);

void EpisodeCard::Bind(Binder& bind) { BIND(bind, BtnCard, ImgEpisode, TxtName, LockRoot, SelectRoot); }

void EpisodeCard::SetData(const Episode& episode, bool isSelected) {
  GetNode()->SetName(episode.EpisodeID);
  ShowStoryArt(ImgEpisode, fmt::format("{}_{}_EPICON", episode.ChapterID, episode.EpisodeID));
  TxtName->SetText(episode.EpName);
  LockRoot->SetActive(!episode.IsUnlock);
  // The bright name is the chip's own text; a locked chip's grey face greys it too.
  BtnCard->GreyWithLook(*TxtName);
  BtnCard->SetInteractable(episode.IsUnlock);
  SelectRoot->SetActive(isSelected);
}

REGISTER_COMPONENT(StoryEventCard);

void StoryEventCard::Bind(Binder& bind) {
  BIND(bind, ImgBG, ImgLeader, ImgCake, ImgRank, TxtEvent, TxtDesc, BtnCard, LockRoot, Pager, RankSprites, OnBtnCard);
}

void StoryEventCard::SetData(const CampaignCombatEvent& stage, const StoryContent& chapter) {
  // Only the addresses are kept for OnBtnCard, so the stage and the chapter must outlive the card.
  EventData = &stage;
  sc = &chapter;
  GetNode()->SetName(stage.EventID);
  ShowStoryArt(ImgBG, fmt::format("{}_EVENT_LEVEL_{}", chapter.ChapterID, stage.Level));
  TxtEvent->SetText(stage.EventName);
  // The data spells a line break as a backslash and an n.
  TxtDesc->SetText(Replace(stage.Describe, "\\n", "\n"));
  ImgLeader->SetSprite(ResMgr::GetIcon(LeaderIconName(stage)));
  ImgCake->SetSprite(ResMgr::GetIcon("Camp_Cake_" + stage.LandEsid));
  LockRoot->SetActive(stage.State == CampaignEvent::kLocked);
  BtnCard->SetVisible(stage.State != CampaignEvent::kLocked);
  // Grades count from 1, so grade 3 takes RankSprites[2]. A stage that is not cleared, or a grade
  // without a sprite, shows no rank.
  const bool isGraded =
      stage.State == CampaignEvent::kCleared && stage.GradeId >= 1 && stage.GradeId <= std::ssize(RankSprites);
  ImgRank->SetVisible(isGraded);
  if (isGraded) ImgRank->SetSprite(RankSprites[stage.GradeId - 1]);

  std::vector<RewardEntry> drops;
  for (const std::string& dropId : stage.EventDrop) {
    if (const auto drop = RewardEntry::OfDrop(dropId)) drops.push_back(*drop);
  }
  // Groups the drops by kind and, being stable, keeps the order of EventDrop within a kind.
  std::ranges::stable_sort(drops, {}, &RewardEntry::kind);
  Pager->Show(drops);
}

void StoryEventCard::OnBtnCard() {
  if (!PassesStoryPeriod(*sc)) return;
  ActiveStage().ActiveEventID = EventData->EventID;
  NotificationHandler::Send("ChangeSetBattleScene");
}

}  // namespace velkars
