#pragma once

#include <string>
#include <vector>

#include "battle/hud/UnitsHUD.h"
#include "engine/scene/Tween.h"

namespace velkars {

class ActionPips;
class BuffIconRow;
class HpGauge;
class Image;
class Piece;
class Text;

// What the simple mode's cards of one unit share: its picture's skin, and its hit-point and shield bars.
class EasyUnitCard : public SkinnedUnitCard {
 public:
  void UpdateHeroData();
  void UpdateHUD(bool isQuick) override;

 protected:
  void Bind(Binder& bind) override;

  Ref<Image> AvatarImage, Shield_Bar;

 private:
  Ref<HpGauge> Gauge;
};

// One unit in detail.
class BattleEasyAnim_Single : public EasyUnitCard {
 public:
  // Answers whether the card was built for a new unit.
  bool CreateSingleHUD(Piece* unit);
  void ResetHUD();
  void ShowHUD();
  void CloseHUD();
  void UpdateHUD(bool isQuick) override;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { AnimEffect.Kill(); }
  void ShowIdentity() override;

  Ref<Image> EffectLine, Character_Job;
  Ref<ActionPips> AP_List;
  Ref<BuffIconRow> BuffList;
  Ref<Text> NameText, MaxStack, CurStack, Text_CurHP, Text_CurHD;
  bool isEnemy = false;
  HudSlide slide_;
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
  void ResetHUD() { slide_.Reset(*this, isEnemy); }
  void ShowHUD() { slide_.Show(*this); }
  void CloseHUD() { slide_.Close(*this, isEnemy); }

 private:
  void Bind(Binder& bind) override;

  std::vector<Ref<BattleEasyAnim_AOE_Card>> MyList;
  bool isEnemy = false;
  HudSlide slide_{600};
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

  Ref<Image> BackGround;
  // The first placeholder is the enemy side's; the first cards are the player's.
  std::vector<Ref<Image>> NullImage;
  std::vector<Ref<BattleEasyAnim_Single>> SingeleUI;
  std::vector<Ref<BattleEasyAnim_AOE>> AOEUI;
  float AnimTime = 0.5f;
  Tween ShowAnim, ChangeAnim_Player, ChangeAnim_Enemy;
};

}  // namespace velkars
