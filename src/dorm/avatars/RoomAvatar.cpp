/*
 * Gives a room avatar its skeleton layers, its place on the cell grid and its next thing to do,
 * and keeps a speech bubble over it. A roll ends in a wait, a wander or a use of furniture; the
 * last two set a target and fire a trigger on the animator graph, whose behaviour states carry the
 * action out. When a wait runs out in the frame update, the next roll follows. State, Free and the
 * claimed entry point are shared with those states.
 */
#include "dorm/avatars/RoomAvatar.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "dorm/DormSceneRoot.h"
#include "dorm/avatars/PathFinderProxy.h"
#include "dorm/avatars/RoomBehaviours.h"
#include "dorm/room/RoomCell.h"
#include "dorm/room/RoomController.h"
#include "dorm/room/RoomEditor.h"
#include "dorm/room/RoomFurniture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "engine/world/Colliders.h"
#include "model/dorm/DormDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(RoomAvatar);
REGISTER_COMPONENT(RoomBubble);

namespace {

constexpr int kLayers = 4;
constexpr int kTrack = 1;
constexpr float kHidden = 5000;

DormDataProxy& RoomAvatarDorm() { return *Model().RoomData(); }
CellProxy& Cells() { return *CellProxy::Instance; }
// Gives an index into a list of that size, so callers first make sure that the list is not empty.
int Draw(size_t count) { return Random::Shared().Range(0, static_cast<int>(count)); }

// A skin id that is empty or ends in "000" is the doll's own look.
bool IsOwnLook(const std::string& skinId) { return skinId.empty() || skinId.ends_with("000"); }

}  // namespace

void RoomAvatar::Bind(Binder& bind) {
  BIND(bind, SkeletonArray, SkeletonRoot, StateMachine, C2D, Follower);
  BIND(bind, mindecisiontime, maxdecisiontime, dialogshowtime);
}

// The avatar starts in reset, and its frame timers stand still until the idle state's update
// clears InReset.
void RoomAvatar::OnWake() {
  StateMachine->SetBool("Reset", true);
  Free = true;
  TargetEntryPoint = -1;
  InReset = true;
  Facing = "L";
}

Animator& RoomAvatar::Graph() const { return *StateMachine; }

// Layers 1 and 3 come from the doll's own files whatever the skin, and layers 0 and 2 from the
// skin's when one is worn. With doll A, skin B01 and variant 2, layer 0 loads
// SD_B01_2_0_SkeletonData from sd_b01_2, and layer 1 loads SD_A_1_SkeletonData from sd_a. A layer
// outside 0 to 3 gives null.
std::shared_ptr<SkeletonData> RoomAvatar::GetSData(const std::string& charId, const std::string& skinId,
                                                   const std::string& variant, int layer) {
  if (layer < 0 || layer >= kLayers) return nullptr;
  const bool plain = IsOwnLook(skinId) || layer == 1 || layer == 3;
  const std::string base = plain ? charId : skinId + "_" + variant;
  return ResMgr::GetResFormType<SkeletonData>(fmt::format("SD_{}_{}_SkeletonData", base, layer),
                                              fmt::format("sd_{}", ToLower(base)));
}

void RoomAvatar::SetAvatar(const std::string& charId, const std::string& skinId) {
  CharID = charId;
  SkinID = skinId;
  const RoomSkinConfig* config = Lookup(RoomAvatarDorm().SkinConfigDic, charId);
  const std::string variant = config ? config->Variant : "";
  const bool chosen = !IsOwnLook(skinId);
  for (size_t i = 0; i < SkeletonArray.size(); ++i) {
    auto data = GetSData(charId, skinId, variant, static_cast<int>(i));
    if (!data) {
      Log::Debug("no room skeleton {} for {}", i, charId);
      continue;
    }
    SkeletonArray[i]->SetData(std::move(data));
    // Only these two layers were loaded from the skin's files, so only they take its skin type.
    if (chosen && config && (i == 0 || i == 2)) SkeletonArray[i]->SetSkin(config->SkinType);
  }
  if (SkeletonArray.size() > 2) {
    Follower->Follow(SkeletonArray[2], "head");
    Follower->followsDepth = false;
  }
  SetAnimation(kTrack, "hold" + Facing, true);
}

void RoomAvatar::ResetAvatar() {
  InReset = true;
  // The states must hold this avatar before Reset is set, since Me() otherwise looks for one on
  // the graph's own node.
  for (RoomBehaviour* behaviour : StateMachine->GetBehaviours<RoomBehaviour>()) behaviour->Avatar = this;
  StateMachine->SetBool("Reset", true);
  Free = true;
}

void RoomAvatar::ClearState() {
  for (const Ref<SkeletonRenderer>& layer : SkeletonArray) layer->ClearTracks();
}

