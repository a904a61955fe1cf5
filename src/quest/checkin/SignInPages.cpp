/*
 * Fills the sign-in calendars, one with a fixed set of month cells and one with a scrolling row of
 * day cells, and plays the stamp on a claimed day. Both pages go through SignInPage::Open, which
 * starts the opening animation, stores the number of signed days in activeDay and returns the
 * reward track, or null. Each OpenView then hands one track row to each cell. With isAuto the
 * newest signed day is left unmasked, so that PlayClaim can put its mask on at the end of the
 * animation.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "model/BaseDataLibrary.h"
#include "model/player/PlayerDataProxy.h"
#include "model/quest/SignedGroup.h"
#include "quest/checkin/CheckIn.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"
#include "ui/scroll/ScrollRectEx.h"

namespace velkars {

namespace {

CheckInSceneController* SignInPagesRoot() { return GameMediator::Shown<CheckInSceneController>(); }

constexpr float kSignInPagesOpenedX = 120.3f;
// Opening tweens x alone, from 220 to kSignInPagesOpenedX, so the y given here is also the final
// one.
constexpr Vec2 kSignInPagesOpenFrom{220, -40};
constexpr int kWeek = 7;
// The edge is half a cell: the row counts as being at an end until it has moved by more than that.
constexpr float kArrowEdge = 56.5f, kArrowCell = 113;
constexpr Currency kSignInPagesSlots[] = {Currency::Oil,       Currency::Iron,      Currency::Diamond,
                                          Currency::IntenCoin, Currency::BuildCoin, Currency::Token};

// The slot of a row's first resource, if it has one.
std::optional<size_t> FirstSignInResource(const Signed& row) {
  // The loop is bounded by the currency table, so PriceReward must have at least as many entries
  // as the table.
  for (size_t slot = 0; slot < std::size(kSignInPagesSlots); ++slot) {
    if (row.PriceReward[slot] != 0) return slot;
  }
  return std::nullopt;
}

}  // namespace

int SignedDays(const std::string& code) {
  const int* count = Model().PlayerData()->SignedData.Find(code);
  return count ? *count : 0;
}

// Returns null for an unknown code. The track stays owned by the library, so callers must not
// delete it.
const SignedGroup* FindTrack(const std::string& code) {
  const auto& tracks = BaseDataLibrary::Instance().SignedGroupDataDic;
  const auto found = tracks.find(code);
  return found == tracks.end() ? nullptr : found->second.get();
}

REGISTER_COMPONENT(CheckInItem);
REGISTER_COMPONENT(MonthPromotionCtrl);
REGISTER_COMPONENT(DayPromotionCtrl);

void CheckInItem::Bind(Binder& bind) {
  BIND(bind, TrfRoot, ImageMask, BtnClick, OnBtnClick);
  BIND_OPTIONAL(bind, TextDay);
}

ItemSmallBox& CheckInItem::SmallBox() {
  return *mSmallBox.Under(TrfRoot,
                          [this](ItemSmallBox& made) { made.BtnCard->Clicked.Set(this, [this] { OnBtnClick(); }); });
}

// Keeps the address of the row, not a copy, because a later tap reads it again; the row must
// outlive its use by the cell. The active flag means that the day is already taken and shows the
// mask.
void CheckInItem::Init(const Signed& signed_, bool active) {
  signed__ = &signed_;
  GetNode()->SetActive(true);
  ImageMask->SetVisible(active);
  if (!signed_.Charid.empty()) {
    SmallBox().SetDoll(signed_.Charid);
    SmallBox().SetCount(0);
  } else if (!signed_.ItemReward.empty()) {
    const auto& [itemId, count] = *signed_.ItemReward.begin();
    SmallBox().SetItemData(itemId);
    SmallBox().SetCount(count);
  } else if (const auto slot = FirstSignInResource(signed_)) {
    SmallBox().SetCurrency(kSignInPagesSlots[*slot], signed_.PriceReward[*slot]);
  } else {
    // A day without a reward is an empty cell, not the reward the cell showed last time.
    if (mSmallBox) mSmallBox->GetNode()->SetActive(false);
    // Leaving here matters: the box may not have been created yet, and the line after the branches
    // uses it unchecked.
    return;
  }
  // Each branch that gets here has called SmallBox, so the box exists; it may still be hidden from
  // an earlier day without a reward.
  mSmallBox->GetNode()->SetActive(true);
}

void CheckInItem::OnBtnClick() {
  if (!signed__) return;
  Tween::KillAll(GetNode());
  Tween::Sequence(GetNode())
      .Append(Tween::Scale(GetNode(), Vec3(0.9f, 0.9f, 1), 0.1f))
      .Append(Tween::Scale(GetNode(), Vec3(1, 1, 1), 0.1f));
  auto* description = PopItemDesController::Shared();
  // The order of doll, item, resource matches Init, so the description belongs to the reward on
  // the card.
  if (!signed__->Charid.empty()) return description->OpenChar(signed__->Charid);
  if (!signed__->ItemReward.empty()) return description->OpenView(signed__->ItemReward.begin()->first);
  if (const auto slot = FirstSignInResource(*signed__)) description->OpenCurrency(kSignInPagesSlots[*slot]);
}

void SignInPage::Bind(Binder& bind) {
  BIND(bind, RectGroup, CGRoot, RectRoot, TrfGetEffect, ImageTypeMask, ImageTypeEffect1, ImageTypeEffect2, TextDay);
}

const SignedGroup* SignInPage::Open(const Activity& active) {
  OpenTwieen();
  activeDay = SignedDays(active.ActivityTypeId);
  const SignedGroup* track = FindTrack(active.ActivityTypeId);
  if (!track) Log::Error("No sign-in track {}", active.ActivityTypeId);
  return track;
}

void SignInPage::OpenTwieen() {
  // Tweens left from an earlier opening are stopped first, or they would go on changing the alpha
  // and position set below.
  Tween::KillAll(CGRoot.Get());
  Tween::KillAll(RectRoot.Get());
  CGRoot->SetAlpha(0);
  RectRoot->SetAnchoredPosition(kSignInPagesOpenFrom);
  GetNode()->SetActive(true);
  Tween::Fade(CGRoot, 1, kOpenSeconds);
  Tween::AnchorPosX(RectRoot, kSignInPagesOpenedX, kOpenSeconds);
}

void SignInPage::CloseView() {
  Tween::KillAll(CGRoot.Get());
  CGRoot->SetAlpha(0);
  GetNode()->SetActive(false);
}

// Runs for 1.5 seconds: the mask shrinks into place from 0 to 0.5, the first ring grows and fades
// from 0.4 to 1.1, the second from 0.5 to 1.5. The cell must be set when the routine starts, while
// CellOfDay gives null for a day out of range.
Routine SignInPage::PlayClaim(Ref<CheckInItem> cell) {
  TrfGetEffect->SetPosition(cell->GetNode()->Position());
  ImageTypeMask->SetVisible(false);
  ImageTypeMask->GetNode()->SetLocalScale(Vec3(1.4f, 1.4f, 1));
  ImageTypeMask->SetColor(Color(1, 1, 1, 0));
  TrfGetEffect->SetActive(true);
  ImageTypeMask->SetVisible(true);
  Tween::Scale(ImageTypeMask->GetNode(), Vec3(1, 1, 1), 0.5f);
  Tween::Fade(ImageTypeMask, 1, 0.5f);
  co_await Seconds(0.4f);
  ImageTypeEffect1->SetVisible(true);
  Tween::Scale(ImageTypeEffect1->GetNode(), Vec3(2, 2, 1), 0.7f);
  Tween::Fade(ImageTypeEffect1, 0, 0.7f);
  co_await Seconds(0.1f);
  ImageTypeEffect2->SetVisible(true);
  Tween::Scale(ImageTypeEffect2->GetNode(), Vec3(2, 2, 1), 1);
  Tween::Fade(ImageTypeEffect2, 0, 1);
  co_await Seconds(1);
  // The rings' tweens set no start values, so size and colour are put back here for the next
  // claim. The second ring's tween ends just as the wait does, hence the kill before the reset.
  for (const auto& effect : {ImageTypeEffect1, ImageTypeEffect2}) {
    Tween::KillAll(effect.Get());
    effect->SetVisible(false);
    effect->GetNode()->SetLocalScale(Vec3(1, 1, 1));
    effect->SetColor(Color(1, 1, 1, 1));
  }
  // The cell is tested again because reopening the day page during the waits destroys its cells.
  if (cell) cell->ImageMask->SetVisible(true);
  TrfGetEffect->SetActive(false);
}

void MonthPromotionCtrl::Bind(Binder& bind) {
  SignInPage::Bind(bind);
  BIND(bind, ItemArray);
}

void MonthPromotionCtrl::OpenView(const Activity& active, bool isAuto) {
  constexpr const char* kFillerHides[] = {"Bg", "BtnClick", "TextDay"};
  const SignedGroup* track = Open(active);
  TextDay->SetText(CodeText("249", activeDay));
  RectGroup->SetAnchoredPosition({kLeft, 0});
  // The shorter of track and cell array sets the limit; a missing track gives 0 and leaves the
  // cells hidden.
  const size_t days = track ? std::min(track->Signeds.size(), ItemArray.size()) : 0;
  for (size_t day = 0; day < days; ++day) {
    CheckInItem& cell = *ItemArray[day];
    // With five signed days, opening by hand masks days 1 to 5, while the automatic opening masks
    // 1 to 4 and leaves day 5 to PlayClaim.
    cell.Init(track->Signeds[day], static_cast<int>(day) < activeDay - (isAuto ? 1 : 0));
    // The cell may have been a February's filler before the month turned.
    for (const char* child : kFillerHides) {
      if (const Ref<Node> part = cell.GetNode()->Find(child)) part->SetActive(true);
    }
    if (cell.TextDay) cell.TextDay->SetText(CodeText("checkin.day", day + 1));
  }
  constexpr size_t kFiller = 28;
  for (size_t day = days; day < ItemArray.size(); ++day) {
    Node* cell = ItemArray[day]->GetNode();
    // An automatic opening of a 28-day track keeps a 29th cell active with its listed parts
    // hidden; the other spare cells are switched off.
    const bool isFiller = isAuto && days == kFiller && day == kFiller;
    cell->SetActive(isFiller);
    if (!isFiller) continue;
    for (const char* child : kFillerHides) {
      if (const Ref<Node> part = cell->Find(child)) part->SetActive(false);
    }
  }
  if (!isAuto && activeDay >= 15) RectGroup->SetAnchoredPosition({kLeft, kLowerRows});
}

// Days count from 1, cells from 0.
Ref<CheckInItem> MonthPromotionCtrl::CellOfDay(int day) {
  return day >= 1 && day <= std::ssize(ItemArray) ? ItemArray[day - 1] : nullptr;
}

void DayPromotionCtrl::Bind(Binder& bind) {
  SignInPage::Bind(bind);
  BIND(bind, ScrollRectEx_, TrfTimeRoot, TrfArrowLeft, TrfArrowRight, TextTime, ImageBg, ItemPre);
}

void DayPromotionCtrl::Init() {
  ScrollRectEx_->stopScrollCallback = [this](Node*) { ScrollRectExStopScrollCallback(); };
  CheckInItemList.clear();
}

// Gives the row's x for the signed day. Up to seven days, in the track or signed, it stays at 0.
// With 30 days and day 9, k is 0 and the row moves one screen; with 10 days and day 9 a full
// second week is lacking, so it moves by 10 - 7 = 3 cells.
float DayPromotionCtrl::WeekPosition(int days, int activeDay) {
  if (days < kWeek + 1 || activeDay < kWeek + 1) return 0;
  const int k = (activeDay - kWeek) / kWeek;
  if (days >= kWeek * k + 2 * kWeek) return -kScreen * static_cast<float>(k + 1);
  return -kCell * static_cast<float>(days - kWeek);
}

// Here 0 means "not set" for the end, the duration and the return time. A duration counts from the
// return login, so without that time there is no deadline, even if a fixed end exists. With both,
// the earlier wins: a return on the 10th with 7 days and an end on the 15th gives the 15th.
std::optional<int64_t> DayPromotionCtrl::Deadline(const Activity& active, int64_t returnLoginTimeT) {
  const int64_t end = active.EndDatetimeT;
  // Widened before multiplying, since 25 days in milliseconds already exceed a 32-bit integer.
  const int64_t duration = static_cast<int64_t>(active.ReturnDuration) * kDayMs;
  if (end == 0) {
    if (duration == 0 || returnLoginTimeT == 0) return std::nullopt;
    return returnLoginTimeT + duration;
  }
  if (duration == 0) return end;
  if (returnLoginTimeT == 0) return std::nullopt;
  return std::min(returnLoginTimeT + duration, end);
}

void DayPromotionCtrl::OpenView(const Activity& active, bool isAuto) {
  for (const auto& cell : CheckInItemList) cell->GetNode()->Destroy();
  CheckInItemList.clear();
  group = Open(active);
  const int days = group ? static_cast<int>(group->Signeds.size()) : 0;
  TextDay->SetText(fmt::format("{}/{}", activeDay, days));

  std::optional<int64_t> deadline;
  if (active.ActivityTypeId != "SC1") {
    // Stays 0 if the scene or the activity's entry is not found, which Deadline takes as an
    // unknown return.
    int64_t returnedAt = 0;
    if (const auto* root = SignInPagesRoot()) {
      if (const auto entry = root->ActivityDic.find(active.ActivityId); entry != root->ActivityDic.end())
        returnedAt = entry->second.ReturnLoginTimeT;
    }
    deadline = Deadline(active, returnedAt);
  }
  TrfTimeRoot->SetActive(deadline.has_value());
  if (deadline) {
    TextTime->SetText(DateTime::LocalFromUnixMs(*deadline).Format("yyyy-MM-dd HH:mm") + CodeText("tarmeln_0094"));
  }
  if (auto banner = ResMgr::GetIconOther(active.ImgIndex, "game_icon_checkinad")) ImageBg->SetSprite(std::move(banner));
  RectGroup->SetAnchoredPosition({0, 0});
  for (int day = 0; day < days; ++day) {
    auto* cell = ItemPre.Instantiate<CheckInItem>(RectGroup);
    cell->GetNode()->SetName(fmt::format("Day{}", day + 1));
    cell->Init(group->Signeds[day], day < activeDay - (isAuto ? 1 : 0));
    if (cell->TextDay) cell->TextDay->SetText(CodeText("checkin.day", day + 1));
    CheckInItemList.emplace_back(cell);
  }
  if (!isAuto) RectGroup->SetAnchoredPosition({WeekPosition(days, activeDay), 0});
  // Called directly so that the arrows fit the new row without a scroll. It reads the cell list
  // and the row's position, so it has to come after both are set.
  ScrollRectExStopScrollCallback();
}

Ref<CheckInItem> DayPromotionCtrl::CellOfDay(int day) {
  return day >= 1 && day <= std::ssize(CheckInItemList) ? CheckInItemList[day - 1] : nullptr;
}

void DayPromotionCtrl::ScrollRectExStopScrollCallback() {
  const int cells = static_cast<int>(CheckInItemList.size());
  if (!group || std::ssize(group->Signeds) <= kWeek || cells <= kWeek) {
    TrfArrowLeft->SetActive(false);
    TrfArrowRight->SetActive(false);
    return;
  }
  const float x = RectGroup->AnchoredPosition().x;
  const bool atStart = x > -kArrowEdge;
  // With 10 cells the far limit is (7 - 10) * 113 + 56.5 = -282.5. At x = 0 just the right arrow
  // shows, at -100 both, at -339 just the left.
  const bool atEnd = !atStart && !(x < -kArrowEdge && x > static_cast<float>(kWeek - cells) * kArrowCell + kArrowEdge);
  TrfArrowLeft->SetActive(!atStart);
  TrfArrowRight->SetActive(!atEnd);
}

}  // namespace velkars
