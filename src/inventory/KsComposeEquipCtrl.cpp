/*
 * Offers held equipment of one family and level for a batch compose and sends the chosen part as
 * one request. OpenView sets the family and its starting level, InitList rebuilds ItemList through
 * Offer, and the cards work on the selected flags inside that list. After a tap
 * ComputeComposeValue sums the chosen counts again. A level picked in the dropdown goes through
 * InitList too, so it starts over with everything selected. OpenType has to be set before
 * InitList, because it decides which levels and texts apply.
 */
#include "inventory/KsComposeEquipCtrl.h"

#include <algorithm>

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "inventory/KsChoiceBox.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

namespace {

constexpr int kKsComposeEquipFrames = 1;
constexpr Color kChosen{1, 198.0f / 255, 0, 1}, kPlain{1, 1, 1, 1};
// The levels that the list's entries stand for, and the texts that name them.
constexpr std::string_view kFrameLevels[] = {"2", "3", "4"}, kImplantLevels[] = {"1", "2", "3", "4"};
// Each text stands at the index of its level, so a level and its text must be added or moved
// together.
constexpr std::string_view kFrameTexts[] = {"408", "409", "410"}, kImplantTexts[] = {"411", "412", "413", "414"};

// A type other than frames gets the implant levels. The two arrays differ in length, so one branch
// is made a span explicitly to give both a common type.
std::span<const std::string_view> Levels(int type) {
  return type == kKsComposeEquipFrames ? std::span<const std::string_view>(kFrameLevels) : kImplantLevels;
}
std::span<const std::string_view> Texts(int type) {
  return type == kKsComposeEquipFrames ? std::span<const std::string_view>(kFrameTexts) : kImplantTexts;
}

}  // namespace

REGISTER_COMPONENT(KsComposeEquipCtrl);

void KsComposeEquipCtrl::Bind(Binder& bind) {
  GrowingPopup::Bind(bind);
  BIND(bind, TextValue, TextSort, DropTexts, DropImages, DropSelected, ImageSort, TrfDrop, BtnCompose,
       NormalItemLoopListView, SpriteArray, OnBtnSortClick, OnBtnCloseDropClick, OnBtnDropClick, OnBtnComposeClick);
}

void KsComposeEquipCtrl::OpenView(int type) {
  OpenType = type;
  // The frame levels begin at "2" and the implant levels at "1", so each family opens on its first
  // entry.
  SortLevel = type == kKsComposeEquipFrames ? "2" : "1";
  ImageSort->SetSprite(SpriteArray.at(type == kKsComposeEquipFrames ? 0 : 1));
  for (const Ref<Image>& image : DropImages) image->SetSprite(SpriteArray.at(type == kKsComposeEquipFrames ? 2 : 3));
  TrfDrop->SetActive(false);
  InitList();
  Open();
}

std::vector<TempKsComposeBox> KsComposeEquipCtrl::Offer(int type, const std::string& level) {
  std::vector<Equipment*> held = Model().ItemData()->GetUnLockEquipmentList();
  std::ranges::stable_sort(held, std::greater<>(), &Equipment::ID);
  std::vector<TempKsComposeBox> offered;
  int total = 0;
  for (Equipment* item : held) {
    // EquType 0 counts as a frame and any other value as an implant; the two comparisons differ
    // when the item belongs to the other family.
    if ((item->EquType == 0) != (type == kKsComposeEquipFrames) || item->NowNum < Equipment::MixCost ||
        item->Invisible || item->Rare != level || item->Rare == Equipment::MixCompoundLv)
      continue;
    // Integer division keeps whole composes: at a cost of three, 8 held pieces give 8 / 3 * 3 = 6,
    // and 2 stay behind.
    const int count = item->NowNum / Equipment::MixCost * Equipment::MixCost;
    // The entry that would pass the limit is cut to the room left and ends the walk: after 294
    // pieces, a stack of 9 is offered as 6. When the total is already 300, nothing is added.
    if (total + count > kBatchLimit) {
      if (total < kBatchLimit) offered.emplace_back(item, kBatchLimit - total);
      break;
    }
    offered.emplace_back(item, count);
    total += count;
  }
  return offered;
}

