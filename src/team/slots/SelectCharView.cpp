/*
 * Fills and changes a team's slots from a list of dolls, one row at a time. Opening shows the row
 * and the kept team, picks the box to fill and then fills the list, whose cells come back through
 * FillCard. A tapped card puts its doll into the box at place_ of the row in Dolls->CurrType, and
 * the result goes to the subclass through Keep. That row setting is shared by the list, the row
 * backgrounds and the box selection, so it must be set before they are refreshed.
 */
#include "team/slots/SelectCharView.h"

#include "app/Game.h"
#include "app/audio/CVManager.h"
#include "engine/render/Window.h"
#include "model/battle/Team.h"
#include "model/doll/Doll.h"
#include "model/doll/DollReadiness.h"
#include "model/doll/TempDollWithArms.h"
#include "ui/dolls/CharacterCard.h"
#include "ui/dolls/DollHold.h"
#include "ui/dolls/DollList.h"
#include "ui/team/SetTeamBox.h"
#include "ui/team/TeamRows.h"

namespace velkars {

namespace {

constexpr int kAnyPlace = -1;
constexpr int kCardsRevealedInTurn = 21;
constexpr float kRevealGap = 0.02f;
constexpr float kWideScreen = 1.7f;

// A cell of the list: the doll card, which flies in, under a button and the in-team mark.
class SetTeamSceneCharacterCard : public Component {
 public:
  // Must run before SetInTeamMask, which reads the doll back from the card.
  void SetItemData(const DollPair& pair, const DollList& list) {
    GetNode()->SetName(pair->Doll->CharID);
    BtnClick->GetNode()->Require<DollHold>()->CharId = pair->Doll->CharID;
    Card->Init(pair, static_cast<int>(list.SortType), list.ShowUnitTypeAndJob);
    Card->SetStateType();
  }

  void Show(float delay) {
    constexpr float kSeconds = 0.5f;
    // A cell can be filled again while still flying in, so the old tweens are stopped before the
    // start pose is set.
    Tween::KillAll(this);
    CGRoot->SetAlpha(0);
    CGRoot->GetNode()->SetAnchoredPosition({-20, 20});
    CGRoot->GetNode()->SetLocalScale(1.2f);
    Tween::Sequence(this)
        .Insert(delay, Tween::Fade(CGRoot, 1, kSeconds))
        .Insert(delay, Tween::AnchorPos(CGRoot, {0, 0}, kSeconds))
        .Insert(delay, Tween::Scale(CGRoot, 1.0f, kSeconds));
  }

  void SetInTeamMask(const Lineup& team) { TrfInTeamMask->SetActive(team.Holds(Card->DollWithArms->Doll->CharID)); }

  void Bind(Binder& bind) override { BIND(bind, BtnClick, CGRoot, Card, TrfInTeamMask); }

  Ref<Button> BtnClick;

 private:
  Ref<CanvasGroup> CGRoot;
  Ref<CharacterCard> Card;
  Ref<Node> TrfInTeamMask;
};

}  // namespace

REGISTER_COMPONENT(SetTeamSceneCharacterCard);

void SelectCharView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Rows, Dolls, RectGround, RectSky, ImageGroundLight, ImageSkyLight, TextCharCount, SortType, ChangeType);
}

void SelectCharView::OnWake() {
  Dolls->CurrType = Doll::kGround;
  Dolls->SortType = static_cast<DollSortKey>(SortType);
  Dolls->FillCell = std::bind_front(&SelectCharView::FillCard, this);
  Rows->Tapped.Connect(this, &SelectCharView::OnBoxTapped);
  // Changes made in the row bar itself reach the subclass here; those made by a card reach it in
  // OnBtnCard.
  Rows->Changed.Connect(this, [this] { Keep(Rows->Members()); });
  // The cast keeps the fraction: 1920 by 1080 gives 1.78 and counts as wide, where whole numbers
  // would give 1.
  const bool isWide = static_cast<float>(Screen::Width()) / Screen::Height() > kWideScreen;
  ImageGroundLight->SetActive(isWide);
  ImageSkyLight->SetActive(isWide);
}

void SelectCharView::OpenView(int row, int place) {
  SetVisible(true);
  Dolls->CurrType = row == Doll::kGround ? Doll::kGround : Doll::kSky;
  ResetRowFilters();
  Open(place);
}

void SelectCharView::OpenView() {
  SetVisible(true);
  Open(kAnyPlace);
}

