/*
 * Draws the tactical scene: a list of jobs at the player's level, and the popups that lead to a
 * promotion. A tap on a row opens the info popup or the promotion popup; the latter gives way to
 * the confirmation, which sends "JobUpgrade". When the reply arrives, the mediator calls
 * UpdateJobItem, and the rows read their levels from the model again. Views keep plain pointers to
 * job records owned by BaseDataLibrary, so those records must outlive them. The scene controller
 * makes panel and popups on demand, and the other classes reach each other through it.
 */
#include "base/tactical/TacticalViews.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/UnitLabels.h"
#include "base/tactical/TacticalRules.h"
#include "engine/render/RenderAttributes.h"
#include "engine/scene/Theme.h"
#include "engine/ui/ScrollView.h"
#include "model/BaseDataLibrary.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/skill/Job.h"
#include "ui/dolls/CharacterSkillItem.h"
#include "ui/dolls/PopSkillDesController.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"
#include "ui/scroll/ScrollRectEx.h"

namespace velkars {

REGISTER_COMPONENT(TacticalStatRows);
REGISTER_COMPONENT(TacticalJobItem);
REGISTER_COMPONENT(TacticalView);
REGISTER_COMPONENT(TacticalInfoPop);
REGISTER_COMPONENT(TacticalUpgradePop);
REGISTER_COMPONENT(TacticalEnterPop);
REGISTER_COMPONENT(TacticalSceneController);

namespace {

// Passed to TacticalView::StateSprite to choose a row's state image: a cost is short, all costs
// are covered, or the job is at its top level.
constexpr int kStateShort = 0, kStateReady = 1, kStateTop = 2;
// Must equal kRowHeight in TacticalRules.cpp. That one decides the arrows, this one places the
// rows and sizes the content, and the arrows would show at the wrong positions if they differed.
constexpr float kTacticalRowHeight = 136;
constexpr float kRowX = 377;
constexpr float kRowWidth = 754.4f;
// Only these first rows slide and fade in; later ones are placed at their final position at once.
constexpr int kRowsInTurn = 4;
constexpr int kStripBoxes = 4;
constexpr float kInfoSkillX = 317, kRightSkillX = -298;
constexpr float kPop = 0.1f;
// Where the skill strip stands below the stat lines, and how tall the frame around both is without them.
constexpr float kInfoSkillTop = 184, kInfoFrame = 348;
constexpr float kSideSkillTop = 88, kSideFrame = 220;

// Null while the scene is not shown, so callers check it before they ask for a panel or popup.
TacticalSceneController* TacticalViewsRoot() { return GameMediator::Shown<TacticalSceneController>(); }

Color Tint(bool isGain) { return Theme::GetColor(isGain ? "good" : "bad"); }

void ShowIcon(Image& image, int jobId) { image.SetSprite(ResMgr::GetIcon(JobIconName(jobId))); }

std::string Title(const Job& job) { return fmt::format("{} Lv.{}", job.JobName, job.JobLevel); }

void SetArrows(const ArrowState& state, Node& first, Node& second) {
  first.SetActive(state.first);
  second.SetActive(state.second);
}

// The commander doll whose base arms a job's skills are described with.
std::string CommanderArms(const Job& job) {
  const Doll* doll = Model().DollData()->GetDollData(job.Groupid == 1 ? "DOL1001" : "DOL2001");
  // Empty when the model has no such doll; the skills are then described without base arms.
  return doll ? doll->BaseArmsID : "";
}

void PopIn(Node& root) {
  // Set back to 0 on each opening, because the popup is kept and still has full scale from the
  // time before.
  root.SetLocalScale(0);
  Tween::Scale(&root, 1.0f, kPop);
}

void Fill(ItemSmallBox& box, const JobCost& cost) {
  using Setter = void (ItemBox::*)(int);
  // Indexed by cost slot, in the same order as HeldOfCostSlot. Slots 5 and 6 share a setter,
  // though what is held for them is counted differently.
  static constexpr Setter kSetters[] = {&ItemBox::SetOil,       &ItemBox::SetIron,      &ItemBox::SetDiamond,
                                        &ItemBox::SetIntenCoin, &ItemBox::SetBulidCoin, &ItemBox::SetToken,
                                        &ItemBox::SetToken};
  if (cost.slot >= 0) {
    (box.*kSetters[cost.slot])(cost.amount);
  } else {
    box.SetItemData(cost.itemId);
    box.SetCount(cost.amount);
  }
  box.DescribeOnTap();
  // Colours only a short cost. The box was newly made by ShowJobCosts, so there is no earlier red
  // to undo.
  if (cost.isShort) box.TextCount->SetColor(Color{1, 0, 0, 1});
}

}  // namespace

// Replaces the boxes of an earlier call, so it can be repeated on the same parent. Returns whether
// the player can pay everything, which is also true for a job without costs. The box list follows
// the order of JobCosts even where shortFirst changes the order on screen: with A and C short and
// B covered, the screen shows C, A, B.
bool ShowJobCosts(const Job& job, Node& parent, std::vector<Ref<ItemSmallBox>>& boxes, bool shortFirst) {
  for (const auto& box : boxes) box->GetNode()->Destroy();
  boxes.clear();
  bool covered = true;
  for (const JobCost& cost : JobCosts(job)) {
    auto* box = Instantiate<ItemSmallBox>("Prefabs/General/ItemSmallBox", &parent);
    Fill(*box, cost);
    if (cost.isShort) {
      covered = false;
      // The missing ones lead, the last found first.
      if (shortFirst) box->GetNode()->SetAsFirstSibling();
    }
    boxes.emplace_back(box);
  }
  return covered;
}

void ShowJobSkills(const Job& job, const Template& card, Node& parent, std::vector<Ref<CharacterSkillItem>>& cards,
                   float describeX) {
  for (const auto& item : cards) item->GetNode()->Destroy();
  cards.clear();
  const std::string armsId = CommanderArms(job);
  // The tap handler keeps the skill pointer and its own copy of the arms id, so it doesn't depend
  // on this call's locals. The skill itself must live as long as the card.
  for (const Skill* skill : job.CombatSkillList) {
    Node* cell = card.Instantiate(&parent);
    // Searches inactive nodes too, as the copy is only switched on below, once it is filled.
    auto* item = cell->GetInChildren<CharacterSkillItem>(Search::All);
    item->SetUI(*skill);
    cell->SetActive(true);
    item->BtnClick->Clicked.Set(
        item, [skill, armsId, describeX] { PopSkillDesController::Shared()->OpenView(*skill, armsId, describeX, 0); });
    cards.emplace_back(item);
  }
}

// Stat rows.

void TacticalStatRows::Bind(Binder& bind) { BIND(bind, Rows); }

size_t TacticalStatRows::Show(const Job& job) {
  // Hides every row first, since the rows are reused and the job shown before may have had other
  // stats.
  for (const auto& row : Rows) row->SetActive(false);
  const std::vector<JobStatLine> lines = JobStatLines(job);
  for (const JobStatLine& line : lines) {
    const auto found = std::ranges::find_if(Rows, [&](const Ref<Node>& row) { return row->Name() == line.row; });
    if (found == Rows.end()) continue;
    Node& row = **found;
    row.SetActive(true);
    // Moving each used row to the end puts the rows in the order of the lines, whatever their
    // order in the template.
    row.SetAsLastSibling();
    row.Require("Label")->Require<Text>()->SetText(CodeText(line.labelKey));
    Text& value = *row.Require("Value")->Require<Text>();
    value.SetText(line.value);
    value.SetColor(Tint(line.isGain));
  }
  // Counts the lines, not the rows found. Callers pass it to JobStatHeight to size their frame.
  return lines.size();
}

// A row.

void TacticalJobItem::Bind(Binder& bind) {
  BIND(bind, ImageState, ImageJobIcon, TrfItemGroup, TrfUnUpgrade, TrfLvMax, ImageScrollRect, TextName, TextLv,
       BtnUpgrade, BtnUnUpgrade, BtnJobInfo);
}

void TacticalJobItem::OnWake() {
  // Both buttons lead to the same handler, which passes canUpgrade on; the popup then tells a
  // player who is short of materials.
  BtnUpgrade->Clicked.Connect(this, &TacticalJobItem::OnUpgrade);
  BtnUnUpgrade->Clicked.Connect(this, &TacticalJobItem::OnUpgrade);
  BtnJobInfo->Clicked.Connect(this, &TacticalJobItem::OnJobInfo);
}

// Fills the row for one level of its job and is called again after a promotion, so each branch
// sets every part that the other may have changed. The record is kept by address for later taps.
void TacticalJobItem::SetInfo(const Job& shown, bool top) {
  job = &shown;
  isLvMax = top;
  canUpgrade = true;
  TextName->SetText(shown.JobName);
  TextLv->SetText(fmt::format("Lv.{}", shown.JobLevel));
  BtnUpgrade->SetInteractable(!top);
  ShowIcon(*ImageJobIcon, shown.Jobid);
  // The state images come from the list, so without the scene only name, level and icon are set.
  // While the list is opening, its panel already exists, so this call finds it and does not make
  // another.
  TacticalSceneController* root = TacticalViewsRoot();
  if (!root) return;
  const TacticalView& list = *root->GetTacticalView();
  if (top) {
    // A top level has no further promotion to pay for; boxes left from the level before must go.
    for (const auto& box : ItemSmallBoxList) box->GetNode()->Destroy();
    ItemSmallBoxList.clear();
    TrfUnUpgrade->SetActive(false);
    TrfLvMax->SetActive(true);
    BtnUpgrade->GetNode()->SetActive(false);
    ImageState->SetSprite(list.StateSprite(kStateTop));
    ImageScrollRect->SetEnabled(false);
    return;
  }
  canUpgrade = ShowJobCosts(shown, *TrfItemGroup, ItemSmallBoxList, true);
  TrfUnUpgrade->SetActive(!canUpgrade);
  TrfLvMax->SetActive(false);
  BtnUpgrade->GetNode()->SetActive(canUpgrade);
  ImageState->SetSprite(list.StateSprite(canUpgrade ? kStateReady : kStateShort));
  // Up to four boxes fit, so the strip scrolls only from the fifth on.
  ImageScrollRect->SetEnabled(ItemSmallBoxList.size() > kStripBoxes);
}

void TacticalJobItem::OnUpgrade() {
  auto* root = TacticalViewsRoot();
  // A top level row opens nothing, which keeps the promotion popup to jobs that have a next level.
  if (root && job && !isLvMax) root->GetTacticalUpgradePop()->OpenView(*job, canUpgrade);
}

void TacticalJobItem::OnJobInfo() {
  auto* root = TacticalViewsRoot();
  if (root && job) root->GetTacticalInfoPop()->OpenView(*job);
}

// The list.

void TacticalView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, RectChar, RectRoot, TrfArrowUp, TrfArrowDown, ImageChar, ScrollRectEx, JobItem, SpriteArray);
}

