/*
 * Runs the side-story scene, with a main panel for chapters and episodes and a detail panel for
 * one episode's stages. The scene root loads the main panel when the stack is empty and hides it
 * whenever another panel loads. Choosing an episode stores its id in ActiveStage() and loads the
 * detail panel, which reads the id back. There the level switches, the episode strip and the offer
 * of a new episode all go through LoadEpisodeData. The stage remembered per chapter in
 * GameDataCache serves as the fallback for the main panel's level and as the scroll target in the
 * detail panel.
 */
#include "campaign/sidestory/SideStoryPanels.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/StoryHooks.h"
#include "app/scene/SceneRoot.h"
#include "campaign/CampaignLookup.h"
#include "campaign/rewards/MultipleRoot.h"
#include "campaign/sidestory/SideStoryCards.h"
#include "engine/media/MovieView.h"
#include "model/GameDataCache.h"
#include "model/activity/Activity.h"
#include "model/activity/ActivityDataProxy.h"
#include "model/campaign/StoryContentDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

namespace {

constexpr char kMainPanel[] = "SideStoryMainPanel";
constexpr float kFirstFadeSeconds = 0.9f, kStageCardStep = 247;
// kCentredStage is an index from zero: of five stages in view, index 2 is the middle one.
constexpr int kEpisodeOpeningStory = 9, kStagesInView = 5, kEpisodesInView = 3, kCentredStage = 2;

StoryContentDataProxy& Stories() { return *Model().StoryContentData(); }
const StoryContent& ChapterOf(const Episode& episode) { return *Stories().StoryContentDic.at(episode.ChapterID); }

// A level without episodes gives an empty list instead of throwing.
std::vector<Episode*> EpisodesAt(const StoryContent& chapter, int level) {
  const auto found = chapter.EpisodeDic.find(level);
  return found == chapter.EpisodeDic.end() ? std::vector<Episode*>() : found->second;
}

// Sorts a copy, so the chapter keeps its own order.
std::vector<Episode*> SortedEpisodesAt(const StoryContent& chapter, int level) {
  std::vector<Episode*> episodes = EpisodesAt(chapter, level);
  std::ranges::sort(episodes, {}, &Episode::EpisodeID);
  return episodes;
}

// Null when no stage is remembered for the chapter, so callers have to test for it.
const CampaignCombatEvent* LastStageOf(const std::string& chapterId) {
  const std::string* eventId = GameDataCache::Instance().ChapterDic.Find(chapterId);
  return eventId ? Stories().GetEvent(*eventId) : nullptr;
}

// A chapter without an activity of the same id counts as not running. The end time itself is
// already outside.
bool IsActivityRunning(const std::string& chapterId) {
  const MainActivity* activity = Lookup(Model().ActivityData()->MainActivityDic, chapterId);
  return activity && ServerTime() >= activity->StartDatetimeT && ServerTime() < activity->EndDatetimeT;
}

// The root of the side-story scene.
class StorySceneRoot : public SceneRoot {
 public:
  void OnEnterScene() {
    // A panel still on the stack is kept, so coming back to the scene does not replace it.
    if (PanelManager::Instance().isStackEmpty(SceneName)) LoadPanel(kMainPanel);
  }

  // The name must belong to a MapPanel, since its own LoadPanel is called last, after the base
  // class has dealt with the name.
  void LoadPanel(const std::string& name, const Body& values = {}) override {
    SceneRoot::LoadPanel(name, values);
    // Hiding the main panel also stops its movie.
    if (name != kMainPanel) Panel<MapPanel>(kMainPanel)->HidePanel();
    Panel<MapPanel>(name)->LoadPanel();
  }

  void OnExitScene() override {
    if (ActivePanel()) ActivePanel()->SetVisible(false);
  }
};
REGISTER_COMPONENT(StorySceneRoot);

class StorySceneMed : public GameMediator {
 public:
  StorySceneMed() : GameMediator("StorySceneMed") {
    OnReply("InStoryScene", [](const Notification& note) { RootOf<StorySceneRoot>(note)->OnEnterScene(); });
  }
};
REGISTER_MEDIATOR(StorySceneMed);

}  // namespace

REGISTER_COMPONENT(SideStoryMainPanel);

