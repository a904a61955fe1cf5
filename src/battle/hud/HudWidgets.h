#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"

namespace velkars {

class BattleScene;
class CanvasGroup;
class Image;
class Piece;
class PlayerController;
class Text;
struct Skill;

namespace hud {

BattleScene& Director();
PlayerController& Controller();
// The own units on the field, six at most.
std::vector<Piece*> FieldedDolls();
// The first `limit` characters and "..", when there are more.
std::string Shortened(const std::string& name, int limit);
// Shows the first `count` children and hides the rest.
void ShowFirst(NodeArg parent, int count);
void PlaceX(NodeArg node, float x);
// The text key of a pose's name.
std::string PoseKey(int charType, int pose);
Color SkillColor(const Skill& skill);
// Higher reaction first, then the lower tag.
bool ActsBefore(const Piece& first, const Piece& second);
SpritePtr BulletIcon(int bulletType);
// The icon of an enemy's type and resistance, or of a doll's type.
SpritePtr TypeIcon(const Piece& piece);
// Ends `running` and makes it a new sequence.
Tween Renew(Tween& running, const Object* owner);

}  // namespace hud

// Fades its node's graphic down and up again for as long as it is shown.
class HudPulse : public Component {
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { pulse_.Kill(); }

  float Low = 0.5f;
  float HalfSeconds = 1;
  bool Unscaled = false;
  Tween pulse_;
};

// Moves its node to and fro for as long as it is shown.
class HudBob : public Component {
  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { bob_.Kill(); }

  Vec2 By{0, 0};
  float HalfSeconds = 0.5f;
  Vec2 home_{0, 0};
  Tween bob_;
};

// A unit's hit points, coloured by what is left, with a mark between stacks and a trail that lags behind a loss.
class HpGauge : public Component {
 public:
  void Show(const Piece& piece, bool isQuick = true);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> HP_Bar_Cur, HP_Bar_Old;
  Ref<Node> HP_Line;
  // Below 30 %, damaged, full.
  std::vector<Color> HP_Color;
  Tween drain_;
};

// A row of action points.
class ActionPips : public Component {
 public:
  void Show(int available, int total);

 private:
  void Bind(Binder& bind) override;

  Color Lit, Spent;
};

// A skill's icon over its background.
class SkillEmblem : public Component {
 public:
  // Cards use the icons with the prefix "L_".
  void Show(const Skill& skill, const std::string& prefix = {});

 private:
  void Bind(Binder& bind) override;

  Ref<Image> SkillIcon_BG, SkillIcon_Icon;
};

// How strongly a unit draws fire.
class TargetWeightBadge : public Component {
 public:
  void Show(const Piece& piece);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> AttackSelect_Image;
  Ref<Text> AttackSelect;
};

}  // namespace velkars