void TacticalView::Init() {
  TempJobDic.clear();
  // Reading the id beside std::move(ladder) is sound: the move is only a cast until emplace builds
  // the entry, and the id lives in the job record, not in the vector.
  for (std::vector<const Job*>& ladder : JobLadders()) TempJobDic.emplace(ladder.front()->Jobid, std::move(ladder));
  // The member hides the type of the same name, hence the qualified name. A view of another class
  // has no stop callback and relies on Changed alone.
  if (auto* scroll = dynamic_cast<velkars::ScrollRectEx*>(ScrollRectEx.Get()))
    scroll->stopScrollCallback = [this](Node*) { UpdateArrows(); };
  ScrollRectEx->Changed.Connect(this, [this](Vec2) { UpdateArrows(); });
}

// Builds all rows anew, then starts the entrance. Init must have filled TempJobDic before, or the
// list stays empty.
void TacticalView::OpenView() {
  SetVisible(true);
  for (const auto& row : JobItemList) row->GetNode()->Destroy();
  JobItemList.clear();
  int i = 0;
  for (const auto& [jobId, ladder] : TempJobDic) {
    Node* node = JobItem.Instantiate(RectRoot.Get());
    node->SetName(fmt::format("Job{}", jobId));
    node->SetActive(true);
    const int level = Model().DollData()->GetCurrJobLevel(jobId);
    // Level n is found at index n - 1, which relies on ladders that run from level 1 without gaps.
    // A job at level 0 shows its level 1 record, as the clamp raises 0 to 1.
    const Job& job = *ladder.at(std::clamp(level, 1, static_cast<int>(ladder.size())) - 1);
    auto* row = node->Require<TacticalJobItem>();
    row->SetInfo(job, level == static_cast<int>(ladder.size()));
    auto* group = node->Require<CanvasGroup>();
    if (i < kRowsInTurn) {
      // Starts these rows spread out and transparent for Entrance to draw together: row 2 starts
      // at -412 and ends at -272.
      node->SetAnchoredPosition({kRowX, -206.0f * i});
      group->SetAlpha(0);
    } else {
      node->SetAnchoredPosition({kRowX, -kTacticalRowHeight * i});
      group->SetAlpha(1);
    }
    JobItemList.emplace_back(row);
    ++i;
  }
  // Six rows make a content height of 816, the same figure that JobListArrows works out from the
  // row count.
  RectRoot->SetSize({kRowWidth, kTacticalRowHeight * static_cast<float>(JobItemList.size())});
  LoadCharacter();
  // An entrance still under way from an earlier opening would go on moving the new rows.
  entrance_.Stop();
  entrance_ = StartRoutine(Entrance());
}

