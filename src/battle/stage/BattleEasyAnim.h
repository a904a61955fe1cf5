#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Image;
class Piece;
class Text;

// What the simple mode's cards of one unit share: its picture's skin, and its hit-point and shield bars.
class EasyUnitCard : public Component {
 public:
  void UpdateHeroData();
  // Reloads the card when its unit has changed its skin.
  void ResetChangeNew();
  virtual void UpdateHUD(bool isQuick);

  Ref<Piece> MyPiece;

 protected:
  void Bind(Binder& bind) override;
  void SetUnit(Piece* unit);
  virtual void ShowIdentity() = 0;

  Ref<Image> AvatarImage, HP_Bar_Cur, HP_Bar_Old, Shield_Bar;

 private:
  std::vector<Color> HP_Color;
  std::string UseResId;
  Tween bars_;
};

// Slides a card in from its side of the screen, and out again.
class EasyCardSlide : public Component {
 public:
  void ResetHUD();
  void ShowHUD();
  void CloseHUD();

  bool isEnemy = false;

 private:
  void Bind(Binder& bind) override;
  void SlideTo(float x, float alpha);

  float HiddenDistance = 500;
  Tween AnimSE;
};

// One unit in detail.
class BattleEasyAnim_Single : public EasyUnitCard {
 public:
  // Answers whether the card was built for a new unit.
  bool CreateSingleHUD(Piece* unit);
  void ShowHUD();
  void CloseHUD();
  void UpdateHUD(bool isQuick) override;

 private:
  void Bind(Binder& bind) override;
  void OnWake() override;
  void ShowIdentity() override;

  Ref<Image> EffectLine, Character_Job;
  Ref<Node> HP_Line, AP_List, BuffList, Buffer_Buff;
  Ref<Text> NameText, MaxStack, CurStack, Text_CurHP, Text_CurHD;
  std::vector<SpritePtr> AP_SpriteList;
  std::vector<std::string> BulletList;
  Tween AnimEffect;
};

// One of several targets.
class BattleEasyAnim_AOE_Card : public EasyUnitCard {
 public:
  void CreateAvatar(Piece* unit) { SetUnit(unit); }
  void UpdateHUD(bool isQuick) override;

 private:
  void Bind(Binder& bind) override;
  void ShowIdentity() override;

  Ref<Text> Stack;
};

// The small cards of an attack's targets.
class BattleEasyAnim_AOE : public Component {
 public:
  void CreateHUD(const std::vector<Ref<Piece>>& units);
  std::vector<BattleEasyAnim_AOE_Card*> ShownCards() const;

 private:
  void Bind(Binder& bind) override;

  std::vector<Ref<BattleEasyAnim_AOE_Card>> MyList;
};

// The panel that shows cards of the units involved while actions are replayed on the battlefield itself.
class BattleEasyAnim : public Component {
 public:
  void initialization();
  void ShowEasyMode(bool show);
  // Answers whether the camera moved.
  bool ShowPieceInfo(Piece* unit, bool moveCamera);
  void ShowAoeCard(const std::vector<Ref<Piece>>& units);
  void CloseInfo();
  void UpdateData();
  void ChangeNew();

 private:
  void Bind(Binder& bind) override;
  void CloseCards();
  Tween FadePlaceholder(int index, float alpha);
  std::vector<EasyUnitCard*> Cards() const;

  Ref<Image> BackGround;
  // The enemy side's placeholder comes first; the player's cards do.
  std::vector<Ref<Image>> NullImage;
  std::vector<Ref<BattleEasyAnim_Single>> SingeleUI;
  std::vector<Ref<BattleEasyAnim_AOE>> AOEUI;
  float AnimTime = 0.5f;
  Tween ShowAnim, ChangeAnim_Player, ChangeAnim_Enemy;
};

}  // namespace velkars
