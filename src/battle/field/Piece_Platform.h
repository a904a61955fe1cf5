#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Tween.h"

namespace velkars {

class BattleAnim2D;
class LineRenderer;
class Piece;
class SpriteRenderer;
class WorldRenderer;

// The end of an attack line: a node that it follows, or a fixed point.
struct AttackTargetPost {
  Ref<Node> TargetTransform;
  Vec3 TargetVector3;
  // The unit type of the target's layer.
  int isSky = 1;
};

// The ring under a unit, with its markers, attack lines and reaction lines.
class Piece_Platform : public Component {
 public:
  static constexpr int LineCount = 30;

  // Without a piece, only resets the markers.
  void initialization(Piece* pieceData);
  void ShowMoveTip(bool isShow);
  void ShowAttackTip(bool isShow, Piece* attacker);
  bool IsTargeted() const;
  void ShowLockTip(bool isShow);
  void ShowPaSheng(bool isShow, bool anim);
  void SetAttacker(std::vector<AttackTargetPost> attackerPost, const std::vector<bool>& isAOE);
  void SetLine(int index, const AttackTargetPost& target, float di);
  void CloseAttack();
  void UpdateJJ_Line(const std::vector<Ref<Piece>>& postList);
  void ShowAttackEffect();
  void SetLayerOther(bool isUp);

  Ref<BattleAnim2D> JJ_Select;
  std::vector<Ref<LineRenderer>> AttackLine;

 private:
  // A pulsing marker that pops in.
  struct Marker {
    void Show(bool isShow, float popSeconds);

    Ref<SpriteRenderer> tip;
    Ref<SpriteRenderer> effect;
    Tween pop;
    Tween pulse;
  };

  void Bind(Binder& bind) override;
  void OnLateFrame() override;

  Ref<SpriteRenderer> Ring;
  Ref<Node> PaSheng, PaSheng_Effect, MissionTarget, LockMesh;
  std::vector<TexturePtr> LineTexture;
  std::vector<Ref<Node>> JJ_Line;
  Color DollColor, EnemyColor;
  float AnimSpeed = 0.4f;

  Marker move_, attack_;
  Ref<Piece> MyPiece;
  std::vector<Tween> TW_MoveEffect;
  Tween AnimLockMesh;
  Tween climb_;
  bool isMove = false;
  std::vector<AttackTargetPost> TargetPost;
};

// Scrolls and fades the picture of an attack line.
class MaterialOffsetAnim : public Component {
 public:
  bool isXuXian = false;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { OffsetAnim.Kill(); }

  Ref<WorldRenderer> SetRenderer;
  TexturePtr Spark;
  int SetIndex = 1;
  float StartValue = 0.5f;
  float EndValue = -1.5f;
  Tween OffsetAnim;
};

// A spinning objective marker.
class MissionTarget : public Component {
  void Bind(Binder& bind) override;
  void OnFixedStep() override;

  Ref<Node> Reding, TipText;
};

}  // namespace velkars
