#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"

namespace velkars {

class BattleTip;
class CanvasGroup;
class Image;
class JoyUI_SkillList;
class Piece;
class PlayerList_All;
class PlayerList_Single;
class Skill_List;

// Turns the player's touches, and the panels' calls, into the orders of a turn.
class PlayerController : public Component {
 public:
  // Input closed; no unit selected; a unit selected; a selection being made or undone.
  enum class SceneStatus { Anim, All, Singel, Change };
  static constexpr float AnimSpeed = 0.35f;
  static constexpr int kDragMode = 0;
  static constexpr int kJoystickMode = 1;

  // Finds the panels in the scene and sets them up.
  void initialization();
  void StartEffect();
  void SetMode(bool operating);
  void UpdateListStatus();
  void ChangeMask(bool isSingle, bool isAnim);
  void ChangeControllerMode();
  void SelectPiece(Piece* piece, bool touchChange);
  void CanclePiece();
  void OpenMove(bool isOpen);
  void ChangeMoveArea(bool setCenter);
  void ShowSkillSelect(bool isShow, bool setCenter);
  void UpdatePieceActionPoint(Piece* piece, bool setCenter);
  static int GetPoseAP(const Piece* piece);
  void ChangeCameraPost(int mode, int rootPost, int max, bool setCenter, Callback<> callback);
  void SelectNext();
  // One step, to the right when true.
  void MoveCurPiece(bool rightOrLeft);
  bool MoveCurPiece(int moveIndex, bool isCenter);
  void ShowMoreMode(Piece* piece, bool isShow);
  void OverStart(bool jumpCheck);
  void ResetArms();
  // Shows `showText` when given, else the text of the key.
  void ShowInfoText(const std::string& textKey, bool playCV, const std::string& showText = {});

  Ref<Piece> CurSelectPiece() const;
  SceneStatus Status() const { return CurStatus; }
  int CurMode() const { return ControllerMode; }
  float RootXOffset_Player() const { return RootXOffset; }
  float RootXOffset_Enemy() const { return -RootXOffset; }
  float CurSceneMaxX() const { return SceneMaxX; }

  std::vector<SpritePtr> AttackTipSprites;
  Ref<PlayerList_All> MyAllList;
  Ref<PlayerList_Single> MySingleList;
  Ref<Skill_List> MySkillList;
  Ref<JoyUI_SkillList> MySkillList_B;
  Ref<BattleTip> MyTip;
  // True from the opening of the input until a unit is selected.
  bool FirstClick = false;

 private:
  // What lies under the pointer.
  struct Pick {
    Ref<Piece> piece;
    // Of the selected unit's layer.
    int cell = -1;
    bool onHighlight = false;
    std::optional<Vec3> moveAreaPoint;
  };

  void Bind(Binder& bind) override;
  void OnFrame() override;
  void MeasureView();
  bool IsDragMode() const { return ControllerMode == kDragMode; }
  void ShowSelectionMarks(bool isShow);
  Callback<> SettleAt(SceneStatus status);
  static int MoveBudget(const Piece& piece);
  void ShowWaitingRing();
  Callback<> AfterCamera(bool isSettled, Callback<> callback);
  void MarkSkillRange();
  bool ExplainHeldUnit();
  void AfterMove(bool setCenter);

  Pick PickUnderPointer() const;
  bool IsInMoveRange(const Pick& pick) const;
  void HandleDetailTouch();
  void HandleListTouch();
  void HandleJoystickTouch();
  void HandleDragTouch();
  void OnDragPress();
  void OnDragHold();
  void OnFieldRelease();
  void DropFigure();
  void SelectClickUP();
  void OpenPicked(Piece* piece, bool touchChange);

  Ref<CanvasGroup> SceneAllMask;
  Ref<Image> SingleMasl;
  Ref<Node> SingleMixRoot;
  std::vector<Color> SetColor;

  Ref<Piece> CurSelect;
  SceneStatus CurStatus = SceneStatus::Anim;
  int ControllerMode = kDragMode;
  float RootXOffset = 0;
  float SceneMaxX = 0;
  Tween MaskAnim;
  bool UseClickEvent = false;
  Ref<Piece> SelectTmp;
  Tween MoveTweener;
  int SetMoveIndex = -1;
  bool ClickNext = false;
  float MoveStartTime = 0;
  bool isCancle = false;
  bool isShowMove = false;
  bool WaitShowSkillList = false;
  int MoveAre_Max = -1;
  int MoveAre_Mix = -1;
};

}  // namespace velkars
