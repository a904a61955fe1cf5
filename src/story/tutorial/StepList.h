#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

float ScreenAspect();

// The centre for a message of `size` inside `area`: off `keepClear` where it fits, then over as little of `readable`
// as it can, and low and central when places tie.
Vec2 PlaceMessage(const Rect& area, Vec2 size, std::span<const Rect> keepClear, std::span<const Rect> readable);

// One guided step: a message, and a spotlight that follows what is to be tapped.
class StepObject : public Component {
 public:
  void OpenStep(float WaitTime);
  void CloseStep(bool isQuick);

  int Index = 0;

 private:
  void Bind(Binder& bind) override;
  void OnLateFrame() override;
  void OnTapped();
  void PressTarget();
  Node* FindControl() const;
  // In screen pixels; none while it is not shown.
  std::optional<Rect> TargetRect() const;
  void Frame(const Rect& screenRect);
  // Puts the message clear of the target and of what is written on the screen beneath.
  void PlaceMessageClear(const std::optional<Rect>& target);

  Ref<Node> StepButton, Spot, Hint, Message, Finger;
  // The end of a control's path, "unit TAG", "cell N" of the ground or "plot TYPE" of the city. May be empty.
  std::string Target;
  // The target is only shown, and a tap anywhere goes on.
  bool ShowOnly = false;
  int Next = -1;
  float Scene_Match = -1;
  Tween fade_;
  bool isReady_ = false;
  float secondsLost_ = 0;
  float secondsToPlace_ = 0;
  std::optional<Vec2> messagePlace_;
};

// The steps of one stretch of guidance, and the actions that their buttons may call.
class StepList : public Component {
 public:
  // Closes the step that is open.
  void Open(int index, float delay);
  void OverStepList(bool isClose);
  void OtherOver();

 private:
  void Bind(Binder& bind) override;
  void TutorialOver();
  // The church's explanation of a draw, which the recruitment lesson shows.
  void CloseChouKaWindows();
  void ShowPPT(std::string PPT_Name);
  void MapJuZhong();
  void BattleWaitStart();
  void BattleWaitOver();
  void BattleSetEventMask(bool isActive);
  void BattleMovePiece(int MoveIndex);
  void BattleNextSelect();
  void BattleSelectPiece(int tag);
  void BattleChangeView(int mode);
  void QuitBattlePlayerMode();
  void BattleStartBattle();
  void QuitBattleMoreInfo();
  void OpneMoreInfo();
  void SelectBuild(int Type);
  // Switches the doll on the remodel panel to the arms of its second card.
  void GaiXingQieHuan();
  // Gives the first order line the largest count.
  void DingDan_QueRen();

  bool hasStoppedTime_ = false;
};

}  // namespace velkars
