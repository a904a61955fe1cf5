/*
 * Shows a pool's draw chances and the pages of its draw log, both filled from JSON. The chance
 * list is built from templates at each opening and destroyed once hidden, while the log refills a
 * fixed set of bars. Paging only sends a request for another page; new data enters through
 * OpenPop, which refreshes an open log without presenting it again. Doll names, rarities and
 * classes are looked up in the model by id.
 */
#include "recruit/draw/DrawRecordPops.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/UnitLabels.h"
#include "engine/render/RenderAttributes.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "recruit/church/ChurchSceneController.h"
#include "recruit/church/DrawPanelController.h"

namespace velkars {

namespace {

std::string WeightWord(int weight) {
  switch (weight) {
    case 1:
      return "重";
    case 2:
      return "中";
    case 3:
      return "軽";
    default:
      return "*";
  }
}

std::string ClassWord(int unitClass) {
  // The empty first entry lets the class number serve as the index, so class 4 gives "戦車". Classes
  // outside 1 to 7 give an empty text.
  static constexpr const char* kWords[] = {"", "戦闘機", "攻撃機", "爆撃機", "戦車", "駆逐戦車", "対空砲", "火砲"};
  return unitClass >= 1 && unitClass <= 7 ? kWords[unitClass] : "";
}

const Arms& BaseArms(const Doll& doll) { return Model().DollData()->RequireArms(doll.BaseArmsID); }

// "[3,2,2,18,1,80]": rarities and their totals, in turn.
std::vector<std::pair<int, std::string>> Totals(const std::string& text) {
  const std::vector<std::string> parts = SplitList(RemoveChars(text, "[]"));
  std::vector<std::pair<int, std::string>> totals;
  // The example becomes (3, "2"), (2, "18") and (1, "80"). Percentages stay text so that they are
  // shown just as received, and a last rarity without a total is dropped.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) totals.emplace_back(ParseInt(parts[i]), parts[i + 1]);
  return totals;
}

}  // namespace

REGISTER_COMPONENT(PopDrawProbability);
REGISTER_COMPONENT(RecordBar);
REGISTER_COMPONENT(PopDrawRecord);

void PopDrawProbability::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, ObjProbilityBar, ObjTotalProbilityCard, TrfProbilityBarRoot, TrfTotalProbilityCardRoot, ArrRareSpt,
       ClosePop);
}

void PopDrawProbability::OpenPop(const Json& rows) {
  // Rows are added below, so those of an earlier filling must go first or they would be listed
  // twice.
  TrfProbilityBarRoot->DestroyChildren();
  TrfTotalProbilityCardRoot->DestroyChildren();
  // The list starts at its top again, wherever it was last scrolled to.
  TrfProbilityBarRoot->SetAnchoredPosition({0, 0});
  // The totals are read from the first row alone. With no rows there is nothing to read, and both
  // lists stay empty.
  if (!rows.empty()) {
    for (const auto& [rarity, percent] : Totals(rows[size_t{0}].Text("totalprobability"))) {
      Node* card = ObjTotalProbilityCard.Instantiate(TrfTotalProbilityCardRoot.Get());
      // Rarities 1 to 3 map to sprites 0 to 2; any other rarity keeps the template's picture.
      if (rarity >= 1 && rarity <= 3) card->Require("ImgRare")->Require<Image>()->SetSprite(ArrRareSpt.at(rarity - 1));
      card->Require("TxtPercent")->Require<Text>()->SetText(percent + "%");
    }
  }
  for (const Json& row : rows) {
    const Doll& doll = Model().DollData()->getDolls(row.Text("charid"));
    const Arms& arms = BaseArms(doll);
    Node* bar = ObjProbilityBar.Instantiate(TrfProbilityBarRoot.Get());
    bar->Require("ImgRare")->Require<Image>()->SetSprite(ResMgr::GetIcon(fmt::format("Quality_{}", doll.BaseRare)));
    bar->Require("ImgTag")->SetActive(!row.Text("tag").empty());
    // A filled "pickup" value is itself the colour of the row's texts; an empty one means black.
    const std::string colour = row.Text("pickup").empty() ? "#000000FF" : row.Text("pickup");
    const auto coloured = [&colour](const std::string& text) {
      return fmt::format("<color={}>{}</color>", colour, text);
    };
    bar->Require("TxtName")->Require<Text>()->SetText(coloured(doll.CharName));
    bar->Require("TxtType")->Require<Text>()->SetText(coloured(WeightWord(arms.Variant) + ClassWord(arms.CharClass)));
    bar->Require("TxtPercent")->Require<Text>()->SetText(coloured(row.Text("selectchance")));
  }
  Present({this, &PopDrawProbability::ClosePop});
}