void TacticalView::LoadCharacter() {
  // Hidden until Entrance fades it in. Without a support doll or its arms no picture is loaded.
  ImageChar->SetAlpha(0);
  const Doll* doll = Model().DollData()->GetDollData(Model().PlayerData()->SupportDollId);
  const Arms* arms = doll ? Model().DollData()->GetArmsData(doll->NowArmsID) : nullptr;
  if (arms) ResMgr::ShowArmPicture(ImageChar.Get(), arms->Skinid(), ArmResourceType::Normal);
}

// Brings in picture and rows over time. With four rows the last one starts at 0.5 seconds and
// needs 0.3, so the waits, 0.2 + 4 * 0.1 + 0.2 = 0.8, end just as it arrives. Only then is the
// panel reported as loaded and the arrows drawn.
Routine TacticalView::Entrance() {
  co_await Seconds(0.2f);
  Tween::AnchorPosX(RectChar, -430, 0.5f);
  Tween::Fade(ImageChar, 1, 0.5f);
  // The size is checked again after each wait, and fewer than four jobs end the loop early.
  for (int i = 0; i < kRowsInTurn && i < static_cast<int>(JobItemList.size()); ++i) {
    Node& row = *JobItemList[i]->GetNode();
    Tween::AnchorPosY(&row, -kTacticalRowHeight * i, 0.3f);
    Tween::Fade(row.Require<CanvasGroup>(), 1, 0.3f);
    co_await Seconds(0.1f);
  }
  co_await Seconds(0.2f);
  ReportLoaded();
  UpdateArrows();
}

