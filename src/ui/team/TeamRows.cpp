/*
 * Keeps the lineup and redraws the boxes and figures from it, so a change goes into lineup_ first
 * and Redraw follows. Show swaps the lineup at once, while Replace and a tap on a remove button
 * run routines that shrink boxes, change the lineup out of sight and grow them back. IsDele is up
 * for the length of a routine and blocks taps, and Changed fires at its end.
 */
#include "ui/team/TeamRows.h"

#include "app/Game.h"
#include "engine/anim/SkeletonView.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollReadiness.h"
#include "ui/team/Entrance.h"
#include "ui/team/MemberFace.h"
#include "ui/team/SetTeamBox.h"

namespace velkars {

namespace {

constexpr float kScaleSeconds = 0.2f;
constexpr int kRows[] = {Doll::kGround, Doll::kSky};

Vec2 FigurePlace(size_t count, size_t index) {
  static const Vec2 kPair[] = {{-34.9f, 35}, {-59.5f, -25}};
  static const Vec2 kSquad[] = {{-23.4f, 65}, {-47.5f, 5}, {-70.8f, -55}, {39.2f, 5}};
  // A single figure takes the middle place of the squad, two have places of their own, and three
  // or more fill the squad in order. The index must stay below 4.
  return count == 1 ? kSquad[1] : count == 2 ? kPair[index] : kSquad[index];
}

}  // namespace

REGISTER_COMPONENT(MemberFigure);
REGISTER_COMPONENT(TeamRows);

void MemberFigure::Show(const std::string& skinId) {
  // The exchange returns the former skin, so showing the same skin again loads nothing.
  if (std::exchange(skinId_, skinId) != skinId) ResMgr::GetArmSkeleton(skinId, {this, &MemberFigure::OnSkeleton});
}

void MemberFigure::OnSkeleton(std::shared_ptr<SkeletonData> data) {
  auto* figure = GetNode()->Require<SkeletonView>();
  figure->SetData(std::move(data));
  if (figure->HasAnimation("march")) figure->Play(0, "march", Repeat::Loop);
}

void TeamRows::Bind(Binder& bind) {
  BIND(bind, TrfGroundTeam, TrfSkyTeam);
  BIND_OPTIONAL(bind, GroundFigures, SkyFigures);
}

void TeamRows::OnWake() {
  for (const int row : kRows) {
    for (int place = 1; place <= Lineup::kRowSize; ++place) {
      SetTeamBox* box = Box(row, place);
      box->BoxType = row;
      box->Index = place;
      box->Tapped.Connect(this, [this, box] {
        // Looked up at the time of the tap, as the handlers are connected once and stay.
        if (!IsDele) Tapped(*box);
      });
      box->RemoveTapped.Connect(this, [this, box] {
        if (!IsDele) StartRoutine(StartDeleChar(box));
      });
    }
  }
}

SetTeamBox* TeamRows::Box(int row, int place) const {
  return (row == Doll::kGround ? TrfGroundTeam : TrfSkyTeam)->Child(place - 1)->Require<SetTeamBox>();
}

std::vector<SetTeamBox*> TeamRows::Boxes() const { return GetNode()->GetAllInChildren<SetTeamBox>(Search::All); }

void TeamRows::Show(Lineup lineup) {
  // A routine cut off midway would leave IsDele up and boxes partly shrunk, so both are put right
  // here. The tweens end before the scale is set, or they would overwrite it.
  StopAllRoutines();
  IsDele = false;
  lineup_ = std::move(lineup);
  for (SetTeamBox* box : Boxes()) {
    Tween::KillAll(box->GetNode());
    box->GetNode()->SetLocalScale(1);
  }
  Redraw();
}

void TeamRows::Redraw() {
  using State = SetTeamBox::State;
  for (const int row : kRows) {
    const std::vector<std::string>& members = lineup_.Row(row);
    for (int index = 0; index < Lineup::kRowSize; ++index) {
      SetTeamBox* box = Box(row, index + 1);
      if (index < std::ssize(members)) {
        box->SetUI(members[index]);
        // The mop-up boxes, which have no figures, never switch their badge and keep the job.
        box->Face->SetBadge(GroundFigures ? MemberFace::Badge::GunType : MemberFace::Badge::Job);
        // Has to follow SetUI, which turns the remove button on.
        if (KeepsLastMember && lineup_.Count() == 1) box->BtnDele->SetActive(false);
      } else {
        // With two members in a row and room in the lineup, the third box is Open and those behind
        // it Waiting. A full lineup closes the empty boxes of both rows.
        box->ChangeState(lineup_.IsFull()               ? State::Closed
                         : index == std::ssize(members) ? State::Open
                                                        : State::Waiting);
      }
      // Comes last, since it judges the box by the id just set; empty boxes turn Blank.
      if (IsSupplyMode) box->CheckState();
    }
    // The ground figures decide for both rows, so a template needs both sets or neither.
    if (GroundFigures) PlaceFigures(row);
  }
}

void TeamRows::PlaceFigures(int row) {
  const std::vector<std::string>& members = lineup_.Row(row);
  for (size_t index = 0; Node * figure : (row == Doll::kGround ? GroundFigures : SkyFigures)->Children()) {
    figure->SetActive(index < members.size());
    if (index < members.size()) {
      figure->Require<MemberFigure>()->Show(WornArms(OwnedDoll(members[index])).Skinid());
      // A figure still on its way turns towards its new place instead of being pulled to two.
      Tween::KillAll(figure);
      Tween::AnchorPos(figure, FigurePlace(members.size(), index), 0.3f);
    }
    ++index;
  }
}

void TeamRows::AddTo(Entrance& entrance) {
  for (int index = 0; index < Lineup::kRowSize; ++index) {
    // The sky row starts at 0.3 seconds and the ground row at 0.5, each next box 0.05 later, so
    // the third ground box drops at 0.6.
    entrance.Drop(Box(Doll::kSky, index + 1), 0.3f + 0.05f * index);
    entrance.Drop(Box(Doll::kGround, index + 1), 0.5f + 0.05f * index);
  }
}

void TeamRows::Replace(Lineup lineup) { StartRoutine(AutoChar(std::move(lineup))); }

Routine TeamRows::AutoChar(Lineup lineup) {
  IsDele = true;
  for (SetTeamBox* box : Boxes()) Tween::Scale(box, 0.0f, kScaleSeconds);
  // Waits as long as the tweens take, so the redraw happens while the boxes have no size.
  co_await Seconds(kScaleSeconds);
  lineup_ = std::move(lineup);
  Redraw();
  for (SetTeamBox* box : Boxes()) Tween::Scale(box, 1.0f, kScaleSeconds);
  co_await Seconds(kScaleSeconds);
  IsDele = false;
  Changed();
}

// The members behind close up, so the box that grows back is the row's last.
Routine TeamRows::StartDeleChar(Ref<SetTeamBox> box) {
  IsDele = true;
  box->SetSelected(false);
  co_await Tween::Scale(box, 0.0f, kScaleSeconds);
  lineup_.Remove(box->BoxType, box->Index);
  Redraw();
  // The emptied box now stands for the member behind it and returns at full size at once. If it is
  // itself the last box, the lines below shrink it again and let it grow.
  box->GetNode()->SetLocalScale(1);
  const Ref<Node> last = Box(box->BoxType, Lineup::kRowSize)->GetNode();
  last->SetLocalScale(0);
  co_await Tween::Scale(last, 1.0f, kScaleSeconds);
  // Lowered before Changed, so listeners find the rows taking taps again.
  IsDele = false;
  Changed();
}

}  // namespace velkars