void SideStoryMainPanel::Bind(Binder& bind) {
  MapPanel::Bind(bind);
  BIND(bind, ChapterRoot, ChapterGrp, EffectRoot, CardRoot, ItemRoot, StoreRoot, TimeRoot, EmptyNote, ImgBG, Movie);
  BIND(bind, ImgItemIcon, TxtItemCount, TxtEndTime, MultRoot, OnBtnQuest, OnBtnStore);
}

void SideStoryMainPanel::LoadPanel() {
  auto* group = GetNode()->GetOrAdd<CanvasGroup>();
  // A fade still running would go on changing the alpha that is set next.
  Tween::KillAll(group);
  group->SetAlpha(firstload ? 0 : 1);
  // Its close faded it out untouchable.
  group->interactable = true;
  SetVisible(true);
  ChapterGrp->DestroyChildren();
  const std::vector<std::string>& ids = Stories().StoryContentIdList;
  // Walked backwards, so the chapter listed last comes first in the strip.
  for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
    if (!IsActivityRunning(*id)) continue;
    auto* card = Instantiate<StoryCard>("Prefabs/StoryScene/StoryCard", ChapterGrp);
    card->SetData(*id);
    card->BtnCard->Clicked.Set(this, [this, chapterId = *id] { LoadChapter(chapterId); });
  }
  LoadChapter(ActiveStage().ActiveChapterID);
  MultRoot->SetData(MultipleRoot::kEventStages);
  // The first showing reports itself loaded only after the slow fade; later ones start opaque and
  // report at once.
  if (!std::exchange(firstload, false)) return ReportLoaded();
  Tween::Fade(group, 1, kFirstFadeSeconds).OnComplete(this, [this] { ReportLoaded(); });
}

void SideStoryMainPanel::OnPanelClose() {
  FadeOut(this);
  // With the episode forgotten, ShowEpisodes falls back on the remembered stage at the next
  // opening.
  ActiveStage().ActiveChapterID.clear();
  ActiveStage().ActiveEpisodeID.clear();
}

void SideStoryMainPanel::LoadChapter(const std::string& chapterId) {
  ChapterData = Stories().GetChapter(chapterId);
  ChapterRoot->SetActive(ChapterData);
  EmptyNote->SetActive(!ChapterData);
  for (Node* card : ChapterGrp->Children()) card->Require<StoryCard>()->SetSelect(card->Name() == chapterId);
  // Without a chapter only the note and the card selection change; the active chapter id stays as
  // it was.
  if (!ChapterData) return;
  // chapterId may be a reference to this very field, as in the call from LoadPanel, so use it only
  // before this assignment.
  ActiveStage().ActiveChapterID = ChapterData->ChapterID;
  // A ButtonIndex below 1 hides the item, the store and the end time together.
  for (const Ref<Node>& part : {ItemRoot, StoreRoot, TimeRoot}) part->SetActive(ChapterData->ButtonIndex >= 1);
  ShowBackground();
  ShowEpisodes();
  if (!ChapterData->Bgm.empty()) AudioManager::PlayerMusic(ChapterData->Bgm);
  if (const Item* item = Model().ItemData()->GetItem(ChapterData->Item)) {
    ImgItemIcon->SetSprite(ResMgr::GetIcon("Icon_Item_" + item->Icon));
    TxtItemCount->SetNumber(item->NowNum);
  }
  TxtEndTime->SetText(
      CodeText("story.until", DateTime::LocalFromUnixMs(ChapterData->EndTimeT).Format("yyyy-MM-dd HH:mm")));
  if (ChapterGrp->Children().empty()) Log::Error("没有在活动时间的活动关卡");
}

// A still picture takes precedence. Only without one is the movie archive requested, and PlayMovie
// continues once it is handed over.
void SideStoryMainPanel::ShowBackground() {
  const std::string prefix = "ST_" + ChapterData->ChapterID;
  const auto picture = ResMgr::GetResFormType(prefix + "_BG", "res_story");
  ImgBG->SetVisible(picture != nullptr);
  Movie->SetVisible(false);
  if (picture) {
    ImgBG->SetSprite(picture);
  } else {
    ResMgr::GetCriBinder("StoryContent", {this, &SideStoryMainPanel::PlayMovie});
  }
  EffectRoot->DestroyChildren();
  if (const Template effect = ResMgr::GetTemplate(prefix + "_Effect", "res_story")) effect.Instantiate(EffectRoot);
}