std::string KsComposeEquipCtrl::BatchText(const std::vector<TempKsComposeBox>& entries) {
  std::string text;
  for (const TempKsComposeBox& entry : entries) {
    if (!entry.selected) continue;
    if (!text.empty()) text += ';';
    text += fmt::format("{},{}", entry.im->ID, entry.Count);
  }
  return text;
}

std::string KsComposeEquipCtrl::LevelText(const std::string& level) const {
  const auto levels = Levels(OpenType);
  const auto found = std::ranges::find(levels, level);
  return CodeText(Texts(OpenType)[found == levels.end() ? levels.size() - 1 : found - levels.begin()]);
}

int KsComposeEquipCtrl::EntryOfLevel() const {
  const auto levels = Levels(OpenType);
  const auto found = std::ranges::find(levels, SortLevel);
  return found == levels.end() ? 3 : static_cast<int>(found - levels.begin());
}

void KsComposeEquipCtrl::InitList() {
  TextSort->SetText(LevelText(SortLevel));
  for (size_t entry = 0; entry < DropTexts.size(); ++entry) {
    const bool exists = entry < Levels(OpenType).size();
    DropTexts[entry]->GetNode()->Parent()->SetActive(exists);
    if (exists) DropTexts[entry]->SetText(CodeText(Texts(OpenType)[entry]));
  }
  // The cards hold references to the selected flags in ItemList, so after the list is replaced the
  // rows have to be filled again, as happens below.
  ItemList = Offer(OpenType, SortLevel);
  ComputeComposeValue();
  // Rounds up so that a part-filled last row is shown: 11 entries give (11 + 4) / 5 = 3 rows.
  const int rows = static_cast<int>((ItemList.size() + KsChoiceGroup::kPerRow - 1) / KsChoiceGroup::kPerRow);
  NormalItemLoopListView->Show<KsChoiceGroup>(rows, [this](KsChoiceGroup& row, int index) {
    row.Show(ItemList, index, [this](KsChoiceBox& box, TempKsComposeBox& entry) {
      box.SetInfo(*entry.im, entry.Count, entry.selected, [this] { ComputeComposeValue(); }, true);
    });
  });
}

void KsComposeEquipCtrl::ComputeComposeValue() {
  int sum = 0;
  for (const TempKsComposeBox& entry : ItemList) sum += entry.selected ? entry.Count : 0;
  TextValue->SetText(fmt::format("{}/{}", sum, kBatchLimit));
  BtnCompose->SetInteractable(sum != 0);
}

void KsComposeEquipCtrl::OnBtnSortClick() {
  // While the dropdown is open the back key folds it; OnBtnCloseDropClick hands the key back to
  // CloseView.
  backKey_.Take({this, &KsComposeEquipCtrl::OnBtnCloseDropClick});
  const int chosen = EntryOfLevel();
  for (int entry = 0; entry < std::ssize(DropImages); ++entry) {
    DropImages[entry]->SetColor(entry == chosen ? kChosen : kPlain);
    DropSelected[entry]->SetActive(entry == chosen);
  }
  TrfDrop->SetActive(true);
}

void KsComposeEquipCtrl::OnBtnCloseDropClick() {
  backKey_.Take({this, &KsComposeEquipCtrl::CloseView});
  TrfDrop->SetActive(false);
}

void KsComposeEquipCtrl::OnBtnDropClick(std::string entry) {
  OnBtnCloseDropClick();
  const auto levels = Levels(OpenType);
  // Entries are numbered from one: "3" gives index 2, which is level "4" for frames and "3" for
  // implants. A number out of range keeps the level, but the list is still rebuilt.
  const int index = ParseInt(entry) - 1;
  if (index >= 0 && index < std::ssize(levels)) SortLevel = levels[index];
  InitList();
}

void KsComposeEquipCtrl::OnBtnComposeClick() {
  // The text is built before CloseView empties ItemList. It is empty when no entry is selected,
  // and then nothing is sent and the popup stays.
  const std::string batch = BatchText(ItemList);
  if (batch.empty() || !TakesInput()) return;
  NotificationHandler::Send("UpEquipmentBatch", {batch});
  CloseView();
}

void KsComposeEquipCtrl::CloseView() {
  ItemList.clear();
  TrfDrop->SetActive(false);
  Dismiss();
}

}  // namespace velkars