// Layers without data are skipped. With no layer playing, the result is a new Motion rather than
// null, so callers can connect to Completed without a check.
MotionPtr RoomAvatar::SetAnimation(int track, const std::string& name, bool loop) {
  MotionPtr first;
  for (const Ref<SkeletonRenderer>& layer : SkeletonArray) {
    if (!layer->Data()) continue;
    MotionPtr motion = layer->Play(track, name, loop ? Repeat::Loop : Repeat::Once);
    if (!first) first = motion;
  }
  return first ? first : std::make_shared<Motion>();
}

void RoomAvatar::SetCellPos(const RoomCell& cell) {
  CellPos = {cell.PosX, cell.PosY};
  const float x = static_cast<float>(cell.PosX), y = static_cast<float>(cell.PosY);
  // The depth comes to half of x plus y: for cell (4, 2) it is 4 - 0.5 * 2 = 3. It goes on the
  // skeleton root's parent, while the avatar's own node stays at z 0.
  SkeletonRoot->Parent()->SetLocalPosition(Vec3(0, 0, std::max(x, y) - 0.5f * std::abs(x - y)));
  const Vec3 at = cell.GetNode()->LocalPosition();
  GetNode()->SetLocalPosition(Vec3(at.x, at.y, 0));
}

void RoomAvatar::SetCellPos(GridPoint point) {
  if (Ref<RoomCell> cell = Cells().GetCell(point)) SetCellPos(*cell);
}

// Writes the same node as SetCellPos does, so it must come after it to take effect. Cell (4, 2)
// with a LayerZ of 1 gives 0.6 + 0.1 + 1 - 5 = -3.3; a missing cell counts as layer 0.
void RoomAvatar::SetPosZ(int x, int y) {
  Ref<RoomCell> cell = Cells().GetCell(x, y);
  const int layer = cell ? cell->LayerZ : 0;
  SkeletonRoot->Parent()->SetLocalPosition(
      Vec3(0, 0, static_cast<float>(x + y) * 0.1f + 0.1f + static_cast<float>(layer) - 5));
}

void RoomAvatar::SetRandomPosition() {
  if (Cells().FreeCellList.empty()) return SetHidePosition();
  SetRandomPosition(Draw(Cells().FreeCellList.size()));
}

void RoomAvatar::SetRandomPosition(int index) {
  const RoomCell& cell = *Cells().FreeCellList.at(static_cast<size_t>(index));
  CloseDialog();
  SetCellPos(cell);
  SetPosZ(cell.PosX, cell.PosY);
  Destination = CellPos;
}

void RoomAvatar::SetHidePosition() { GetNode()->SetLocalPosition(Vec3(kHidden, 0, 0)); }

void RoomAvatar::SetWait() {
  waittime = Random::Shared().Range(mindecisiontime, maxdecisiontime);
  inwait = true;
}

// Of the five equally likely numbers, one leads to furniture, one to a wander and three to a wait.
// While InAvg is set nothing is started, not even a wait.
void RoomAvatar::RollBehaviour() {
  if (InAvg) return;
  const int roll = Random::Shared().Range(0, 5);
  if (roll == 3) return OnInteract();
  if (roll == 1) return OnMovingAround();
  SetWait();
}

void RoomAvatar::OnMovingAround() {
  const auto& free = Cells().FreeCellList;
  for (int attempt = 0; attempt < 6 && !free.empty(); ++attempt) {
    const RoomCell& cell = *free[static_cast<size_t>(Draw(free.size()))];
    const GridPoint goal{cell.PosX, cell.PosY};
    if (!RoomController::Instance->CheckDestination(goal) || goal == CellPos) continue;
    if (auto path = PathFinderProxy::Instance().FindPath(CellPos, goal, Index)) return MoveTo(std::move(path), goal);
  }
  SetWait();
}

void RoomAvatar::OnInteract() {
  const auto& pieces = RoomEditor::Instance->InteractList;
  if (pieces.empty()) return RollBehaviour();
  for (int attempt = 0; attempt < 3; ++attempt) {
    RoomFurniture& piece = *pieces[static_cast<size_t>(Draw(pieces.size()))];
    const int entry = piece.GetIdleEntryPoint();
    if (entry < 0) continue;
    TargetFurniture = &piece;
    TargetEntryPoint = entry;
    // The entry is claimed before the path search, so that it stays marked as taken during the
    // walk; if there is no path, ReleaseEntry gives it back.
    piece.EntryInUse[entry] = true;
    const Ref<RoomCell> cell = piece.GetIdleEntryCell(entry);
    const GridPoint goal = cell ? GridPoint{cell->PosX, cell->PosY} : CellPos;
    if (goal == CellPos) return StateMachine->SetTrigger("Interact");
    if (auto path = PathFinderProxy::Instance().FindPath(CellPos, goal, Index)) return MoveTo(std::move(path), goal);
    ReleaseEntry();
  }
  // Nothing to use: wait as a wander that found no walk does.
  SetWait();
}

