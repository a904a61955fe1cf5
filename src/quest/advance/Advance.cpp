/*
 * Runs an event scene with a strip of days, the tasks of the chosen day and phase rewards along a
 * bar. Entering looks up the activity by ActityId and asks for its quests; the reply reaches
 * Answer, which loads the panel, reopens it or redraws it in place. Opening the day strip also
 * opens the task list. A claim pops up its reward and asks for the list again, so the screen
 * follows the server's answer and not a local guess. Days are keyed from 1 in questDic but
 * selected from 0.
 */
#include "quest/advance/Advance.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/media/MovieView.h"
#include "engine/render/RenderAttributes.h"
#include "model/activity/ActivityDataProxy.h"
#include "model/player/Settlement.h"
#include "model/quest/QuestReward.h"
#include "quest/checkin/PromotionTaskItem.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopGetItemController.h"
#include "ui/items/PopItemDesController.h"
#include "ui/scroll/ScrollRectEx.h"

namespace velkars {

namespace {

constexpr float kDayWidth = 94;
constexpr char kMovieArchive[] = "FSK";
constexpr int kDaysInView = 7;
constexpr float kBarWidth = 713, kCardWidth = 100;
// Indexed by the position of an amount in a phase's PriceReward; positions past the end use the
// last entry.
constexpr Currency kSlots[] = {Currency::Oil,       Currency::Iron,  Currency::Diamond, Currency::IntenCoin,
                               Currency::BuildCoin, Currency::Token, Currency::Token};

AdvanceSceneController* AdvanceRoot() { return GameMediator::Shown<AdvanceSceneController>(); }

void RequestList() { NotificationHandler::Send("MainAdvanceQuestList", {AdvanceSceneController::ActityId}); }

void ShowAdvanceReward(const std::shared_ptr<Settlement>& settlement) {
  PopGetItemController::Shared()->OpenView(settlement, {nullptr, [] { TopBarManager::Instance().UpdateTopBar(); }});
  RequestList();
}

class AdvanceSceneMed : public GameMediator {
  using Scene = AdvanceSceneController;

