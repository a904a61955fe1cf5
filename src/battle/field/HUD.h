#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Image;
class Piece;
class Text;

// One action point on a unit's HUD.
class HUD_Point : public Component {
 public:
  void initialization();
  // An empty point pulses when `isYL` is set.
  void SetPoint(bool have, bool isYL);

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override { Anim.Pause(); }

  Ref<Image> BG, Cur;
  Tween Anim;
};

// The bars, marks and estimates that a unit carries on the field.
class HUD : public Component {
 public:
  // 0 to 2, by target weight.
  static constexpr int WeightBand(int targetWeight) { return Clamp((targetWeight - 1) / 3, 0, 2); }

  void CreateHUD(Piece* piece);
  void UpdateHUD();
  void ShowActionPoint(bool isShow, bool setReset);
  void UpdateActionPoint();
  void ShowAttackInfo(bool isShow, Piece* attacker);
  void SetDoubt(bool isDoubt);
  void ShowAttackSelect(bool isShow);
  void ShowLightBulb(bool isShow);
  void ShowJJ(bool isShow, int jjCount);
  void InJJ();
  void JJ_Attack(bool isOver, Callback<> callback);
  void ShowMeleeTip(bool isShow, int level);
  void HideHUD(bool hide);

  // 0 to 2 are the badges of the weight bands, 3 to 5 their threat icons.
  std::vector<SpritePtr> AttackSelectList;
  std::vector<Color> AttackTextColor;
  // Until the unit's entry has finished, the HUD does not fade.
  bool InitOver = false;

 private:
  void Bind(Binder& bind) override;
  void ShowEstimate(int index, float value, float poorBelow);

  Ref<Node> HUDStatus, OrderLamp, AP_Max, AttackInfo;
  Ref<Image> Image_HP, Image_HD, Icon_SelectOver, LightBulb, JJ_Normal, JJ_InEffect, WeiXie, AttackSelect_Image,
      MeleeTip, DoubtImage;
  Ref<Text> Text_Stack, JJ_Action, JJ_Count, AttackSelect;
  Ref<Image> SidePlate;
  std::vector<Ref<HUD_Point>> AP_Point;
  std::vector<SpritePtr> MeleeTipList;
  std::vector<Ref<Image>> HitAndDK_Icon;
  std::vector<Ref<Text>> HitAndDK_Text;
  std::vector<Color> AttackColor;
  Color DollColor, EnemyColor;

  Ref<Piece> MyPiece;
  Tween Anim_JJI, Anim_JJA, LightBulbAnim, HideAnim;
  bool ShowMelee = false;
};

}  // namespace velkars
