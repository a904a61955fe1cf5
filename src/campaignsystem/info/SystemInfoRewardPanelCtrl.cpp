/*
 * Builds a strip of level cells from the battlefield's table and shows one level with Bonus 1 in a
 * larger box. Progress comes from a single number, the held count of the battlefield item:
 * ShowStates compares it with each row's LevelItemNum, updates the cells and returns the first
 * unreached row, which decides the bar and the level in the box. The box and its arrows work on
 * pointers into the table, set by OpenPanel and dropped by ClosePanel. Claims go out as
 * notifications, and UpdateReward redraws from the proxy's data.
 */
#include "campaignsystem/info/SystemInfoRewardPanelCtrl.h"

#include <algorithm>

#include "app/Game.h"
#include "campaignsystem/info/CampaignSystemInfoView.h"
#include "engine/core/Log.h"
#include "engine/device/Prefs.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

namespace {

constexpr char kSystemInfoRewardPanelBundle[] = "campaignsystem";
constexpr char kCellTemplate[] = "Prefabs/CampaignSystemScene/SystemInfoItemReward";
constexpr float kCellWidth = 108;
// The last two resource slots are both tokens.
constexpr int kLastResourceSlot = 5;
// Text codes by the slot number that FirstResource returns; its cap at 5 keeps that number inside
// this array.
constexpr const char* kResourceNames[] = {"165", "164", "163", "162", "161", "160"};

CampaignSystemDataProxy& SystemInfoRewardPanelCtrlSystems() { return *Model().CampaignSystemDataProxy(); }
// The chosen ID must be a key of the dictionary, since at() has no fallback, unlike the Lookup in
// FlagOf.
const CampaignSystem& CurrentSystem() {
  return *SystemInfoRewardPanelCtrlSystems().CampaignSystemDic.at(SystemInfoRewardPanelCtrlSystems().CampaignSystemID);
}

int Held(const CampaignSystem& system) { return Model().ItemData()->Count(system.BattlefieldItemID); }

// A row counts as unclaimed when the player has no record for this system or the record's list is
// shorter than the table. The static string exists so that a reference can be returned in that
// case too.
const std::string& FlagOf(size_t row) {
  static const std::string kUnclaimed = "0";
  const UserCampaignSystem* user = Lookup(SystemInfoRewardPanelCtrlSystems().UserCampaignSystemDic,
                                          SystemInfoRewardPanelCtrlSystems().CampaignSystemID);
  return user && row < user->BattlefieldRewardGet.size() ? user->BattlefieldRewardGet[row] : kUnclaimed;
}

// The first resource slot that holds something, and its amount.
std::optional<std::pair<int, int>> FirstResource(const std::string& resources) {
  // "0,0,30" gives slot 2 with amount 30, and "0,0,0,0,0,0,7" gives slot 5 with amount 7, because
  // index 6 is capped. If each slot is empty or "0", the answer is nullopt.
  const std::vector<std::string> slots = Split(resources, ',');
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    if (slots[slot] != "0" && !slots[slot].empty())
      return std::pair{std::min(static_cast<int>(slot), kLastResourceSlot), ParseInt(slots[slot])};
  }
  return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(SystemInfoItemRewardCtrl);
REGISTER_COMPONENT(SystemInfoRewardPanelCtrl);

void SystemInfoItemRewardCtrl::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND(bind, TextLv, Reward, TrfLeftLine, TrfRightLine, TrfLeftNullLine, TrfRightNullLine, TrfBgUnGeted);
  BIND(bind, TrfBgGeted, TrfGeted, TrfCanGet, OnBtnClick);
}