// Keeps the rows and their places, and only fills them again from the levels the model holds now.
// Before the first opening there are no rows and nothing happens.
void TacticalView::UpdateJobItem() {
  for (const auto& row : JobItemList) {
    const int jobId = row->Shown()->Jobid;
    // Rows are made from this same dictionary, so at() finds their job.
    const std::vector<const Job*>& ladder = TempJobDic.at(jobId);
    const int level = Model().DollData()->GetCurrJobLevel(jobId);
    row->SetInfo(*ladder.at(std::clamp(level, 1, static_cast<int>(ladder.size())) - 1),
                 level == static_cast<int>(ladder.size()));
  }
}

// Catches up with a promotion that was answered while the panel was not on show.
void TacticalView::UpdatePanel() {
  UIPanel::UpdatePanel();
  UpdateJobItem();
}

void TacticalView::UpdateArrows() {
  // Takes the real height of the view in place of the default 544, so the arrows stay right when
  // the layout gives it another size.
  SetArrows(JobListArrows(static_cast<int>(JobItemList.size()), RectRoot->AnchoredPosition().y,
                          ScrollRectEx->GetNode()->Size().y),
            *TrfArrowUp, *TrfArrowDown);
}

void TacticalView::OnPanelClose() {
  // Stopped before hiding, or the routine would still report the panel as loaded afterwards. The
  // panel is hidden, not destroyed, and OpenView can show it again.
  entrance_.Stop();
  SetVisible(false);
  isClosing = false;
}

// The info popup.

void TacticalInfoPop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, RectRoot, RectBg, RectSkill, TrfSkillRoot, TrfArrowUp, TrfArrowDown, ScrollRectEx, ImageJobIcon,
       TextJobName, TextJobDes, Stats, SkillItem, CloseView);
}

void TacticalInfoPop::Init() {
  // Connected once, when the popup is made. The handler reads TempSkillList at the time of the
  // scroll, so it fits whichever job is shown then.
  ScrollRectEx->Changed.Connect(this, [this](Vec2) {
    SetArrows(SkillStripArrows(static_cast<int>(TempSkillList.size()), TrfSkillRoot->AnchoredPosition().x), *TrfArrowUp,
              *TrfArrowDown);
  });
}