void SideStoryMainPanel::PlayMovie(ArchiveBinder* archive) {
  // If a picture is showing by the time the archive arrives, the movie stays off. The file name
  // comes from the chapter shown at that moment, not from the one that made the request.
  if (!archive || !ChapterData || ImgBG->GetNode()->IsActive()) return;
  Movie->SetVisible(true);
  Movie->SetFile(*archive, fmt::format("STORY_{}.usm", ChapterData->ChapterID));
  Movie->Start();
}

void SideStoryMainPanel::ShowEpisodes() {
  const Episode* current = Stories().GetEpisode(ActiveStage().ActiveEpisodeID);
  const CampaignCombatEvent* last = LastStageOf(ChapterData->ChapterID);
  // The level comes from the active episode, else from the remembered stage's episode, else it is
  // 1. With no active episode and a remembered stage in a level 2 episode, the level 2 episodes
  // are listed.
  if (!current && last) current = Stories().GetEpisode(last->EpisodeID);
  CardRoot->DestroyChildren();
  for (const Episode* episode : EpisodesAt(*ChapterData, current ? current->Level : 1)) {
    auto* card = Instantiate<EpisodeCard>("Prefabs/StoryScene/EpisodeCard", CardRoot);
    card->SetData(*episode);
    // The callback holds a pointer into the story data, so the episode must outlive the card.
    card->BtnCard->Clicked.Set(this, [this, episode] { OpenEpisode(*episode); });
  }
}

void SideStoryMainPanel::OpenEpisode(const Episode& episode) {
  if (!PassesStoryPeriod(*ChapterData)) return;
  // Stored before the panel loads, because SideStoryDetailPanel::LoadPanel looks the episode up by
  // this id.
  ActiveStage().ActiveEpisodeID = episode.EpisodeID;
  GetNode()->GetInParents<SceneRoot>()->LoadPanel("SideStoryDetailPanel");
}

void SideStoryMainPanel::OnBtnQuest() {
  // Makes the next load fade in slowly again, as OnBtnStore does too.
  firstload = true;
  NotificationHandler::Send("ChangeQuestScene");
}

void SideStoryMainPanel::OnBtnStore() {
  firstload = true;
  GameManager::Instance->Jump(ChapterData->position);
}

REGISTER_COMPONENT(SideStoryDetailPanel);

void SideStoryDetailPanel::Bind(Binder& bind) {
  MapPanel::Bind(bind);
  BIND(bind, CardRoot, ArrRoot, EpisodeRoot, EpisodeArrows, SRect, EpisodeScroll, ImgEvent, TxtEpisode, TxtClear);
  BIND(bind, Switches, MultRoot, OnLevel);
}

void SideStoryDetailPanel::LoadPanel() {
  FadeIn(this, {this, [this] { ReportLoaded(); }});
  MultRoot->SetData(MultipleRoot::kEventStages);
  ShowStoryArt(ImgEvent, ActiveStage().ActiveChapterID + "_CPICON");
  // The lookup throws on an unknown id, so a valid ActiveEpisodeID is a precondition of loading
  // this panel.
  LoadEpisodeData(*Stories().EpisodeDic.at(ActiveStage().ActiveEpisodeID));
  OfferNewEpisode();
}

void SideStoryDetailPanel::OnPanelClose() {
  // The main panel reopens on this episode's level before the episode is forgotten.
  FadeOut(this);
  After(0, [] { ActiveStage().ActiveEpisodeID.clear(); });
}

void SideStoryDetailPanel::OfferNewEpisode() {
  GameDataCache& cache = GameDataCache::Instance();
  const bool isNewEpisode = std::exchange(cache.UnlockNewEpisode, false);
  // Reading a flag clears it, so each offer is made once. If both flags are set, the episode text
  // is shown and UnlockNewLevel stays set for the next load.
  if (!isNewEpisode && !std::exchange(cache.UnlockNewLevel, false)) return;
  ShowConfirm(CodeText("K007"), CodeText(isNewEpisode ? "STORY01" : "STORY02"), Owned([this] {
                const Episode* next = Stories().GetEpisode(EpisodeData->EpisodeUnlock);
                if (!next || next->EpisodeEvents.empty()) return;
                // Remembers the new episode's first stage as the chapter's last one. This has to
                // precede LoadEpisodeData, whose ShowStages looks for that stage.
                GameDataCache::Instance().ChapterDic[next->ChapterID] = next->EpisodeEvents.front()->EventID;
                LoadEpisodeData(*next);
              }));
}