// Keeps a pointer to the row and not a copy, so the table must outlive the cell. An item reward
// takes precedence over resources, and a row with neither hides the box.
void SystemInfoItemRewardCtrl::SetInfo(const CampaignSystemBattleField& level, int levelMax) {
  csbf = &level;
  levelMax_ = levelMax;
  TextLv->SetText(std::to_string(level.BattlefieldLevel));
  Reward->BtnCard->Clicked.Set(this, [this] { OnBtnClick(); });
  if (!level.ItemReward.empty()) {
    const std::vector<std::string> reward = Split(level.ItemReward, ',');
    const Item* item = Model().ItemData()->GetItem(reward.at(0));
    if (item) Reward->SetItemData(item);
    // Tested after SetItemData, because the box can end up without data even for an item that was
    // found.
    if (!item || !Reward->ItemData) {
      // A piece of a doll that does not exist shows nothing.
      if (item) Log::Debug("道具框 错误的角色ID:{}", item->Icon);
      Reward->SetVisible(false);
      return;
    }
    // The amount is optional: a reward of "7,3" shows 3, and "7" alone shows 0.
    Reward->SetCount(reward.size() > 1 ? ParseInt(reward[1]) : 0);
  } else if (const auto resource = FirstResource(level.ResourceReward)) {
    Reward->SetRes(resource->first, resource->second);
  } else {
    Reward->SetVisible(false);
  }
}

// Exactly one of the two is visible: the line for a reached level, the null line for an unreached
// one.
void SystemInfoItemRewardCtrl::SetLines(const Ref<Node>& line, const Ref<Node>& nullLine) {
  line->SetActive(Active);
  nullLine->SetActive(!Active);
}

// Needs SetInfo first, which supplies the row and levelMax_. The stored Active and state are read
// again by OnBtnClick and by OpenPanel when it places the strip.
void SystemInfoItemRewardCtrl::SetState(bool active, const std::string& flag) {
  Active = active;
  state = flag;
  // Level 2 is the first cell of the strip. With a highest level of 5, level 2 gets just a right
  // line, levels 3 and 4 get both, and level 5 gets just a left one.
  const bool isFirst = csbf->BattlefieldLevel == 2;
  // All four go off first, so a side skipped below shows neither kind of line.
  for (const Ref<Node>& line : {TrfLeftLine, TrfLeftNullLine, TrfRightLine, TrfRightNullLine}) line->SetActive(false);
  if (!isFirst) SetLines(TrfLeftLine, TrfLeftNullLine);
  if (isFirst || csbf->BattlefieldLevel != levelMax_) SetLines(TrfRightLine, TrfRightNullLine);
  // Any flag other than "0" counts as claimed.
  const bool claimed = state != "0";
  TrfGeted->SetActive(claimed);
  TrfCanGet->SetActive(!claimed && Active);
  TrfBgUnGeted->SetActive(!claimed);
  TrfBgGeted->SetActive(claimed);
}

// A reached and unclaimed level is claimed. Otherwise the click opens the description of the item
// or, failing that, of the first resource.
void SystemInfoItemRewardCtrl::OnBtnClick() {
  if (Active && state == "0") {
    NotificationHandler::Send("GetCampaignSystemReward", {SystemInfoRewardPanelCtrlSystems().CampaignSystemID,
                                                          std::to_string(csbf->BattlefieldLevel)});
  } else if (!csbf->ItemReward.empty()) {
    PopItemDesController::Shared()->OpenView(Split(csbf->ItemReward, ',').at(0));
  } else if (const auto resource = FirstResource(csbf->ResourceReward)) {
    PopItemDesController::Shared()->OpenRes(resource->first);
  }
}

void SystemInfoRewardPanelCtrl::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND(bind, TextCurrEvent, TextCurLv, TextExp, TextTip, TextBigRewardLv, TextBigLvName, TextBigLvItemName, ImageExp);
  BIND(bind, ImageBg, ImageBigReward, BtnLeft, BtnRight, BtnGetAll, RectGroup, RectSR, CGRootLeft, CGRootRightUp);
  BIND(bind, CGRootRightDown, CGRootBigLv, CGRootSR, OnBtnLeftClick, OnBtnRightClick, OnBtnGetAll, OnBtnToEventClick);
}

void SystemInfoRewardPanelCtrl::StopTweens() {
  tween_.Complete();
  tween_.Kill();
}