 public:
  AdvanceSceneMed() : GameMediator("AdvanceSceneMed") {
    On("ChangeAdvanceScene", [](const Notification& note) {
      // Without exactly one element the id stays as it was.
      if (note.Count() == 1) AdvanceSceneController::ActityId = note.Text(0);
    });
    OnReply("InAdvanceScene");
    OnSuccess<Scene>(
        "MainAdvanceQuestListCallBack",
        [](Scene& root, const Notification& note) {
          // Elements 1 to 3 become 0 to 2 of the body that Take reads: quests by day, completed
          // count, number of days.
          root.Answer({note.GetBody().at(1), note.GetBody().at(2), note.GetBody().at(3)});
        },
        [] { NotificationHandler::Send("ChangeMainScene"); });
    OnSuccessIn<Scene>("SubmitQuestCallBack", [](Scene&, const Notification& note) {
      // Only shows the reward. The quest scene's mediator hears the same reply and credits the
      // settlement whatever scene is up, so crediting it here would count it twice.
      ShowAdvanceReward(note.Get<std::shared_ptr<QuestReward>>(1)->settlement);
    });
    // This reply carries the settlement itself, not a QuestReward around it.
    OnSuccess("GetPhasedQuestRewardCallBack",
              [](const Notification& note) { ShowAdvanceReward(note.Get<std::shared_ptr<Settlement>>(1)); });
  }
};
REGISTER_MEDIATOR(AdvanceSceneMed);

}  // namespace

REGISTER_COMPONENT(AdvanceDayItem);
REGISTER_COMPONENT(AdvanceViewTopCtrl);
REGISTER_COMPONENT(AdvanceViewInfoCtrl);
REGISTER_COMPONENT(AdvanceRewardItem);
REGISTER_COMPONENT(AdvanceViewDownCtrl);
REGISTER_COMPONENT(AdvanceView);
REGISTER_COMPONENT(AdvanceSceneController);

void AdvanceDayItem::Bind(Binder& bind) {
  BIND(bind, BtnClick, TextName1, TextName2, TrfNormal, TrfSelected, TrfLock, TrfRedIcon1, TrfRedIcon2, ImageNormal);
  BIND(bind, ImageSelected, SpriteArray);
}

void AdvanceDayItem::SetUI(int day) {
  DayIndex = day;
  GetNode()->SetName(fmt::format("Day{}", day));
  TextName1->SetText(CodeText("370", day));
  TextName2->SetText(CodeText("370", day));
  BtnClick->Clicked.Set(this, [this] { OnBtnDayClick(); });
}

void AdvanceDayItem::SetSelected(bool selected) {
  TrfSelected->SetActive(selected);
  TrfNormal->SetActive(!selected);
}

void AdvanceDayItem::SetRedIcon(bool on) {
  TrfRedIcon1->SetActive(on);
  TrfRedIcon2->SetActive(on);
}

void AdvanceDayItem::SetFinish(bool finished) {
  // The array holds normal, selected, finished normal and finished selected, in that order; at()
  // throws if an entry needed here is missing.
  ImageNormal->SetSprite(SpriteArray.at(finished ? 2 : 0));
  ImageSelected->SetSprite(SpriteArray.at(finished ? 3 : 1));
  TextName1->SetColor(finished ? Color(182 / 255.f, 182 / 255.f, 182 / 255.f, 1) : Color(1, 1, 1, 1));
}

void AdvanceDayItem::SetLocked(bool locked) {
  locked_ = locked;
  TrfLock->SetActive(locked);
}

void AdvanceDayItem::OnBtnDayClick() {
  if (locked_ || !AdvanceRoot()) return;
  // The marks of all days are cleared first, then this one is set. The list takes a zero-based
  // day, so Day3 opens index 2, which looks up key 3 again.
  AdvanceRoot()->View()->Top().UpdateTopButtonState();
  SetSelected(true);
  AdvanceRoot()->View()->Info().OpenView(DayIndex - 1);
}

void AdvanceViewTopCtrl::Bind(Binder& bind) { BIND(bind, DayItem, TrfItemRoot, TrfLeftArrow, TrfRightArrow, Strip); }

void AdvanceViewTopCtrl::Init() {
  ItemList.clear();
  Strip->stopScrollCallback = [this](Node*) { NormalScrollRectExStopScrollCallback(); };
}

bool AdvanceViewTopCtrl::IsFinishTask(const QuestsByDay& days, int day, bool& hasRed) {
  hasRed = false;
  const auto found = days.find(day);
  if (found == days.end()) {
    Log::Debug("No quests for day {}", day);
    return false;
  }
  // A day present with no quests has nothing to claim and counts as finished, since all_of holds
  // for an empty list.
  hasRed = std::ranges::any_of(found->second, [](const auto& state) { return state->IsClaimable(); });
  return std::ranges::all_of(found->second,
                             [](const auto& state) { return state->Complete && state->CompleteFlag == 1; });
}

void AdvanceViewTopCtrl::OpenView(bool FixPos) {
  AdvanceSceneController* shown = AdvanceRoot();
  if (!shown) return;
  const AdvanceSceneController& root = *shown;
  const int count = static_cast<int>(root.questDic.size());
  // Nothing chosen yet selects the newest open day: five days give index 4, day 5. A later refresh
  // keeps the player's choice. With no days it stays -1 and no task list is opened.
  if (selectedDayIndex == -1) selectedDayIndex = count - 1;
  TrfItemRoot->DestroyChildren();
  ItemList.clear();
  for (int day = 1; day <= root.maxNum; ++day) {
    auto* item = DayItem.Instantiate<AdvanceDayItem>(TrfItemRoot);
    item->SetUI(day);
    // Days past the answer's count are drawn but locked: with maxNum 10 and five days answered, 6
    // to 10 are. For these the checks below stop before the lookup, so they show neither finished
    // nor red.
    item->SetLocked(day > count);
    bool hasRed = false;
    item->SetFinish(day <= count && IsFinishTask(root.questDic, day, hasRed));
    item->SetRedIcon(day <= count && hasRed);
    item->SetSelected(day - 1 == selectedDayIndex);
    ItemList.emplace_back(item);
  }
  if (selectedDayIndex >= 0) shown->View()->Info().OpenView(selectedDayIndex);
  // Indexes 0 to 6 fit without moving. Index 9 slides the strip to (9 - 6) * -94 = -282, which
  // leaves day 10 as the seventh in view. The arrows are set at once and again when the slide
  // ends, because they depend on the position.
  if (FixPos && selectedDayIndex >= kDaysInView) {
    Tween::AnchorPosX(TrfItemRoot, static_cast<float>(selectedDayIndex - 6) * -kDayWidth, 0.4f)
        .OnComplete(this, [this] { NormalScrollRectExStopScrollCallback(); });
  }
  NormalScrollRectExStopScrollCallback();
}

void AdvanceViewTopCtrl::UpdateTopButtonState() {
  for (const auto& item : ItemList) item->SetSelected(false);
}

void AdvanceViewTopCtrl::NormalScrollRectExStopScrollCallback() {
  const int n = static_cast<int>(ItemList.size());
  const float x = TrfItemRoot->AnchoredPosition().x;
  // The strip moves left as x falls, with 20 units of slack at each end. With ten days the far end
  // is -282 and the right arrow goes below -262: at 0 only the right one shows, at -94 both, at
  // -282 only the left. Seven days or fewer show neither.
  TrfLeftArrow->SetActive(n > kDaysInView && x <= -20);
  TrfRightArrow->SetActive(n > kDaysInView && (x > -20 || x >= static_cast<float>(n - kDaysInView) * -kDayWidth + 20));
}

void AdvanceViewInfoCtrl::Bind(Binder& bind) { BIND(bind, TrfGroup); }

QuestStates AdvanceViewInfoCtrl::TaskOrder(QuestStates states) {
  std::ranges::stable_sort(states, {}, &QuestSimpleData::QuestID);
  return InClaimOrder(std::move(states));
}

void AdvanceViewInfoCtrl::OpenView(int day) {
  AdvanceSceneController* root = AdvanceRoot();
  if (!root) return;
  TrfGroup->SetAnchoredPosition({0, 0});
  // Stored before the lookup, so a day without quests is still remembered as the chosen one and
  // simply shows an empty list.
  root->View()->Top().selectedDayIndex = day;
  TrfGroup->DestroyChildren();
  rows_.clear();
  const auto found = root->questDic.find(day + 1);
  if (found == root->questDic.end()) return;
  for (const auto& state : TaskOrder(found->second)) {
    auto* row = Instantiate<PromotionTaskItem>("Prefabs/CheckInScene/PromotionTaskItem", TrfGroup);
    row->SetUI(state);
    rows_.emplace_back(row);
  }
}

void AdvanceRewardItem::Bind(Binder& bind) { BIND(bind, TextCount, TrfGeted, TrfCanGet, TrfItemRoot, TrfRoot); }

void AdvanceRewardItem::SetUI(const PhasedQuestReward& reward, int completeQuestNum) {
  GetNode()->SetName(fmt::format("Phase{}", reward.QuestNum));
  TextCount->SetText(fmt::format("{}{}", reward.QuestNum, CodeText("371")));
  itemSmallBox.Under(TrfItemRoot);
  const auto resource = std::ranges::find_if(reward.PriceReward, [](int amount) { return amount != 0; });
  // One reward is shown, the first kind present: resources, then items, then a doll. A PriceReward
  // that is not empty but all zeros hides the box without trying the others. {0, 0, 50} gives slot
  // 2, 50 Diamond.
  if (!reward.PriceReward.empty()) {
    itemSmallBox->GetNode()->SetActive(resource != reward.PriceReward.end());
    if (resource != reward.PriceReward.end()) {
      const auto slot = static_cast<size_t>(resource - reward.PriceReward.begin());
      itemSmallBox->SetCurrency(kSlots[std::min(slot, std::size(kSlots) - 1)], *resource);
    }
  } else if (!reward.ItemReward.empty()) {
    // Only the first item of the dictionary is shown, however many the phase pays.
    itemSmallBox->SetItemData(reward.ItemReward.begin()->first);
    itemSmallBox->SetCount(reward.ItemReward.begin()->second);
  } else if (!reward.CharId.empty()) {
    itemSmallBox->SetDoll(reward.CharId);
    itemSmallBox->SetCount(0);
    // A doll of a phase is told of by where she is found.
    itemSmallBox->DescribeOnTap([id = reward.CharId] { PopItemDesController::Shared()->OpenCharDrop(id); });
  } else {
    Log::Debug("Phase reward {} pays nothing", reward.QuestNum);
    itemSmallBox->GetNode()->SetActive(false);
  }
  itemSmallBox->DescribeOnTap();
  TrfGeted->SetActive(reward.IsGet == 1);
  // Reaching the number is enough: phase 20 with 20 completed and not yet taken can be claimed.
  const bool canGet = reward.IsGet != 1 && completeQuestNum >= reward.QuestNum;
  TrfCanGet->SetActive(canGet);
  if (canGet) {
    // The number and type are copied into the handler, so a later tap does not depend on the
    // reward passed in here.
    itemSmallBox->BtnCard->Clicked.Set(this, [number = reward.QuestNum, type = reward.QuestType] {
      NotificationHandler::Send("GetPhasedQuestReward", {std::to_string(number), std::to_string(type)});
    });
  }
  TrfRoot->SetLocalScale(reward.Special == 1 ? 0.75f : 0.65f);
}

void AdvanceViewDownCtrl::Bind(Binder& bind) { BIND(bind, FictitiousSlider, RealSlider, TrfGroup, RewardItem); }

AdvanceViewDownCtrl::Bars AdvanceViewDownCtrl::BarsOf(const std::vector<int>& q, int completed) {
  const int n = static_cast<int>(q.size());
  // With no phase rewards there is nothing to fill.
  if (n == 0) return {};
  int r = -1;
  for (int index = 0; index < n; ++index) {
    // Keeps the last index reached, so of equal numbers the later one counts.
    if (q[index] <= completed) r = index;
  }
  const float step = 1.0f / static_cast<float>(n);
  if (r == n - 1) return {1, 1, r};
  // Before the first phase the bar fills its first step in proportion: {10, 20, 40} with 5
  // completed gives 1/3 and 1/6. q[0] is above completed here, so it is not zero for counts from 0
  // up.
  if (r == -1) return {step, step * static_cast<float>(completed) / static_cast<float>(q[0]), r};
  // The next number is above completed and q[r] is not, so the divisor is positive. For {10, 20,
  // 40} with 25 completed, r is 1 and between is 5/20; the real bar is 2/3 + 0.25/3 = 0.75 and the
  // fictitious one 1.
  const float between = static_cast<float>(completed - q[r]) / static_cast<float>(q[r + 1] - q[r]);
  return {static_cast<float>(r + 2) * step, static_cast<float>(r + 1) * step + between * step, r};
}

void AdvanceViewDownCtrl::OpenView() {
  const AdvanceSceneController* shown = AdvanceRoot();
  if (!shown) return;
  const AdvanceSceneController& root = *shown;
  std::vector<const PhasedQuestReward*> rewards;
  if (root.mainActivity) {
    for (const auto& [number, reward] : root.mainActivity->PhasedQuestRewardDic) rewards.push_back(&reward);
  }
  // The bar needs ascending numbers, which the dictionary's own order need not give.
  std::ranges::stable_sort(rewards, {}, &PhasedQuestReward::QuestNum);
  const int n = static_cast<int>(rewards.size());
  if (n > 0) {
    if (auto* row = TrfGroup->Get<LayoutGroup>()) {
      // Card and gap together take 1/n of the bar, the same step BarsOf uses, so cards and fill
      // line up. Five rewards give 142.6 - 100 = 42.6; from eight on the gap is negative and the
      // cards overlap.
      row->gap = {kBarWidth / static_cast<float>(n) - kCardWidth, 0};
      Layout::MarkDirty(*TrfGroup);
    }
  }
  TrfGroup->DestroyChildren();
  ItemList.clear();
  std::vector<int> numbers;
  for (const PhasedQuestReward* reward : rewards) {
    auto* card = RewardItem.Instantiate<AdvanceRewardItem>(TrfGroup);
    card->SetUI(*reward, root.completeQuestNum);
    ItemList.emplace_back(card);
    numbers.push_back(reward->QuestNum);
  }
  const Bars bars = BarsOf(numbers, root.completeQuestNum);
  FictitiousSlider->SetFillAmount(bars.fictitious);
  RealSlider->SetFillAmount(bars.real);
  // Only a rise since the last drawing is announced. LastIndex starts at 100, which keeps the
  // first opening quiet. As it is never below -1 afterwards, a rise means reached is a valid
  // index.
  if (LastIndex < bars.reached) Toast(CodeText("350", numbers[bars.reached]));
  LastIndex = bars.reached;
}

void AdvanceView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, CGRoot, MyPlayer1, MyPlayer2, Days, Tasks, Phases);
}

