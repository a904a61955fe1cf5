/*
 * Keeps the strip of unit portraits that shows who acts next. sides_ holds the points of both
 * sides from round to round, shown_ the ones still waiting on the strip, and current_ the one
 * taken off it. FillShown rebuilds shown_ from the sides and LayOut spaces it out. SetCurStatus
 * then walks along shown_ through NextPoint, BringToFront and Dismiss until the wanted unit stands
 * in front, and FinishWalk reports back. Tweens drive the walk: a step starts when the one before
 * it completes.
 */
#include "battle/hud/TimeLine.h"

#include <algorithm>

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/field/Piece.h"
#include "battle/hud/HudWidgets.h"
#include "battle/stage/AnimStage.h"
#include "battle/stage/BattleEasyAnim.h"
#include "battle/stage/MiniField.h"
#include "resources/BundleInfo.h"

namespace velkars {
namespace {

constexpr float kTimeLineSeconds = 0.5f;
constexpr float kPointScale = 0.75f, kFrontScale = 1.2f;
constexpr Vec2 kFront{-74.82f, 12};
constexpr float kOffScreenX = 2000;
// The points close up when they would take more room than this.
constexpr float kStripRoom = 640;

// ChangeMode uses the four flags as target alphas, false fading to 0 and true to 1. Rows are
// picked by mode number, so their order must match the constants in TimeLine.
struct StripLayout {
  float x, scale, pointsX, spacing;
  bool hasBackground, hasRunEffect, hasFrame, hasRound;
};
constexpr std::array<StripLayout, 4> kLayouts{{
    {88, 1, 120, 55, true, false, false, true},
    {16, 1, 120, 55, true, true, true, false},
    {88, 0.85f, 120, 40, false, false, false, true},
    {88, 1, 208, 55, true, false, true, true},
}};

bool IsDead(const Ref<TimeLine_Point>& point) {
  // A unit with no hit points left still counts as living while it is invincible.
  return point->MyPiece->CharData->NowHp <= 0 && !point->MyPiece->isInvincible;
}

}  // namespace

REGISTER_COMPONENT(TimeLine_Point);
REGISTER_COMPONENT(TimeLine);

void TimeLine_Point::Bind(Binder& bind) { BIND(bind, Portrait, Frame, DollColor, EnemyColor); }

void TimeLine_Point::SetPoint(Piece* piece) {
  MyPiece = piece;
  skinId_ = piece->CharData->SkinId;
  // The frame goes with the portrait's kind, not the side: a doll fighting for the enemy keeps a doll's frame.
  Frame->SetColor(IsDollArmsId(piece->CharData->ArmsId) ? DollColor : EnemyColor);
  LoadPortrait();
}

// Measured against the skin the point was made for.
void TimeLine_Point::UpdatePointRes() {
  if (MyPiece->CharData->SkinId != skinId_) LoadPortrait();
}

void TimeLine_Point::LoadPortrait() {
  const std::string& skinId = MyPiece->CharData->SkinId;
  if (IsDollArmsId(MyPiece->CharData->ArmsId)) {
    ResMgr::ShowArmPicture(Portrait.Get(), skinId, ArmResourceType::Avatar_C);
  } else {
    ResMgr::ShowEnemyPicture(Portrait.Get(), skinId, EnemyResourceType::Avatar);
  }
}

void TimeLine_Point::Restore() {
  // Motion may still hold a slide or a fade-out, which would go on changing the values set below.
  Motion.Kill();
  SetVisible(true);
  Get<CanvasGroup>()->SetAlpha(1);
  GetNode()->SetLocalScale(kPointScale);
}

void TimeLine::Bind(Binder& bind) {
  BIND(bind, Strip, BackGround, RunEffect, AttackFrame, RoundTip, PointListRoot, Pattern, SidePlate, RoundText,
       EventName, SideText, DollColor, EnemyColor);
}

// Leaves the strip transparent at x 800 and the points further out. StartInEffect later brings the
// strip to 88, and ChangePhase the points to 120.
void TimeLine::initialization(BattleScene* scene, const std::string& eventName) {
  director_ = scene;
  EventName->SetText(eventName);
  RoundText->SetText("0");
  round_ = 0;
  spacing_ = kLayouts[kFieldView].spacing;
  Strip->SetAlpha(0);
  hud::PlaceX(Strip, 800);
  hud::PlaceX(PointListRoot, kOffScreenX);
}

// Sets the strip up for a battle. Points are added to the sides without clearing them, so this is
// meant to run once. Units that are not visible get no point.
void TimeLine::CreateTimeLine(bool isPlayerFirst) {
  isPlayerFirst_ = isPlayerTurn_ = isPlayerFirst;
  for (const auto& [tag, piece] : director_->CharDataDic) {
    if (!piece->IsVisible()) continue;
    auto* point = Pattern->Clone(Pattern->Parent())->Require<TimeLine_Point>();
    point->SetPoint(piece.Get());
    Side(!piece->isEnemy).push_back(point);
  }
  for (Points& side : sides_) {
    // A stable sort keeps units that ActsBefore ranks as equal in the order of CharDataDic.
    std::ranges::stable_sort(side,
                             [](auto& one, auto& other) { return hud::ActsBefore(*one->MyPiece, *other->MyPiece); });
  }
  FillShown(isPlayerFirst);
  LayOut(false);
  ShowSide();
}

void TimeLine::CreateTimeLine() {
  FillShown(isPlayerFirst_);
  LayOut(false);
  // A slide still running would pull the list back into view. It has to wait off screen until
  // ChangePhase.
  slide_.Kill();
  hud::PlaceX(PointListRoot, kOffScreenX);
}

void TimeLine::StartInEffect() {
  Tween::AnchorPosX(Strip, kLayouts[kFieldView].x, kTimeLineSeconds);
  Tween::Fade(Strip, 1, kTimeLineSeconds);
}

// On the first side's turn both sides are shown, that side in front; on the second side's turn
// just its own points are. With the player first, true gives player then enemy, and false gives
// the enemy alone.
void TimeLine::FillShown(bool isPlayer) {
  // The old points are hidden before the list is replaced, or one that has been dropped from its
  // side would stay visible.
  for (const auto& point : shown_) point->SetVisible(false);
  RectSetIndex();
  shown_ = isPlayer == isPlayerFirst_ ? Side(isPlayerFirst_) : Points{};
  shown_.insert(shown_.end(), Side(!isPlayerFirst_).begin(), Side(!isPlayerFirst_).end());
  for (const auto& point : shown_) point->Restore();
}

void TimeLine::LayOut(bool isAnim) {
  // At a spacing of 55, 11 points keep their distance because 640 / 11 is 58.2, while 12 close up
  // to 53.3. An empty strip counts as one point, which avoids a division by zero.
  const float spacing = std::min(spacing_, kStripRoom / std::max<size_t>(shown_.size(), 1));
  for (int index = 0; const auto& point : shown_) {
    // Later points draw over earlier ones where the strip closes up.
    point->GetNode()->SetSiblingIndex(index);
    hud::Renew(point->Motion, point.Get()).Append(Tween::AnchorPos(point, {spacing * index++, 0}, kTimeLineSeconds));
    if (!isAnim) point->Motion.Complete();
  }
}

// Reorders the side to follow tags. With points 1, 2, 3 and tags 3, 1, 3 the side becomes 3, 1:
// the second 3 finds nothing left to take, and 2 drops out because it is not named.
void TimeLine::TimeLineCheck(const std::vector<int>& tags, bool isPlayer) {
  Points& side = Side(isPlayer);
  Points ordered;
  for (int tag : tags) {
    const auto point = std::ranges::find(side, tag, [](const auto& each) { return each->MyPiece->CharData->Tag; });
    if (point == side.end()) continue;
    ordered.push_back(*point);
    side.erase(point);
  }
  side = std::move(ordered);
  FillShown(isPlayer);
  LayOut(true);
}

void TimeLine::TimeLineCheck() {
  for (Points& side : sides_) std::erase_if(side, IsDead);
  for (const auto& point : shown_) {
    if (!IsDead(point)) continue;
    // The fades start while the dead are still in shown_. Once they are erased, LayOut renews
    // Motion for the survivors alone and so does not cut a fade short.
    hud::Renew(point->Motion, point.Get())
        .Append(Tween::Fade(point->Get<CanvasGroup>(), 0, kTimeLineSeconds))
        .OnComplete(point, [point] { point->SetVisible(false); });
  }
  if (std::erase_if(shown_, IsDead) > 0) LayOut(true);
}

void TimeLine::ChangePhase(bool isPlayer) {
  // The round goes up when the side that began the battle gets its turn; the other side's phase
  // keeps the number.
  if (isPlayer == isPlayerFirst_) RoundText->SetText(std::to_string(++round_));
  isPlayerTurn_ = isPlayer;
  ShowSide();
  LayOut(true);
  hud::Renew(slide_, this).Append(Tween::AnchorPosX(PointListRoot, kLayouts[kFieldView].pointsX, kTimeLineSeconds));
}

void TimeLine::ShowSide() {
  SidePlate->SetColor(isPlayerTurn_ ? DollColor : EnemyColor);
  SideText->SetText(CodeText(isPlayerTurn_ ? "hud.playerTurn" : "hud.enemyTurn"));
}

void TimeLine::RectSetIndex() {
  if (current_) current_->SetVisible(false);
  current_ = nullptr;
}

// The goal is stored before anything moves, as the walk reads it when its tweens finish. A point
// still in front shrinks away first.
void TimeLine::SetCurStatus(bool isPlayer, int tag, Callback<> callback) {
  isPlayerTurn_ = isPlayer;
  currentTag_ = tag;
  onReached_ = std::move(callback);
  if (!current_) return NextPoint();
  Dismiss(kTimeLineSeconds, [this] { NextPoint(); });
}

void TimeLine::Dismiss(float seconds, std::function<void()> then) {
  Tween::Scale(current_, 0.0f, seconds).OnComplete(this, [this, then = std::move(then)] {
    RectSetIndex();
    then();
  });
}

void TimeLine::NextPoint() {
  // When isEnemy equals isPlayerTurn_, the front unit belongs to the side that is not acting, so
  // it stays on the strip and the walk ends.
  if (shown_.empty() || shown_.front()->MyPiece->isEnemy == isPlayerTurn_) return FinishWalk();
  const Ref<TimeLine_Point> point = current_ = shown_.front();
  Piece* piece = point->MyPiece.Get();
  if (!director_->AnimMode) {
    director_->MyEasyAnim->ShowPieceInfo(piece, true);
    return BringToFront(point);
  }
  if (piece->MyMiniPiece) piece->MyMiniPiece->ChangeView(1);
  director_->AnimScript->SetAnimScene(0, piece, nullptr, nullptr, {this, [this, point] { BringToFront(point); }});
}

// Takes the point by value, since it is erased from shown_ here. It stays in its side, so a later
// FillShown can put it back.
void TimeLine::BringToFront(Ref<TimeLine_Point> point) {
  const bool isStage = director_->AnimMode;
  const float seconds = isStage ? kTimeLineSeconds : kTimeLineSeconds / 2;
  std::erase(shown_, point);
  LayOut(true);
  // Motion may still be sliding the point to its old slot, against the move to the front.
  point->Motion.Kill();
  Tween::AnchorPos(point, kFront, seconds);
  Tween::Scale(point, kFrontScale, seconds).OnComplete(this, [this, point, isStage, seconds] {
    // The point is no longer current_ if RectSetIndex ran during the move, for instance through
    // FillShown. The walk then ends instead of going on.
    if (point != current_ || point->MyPiece->CharData->Tag == currentTag_) return FinishWalk();
    Dismiss(seconds, [this, point, isStage] {
      if (!isStage) {
        director_->MyEasyAnim->CloseInfo();
      } else if (point->MyPiece->MyMiniPiece) {
        point->MyPiece->MyMiniPiece->ChangeView(0);
      }
      NextPoint();
    });
  });
}

// onReached_ is emptied before the call, so a callback that starts a new walk with SetCurStatus
// keeps the callback it has just stored.
void TimeLine::FinishWalk() { std::exchange(onReached_, {})(); }

void TimeLine::ChangeMode(int mode, Callback<> callback) {
  hud::Renew(layout_, this).OnComplete(callback);
  if (mode >= 0 && std::cmp_less(mode, kLayouts.size())) {
    const StripLayout& layout = kLayouts[mode];
    spacing_ = layout.spacing;
    // slide_ and the tween below both move PointListRoot, so the older one has to stop.
    slide_.Kill();
    layout_.Insert(0, Tween::AnchorPosX(Strip, layout.x, kTimeLineSeconds))
        .Insert(0, Tween::Scale(Strip, layout.scale, kTimeLineSeconds))
        .Insert(0, Tween::AnchorPosX(PointListRoot, layout.pointsX, kTimeLineSeconds))
        .Insert(0, Tween::Fade(BackGround, layout.hasBackground, kTimeLineSeconds))
        .Insert(0, Tween::Fade(RunEffect, layout.hasRunEffect, kTimeLineSeconds))
        .Insert(0, Tween::Fade(RoundTip, layout.hasRound, kTimeLineSeconds))
        .Insert(0.25f, Tween::Fade(AttackFrame, layout.hasFrame, 0.25f))
        .Insert(0.25f, Tween::LocalRotate(AttackFrame, {0, 0, layout.hasFrame ? 0 : -90}, 0.25f));
  } else {
    // A mode outside the table leaves the layout alone. The short interval gives the tween
    // something to complete, so that the callback still comes.
    layout_.AppendInterval(0.01f);
  }
  LayOut(true);
}

void TimeLine::ChangeUpdate() {
  // Goes through the sides and not shown_, so that points off the strip are brought up to date
  // too.
  for (const Points& side : sides_) {
    for (const auto& point : side) point->UpdatePointRes();
  }
}

}  // namespace velkars