// Starts from a blank state each time. The order counts: the cells must exist before ShowStates
// can mark them, and they must be marked before the search for the first one to claim.
void SystemInfoRewardPanelCtrl::OpenPanel() {
  StopTweens();
  CGRootBigLv->SetAlpha(0);
  // Turning the box in SetBigReward scales its width to zero, so an interrupted turn must not
  // carry over into this opening.
  CGRootBigLv->GetNode()->SetLocalScale(1);
  ImageBg->SetColor(Color::White().WithAlpha(0));
  for (const Ref<CanvasGroup>& group : {CGRootLeft, CGRootRightUp, CGRootRightDown, CGRootSR}) group->SetAlpha(0);
  RectSR->SetAnchoredPosition({400, -164.1f});
  ClearCells();

  const CampaignSystem& system = CurrentSystem();
  const Item* overflow =
      Model().ItemData()->GetItem(SystemInfoRewardPanelCtrlSystems().CampaignSystemConfig.overflowItemId);
  TextTip->SetText(CodeText("SystemOverflow", overflow ? overflow->Name : ""));
  if (auto background = ResMgr::GetResFormType(system.BattlefieldBg, kSystemInfoRewardPanelBundle))
    ImageBg->SetSprite(std::move(background));
  // Points into the proxy's table, so rows_ and csbf are valid only while that table stays in
  // place.
  rows_ = &SystemInfoRewardPanelCtrlSystems().CampaignSystemBattleFieldDic.at(system.BattlefieldID);
  // Needs at least one row, and takes the last one as the highest level.
  LevelMax = rows_->back().BattlefieldLevel;
  for (size_t row = 0; row < rows_->size(); ++row) {
    auto* cell = Instantiate<SystemInfoItemRewardCtrl>(kCellTemplate, RectGroup);
    cell->GetNode()->SetName(fmt::format("Level{}", (*rows_)[row].BattlefieldLevel));
    cell->SetInfo((*rows_)[row], LevelMax);
    SystemInfoItemRewardCtrlList.emplace_back(cell);
  }
  csbf = nullptr;
  const size_t firstUnreached = ShowStates();
  const CampaignSystemBattleField* big = nullptr;
  // Prefers the next big reward still ahead, then the nearest one behind. With bonuses in rows 4
  // and 9 of 12, a first unreached row of 5 shows row 9; a first unreached row of 10 finds nothing
  // ahead and falls back to row 9.
  if (firstUnreached < rows_->size()) {
    big = FindBonus(firstUnreached, true);
    if (!big) big = FindBonus(firstUnreached, false);
  } else {
    big = FindBonus(rows_->size() - 1, false);
  }
  if (big) SetBigReward(*big, true);

  // The strip starts just before the first level to claim, else at the last one reached.
  std::optional<size_t> shown;
  for (size_t row = 0; row < SystemInfoItemRewardCtrlList.size() && !shown; ++row) {
    const auto& cell = SystemInfoItemRewardCtrlList[row];
    if (cell->Active && cell->state == "0") shown = row == 0 ? 0 : row - 1;
  }
  if (!shown) shown = firstUnreached == 0 ? 0 : firstUnreached - 1;
  // One cell width to the left for each row skipped: if row 4 is the first to claim, shown is 3
  // and x becomes -324.
  RectGroup->SetAnchoredPosition({-kCellWidth * static_cast<float>(*shown), 0});

  // The key joins the player's Uid and the system's ID, so players sharing a device have separate
  // entries.
  const std::string lastEvent =
      Prefs::GetString(fmt::format("{}{}", Model().PlayerData()->Uid, system.CampaignSystemID));
  const CampaignEvent* event = lastEvent.empty() ? nullptr : Model().CampaignData()->GetEvent(lastEvent);
  TextCurrEvent->SetText(event ? event->EventName : "");
  // Its label would stand alone before any event has been fought here.
  TextCurrEvent->GetNode()->Parent()->SetActive(event != nullptr);

  // Shown once contents and transparency are set, so the state left by the previous opening does
  // not flash up.
  SetVisible(true);
  tween_ = Tween::Sequence(this);
  tween_.Insert(0, Tween::Tint(ImageBg, Color::White(), 0.33f));
  tween_.Insert(0.2f, Tween::Fade(CGRootLeft, 1, 0.33f));
  for (const Ref<CanvasGroup>& group : {CGRootRightUp, CGRootRightDown, CGRootBigLv})
    tween_.Insert(0.3f, Tween::Fade(group, 1, 0.33f));
  tween_.Insert(0.35f, Tween::Fade(CGRootSR, 1, 0.33f));
  tween_.Insert(0.35f, Tween::AnchorPosX(RectSR, 263, 0.23f));
}

