/*
 * Drives the view of the node map: it loads a theme's map, moves and scales the content, walks the
 * avatar and switches between the map's states. Camera tweens share the one handle Seq, and a new
 * one first completes the one before it, while the avatar's walk runs outside it. The run's floor
 * and position are read from the data proxy, so they must be updated before MovePlayer, SetPlayer
 * or SetState is called. When a walk ends, control goes back to the act panel.
 */
#include "bossrush/act/BossRushMapController.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/BossRushTexts.h"
#include "bossrush/act/BossRushActPanel.h"
#include "bossrush/act/BossRushEventSpot.h"
#include "bossrush/act/BossRushMap.h"
#include "engine/anim/SkeletonView.h"
#include "engine/ui/Ui.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

BossRushDetailRoot* MapControllerRoot() { return GameMediator::Shown<BossRushDetailRoot>(); }

constexpr float kCentreSeconds = 0.3f, kZoomSeconds = 0.3f, kWalkSeconds = 0.5f;

BossRushDataProxy& BossRushMapControllerRush() { return *Model().BossRushData(); }

}  // namespace

REGISTER_COMPONENT(BossRushMapController);

void BossRushMapController::Bind(Binder& bind) {
  BIND(bind, ImgBG, SRect, ContentRoot, PlayerRoot, TweenMask, NodeMask, StartRoot, Map, SpineRoot, ZoomMin,
       ZoomNormal);
}

// Finishes the running camera tween instead of dropping it, so the next one starts from its end
// position. Clearing the handle also tells the scroll view that no tween is running.
void BossRushMapController::CompleteSeq() {
  if (Seq) Seq.Complete();
  Seq = {};
}

void BossRushMapController::SetScrolling(bool on) {
  SRect->horizontal = on;
  SRect->vertical = on;
}

// InitSpot leaves the spots it fills unavailable, so SetPlayer, MovePlayer or SetStartPoint has to
// follow to light some. The avatar stays hidden until MovePlayer or EndStartPoint shows it.
void BossRushMapController::LoadMap() {
  mapid = BossRushMapControllerRush().GetCurrentThemeid();
  ResetZoom();
  Map->InitMap(mapid);
  Map->InitSpot();
  PlayerRoot->SetActive(false);
  ImgBG->SetSprite(BossRushSprite("BG_" + mapid));
}

void BossRushMapController::ResetZoom() {
  SetScrolling(true);
  TweenMask->SetActive(false);
  for (const Ref<BossRushEventSpot>& spot : Map->NodeList) spot->ZoomOut(false);
  ContentRoot->SetLocalScale({ZoomNormal, ZoomNormal, 0});
}

void BossRushMapController::HideNode(bool hide) { Map->NodeRoot->SetActive(!hide); }

void BossRushMapController::CenterNode(int floor, int pos) {
  CompleteSeq();
  const Vec3 place = Map->GetNode(floor, pos).first->LocalPosition();
  // The content moves opposite to the node: a node at (120, -80) takes it to (-120, 80). The
  // offset ignores the content's scale, so it fits the default ZoomNormal of 1.
  Seq = Tween::Sequence(this)
            .Insert(0, Tween::AnchorPos(ContentRoot, {-place.x, -place.y}, kCentreSeconds))
            .OnComplete(this, [this] { Seq = {}; });
}

void BossRushMapController::CenterNode() {
  const auto [floor, pos] = Focus();
  CenterNode(floor, pos);
}

// Until a start is chosen the run has no place, and the map looks at the middle of the first floor.
std::pair<int, int> BossRushMapController::Focus() const {
  if (MapState == kChoosingStart || BossRushMapControllerRush().CurrentFloor < 0 ||
      BossRushMapControllerRush().CurrentPos < 0)
    return {0, 2};
  return {BossRushMapControllerRush().CurrentFloor, BossRushMapControllerRush().CurrentPos};
}

// Walks the avatar to the run's current node, which must already be the destination. The mask put
// up here stays until ShowNodeMask(false) is called; the end of the walk does not lift it.
void BossRushMapController::MovePlayer() {
  ShowNodeMask(true);
  const int floor = BossRushMapControllerRush().CurrentFloor, pos = BossRushMapControllerRush().CurrentPos;
  const Ref<BossRushEventSpot> spot = Map->GetNode(floor, pos).second;
  PlayerRoot->SetActive(true);
  // Keeping the world position leaves the avatar where it stood, so the tween to local zero is
  // seen as a walk. SetPlayer keeps the local one and jumps there instead.
  PlayerRoot->SetParent(spot->PlayerRoot, Keep::World);
  // The skeleton arrives through a callback and may not be there yet; the avatar then moves
  // without animation.
  if (SpineRoot->Data()) SpineRoot->Play(0, "march", Repeat::Loop);
  Tween::LocalMove(PlayerRoot, {0, 0, 0}, kWalkSeconds).OnComplete(this, [this, floor, pos] {
    if (SpineRoot->Data()) SpineRoot->Play(0, "hold", Repeat::Loop);
    CenterNode(floor, pos);
    // The reachable spots are marked before the panel is told, so OnMoveEnd finds the map up to
    // date.
    Map->SetMovablePoint();
    if (auto* root = MapControllerRoot()) root->ActPanel->OnMoveEnd();
  });
}