void TacticalInfoPop::OpenView(const Job& shown) {
  job = &shown;
  TextJobName->SetText(Title(shown));
  TextJobDes->SetText(shown.Description);
  ShowIcon(*ImageJobIcon, shown.Jobid);
  // Stats come first, because their height moves the rest: five values take two lines or 66, so
  // the frame becomes 348 + 66 = 414 high and the skills stand at -184 - 66 = -250.
  const float h = JobStatHeight(Stats->Show(shown));
  RectBg->SetSize({RectBg->Size().x, kInfoFrame + h});
  RectSkill->SetAnchoredPosition({RectSkill->AnchoredPosition().x, -kInfoSkillTop - h});
  ShowJobSkills(shown, SkillItem, *TrfSkillRoot, TempSkillList, kInfoSkillX);
  SetArrows(SkillStripArrows(static_cast<int>(TempSkillList.size()), 0), *TrfArrowUp, *TrfArrowDown);
  Present({this, &TacticalInfoPop::CloseView});
  // Put back to the left on each opening, so the slide to 0 also plays when the popup is used
  // again.
  RectRoot->SetAnchoredPosition({-300, 0});
  Tween::AnchorPosX(RectRoot, 0, 0.3f);
}

void TacticalInfoPop::CloseView() {
  // Ends a slide still in progress, so that it does not move the popup while it is being
  // dismissed.
  Tween::KillAll(RectRoot.Get());
  Dismiss();
}

// The promotion popup.

void TacticalUpgradePop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, RectRoot, RectBg1, RectBg2, RectSkillRoot1, RectSkillRoot2, TrfSkillRoot1, TrfSkillRoot2, TrfArrowUp1,
       TrfArrowDown1, TrfArrowUp2, TrfArrowDown2, ScrollRectEx1, ScrollRectEx2, ImageJobIcon1, ImageJobIcon2,
       TextJobName1, TextJobName2, Stats1, Stats2, BtnUpgrade, SkillItem, SpriteArray, CloseView);
}

void TacticalUpgradePop::Init() {
  BtnUpgrade->Clicked.Connect(this, &TacticalUpgradePop::OnBtnUpgrade);
  ScrollRectEx1->Changed.Connect(this, [this](Vec2) {
    SetArrows(SkillStripArrows(static_cast<int>(TempSkillList1.size()), TrfSkillRoot1->AnchoredPosition().x),
              *TrfArrowUp1, *TrfArrowDown1);
  });
  ScrollRectEx2->Changed.Connect(this, [this](Vec2) {
    SetArrows(SkillStripArrows(static_cast<int>(TempSkillList2.size()), TrfSkillRoot2->AnchoredPosition().x),
              *TrfArrowUp2, *TrfArrowDown2);
  });
}

// Compares a level with the next one. The next record is looked up by a key of job id and level;
// job2 is null when there is none, and then only the left side is drawn. The caller worked out
// ready from the costs of the current record.
void TacticalUpgradePop::OpenView(const Job& current, bool ready) {
  canUpgrade = ready;
  job1 = &current;
  const auto& jobs = BaseDataLibrary::Instance().JobDic;
  const auto next = jobs.find(Job::Key(current.Jobid, current.JobLevel + 1));
  job2 = next == jobs.end() ? nullptr : next->second.get();
  BtnUpgrade->Background()->SetSprite(SpriteArray.at(ready ? 0 : 1));
  // Short of materials it still takes the tap that says so.
  BtnUpgrade->SetLooksUnavailable(!ready);
  ShowSide(current, 1);
  if (job2) ShowSide(*job2, 2);
  Present({this, &TacticalUpgradePop::CloseView});
  PopIn(*RectRoot);
}

// Fills one half of the popup, 1 for the left and any other number for the right. As in the info
// popup, the stat lines push the rest down: three values add 33, so the frame is 253 high and the
// skills stand at -121.
void TacticalUpgradePop::ShowSide(const Job& job, int side) {
  const bool left = side == 1;
  (left ? TextJobName1 : TextJobName2)->SetText(Title(job));
  ShowIcon(*(left ? ImageJobIcon1 : ImageJobIcon2), job.Jobid);
  const float h = JobStatHeight((left ? Stats1 : Stats2)->Show(job));
  Node& bg = *(left ? RectBg1 : RectBg2);
  bg.SetSize({bg.Size().x, kSideFrame + h});
  Node& skills = *(left ? RectSkillRoot1 : RectSkillRoot2);
  skills.SetAnchoredPosition({skills.AnchoredPosition().x, -kSideSkillTop - h});
  auto& cards = left ? TempSkillList1 : TempSkillList2;
  ShowJobSkills(job, SkillItem, *(left ? TrfSkillRoot1 : TrfSkillRoot2), cards, left ? kInfoSkillX : kRightSkillX);
  SetArrows(SkillStripArrows(static_cast<int>(cards.size()), 0), *(left ? TrfArrowUp1 : TrfArrowUp2),
            *(left ? TrfArrowDown1 : TrfArrowDown2));
}