void SystemInfoRewardPanelCtrl::UpdateReward() {
  // After ClosePanel there are no rows, so an update arriving then has nothing to redraw.
  if (!rows_) return;
  const size_t firstUnreached = ShowStates();
  const CampaignSystemBattleField* big =
      FindBonus(firstUnreached < rows_->size() ? firstUnreached : rows_->size() - 1, firstUnreached < rows_->size());
  // If no bonus lies ahead, the box stays on the level it already shows.
  if (big) SetBigReward(*big, true);
}

// Cells and rows share their indexes, as OpenPanel makes one cell per row. firstUnreached starts
// at the row count, which no row has, so that value means "none found yet" during the loop and
// "all reached" after it.
size_t SystemInfoRewardPanelCtrl::ShowStates() {
  const int held = Held(CurrentSystem());
  size_t firstUnreached = rows_->size();
  bool anyClaimable = false;
  for (size_t row = 0; row < SystemInfoItemRewardCtrlList.size(); ++row) {
    const bool reached = held >= (*rows_)[row].LevelItemNum;
    if (!reached && firstUnreached == rows_->size()) firstUnreached = row;
    SystemInfoItemRewardCtrlList[row]->SetState(reached, FlagOf(row));
    anyClaimable = anyClaimable || (reached && FlagOf(row) == "0");
  }
  ShowProgress(firstUnreached);
  BtnGetAll->SetActive(anyClaimable);
  return firstUnreached;
}

void SystemInfoRewardPanelCtrl::ShowProgress(size_t firstUnreached) {
  const int held = Held(CurrentSystem());
  int level = 0, done = held, needed = 0;
  // With all levels reached the bar is full and the text sets the whole held count against the
  // last threshold, for example 75/60.
  if (firstUnreached >= rows_->size()) {
    level = rows_->back().BattlefieldLevel;
    needed = rows_->back().LevelItemNum;
    ImageExp->SetFillAmount(1);
  } else {
    const CampaignSystemBattleField& next = (*rows_)[firstUnreached];
    level = next.BattlefieldLevel - 1;
    needed = next.LevelItemNum;
    // Progress is counted within the current level. With thresholds 10, 30 and 60 for levels 2, 3
    // and 4 and 42 items held, level 3 is shown with 42 - 30 = 12 of 60 - 30 = 30, a fill of 0.4.
    // Below level 2 there is no earlier threshold to subtract.
    if (next.BattlefieldLevel != 2 && firstUnreached > 0) {
      const int previous = (*rows_)[firstUnreached - 1].LevelItemNum;
      done -= previous;
      needed -= previous;
    }
    // A span of zero or less counts as full, which also avoids dividing by zero.
    ImageExp->SetFillAmount(needed > 0 ? static_cast<float>(done) / static_cast<float>(needed) : 1);
  }
  TextCurLv->SetText(std::to_string(level));
  TextExp->SetText(fmt::format("{}/{}", done, needed));
}

// The row at from is itself tested. A start beyond the table skips the loop and gives null, so
// callers may pass shown + 1 for the last row. Going backward, the loop must stop at row 0 by
// hand, because decrementing an unsigned zero would wrap.
const CampaignSystemBattleField* SystemInfoRewardPanelCtrl::FindBonus(size_t from, bool forward) const {
  for (size_t row = from; row < rows_->size(); forward ? ++row : --row) {
    if ((*rows_)[row].Bonus == 1) return &(*rows_)[row];
    if (!forward && row == 0) break;
  }
  return nullptr;
}