void RoomAvatar::MoveTo(std::shared_ptr<PathNode> path, GridPoint cell) {
  if (!path) return;
  PathFinderProxy::Instance().ResetOverLimit(Index);
  PathRoot = std::move(path);
  Destination = cell;
  // The path is stored before the trigger because the move state reads PathRoot on entry.
  StateMachine->SetTrigger("Move");
}

void RoomAvatar::ReleaseEntry() {
  if (TargetFurniture && TargetEntryPoint >= 0 &&
      TargetEntryPoint < static_cast<int>(TargetFurniture->EntryInUse.size()))
    TargetFurniture->EntryInUse[TargetEntryPoint] = false;
  TargetFurniture = nullptr;
  TargetEntryPoint = -1;
}

const RoomStringSet* RoomAvatar::Lines() const { return Lookup(RoomAvatarDorm().RoomStringDic, CharID); }

std::string RoomAvatar::RandomLine(const std::vector<std::string> RoomStringSet::* lines) const {
  const RoomStringSet* set = Lines();
  if (!set || (set->*lines).empty()) return {};
  return (set->*lines)[static_cast<size_t>(Draw((set->*lines).size()))];
}

void RoomAvatar::ShowDialog(const std::string& text) {
  // An empty line leaves a bubble that is already up as it is. RandomLine gives one when the doll
  // has no lines.
  if (text.empty()) return;
  dialogtimer = 0;
  showdialog = true;
  if (auto* controller = RoomController::Instance.Get();
      controller && Index < static_cast<int>(controller->Bubbles.size()))
    controller->Bubbles[Index]->Show(text);
}

void RoomAvatar::CloseDialog() {
  showdialog = false;
  if (auto* controller = RoomController::Instance.Get();
      controller && Index < static_cast<int>(controller->Bubbles.size()))
    controller->Bubbles[Index]->Hide();
}

void RoomAvatar::OnClick() {
  if (InAvg) return RoomController::Instance->PlayDialog();
  if (State == kIdle || State == kWalking) StateMachine->SetTrigger("TalkSelf");
}

void RoomAvatar::OnHold() {
  if (InAvg) return;
  RoomController::Instance->CurAvatar = this;
  StateMachine->SetTrigger("Grab");
  if (const RoomStringSet* set = Lines()) ShowDialog(set->Hang);
}

void RoomAvatar::OnEndDrag() { StateMachine->SetTrigger("Idle"); }

void RoomAvatar::OnEndExit() {
  StateMachine->SetTrigger(TargetFurniture ? "Interact" : "Idle");
  RoomController::Instance->CurAvatar = nullptr;
}

void RoomAvatar::OnFrame() {
  if (InReset) return;
  if (State == kIdle && inwait) {
    waittime -= Time::Delta();
    if (waittime <= 0) {
      // Cleared before the roll, because the roll may start a new wait, which sets it again.
      inwait = false;
      if (!InAvg) RollBehaviour();
    }
  }
  if (showdialog) {
    if (dialogtimer > dialogshowtime) {
      CloseDialog();
    } else {
      dialogtimer += Time::Delta();
    }
  }
}

void RoomBubble::Bind(Binder& bind) { BIND(bind, Root, TxtContent, CanvasRect, Index); }

void RoomBubble::Show(const std::string& text) {
  TxtContent->SetText(text);
  // Placed before it is made active, so that it does not show up at its last position.
  SetPos();
  Root->SetActive(true);
  track = true;
}

void RoomBubble::Hide() {
  track = false;
  Root->SetActive(false);
}

// Takes the head follower's node, or the avatar's own without one, through screen space into the
// canvas, then lifts it by 48: (100, 200) becomes (100, 248).
void RoomBubble::SetPos() {
  const RoomAvatar* avatar = RoomController::Instance ? RoomController::Instance->Avatars.at(Index).Get() : nullptr;
  if (!avatar) return;
  const Node& anchor = avatar->Follower ? *avatar->Follower->GetNode() : *avatar->GetNode();
  const Vec3 screen = Camera::Main()->WorldToScreenPoint(anchor.Position());
  if (const auto local = Canvas::ScreenToLocal(*CanvasRect, Vec2(screen)))
    Root->SetAnchoredPosition(*local + Vec2(0, 48));
}

void RoomBubble::OnLateFrame() {
  if (track) SetPos();
}

}  // namespace velkars
