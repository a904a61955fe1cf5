#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"

namespace velkars {

class CanvasGroup;
class Image;
class Mini_Piece;
class Piece;
class Text;
struct BattleBuffInfo;
struct BattleDamageInfo;
struct HpBuffBleedInfo;

// Marks a range of columns on a board of the mini field.
class Mini_MapTipAre : public Component {
 public:
  void ShowMoveArea(int first, int last, bool isOneShot);
  void CloseArea();

 private:
  Tween AnimEffect, AnimOneEffect;
};

// A small copy of the battlefield that is shown with the close-up stage.
class Mini_Stage : public Component {
 public:
  // Values of a focus; the last two are also the unit types.
  enum Focus { kBothLayers, kGround, kSky };

  void SetMiniStage();
  void ShowMiniStage();
  void ChangeMode(bool isMini, bool isAnimated, Callback<> done = {});
  void UpdatePiecePost(bool isAnimated);
  void ChangeStageStatus(int focus);
  void CloseMiniStage(Callback<> done);
  // Skips what is left of the closing fade.
  void FinishClosing() { fade_.Complete(); }

  Ref<Mini_MapTipAre> SkyTip, GroundTip, SkyJJTip, GroundJJTip;
  Ref<Node> Buffer;

 private:
  void Bind(Binder& bind) override;
  std::vector<Mini_Piece*> Avatars() const;

  Ref<CanvasGroup> MyCanvasGroup, GroundCanvas, SkyCanvas;
  Ref<Node> CloudEffect, CheckerBoard_Ground, CheckerBoard_Sky;
  float ShowAnimSpeed = 0.3f;
  Tween MoveAnim, fade_;
};

// A unit's avatar on the mini field. It previews the unit's action and then starts it on the stage.
class Mini_Piece : public Component {
 public:
  void CreateMiniPiece(Piece* piece, Mini_Stage* stage);
  void ResetNewPiece();
  void UpdateHUD();
  // 1 highlights, 0 dims.
  void ChangeView(int mode);
  void UpdatePost();

  void StartNoramlAction(std::shared_ptr<HpBuffBleedInfo> record);
  void StartNoramlAction(std::shared_ptr<BattleBuffInfo> record);
  void StartNoramlAction(std::shared_ptr<BattleDamageInfo> record);
  void StartSpecialMode(int mode, std::shared_ptr<BattleDamageInfo> current, std::shared_ptr<BattleDamageInfo> next);
  void ShowAttackLine(std::shared_ptr<BattleDamageInfo> record, Callback<> done);
  void CloseAttackLine();
  void ShowAnimOver();

  void ShowSelectJJ(int targetLayer, int first, int last);
  void JJ_ShowAttack(bool isOver, Callback<> done);

  Ref<Piece> MyPiece;

 private:
  void Bind(Binder& bind) override;
  void BeginAction(int mode);
  void PreviewAction();
  std::vector<int> TargetTags() const;
  void ChangeTargetViews(int mode);
  int FocusOfAction() const;
  Routine ShowAnswer(std::shared_ptr<BattleDamageInfo> record, Callback<> done);
  Routine ShowSelectTargetAnime();
  Routine ShowBuffFlash();
  void ShowAttackMarks(const BattleDamageInfo& record);
  void HandOverAttack();

  Ref<Node> HUD;
  Ref<Image> Avatar_Image, Select, Frame, JJ_Icon, JJ_Attack;
  Ref<Text> CurStack;
  std::vector<SpritePtr> UseSpriteList;

  int ActionMode = 0;
  bool isStartOver = false;
  std::shared_ptr<HpBuffBleedInfo> CurHpAction;
  std::shared_ptr<BattleBuffInfo> CurBuffAction;
  std::shared_ptr<BattleDamageInfo> CurAction, NextAction;
  Ref<Mini_Stage> MyStage;
  Ref<Mini_MapTipAre> CurTipAre;
  Tween ChangeAnim, Anim_JJA, dying_;
};

}  // namespace velkars