void SelectCharView::Open(int place) {
  ShowRow();
  ShowTeam();
  // ShowTeam has just selected the next box to fill, so a tapped place has to be applied after it.
  if (place != kAnyPlace) ChangeSelecteBox(place);
  isFirstOpen_ = true;
  // Cards filled during the first 21 * 0.02 = 0.42 seconds appear in turn; later ones, as when
  // scrolling, start at once. The flag must be set before UpdateShowCard fills the cells.
  After(kCardsRevealedInTurn * kRevealGap, [this] { isFirstOpen_ = false; });
  Dolls->UpdateShowCard();
  ReportLoaded();
}

void SelectCharView::OnPanelClose() {
  CVPlayer::Instance->ClearVoiceQueue();
  Dolls->Clear();
  SetVisible(false);
  isClosing = false;
}

void SelectCharView::ShowTeam() {
  ShowKeptTeam();
  const Lineup& team = Rows->Members();
  const int filled = static_cast<int>(team.Row(Dolls->CurrType).size());
  // Picks the box after the last doll, or the last box when the row is full. A full team has no
  // box left to fill, so its row's last doll is chosen for replacement.
  ChangeSelecteBox(team.IsFull() ? filled : std::min(filled + 1, Lineup::kRowSize));
  TextCharCount->SetText(fmt::format("{}/{}", team.Count(), Team::MaxTeamMemberNum));
  // Cells outside the view are skipped, as FillCard sets their mark when they are filled.
  for (const auto& [index, cell] : Dolls->List->ShownItems()) {
    cell->Require<SetTeamSceneCharacterCard>()->SetInTeamMask(team);
  }
}

// Classes and jobs belong to one row.
void SelectCharView::ResetRowFilters() { Dolls->Filter.SortTypeList = Dolls->Filter.SortJobList = {}; }

void SelectCharView::ShowRow() {
  RectGround->SetActive(Dolls->CurrType == Doll::kGround);
  RectSky->SetActive(Dolls->CurrType == Doll::kSky);
}

void SelectCharView::ChangeType() {
  ResetRowFilters();
  Dolls->CurrType = Dolls->CurrType == Doll::kGround ? Doll::kSky : Doll::kGround;
  Dolls->UpdateShowCard();
  ShowRow();
  const int filled = static_cast<int>(Rows->Members().Row(Dolls->CurrType).size());
  // Unlike ShowTeam, this falls back to the first box when there is nothing left to fill.
  ChangeSelecteBox(Rows->Members().IsFull() || filled == Lineup::kRowSize ? 1 : filled + 1);
}

void SelectCharView::ChangeSelecteBox(int place) {
  place_ = place;
  // Boxes are compared by address, so selecting one also deselects the others in both rows.
  const SetTeamBox* chosen = Rows->Box(Dolls->CurrType, place);
  for (SetTeamBox* box : Rows->Boxes()) box->SetSelected(box == chosen);
}

void SelectCharView::OnBoxTapped(SetTeamBox& box) {
  if (box.CurrState == SetTeamBox::State::Open || box.CurrState == SetTeamBox::State::Member)
    ChangeSelecteBox(box.Index);
}

void SelectCharView::FillCard(Node& cell, const DollPair& pair, int index) {
  auto* card = cell.Require<SetTeamSceneCharacterCard>();
  card->SetItemData(pair, *Dolls);
  card->SetInTeamMask(Rows->Members());
  // The card at index 10 waits 0.2 seconds; those from index 21 on do not wait.
  card->Show(isFirstOpen_ && index < kCardsRevealedInTurn ? index * kRevealGap : 0);
  // The id is captured by value, because the handler outlives this call and its pair reference.
  card->BtnClick->Clicked.Set(this, [this, dollId = pair->Doll->CharID] { OnBtnCard(dollId); });
}

void SelectCharView::OnBtnCard(const std::string& dollId) {
  if (Rows->IsDele) return;
  const Doll& doll = OwnedDoll(dollId);
  if (IsOnExpeditionMap(doll)) return Toast(CodeText("312"));
  if (IsOnMopup(doll)) return Toast(CodeText("326"));
  // Works on a copy, so a Put that is refused leaves the shown team as it was, with no voice line
  // and nothing kept.
  Lineup team = Rows->Members();
  if (!team.Put(Dolls->CurrType, place_, dollId)) return;
  Rows->Show(team);
  CVPlayer::Instance->PlayGoGo(doll.NowArmsID);
  Keep(team);
}

}  // namespace velkars