void SystemInfoRewardPanelCtrl::SetBigReward(const CampaignSystemBattleField& level, bool firstOpen) {
  // Set before the animation, so another arrow click during the turn steps on from the new level
  // and not from the one still on display.
  csbf = &level;
  if (firstOpen) return FillBigReward();
  StopTweens();
  tween_ = Tween::Sequence(this);
  tween_.Insert(0, Tween::Fade(CGRootRightUp, 0, 0.3f));
  // The contents are swapped when the box has no width, where the change cannot be seen; a second
  // sequence then widens it again.
  tween_.Insert(0, Tween::ScaleX(CGRootBigLv->GetNode(), 0, 0.3f).OnComplete(this, [this] {
    FillBigReward();
    tween_ = Tween::Sequence(this);
    tween_.Insert(0, Tween::Fade(CGRootRightUp, 1, 0.3f));
    tween_.Insert(0, Tween::ScaleX(CGRootBigLv->GetNode(), 1, 0.3f));
  }));
}

void SystemInfoRewardPanelCtrl::FillBigReward() {
  TextBigLvName->SetText(CodeText("SystemInfoRewardPanelTip1", std::to_string(csbf->BattlefieldLevel)));
  TextBigRewardLv->SetText(std::to_string(csbf->BattlefieldLevel));
  if (!csbf->ItemReward.empty()) {
    const Item* item = Model().ItemData()->GetItem(Split(csbf->ItemReward, ',').at(0));
    TextBigLvItemName->SetText(item ? item->Name : "");
  } else if (const auto resource = FirstResource(csbf->ResourceReward)) {
    TextBigLvItemName->SetText(CodeText(kResourceNames[resource->first]));
  }
  if (auto picture = ResMgr::GetResFormType(csbf->Icon, kSystemInfoRewardPanelBundle))
    ImageBigReward->SetSprite(std::move(picture));
  // The row index is the distance from the table's first element, which holds only because csbf
  // points into rows_.
  const size_t shown = static_cast<size_t>(csbf - rows_->data());
  // Checking for 0 first keeps shown - 1 from wrapping. An arrow appears just when there is
  // another bonus level on its side.
  BtnLeft->SetActive(shown > 0 && FindBonus(shown - 1, false));
  BtnRight->SetActive(FindBonus(shown + 1, true) != nullptr);
}

// If the table has no bonus level, csbf stays null and both arrows do nothing.
void SystemInfoRewardPanelCtrl::OnBtnLeftClick() {
  if (!csbf) return;
  const size_t shown = static_cast<size_t>(csbf - rows_->data());
  if (const auto* row = shown > 0 ? FindBonus(shown - 1, false) : nullptr) SetBigReward(*row, false);
}

void SystemInfoRewardPanelCtrl::OnBtnRightClick() {
  if (!csbf) return;
  const size_t shown = static_cast<size_t>(csbf - rows_->data());
  if (const auto* row = FindBonus(shown + 1, true)) SetBigReward(*row, false);
}

void SystemInfoRewardPanelCtrl::OnBtnGetAll() {
  // Sends "0" in the place where a cell sends its own level number.
  NotificationHandler::Send("GetCampaignSystemReward", {SystemInfoRewardPanelCtrlSystems().CampaignSystemID, "0"});
}

void SystemInfoRewardPanelCtrl::OnBtnToEventClick() {
  if (auto* view = GetNode()->GetInParents<CampaignSystemInfoView>()) view->OnBtnToEventClick();
}

void SystemInfoRewardPanelCtrl::ClearCells() { DestroyNodes(SystemInfoItemRewardCtrlList); }

void SystemInfoRewardPanelCtrl::ClosePanel() {
  // Comes first because the turn's callback fills the box through csbf and rows_, which are
  // cleared below.
  StopTweens();
  ClearCells();
  rows_ = nullptr;
  csbf = nullptr;
  SetVisible(false);
}

}  // namespace velkars
