#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/field/FieldTips.h"
#include "engine/core/OrderedMap.h"

namespace velkars {

class BattleScene;
class Button;
class CanvasGroup;
class MeshRenderer;
class Piece;
struct EnvData;

// One cell of a layer, with its terrain or weather.
class VerticalGrid : public Component {
 public:
  // `oldId` is the environment to show until ChangeCube, or empty.
  void initialization(int index, Button* button, const EnvData* environment, const std::string& oldId);
  void ChangeCube();
  void OnClickCubeInfo();
  void ShowAreEffect(Color color);
  void CloseAreEffect();

  int PostIndex = 0;
  // Highlighted as part of the chosen skill's range.
  bool isNextButton = false;
  const EnvData* MyCubeData = nullptr;

 private:
  void Bind(Binder& bind) override;
  void ShowSkin(const std::string& skin);
  void Highlight(bool highlighted, Color color, Color emission);

  Ref<Node> TipRoot;
  Ref<MeshRenderer> BoxRenderer;
  float AnimSpeed = 0.5f;
  Ref<Button> CubeButton;
  Color EmissionColor, NormalColor;
  std::string ChangeID;
  Ref<Node> MeshObject;
  Tween Anim_ChangeCube, ChangeAnim;
};

// The sky or the ground: a row of cells, who stands where, the front lines and the marks of ranges.
class Battlefield : public Component {
 public:
  // `oldIds`, which may be null, has the environments that the opening replaces, by cell.
  void initialization(BattleScene* scene, const OrderedMap<int, std::string>* oldIds);
  void ResetAllPost(bool isAnim);
  // `quickMove` is the unit being dragged, which is not tweened.
  void ChangePiecePost(bool isAnim, Piece* quickMove = nullptr);
  // The player's move. True when the unit changed its cell.
  bool SetMovePiece(Piece* movePiece, int moveIndex, float curZ = field::kAnySlot, Callback<> animOverCB = {});
  // A move that the server made: it is never refused, and always calls back.
  void ReplayMove(Piece* movePiece, int moveIndex, Callback<> animOverCB);
  static int ChangeIndex(float curZ, int curCount);
  int GetPieceIndex(const Piece* piece) const;
  int GetMoveAP(const Piece* piece) const;
  int StepCost(const Piece* piece, int cell) const;
  static bool CheckMoveMianYi(const Piece* piece, const std::string& counterSkillID);

  void ShowCubeInfoMode(bool isShow);
  void ShowCubeButton(Color color, int startPost, int mix, int max);
  void CloseCubeButton();
  void ShowAttackTip(bool isShow, Piece* attacker, int isAOE, bool isLightBulb, int startPost, int mix, int max);
  void CloseAttackTip() { ShowAttackTip(false, nullptr, 1, false, 0, 0, 0); }
  void CloseVG();
  // Starts the entry effect.
  void StartInEffect();
  void ChangeNewCube();
  int UnitType() const { return isAir ? field::kSky : field::kGround; }
  Vec3 CellPosition(int cell) const;

  bool isAir = false;
  Ref<Map_TipAre> Tip_Move, Tip_Skill, Tip_Buff, Tip_DeBuff;
  Ref<Map_Tip_JJ> Tip_JJ;
  Ref<Map_Tip_Attack> Tip_Attack;
  Ref<BattleTouchEffect> MyTouchEffect;
  std::vector<Ref<VerticalGrid>> VG_List;
  std::vector<std::vector<Ref<Piece>>> Checkerboard;
  int CurFL_Player = -1;
  int CurFL_Enemy = field::kCellCount;

 private:
  void Bind(Binder& bind) override;
  void OnLateFrame() override;
  Routine RaiseCells();
  void RunMoveCallback();
  void PutInCell(Piece* piece, int cell, float curZ);
  void PlaceFrontLines(bool isAnim, bool atOnce);
  std::vector<Piece*> AimAt(Piece& attacker, const std::array<std::vector<Piece*>, 9>& byWeight, int targetCount,
                            field::CellRange range);

  std::vector<Ref<BorderBox>> OtherBox;
  std::vector<Ref<Node>> FireLine;
  Ref<CanvasGroup> CubeButtonList;
  Ref<ConfirmTip> MyConfirmTip;
  float AnimSpeed = 0.5f;
  Ref<BattleScene> MySceneScript;
  Tween MoveAnimSequence;
  // The front lines' own glide, for a lay-out placed at once.
  std::array<Tween, 2> frontLineTweens_;
  Callback<> MoveOverCB;
};

}  // namespace velkars