void PopDrawProbability::ClosePop() { Dismiss(); }

void PopDrawProbability::OnHidden() {
  // The rows are removed here rather than in ClosePop, so they stay in place until the pop-up is
  // hidden.
  TrfProbilityBarRoot->DestroyChildren();
  TrfTotalProbilityCardRoot->DestroyChildren();
}

void RecordBar::Bind(Binder& bind) {
  BIND(bind, ImgNew, TxtName, TxtCharVariantAndClass, TxtDrawTime, ImgRare, RareSprites);
}

void RecordBar::SetData(const std::string& dollId, bool isNew, const std::string& drawTime) {
  const Doll& doll = Model().DollData()->getDolls(dollId);
  const Arms& arms = BaseArms(doll);
  ImgNew->SetActive(isNew);
  TxtName->SetText(doll.CharName);
  // The rarity is clamped before it becomes an index: 5 uses sprite 2 and 0 uses sprite 0. Three
  // sprites must be bound.
  ImgRare->SetSprite(RareSprites.at(std::clamp(doll.BaseRare, 1, 3) - 1));
  TxtCharVariantAndClass->SetText(GetArmType(arms.CharClass, arms.Variant));
  TxtDrawTime->SetText(drawTime);
  SetVisible(true);
}

void PopDrawRecord::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, RecordBars, BtnPrePage, BtnNextPage, TxtCurrentPage, TxtEmpty, ClosePop, OnBtnPrePageClick,
       OnBtnNextPageClick);
}

void PopDrawRecord::OpenPop(const Json& data) {
  // A page that arrives while the log is open only refreshes it; Present runs once for each
  // opening.
  if (!_isOpen) {
    Present({this, &PopDrawRecord::ClosePop});
    _isOpen = true;
  }
  Refresh(data);
  // The page buttons need this pool id for their requests. When the church is not shown, the id
  // from before is kept.
  if (ChurchSceneController* church = GameMediator::Shown<ChurchSceneController>())
    _poolId = church->ScpDrawPanelCtr()->GetCharPoolId();
}

void PopDrawRecord::Refresh(const Json& data) {
  const Json& records = data["records"];
  // Only the empty text means no records: an empty page of a longer log keeps its page and its buttons.
  const bool hasRecords = !(records.IsString() && records.Text().empty());
  // A missing or unreadable number counts as 0.
  _totalPage = hasRecords ? TryParseInt(data.TextOr("totalCount")).value_or(0) : 0;
  _currentPage = hasRecords ? TryParseInt(data.TextOr("currentPage")).value_or(0) : 0;
  for (size_t i = 0; i < RecordBars.size(); ++i) {
    const bool shown = hasRecords && i < records.size();
    RecordBars[i]->SetVisible(shown);
    if (!shown) continue;
    // A record nests its values as keys: {"12": {"new": "10:00"}} is doll 12, new, drawn at 10:00.
    // Only the first entry at each level is read.
    const auto& [dollId, inner] = records[i].Members().EntryAt(0);
    const auto& [word, time] = inner.Members().EntryAt(0);
    RecordBars[i]->SetData(dollId, word == "new", time.Text());
  }
  TxtEmpty->SetVisible(!hasRecords);
  TxtCurrentPage->SetVisible(hasRecords);
  TxtCurrentPage->SetText(std::to_string(_currentPage));
  // With three pages, page 1 offers only the next one, page 2 both directions and page 3 only the
  // previous one.
  const bool previous = _currentPage == 0 ? _totalPage != 0 : _currentPage >= 2;
  const bool next = _currentPage == 0 ? _totalPage != 0 : _currentPage != _totalPage;
  BtnPrePage->SetVisible(previous);
  BtnNextPage->SetVisible(next);
}

void PopDrawRecord::OnBtnPrePageClick() {
  // The page number does not change here; it follows in Refresh, when the requested page arrives.
  NotificationHandler::Send("GetDrawCardLog", {_poolId, std::to_string(_currentPage - 1)});
}

void PopDrawRecord::OnBtnNextPageClick() {
  NotificationHandler::Send("GetDrawCardLog", {_poolId, std::to_string(_currentPage + 1)});
}

void PopDrawRecord::ClosePop() {
  // Clearing the flag lets the next OpenPop present the pop-up again; left set, new data would be
  // filled in without being shown.
  _isOpen = false;
  Dismiss();
}

}  // namespace velkars