void AdvanceView::Init() {
  Days->Init();
  Phases->Init();
  Tasks->Init();
}

void AdvanceView::OpenView() {
  Tween::KillAll(CGRoot.Get());
  // Transparent but already visible while the parts are built; OnBound brings it to full opacity.
  CGRoot->SetAlpha(0);
  SetVisible(true);
  Days->OpenView(true);
  Phases->OpenView();
  ResMgr::GetCriBinder(kMovieArchive, {this, &AdvanceView::OnBound});
}

// Without the event's movies the panel shows at once, opaque, rather than staying transparent and blocked.
void AdvanceView::OnBound(ArchiveBinder* binder) {
  if (!binder) {
    CGRoot->SetAlpha(1);
    return ReportLoaded();
  }
  // Film 3 plays FSK_PEP_3.usm and FSK_BG_3.usm; without an activity the number is 0.
  const int film = AdvanceRoot() && AdvanceRoot()->mainActivity ? AdvanceRoot()->mainActivity->Vidrafilm : 0;
  for (const auto& [player, prefix] : {std::pair{MyPlayer1, "FSK_PEP_"}, std::pair{MyPlayer2, "FSK_BG_"}}) {
    player->SetVisible(true);
    player->SetFile(*binder, fmt::format("{}{}.usm", prefix, film));
    player->Start();
  }
  // Half a second's wait and half a second's fade pass before the panel reports itself loaded.
  Tween::Sequence(this).AppendInterval(0.5f).Append(Tween::Fade(CGRoot, 1, 0.5f)).OnComplete(this, [this] {
    ReportLoaded();
  });
}

