/*
 * Carries out what an avatar has decided, one graph state at a time: idling, walking a path, using
 * furniture, talking, being held and resetting. Targets, path and claimed entry pass from state to
 * state through the avatar, and a state asks for the next one by setting a trigger on the graph.
 * Furniture, talk and grab hold Free false, which keeps the idle state from taking over. Animation
 * callbacks can arrive after a state has ended, so the furniture and talk states number their runs
 * and ignore old ones.
 */
#include "dorm/avatars/RoomBehaviours.h"

#include "app/Game.h"
#include "dorm/avatars/PathFinderProxy.h"
#include "dorm/avatars/RoomAvatar.h"
#include "dorm/room/RoomCell.h"
#include "dorm/room/RoomController.h"
#include "dorm/room/RoomFurniture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Input.h"
#include "engine/world/Physics.h"
#include "model/dorm/DormDataProxy.h"

namespace velkars {

REGISTER_STATE_BEHAVIOUR(RoomDefaultBehaviour);
REGISTER_STATE_BEHAVIOUR(RoomIdleBehaviour);
REGISTER_STATE_BEHAVIOUR(RoomMoveBehaviour);
REGISTER_STATE_BEHAVIOUR(RoomInteractBehaviour);
REGISTER_STATE_BEHAVIOUR(RoomTalkselfBehaviour);
REGISTER_STATE_BEHAVIOUR(RoomGrabBehaviour);
REGISTER_STATE_BEHAVIOUR(RoomResetBehaviour);
REGISTER_STATE_BEHAVIOUR(RoomConversationBehaviour);

namespace {

constexpr int kRoomBehavioursTrack = 1;

RoomCell* CellAt(Vec3 world, std::uint32_t layers) {
  Collider* hit = Physics::OverlapPoint(world, {.layers = layers});
  return hit ? hit->GetNode()->Get<RoomCell>() : nullptr;
}

// A wall cell stands for the floor cell at its foot.
Ref<RoomCell> FloorOf(RoomCell* cell) {
  if (!cell || cell->IsFloor()) return cell;
  return CellProxy::Instance->GetCell(cell->PosX, cell->PosY);
}

Vec3 PointerInWorld() { return Camera::Main()->ScreenToWorldPoint(Vec3(Input::PointerPosition(), 0)); }

}  // namespace

// The avatar hands itself over when it is reset; until then the graph's own node is the avatar's.
RoomAvatar& RoomBehaviour::Me() {
  if (!Avatar) Avatar = ActiveAnimator->GetNode()->Require<RoomAvatar>();
  return *Avatar;
}

// A trigger that no transition has taken stays set and would fire later. Grab is kept unless asked
// for, so that Forget does not lose a hold that has just begun.
void RoomBehaviour::ClearTriggers(bool grab) {
  Animator& graph = Me().Graph();
  for (const char* trigger : {"Idle", "Move", "Interact", "Conversation", "TalkSelf"}) graph.ResetTrigger(trigger);
  if (grab) graph.ResetTrigger("Grab");
}

void RoomBehaviour::Forget() {
  ClearTriggers(false);
  RoomAvatar& me = Me();
  me.TargetFurniture = nullptr;
  me.TargetAvatar = nullptr;
  me.PathRoot = nullptr;
  me.State = RoomAvatar::kIdle;
  me.TargetEntryPoint = -1;
  me.Free = true;
}

void RoomDefaultBehaviour::OnLogicalStateEnter(Node&) {
  isinit = false;
  Me().InReset = true;
}

void RoomDefaultBehaviour::OnLogicalStateUpdate(Node&) {
  if (std::exchange(isinit, true)) return;
  Forget();
}

void RoomIdleBehaviour::Settle() {
  RoomAvatar& me = Me();
  me.SetAnimation(kRoomBehavioursTrack, "hold" + me.Facing, true);
  // State comes before the roll, since a wait started by the roll counts down only in kIdle.
  me.State = RoomAvatar::kIdle;
  if (me.Free && !me.Locked) me.RollBehaviour();
  me.SetDestination();
}

void RoomIdleBehaviour::OnLogicalStateEnter(Node&) {
  // After a grab the avatar is not free until its landing animation completes, and settling now
  // would cut that short. The update settles it once Free is set.
  if (Me().Free || Me().Locked) Settle();
}

void RoomIdleBehaviour::OnLogicalStateUpdate(Node&) {
  RoomAvatar& me = Me();
  speaktimer += Time::Delta();
  me.InReset = false;
  if (me.Free && me.State != RoomAvatar::kIdle) Settle();
  if (me.State != RoomAvatar::kIdle || me.InDialog() || speaktimer < speakinterval || me.Locked) return;
  speaktimer = 0;
  // 0 to 24 pass, 25 draws in 100.
  if (Random::Shared().Range(0, 100) <= 24) me.ShowDialog(me.RandomLine(&RoomStringSet::Idle));
}

void RoomMoveBehaviour::Step(bool always) {
  RoomAvatar& me = Me();
  targetcell = NextNode->GetCell();
  if (!targetcell) return;
  const Vec3 at = targetcell->GetNode()->LocalPosition();
  target = Vec3(at.x, at.y, me.GetNode()->LocalPosition().z);
  const std::string facing = target.x > me.GetNode()->LocalPosition().x ? "R" : "L";
  // A step in the same direction leaves the running march loop alone; the first step has to start
  // it. A target at the same x counts as left.
  if (always || facing != me.Facing) {
    me.Facing = facing;
    me.SetAnimation(kRoomBehavioursTrack, "march" + me.Facing, true);
  }
  tweencomplete = false;
  me.CurrentTween =
      Tween::LocalMove(me.GetNode(), target, movetime).Ease(Ease::Linear).OnComplete(me.GetNode(), [this] {
        tweencomplete = true;
      });
}

void RoomMoveBehaviour::OnLogicalStateEnter(Node&) {
  RoomAvatar& me = Me();
  me.State = RoomAvatar::kWalking;
  // The chain of Parent links runs from the root to the goal, and the root is passed over. For
  // root, A, B the walk goes to A on entry, then to B, then fires the closing trigger.
  NextNode = me.PathRoot ? me.PathRoot->Parent : nullptr;
  lastpos = me.CellPos;
  if (!NextNode) return me.Graph().SetTrigger("Idle");
  Step(true);
}

void RoomMoveBehaviour::OnLogicalStateUpdate(Node&) {
  RoomAvatar& me = Me();
  // CellPos and depth follow the floor cell under the avatar and not the step's target, so they
  // change in the middle of a step, and a walk that is broken off leaves them at the cell last
  // crossed.
  if (const RoomCell* cell = CellAt(me.GetNode()->Position(), LayerMask(RoomLayers::CellLayer));
      cell && cell->IsFloor()) {
    const GridPoint here{cell->PosX, cell->PosY};
    if (!(here == lastpos)) {
      me.SetPos(here);
      me.SetPosZ(here.x, here.y);
    }
    lastpos = here;
  }
  if (!tweencomplete || !NextNode) return;
  tweencomplete = false;
  if (!me.InDialog() && Random::Shared().Range(0, 100) <= 14) me.ShowDialog(me.RandomLine(&RoomStringSet::Walk));
  NextNode = NextNode->Parent;
  if (!NextNode) {
    me.Graph().SetTrigger(me.TargetAvatar ? "Conversation" : me.TargetFurniture ? "Interact" : "Idle");
    return;
  }
  Step(false);
}

void RoomMoveBehaviour::OnLogicalStateExit(Node&) {
  RoomAvatar& me = Me();
  // Without this the tween would go on moving an avatar that has been grabbed.
  me.CurrentTween.Kill();
  me.PathRoot = nullptr;
  NextNode = nullptr;
}

bool RoomInteractBehaviour::RollDialog(const std::string& anim) {
  const RoomStringSet* lines = Me().Lines();
  return lines && lines->FurnitureStringDic.Find(anim) && Random::Shared().Value() <= dialogchance;
}

// Call only after RollDialog has returned true for the same animation, since the lines and the
// entry are used unchecked.
void RoomInteractBehaviour::ShowDialog(const std::string& anim) {
  Me().ShowDialog(*Me().Lines()->FurnitureStringDic.Find(anim));
}

// The motion keeps the number of the use it belongs to. A motion of use 3 that completes when use_
// is 4 calls nothing.
void RoomInteractBehaviour::Play(const std::string& anim, void (RoomInteractBehaviour::*then)()) {
  RoomAvatar& me = Me();
  me.SetAnimation(kRoomBehavioursTrack, anim + me.Facing, false)
      ->Completed.Connect(me.GetNode(), [this, then, use = use_] {
        if (use == use_) (this->*then)();
      });
}

void RoomInteractBehaviour::OnLogicalStateEnter(Node&) {
  RoomAvatar& me = Me();
  ++use_;
  me.State = RoomAvatar::kUsing;
  f = me.TargetFurniture;
  me.Free = false;
  if (!f) return me.Graph().SetTrigger("Idle");
  me.SetFacing(f->Direction);
  // A walk here has already claimed an entry; without one, an idle entry is looked for now.
  entrypoint = me.TargetEntryPoint >= 0 ? me.TargetEntryPoint : f->GetIdleEntryPoint();
  if (entrypoint < 0) {
    me.Free = true;
    me.TargetFurniture = nullptr;
    return me.Graph().SetTrigger("Idle");
  }
  f->EntryInUse[entrypoint] = true;
  entrycell = f->GetIdleEntryCell(entrypoint);
  if (entrycell) me.SetCellPos(*entrycell);
  // Comes after SetCellPos, which writes the same node, so that the avatar sits at the depth of
  // the furniture's action layer.
  me.SkeletonRoot->Parent()->SetLocalPosition(
      Vec3(0, 0, f->GetNode()->LocalPosition().z + f->ActionLayer->LocalPosition().z));
  const FurnitureInfo& info = *f->finfo;
  Play(info.EntryAnim, &RoomInteractBehaviour::OnEndEntry);
  if (RollDialog(info.EntryAnim)) ShowDialog(info.EntryAnim);
  dialogshown = false;
}

void RoomInteractBehaviour::OnEndEntry() {
  // Time spent on the entry animation does not count towards the hold.
  holdtime = 0;
  dialogshown = false;
  const std::string& action = f->finfo->ActionAnim;
  Play(action, &RoomInteractBehaviour::OnEndRound);
  if (!dialogshown && RollDialog(action)) {
    ShowDialog(action);
    dialogshown = true;
  }
}

void RoomInteractBehaviour::OnLogicalStateUpdate(Node&) { holdtime += Time::Delta(); }

void RoomInteractBehaviour::OnEndRound() {
  const FurnitureInfo& info = *f->finfo;
  // Checked only between rounds. With a 4 second action and a limit of 10, the rounds end at 4, 8
  // and 12, and the exit animation starts at 12.
  if (holdtime <= maxholdtime) {
    Play(info.ActionAnim, &RoomInteractBehaviour::OnEndRound);
    if (!dialogshown && RollDialog(info.ActionAnim)) {
      ShowDialog(info.ActionAnim);
      dialogshown = true;
    }
    return;
  }
  Play(info.ExitAnim, &RoomInteractBehaviour::OnEndExit);
  if (RollDialog(info.ExitAnim)) ShowDialog(info.ExitAnim);
}

void RoomInteractBehaviour::OnEndExit() {
  RoomAvatar& me = Me();
  me.TargetFurniture = nullptr;
  me.TargetEntryPoint = -1;
  me.Free = true;
  if (f && entrypoint >= 0) f->EntryInUse[entrypoint] = false;
  if (entrycell) me.SetPosZ(entrycell->PosX, entrycell->PosY);
  me.Graph().SetTrigger("Idle");
  me.RollBehaviour();
}

void RoomInteractBehaviour::OnLogicalStateExit(Node&) {
  ++use_;
  if (f && entrypoint >= 0 && entrypoint < static_cast<int>(f->EntryInUse.size())) f->EntryInUse[entrypoint] = false;
}

void RoomTalkselfBehaviour::OnLogicalStateEnter(Node&) {
  RoomAvatar& me = Me();
  isanimplaying = false;
  me.State = RoomAvatar::kTalking;
  me.Free = false;
  me.ReleaseEntry();
  me.TargetAvatar = nullptr;
  me.ShowDialog(me.RandomLine(&RoomStringSet::Touch));
  isanimplaying = true;
  me.SetAnimation(kRoomBehavioursTrack, "touch" + me.Facing, true)
      ->Completed.Connect(me.GetNode(), [this, talk = ++talk_] {
        if (talk == talk_) isanimplaying = false;
      });
}

void RoomTalkselfBehaviour::OnLogicalStateUpdate(Node&) {
  if (isanimplaying) return;
  RoomAvatar& me = Me();
  // The touch animation loops, so a new number shuts out its later completions, and setting the
  // flag keeps this end from running again on the next update.
  ++talk_;
  isanimplaying = true;
  me.Free = true;
  me.Graph().SetTrigger("Idle");
  me.RollBehaviour();
}

void RoomGrabBehaviour::ResetState(Node&) {
  layermask = LayerMask(RoomLayers::CellLayer);
  fmask = LayerMask(RoomLayers::FurnitureLayer);
}

// With no cell under the pointer the avatar and raycastcell stay at the last one found.
bool RoomGrabBehaviour::FollowPointer() {
  Ref<RoomCell> cell = FloorOf(CellAt(PointerInWorld(), layermask));
  if (!cell) return false;
  raycastcell = cell;
  Me().SetCellPos(*cell);
  return true;
}

void RoomGrabBehaviour::OnLogicalStateEnter(Node&) {
  RoomAvatar& me = Me();
  me.State = RoomAvatar::kHeld;
  me.Free = false;
  me.ReleaseEntry();
  me.TargetAvatar = nullptr;
  raycastcell = CellProxy::Instance->GetCell(me.CellPos);
  me.SetAnimation(kRoomBehavioursTrack, "hang" + me.Facing, true);
  FollowPointer();
}

void RoomGrabBehaviour::OnLogicalStateUpdate(Node&) {
  if (FollowPointer()) Me().SetPosZ(raycastcell->PosX, raycastcell->PosY);
}

// An unblocked cell takes the avatar directly. On a blocked one, furniture under the pointer with
// an idle entry is used; if it has none, the path finder is asked for a free cell, and failing
// that a random one is drawn.
void RoomGrabBehaviour::OnLogicalStateExit(Node&) {
  RoomAvatar& me = Me();
  PathFinderProxy::Instance().ResetOverLimit(me.Index);
  Ref<RoomCell> drop = FloorOf(raycastcell.Get());
  if (!drop) drop = CellProxy::Instance->GetCell(me.CellPos);
  if (!drop) return;
  if (!drop->IsBlocked) return Drop(*drop);
  Collider* hit = Physics::OverlapPoint(PointerInWorld(), {.layers = fmask});
  RoomFurniture* piece = hit ? hit->GetNode()->GetInParents<RoomFurniture>() : nullptr;
  if (!piece) return Drop(*drop);
  if (const int entry = piece->GetIdleEntryPoint(); entry >= 0) {
    me.TargetFurniture = piece;
    me.TargetEntryPoint = entry;
    piece->EntryInUse[entry] = true;
    me.TargetAvatar = nullptr;
    raycastcell = nullptr;
    me.Graph().SetTrigger("Interact");
    return;
  }
  if (Ref<RoomCell> near = PathFinderProxy::Instance().FindFreeCell({drop->PosX, drop->PosY}, me.Index))
    return Drop(*near);
  me.SetRandomPosition();
  if (Ref<RoomCell> cell = CellProxy::Instance->GetCell(me.CellPos)) Drop(*cell);
}

void RoomGrabBehaviour::Drop(const RoomCell& cell) {
  RoomAvatar& me = Me();
  me.SetCellPos(cell);
  // The callback holds the avatar and not this state. Free is set only once the landing is over,
  // and SetPosZ then replaces the depth that SetCellPos gave.
  me.SetAnimation(kRoomBehavioursTrack, "down" + me.Facing, false)->Completed.Connect(me.GetNode(), [avatar = Avatar] {
    if (!avatar) return;
    avatar->Free = true;
    RoomController::Instance->CurAvatar = nullptr;
    avatar->RollBehaviour();
    avatar->SetPosZ(avatar->CellPos.x, avatar->CellPos.y);
  });
  me.TargetFurniture = nullptr;
  me.TargetAvatar = nullptr;
  raycastcell = nullptr;
}

void RoomResetBehaviour::OnLogicalStateEnter(Node&) {
  Me().CurrentTween.Kill();
  // Forget leaves Grab set, so it is cleared here too.
  ClearTriggers(true);
  Forget();
}

void RoomResetBehaviour::OnLogicalStateUpdate(Node&) {
  if (!Me().InReset) Me().Graph().SetBool("Reset", false);
}

void RoomResetBehaviour::OnLogicalStateExit(Node&) {
  RoomAvatar& me = Me();
  me.State = RoomAvatar::kIdle;
  me.Free = true;
  me.SetAnimation(kRoomBehavioursTrack, "hold" + me.Facing, true);
}

}  // namespace velkars