void TacticalUpgradePop::OnBtnUpgrade() {
  // A second tap while the popup is closing would otherwise ask for the confirmation twice.
  if (IsClosing() || !job1) return;
  // The popup stays open after this message.
  if (!canUpgrade) return Toast(ResMgr::GetCodeTxt("436", "晋升职能所需素材不足"));
  const Job& job = *job1;
  // The confirmation opens from the callback of the dismissal. The capture refers to the job
  // record itself, not to the local name or to job1, so it holds after this method has returned.
  Dismiss([&job] {
    if (auto* root = TacticalViewsRoot()) root->GetTacticalEnterPop()->OpenView(job);
  });
}

void TacticalUpgradePop::CloseView() { Dismiss(); }

// The confirmation.

void TacticalEnterPop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, TrfItemGroup, BtnEnter, CloseView);
}

void TacticalEnterPop::Init() { BtnEnter->Clicked.Connect(this, &TacticalEnterPop::OnBtnEnterClick); }

// Shows the costs in their plain order and ignores whether they are covered, since the promotion
// popup lets only a covered job through. Only the id is kept, as that is all the request needs.
void TacticalEnterPop::OpenView(const Job& job) {
  jobId = job.Jobid;
  ShowJobCosts(job, *TrfItemGroup, TempList, false);
  Present({this, &TacticalEnterPop::CloseView});
  PopIn(*GetNode()->Require("RectRoot"));
}

void TacticalEnterPop::OnBtnEnterClick() {
  // Keeps a second tap during the closing from sending a second promotion.
  if (IsClosing()) return;
  const int id = jobId;
  CloseView();
  // Picked up by the UserJobUpgrade command, which reads the id with note.Int() and posts it to
  // the server.
  NotificationHandler::Send("JobUpgrade", {id});
}

void TacticalEnterPop::CloseView() { Dismiss(); }

// The scene.

void TacticalSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, TrfPopCanvasRoot);
}

void TacticalSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  // Opens the list only when no panels are stacked for this scene; otherwise the stack decides
  // what is shown.
  if (PanelManager::Instance().isStackEmpty("TacticalScene")) LoadPanel(TacticalView::kName);
}

void TacticalSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  // The base class runs first; OpenView then builds the rows.
  if (name == TacticalView::kName) GetTacticalView()->OpenView();
}

void TacticalSceneController::OnExitScene() {
  SceneRoot::OnExitScene();
  // A popup that was never opened was never made.
  mTacticalInfoPop.Destroy();
  mTacticalUpgradePop.Destroy();
  mTacticalEnterPop.Destroy();
}

TacticalView* TacticalSceneController::GetTacticalView() {
  // Must be asked before Panel(), which makes the panel if it is missing; afterwards it would be
  // found every time. Init connects the scroll handler, so it has to run just once for each panel.
  const bool isNew = !FindPanel<TacticalView>(TacticalView::kName);
  auto* view = Panel<TacticalView>(TacticalView::kName);
  if (isNew) view->Init();
  return view;
}

TacticalInfoPop* TacticalSceneController::GetTacticalInfoPop() {
  // Init is handed over for the moment the popup is made, so its handlers are connected once and
  // not on each call.
  return mTacticalInfoPop.Under(TrfPopCanvasRoot, [](auto& made) { made.Init(); });
}

TacticalUpgradePop* TacticalSceneController::GetTacticalUpgradePop() {
  return mTacticalUpgradePop.Under(TrfPopCanvasRoot, [](auto& made) { made.Init(); });
}

TacticalEnterPop* TacticalSceneController::GetTacticalEnterPop() {
  return mTacticalEnterPop.Under(TrfPopCanvasRoot, [](auto& made) { made.Init(); });
}

}  // namespace velkars
