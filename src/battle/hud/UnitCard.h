#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"

namespace velkars {

class ActionPips;
class Button;
class CanvasGroup;
class HpGauge;
class Image;
class Piece;
class SkillEmblem;
class Text;

// An own unit's card: a tap selects the unit and a long press opens its details.
class UnitCard : public Component {
 public:
  // None leaves the slot empty.
  virtual void CreateCard(Piece* piece);
  void UpdatePieceStatus();
  Ref<Piece> PieceData() const;

 protected:
  void Bind(Binder& bind) override;
  virtual void UpdateSkill();
  virtual void ShowDead();
  virtual void LoadAvatar();
  virtual void SelectCard();

  Ref<Button> Frame;
  Ref<Node> CardObject, Death, SkillNull;
  Ref<Image> Avatar;
  Ref<SkillEmblem> Order;

 private:
  void ShowMoreInfo();

  Ref<HpGauge> Bar_HP;
  Ref<Text> Text_Stack;
  Ref<ActionPips> AP_Cur;
  Ref<Piece> ItemData;
};

// A card of the list of all units; its order rises above it while orders are given.
class PlayerList_Card_A : public UnitCard {
 public:
  void CreateCard(Piece* piece) override;
  void ChangeSelectSkill(bool show, float waitTime);
  // Whether the unit needs no order any more. False for an empty slot.
  bool SelectOver() const;
  bool UseOver() const;

 private:
  void Bind(Binder& bind) override;
  void UpdateSkill() override;
  void ShowDead() override;

  Ref<CanvasGroup> MyUI;
  Ref<Image> BulletImage;
  Ref<Node> OrderPanel, UseSkill_Null;
  Ref<Text> UseSkillName;
  float OrderShownY = 0;
  Tween AnimShowEffect;
};

// A card of the selected-unit panel's strip.
class PlayerList_Card_B : public UnitCard {
 public:
  void CreateCard(Piece* piece) override;
  void CheckSelect(const Piece* selected);

 private:
  void Bind(Binder& bind) override;
  void UpdateSkill() override;
  void ShowDead() override;

  void ShowSelected(bool isSelected);

  Ref<Image> BackGround, MySelectEffect;
  std::vector<SpritePtr> BackGroundList;  // Normal, selected, empty or dead.
  std::vector<SpritePtr> FrameList;       // Normal, selected.
  Ref<Node> SetSkill;
  Tween SelectEffectAnim;
};

// A card of the joystick panel's row.
class JoyUI_DollCard : public UnitCard {
  void LoadAvatar() override;
  void SelectCard() override;
};

}  // namespace velkars