void AdvanceView::OnPanelClose() {
  // The scene may already be gone when its panel closes, hence the check.
  if (AdvanceRoot()) AdvanceRoot()->questDic.clear();
  // Releases the archive that OpenView asked for; the next opening binds it again.
  ResMgr::UnbindCpk(kMovieArchive);
  SetVisible(false);
  isClosing = false;
}

void AdvanceSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  // With panels on the stack the lookup and the request are left to LoadPanel, which does both
  // when it gets no answer's values.
  if (!PanelManager::Instance().isStackEmpty(SceneName)) return;
  mainActivity = Lookup(Model().ActivityData()->MainActivityDic, ActityId);
  // A jump to an event that has ended since: say so and go home, rather than leave an empty scene.
  if (!mainActivity) {
    Log::Info("No main activity {}", ActityId);
    return ShowMessage("", CodeText("368"), [] { NotificationHandler::Send("ChangeMainScene"); });
  }
  View()->Init();
  RequestList();
}

void AdvanceSceneController::Take(const Body& values) {
  // Wrapped in a notification only for its typed getters.
  const Notification carried("", values);
  questDic = carried.Get<QuestsByDay>(0);
  completeQuestNum = carried.Int(1);
  maxNum = carried.Int(2);
}

void AdvanceSceneController::Answer(const Body& values) {
  AdvanceView* view = FindPanel<AdvanceView>(kView);
  if (!view) return LoadPanel(kView, values);
  // Reopened from the stack, or after the panel was closed: it opens as a new one.
  if (!view->IsVisible() || isLoading) {
    Take(values);
    return view->OpenView();
  }
  UpdateView(values);
}

void AdvanceSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name != kView) return;
  // Three values are an answer in hand, drawn with the activity already looked up. Otherwise the
  // list is asked for, and its reply comes back through Answer.
  if (values.size() == 3) {
    Take(values);
    return View()->OpenView();
  }
  mainActivity = Lookup(Model().ActivityData()->MainActivityDic, ActityId);
  RequestList();
}

void AdvanceSceneController::UpdateView(const Body& values) {
  // Taken first, as both parts below read the scene's fields. The strip redraws the task list too,
  // and false keeps it from sliding.
  Take(values);
  View()->Top().OpenView(false);
  View()->Down().OpenView();
}

void AdvanceSceneController::OnExitScene() {
  SceneRoot::OnExitScene();
  questDic.clear();
  // The pointer is not owned, so it is dropped rather than kept past the scene.
  mainActivity = nullptr;
}

}  // namespace velkars
