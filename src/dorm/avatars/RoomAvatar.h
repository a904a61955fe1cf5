#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dorm/room/CellProxy.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Animator;
class BoneFollower;
class Collider;
class RoomCell;
class RoomFurniture;
class SkeletonRenderer;
class Text;
struct PathNode;
struct RoomStringSet;
struct SkeletonData;

// One of the room's five avatars: its look, its cell and depth, its wait, its bubble, and the decision of what to
// do next. Its behaviour states run on its own graph and call back here.
class RoomAvatar : public Component {
 public:
  enum AvatarState { kIdle = 0, kWalking = 1, kUsing = 3, kTalking = 4, kHeld = 5 };

  void SetAvatar(const std::string& charId, const std::string& skinId);
  static std::shared_ptr<SkeletonData> GetSData(const std::string& charId, const std::string& skinId,
                                                const std::string& variant, int layer);
  void ResetAvatar();
  void ClearState();
  // Plays on every layer; the first layer's motion tells when it completes.
  MotionPtr SetAnimation(int track, const std::string& name, bool loop);
  void SetCellPos(const RoomCell& cell);
  void SetCellPos(GridPoint point);
  void SetPosZ(int x, int y);
  void SetPos(GridPoint point) { CellPos = point; }
  void SetDestination() { Destination = CellPos; }
  void SetRandomPosition();
  void SetRandomPosition(int index);
  void SetHidePosition();
  void SetFacing(int direction) { Facing = direction == -1 ? "L" : "R"; }
  void RollBehaviour();
  void OnMovingAround();
  void OnInteract();
  void MoveTo(std::shared_ptr<PathNode> path, GridPoint cell);
  void SetWait();
  void ShowDialog(const std::string& text);
  void CloseDialog();
  // Taps and holds from the room's touch operations.
  void OnClick();
  void OnHold();
  void OnEndDrag();
  void OnEndExit();

  // The claimed entry point, given back.
  void ReleaseEntry();
  // A random line of one of the doll's lists, empty when there is none.
  std::string RandomLine(const std::vector<std::string> RoomStringSet::* lines) const;
  const RoomStringSet* Lines() const;
  bool InDialog() const { return showdialog; }
  Animator& Graph() const;

  void Bind(Binder& bind) override;

  std::vector<Ref<SkeletonRenderer>> SkeletonArray;
  Ref<Node> SkeletonRoot;
  Ref<Animator> StateMachine;
  int State = kIdle;
  std::string CharID;
  std::string SkinID;
  GridPoint CellPos;
  GridPoint Destination;
  Ref<Collider> C2D;
  std::string Facing = "L";
  std::shared_ptr<PathNode> PathRoot;
  bool Free = true;
  bool DataSet = false;
  Ref<RoomFurniture> TargetFurniture;
  Ref<RoomAvatar> TargetAvatar;
  int TargetEntryPoint = -1;
  bool InReset = true;
  int Index = 0;
  Ref<BoneFollower> Follower;
  float mindecisiontime = 3;
  float maxdecisiontime = 5;
  float waittime = 0;
  float dialogshowtime = 5;
  float dialogtimer = 0;
  bool showdialog = false;
  Tween CurrentTween;
  bool Locked = false;
  bool InAvg = false;
  bool inwait = false;

 private:
  void OnWake() override;
  void OnFrame() override;
};

// The speech bubble of one avatar slot, kept over its avatar.
class RoomBubble : public Component {
 public:
  void Show(const std::string& text);
  void Hide();
  void SetPos();

  void Bind(Binder& bind) override;

  Ref<Node> Root;
  Ref<Text> TxtContent;
  Ref<Node> CanvasRect;
  int Index = 0;
  bool track = false;

 private:
  void OnLateFrame() override;
};

}  // namespace velkars
