/*
 * Draws the quest panel: tabs with counts of claimable quests and one list of cards. LoadPanel
 * picks the tab, sends the request and fades the panel in; the cards come later, when the reply
 * calls UpdateView and GenerateQuestCards. A change of tab sends nothing and redraws from the
 * quests the proxy already holds. ActiveToggle ties these together, since the cards, the refresh
 * and the batch claim all go by it.
 */
#include "quest/QuestViewController.h"

#include <algorithm>

#include "app/Game.h"
#include "app/scene/SceneRoot.h"
#include "model/GameDataCache.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/StoryContentDataProxy.h"
#include "ui/quest/QuestCardScript.h"

namespace velkars {

namespace {

constexpr float kFadeSeconds = 0.3f;

QuestDataProxy& QuestViewQuests() { return *Model().QuestData(); }

}  // namespace

REGISTER_COMPONENT(QuestCardController);
REGISTER_COMPONENT(QuestViewController);

void QuestCardController::Bind(Binder& bind) { BIND(bind, Card, BtnGetAll, SRect, CardRoot); }

QuestStates QuestCardController::CardOrder(QuestStates states) {
  // Ids compare as text, as the server's list does: "10" before "9".
  std::ranges::stable_sort(states, {}, &QuestSimpleData::QuestID);
  QuestStates shown;
  const auto pass = [&](auto wanted) { std::ranges::copy_if(states, std::back_inserter(shown), wanted); };
  // Each pass keeps the id order within its group: "9" claimed, "10" claimable and "2" half done
  // sort to "10", "2", "9" and are shown as "10", "2", "9". The flag counts only from progress 1
  // on, so a flag of 2 drops a finished quest but not one in progress.
  pass([](const auto& state) { return state->Progress() >= 1 && state->CompleteFlag == 0; });
  pass([](const auto& state) { return state->Progress() < 1; });
  pass([](const auto& state) { return state->Progress() >= 1 && state->CompleteFlag == 1; });
  return shown;
}

void QuestCardController::GenerateQuestCards(int kind) {
  // The scroll is stopped before its cards go, and its position is set only once the new ones are
  // in.
  SRect->StopMovement();
  DestroyAllCards();
  questList.clear();
  LoadCard(kind);
  GetNode()->GetInParents<QuestViewController>()->OnLoadComplete();
  SRect->SetVerticalPosition(1);
}

void QuestCardController::LoadCard(int kind) {
  questList = QuestViewQuests().GetQuestList(kind);
  for (const auto& state : CardOrder(questList)) Card.Instantiate<QuestCardScript>(CardRoot)->SetQuestData(state);
  BtnGetAll->SetInteractable(CheckQuest());
}

void QuestCardController::DestroyAllCards() { CardRoot->DestroyChildren(); }

bool QuestCardController::CheckQuest() {
  return std::ranges::any_of(QuestViewQuests().QuestList,
                             [](const auto& state) { return state->CompleteFlag <= 0 && state->Complete; });
}

void QuestViewController::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Root, DailyUpdate, WeekUpdate, TglRoot, BGAltBase, RootCG, DayQuestToggle, WeekQuestToggle);
  BIND(bind, MainQuestToggle, EventQuestToggle, AllQuestToggle, ImgBGAlt, TxtQuestCounts, CardController);
  BIND(bind, OnDayTgl, OnWeekTgl, OnMainTgl, OnEventTgl, OnAllTgl, OnBtnGetAll);
}

void QuestViewController::Init() {
  firstload = true;
  RootCG->SetAlpha(0);
  ActiveToggle = 0;
  // Set without notifying, so that the reset does not run the tab handlers.
  AllQuestToggle->SetOnWithoutNotify(true);
  for (const auto& tab : {DayQuestToggle, WeekQuestToggle, MainQuestToggle, EventQuestToggle})
    tab->SetOnWithoutNotify(false);
  DailyUpdate->SetActive(false);
  WeekUpdate->SetActive(false);
  Root->SetActive(false);
}

void QuestViewController::LoadPanel() {
  firstload = true;
  SetVisible(true);
  const std::string& chapterId = Model().ActiveStageData()->ActiveChapterID;
  const StoryContent* chapter = chapterId.empty() ? nullptr : Model().StoryContentData()->GetChapter(chapterId);
  BGAltBase->SetActive(chapter != nullptr);
  TglRoot->SetActive(chapter == nullptr);
  // Hidden until a picture is found, so a chapter without one does not show the last chapter's.
  ImgBGAlt->SetVisible(false);
  if (chapter) {
    if (auto picture = ResMgr::GetIconOther(fmt::format("ST_{}_QUESTBG", chapterId), "res_story")) {
      ImgBGAlt->SetSprite(std::move(picture));
      ImgBGAlt->SetVisible(true);
    }
    // Without a chapter the tab keeps its value, which is 0 after Init.
    ActiveToggle = chapter->QuestType;
  }
  NotificationHandler::Send("RefreshQuestList", {ActiveToggle});
  Root->SetActive(true);
  GameDataCache::Instance().IsInQuest = true;
  // A closing fade still running would work against this one.
  Tween::KillAll(RootCG.Get());
  Tween::Fade(RootCG, 1, kFadeSeconds);
}

void QuestViewController::OnPanelClose() {
  Tween::KillAll(RootCG.Get());
  // The panel is hidden and its flags cleared only when the fade ends, so it stays drawn while it
  // fades.
  Tween::Fade(RootCG, 0, kFadeSeconds).OnComplete(this, [this] {
    Root->SetActive(false);
    SetVisible(false);
    isClosing = false;
    GameDataCache::Instance().IsInQuest = false;
    SendNotification("RefreshPlayerData", {true});
  });
}

void QuestViewController::OnTab(int tab, bool on) {
  // A switch can tell both toggles; only the one turned on acts, and the tab already shown is not
  // rebuilt.
  if (!on || ActiveToggle == tab) return;
  ActiveToggle = tab;
  DailyUpdate->SetActive(tab == 1);
  WeekUpdate->SetActive(tab == 2);
  GenerateQuestCards();
}

void QuestViewController::UpdateView() {
  for (int tab = 0; tab < kTabs; ++tab) {
    const QuestStates states = QuestViewQuests().GetQuestList(tab);
    const auto claimable =
        std::ranges::count_if(states, [](const auto& state) { return state->CompleteFlag == 0 && state->Complete; });
    // The panel must have a text wired for each of the five tabs, as at() throws on a missing one.
    // The text's parent is the badge, hidden at zero.
    const Ref<Text>& count = TxtQuestCounts.at(tab);
    count->SetNumber(static_cast<int>(claimable));
    count->GetNode()->Parent()->SetActive(claimable > 0);
  }
}

void QuestViewController::GenerateQuestCards() { CardController->GenerateQuestCards(ActiveToggle); }

void QuestViewController::OnLoadComplete() {
  // Reads and clears the flag in one step: the first call after LoadPanel reports, while later
  // ones, from tab changes or refreshes, do nothing.
  if (std::exchange(firstload, false)) ReportLoaded();
}

void QuestViewController::OnBtnGetAll() { NotificationHandler::Send("BatchSubmitQuest", {ActiveToggle}); }

}  // namespace velkars
