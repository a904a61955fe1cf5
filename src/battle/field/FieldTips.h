#pragma once

#include <optional>
#include <vector>

#include "battle/field/FieldGeometry.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"

namespace velkars {

class SpriteRenderer;
class WorldRenderer;

// Pulsing markers over a range of cells.
class CellMarkers : public Component {
 public:
  void initialization();
  void CLoseMoveArea();
  field::CellRange GetCurAre() const { return CurAre; }

 protected:
  CellMarkers(float pulseAlpha, float colliderGap) : pulseAlpha_(pulseAlpha), colliderGap_(colliderGap) {}

  void Bind(Binder& bind) override;
  // None when the range is off the row or is shown already.
  std::optional<field::CellRange> NewRange(int first, int last) const;
  void HideMarkers();
  // Answers the fade-in.
  Tween Show(field::CellRange range, bool isOffset);
  void StartPulses();

  std::vector<Ref<SpriteRenderer>> MYTipList;
  Tween StartEffect;
  Tween EffectAnim;

 private:
  float pulseAlpha_;
  float colliderGap_;
  std::vector<Tween> AnimEffect;
  field::CellRange CurAre;
  int CurLenght = 0;
};

// The cells that a unit can move to, or that a skill reaches.
class Map_TipAre : public CellMarkers {
 public:
  Map_TipAre() : CellMarkers(0.7f, 0.5f) {}
  void ShowMoveArea(bool isOffset, int startPost, int mix, int max, const SpritePtr& useSprite = nullptr);

 private:
  void Bind(Binder& bind) override;

  bool DontUseSprite = false;
};

// The cells that a reaction skill watches.
class Map_Tip_JJ : public CellMarkers {
 public:
  Map_Tip_JJ() : CellMarkers(0.2f, 0.1f) {}
  // With `showClose` the range only flashes.
  void ShowMoveArea(bool isOffset, int startPost, int mix, int max, bool showClose);

 private:
  void Bind(Binder& bind) override;

  Ref<Node> Mask, Effect;
};

// Sweeps once over the cells that an attack hits.
class Map_Tip_Attack : public Component {
 public:
  void initialization();
  void ShowAttackArea(int mix, int max, bool isEnemy);

 private:
  void Bind(Binder& bind) override;

  Ref<SpriteRenderer> Attack_Tip;
  Ref<Node> Attack_Tip_Effect, Mask;
  Tween AnimSE;
};

// The arrow and glow that invite a tap on the chosen skill's range.
class ConfirmTip : public Component {
 public:
  void initialization();
  void ShowConfirm(Color color, float setX, int startPost, int lenght);
  void Close();

 private:
  void Bind(Binder& bind) override;

  Ref<SpriteRenderer> ConfirmIcon, ConfirmEffect;
  Ref<Node> ConfirmMask;
  Tween TipAnimSequence, EffectAnim;
};

// Flashes the highlighted range once, when the order is confirmed.
class BattleTouchEffect : public Component {
 public:
  void initialization() { SetVisible(false); }
  void SetData(Color color, int start, int length);
  void ClearSet() { isSet = false; }
  void ShowEffect();

 private:
  void Bind(Binder& bind) override;

  std::vector<Ref<SpriteRenderer>> SetRender;
  Tween ShowAnim;
  bool isSet = false;
};

// A pulsing box at a layer's end.
class BorderBox : public Component {
 public:
  void initialization();
  void ShowBox(float startTime);
  void CloseBox(float startTime);

 private:
  void Bind(Binder& bind) override;
  Tween FadeTo(float alpha, float startTime);

  std::vector<Ref<WorldRenderer>> BoxMesh;
  Ref<SpriteRenderer> Effect;
  float AnimSpeed = 0.5f;
  Tween EffectAnim, ShowAnim;
  bool isShown_ = false;
};

}  // namespace velkars