void SideStoryDetailPanel::LoadEpisodeData(const Episode& episode) {
  ActiveStage().ActiveEpisodeID = episode.EpisodeID;
  Story().CheckAVG(kEpisodeOpeningStory, nullptr);
  // The three Show methods below read EpisodeData, so it must be set before them.
  EpisodeData = &episode;
  TxtEpisode->SetText(episode.EpName);
  ShowStages();
  ShowSwitches();
  ShowEpisodeStrip();
}

void SideStoryDetailPanel::ShowStages() {
  const auto& stages = EpisodeData->EpisodeEvents;
  CardRoot->DestroyChildren();
  for (const CampaignCombatEvent* stage : stages) {
    Instantiate<StoryEventCard>("Prefabs/StoryScene/StoryEventCard", CardRoot)
        ->SetData(*stage, ChapterOf(*EpisodeData));
  }
  // The new cards need a layout pass before the sizes below are read.
  Layout::Rebuild(GetNode());
  SRect->ScrollToStart();
  ArrRoot->SetActive(std::ssize(stages) > kStagesInView);
  const auto cleared = std::ranges::count(stages, int{CampaignEvent::kCleared}, &CampaignEvent::State);
  TxtClear->SetText(fmt::format("{}/{}", cleared, stages.size()));

  // Compares pointers. With no remembered stage, or one from another episode, nothing is found and
  // the list stays at its start, as it does for the first three stages.
  const auto last = std::ranges::find(stages, LastStageOf(EpisodeData->ChapterID));
  if (last == stages.end() || last - stages.begin() <= kCentredStage) return;
  const float room = std::max(0.0f, CardRoot->Size().x - SRect->GetNode()->Size().x);
  // Moves the remembered stage to the middle, but not past the end of the row. For index 5 the
  // shift is (5 - 2) * 247 = 741; with only 600 of room it is 600.
  Tween::AnchorPosX(CardRoot, -std::min(room, (last - stages.begin() - kCentredStage) * kStageCardStep),
                    kMapFadeSeconds);
}

void SideStoryDetailPanel::ShowSwitches() {
  const StoryContent& chapter = ChapterOf(*EpisodeData);
  // Levels count from 1 and Switches from 0. A switch is hidden when its level is above MaxLevel
  // or has no episodes.
  for (int level = 1; level <= std::ssize(Switches); ++level) {
    Button& button = *Switches[level - 1];
    const std::vector<Episode*> episodes = EpisodesAt(chapter, level);
    button.SetVisible(level <= chapter.MaxLevel && !episodes.empty());
    button.Background()->SetSprite(level == EpisodeData->Level ? "Kit/Selected" : "Kit/Raised");
    button.GetNode()->Require("LockRoot")->SetActive(!episodes.empty() && !episodes.front()->IsUnlock);
  }
}

void SideStoryDetailPanel::OnLevel(int level) {
  const StoryContent& chapter = ChapterOf(*EpisodeData);
  // Throws for a level without episodes, which ShowSwitches keeps out of reach by hiding its
  // switch. The lock is read from the same episode as the lock icon there.
  const Episode& first = *EpisodesAt(chapter, level).at(0);
  if (!first.IsUnlock) return Toast(first.Label);
  if (level != EpisodeData->Level) LoadEpisodeData(*SortedEpisodesAt(chapter, level).front());
}

void SideStoryDetailPanel::ShowEpisodeStrip() {
  const std::vector<Episode*> episodes = SortedEpisodesAt(ChapterOf(*EpisodeData), EpisodeData->Level);
  EpisodeRoot->DestroyChildren();
  for (const Episode* episode : episodes) {
    auto* card = Instantiate<EpisodeCard>("Prefabs/StoryScene/EpisodeChip", EpisodeRoot);
    card->SetData(*episode, episode == EpisodeData);
    card->BtnCard->Clicked.Set(this, [this, episode] {
      // EpisodeData is read at the click, so the chip of the episode already shown does nothing.
      if (episode != EpisodeData) LoadEpisodeData(*episode);
    });
  }
  EpisodeArrows->SetActive(std::ssize(episodes) > kEpisodesInView);
  Layout::Rebuild(EpisodeRoot);
  // The chip is found by its node name, which EpisodeCard::SetData set to the episode id. The
  // rebuild comes first so that the chip has its position.
  EpisodeScroll->ScrollIntoView(EpisodeRoot->Require(EpisodeData->EpisodeID));
}

}  // namespace velkars