void BossRushMapController::SetPlayer() {
  const Ref<BossRushEventSpot> spot =
      Map->GetNode(BossRushMapControllerRush().CurrentFloor, BossRushMapControllerRush().CurrentPos).second;
  PlayerRoot->SetParent(spot->PlayerRoot, Keep::Local);
  PlayerRoot->SetLocalPosition({0, 0, 0});
  Map->SetMovablePoint();
}

void BossRushMapController::ZoomOut() {
  SetScrolling(false);
  CompleteSeq();
  TweenMask->SetActive(true);
  for (const Ref<BossRushEventSpot>& spot : Map->NodeList) spot->ZoomOut(true);
  // The content first slides to the origin and then shrinks, 0.6 seconds in all, with the mask up
  // throughout. Scrolling stays off until ZoomIn ends or ResetZoom is called.
  Seq = Tween::Sequence(this)
            .Insert(0, Tween::AnchorPos(ContentRoot, {0, 0}, kZoomSeconds))
            .Insert(kZoomSeconds, Tween::Scale(ContentRoot, ZoomMin, kZoomSeconds))
            .OnComplete(this, [this] {
              Seq = {};
              TweenMask->SetActive(false);
            });
}

void BossRushMapController::ZoomIn() {
  CompleteSeq();
  TweenMask->SetActive(true);
  for (const Ref<BossRushEventSpot>& spot : Map->NodeList) spot->ZoomOut(false);
  const auto [floor, pos] = Focus();
  Seq = Tween::Sequence(this)
            .Append(Tween::Scale(ContentRoot, ZoomNormal, kZoomSeconds))
            .OnComplete(this, [this, floor, pos] {
              TweenMask->SetActive(false);
              // The handle is cleared before CenterNode, which stores its own tween there;
              // clearing it afterwards would lose that one.
              Seq = {};
              CenterNode(floor, pos);
              SetScrolling(true);
            });
}

void BossRushMapController::SetStartPoint() {
  // The first five list entries are the whole bottom floor, any of which may be the start.
  for (int i = 0; i < 5; ++i) Map->NodeList.at(i)->SetSelect();
  CenterNode(0, 2);
  StartRoot->SetActive(true);
}

// SetNormal does not touch availability, so the five spots stay lit until SetMovablePoint marks
// the map anew.
void BossRushMapController::EndStartPoint() {
  PlayerRoot->SetActive(true);
  for (int i = 0; i < 5; ++i) Map->NodeList.at(i)->SetNormal();
  StartRoot->SetActive(false);
}

// Shows the support doll, or the first doll owned when that one is not found. Without a doll or
// its arms, the skeleton already shown is kept.
void BossRushMapController::SetPlayerSpine() {
  const DollsDataProxy& dolls = *Model().DollData();
  std::string dollId = Model().PlayerData()->SupportDollId;
  if (!dolls.GetDollData(dollId) && !dolls.DollDic.empty()) dollId = dolls.DollDic.begin()->first;
  const Doll* doll = dolls.GetDollData(dollId);
  const Arms* arms = doll ? dolls.GetArmsData(doll->NowArmsID) : nullptr;
  if (arms) ResMgr::GetArmSkeleton(arms->Skinid(), {this, &BossRushMapController::OnSpine});
}

void BossRushMapController::OnSpine(std::shared_ptr<SkeletonData> data) {
  if (!data) return;
  SpineRoot->SetData(std::move(data));
  SpineRoot->Play(0, "hold", Repeat::Loop);
}

void BossRushMapController::CenterMap() { ContentRoot->SetAnchoredPosition({0, 0}); }

// Kills the tween rather than completing it, so a drag takes over from where the content is
// instead of from the tween's end.
void BossRushMapController::OnInterruptTween() {
  if (Seq) Seq.Kill();
  Seq = {};
}

void BossRushMapController::SetState(int state) {
  const BossRushDataProxy& run = BossRushMapControllerRush();
  if (run.CurrentFloor >= 0 && run.CurrentPos >= 0 && run.CurrentStage) {
    const int current = BossRushMap::PosConversion(run.CurrentFloor, run.CurrentPos);
    // Only the current spot can carry the halt mark, and any state other than kHalted clears it
    // from all of them.
    for (int i = 0; i < std::ssize(Map->NodeList); ++i) Map->NodeList[i]->ShowHalt(i == current && state == kHalted);
  }
  if (state == kChoosingStart) {
    SetStartPoint();
    MapState = kChoosingStart;
    return;
  }
  // MapState still holds the old state here, so the start choice is cleaned up only when it is
  // really being left.
  if (MapState == kChoosingStart) EndStartPoint();
  MapState = state;
}

void BossRushMapController::ShowNodeMask(bool shown) { NodeMask->SetActive(shown); }

}  // namespace velkars
