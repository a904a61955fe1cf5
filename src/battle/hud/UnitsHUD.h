#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"

namespace velkars {

class ActionPips;
class BuffIconRow;
class HpGauge;
class Image;
class Piece;
class Text;

// A card of one unit whose picture is of the skin that it was made for, and is made again after a change of form.
class SkinnedUnitCard : public Component {
 public:
  virtual void UpdateHUD(bool isQuick) = 0;
  // After a change of form.
  void ResetChangeNew();

  Ref<Piece> MyPiece;

 protected:
  void SetUnit(Piece* unit);
  virtual void ShowIdentity() = 0;

 private:
  std::string UseResId;
};

// One unit's avatar, stacks, hit points and shield during a close-up.
class UnitsHUD_Multiplayer_Avatar : public SkinnedUnitCard {
 public:
  void CreateAvatar(Piece* piece) { SetUnit(piece); }
  void UpdateHUD(bool isQuick) override;
  // After a hit.
  void UpdateHeroData();

 protected:
  void Bind(Binder& bind) override;
  void ShowIdentity() override;

 private:
  Ref<Image> AvatarImage, Shield_Bar;
  Ref<HpGauge> Gauge;
  Ref<Text> MaxStack, CurStack;
};

// Slides a close-up's panel in from its side of the screen, and out again.
class HudSlide {
 public:
  // A panel slides out by 500, and may wait further off.
  explicit HudSlide(float waitingDistance = 500) : waitingDistance_(waitingDistance) {}

  void Reset(Component& panel, bool isEnemy);
  void Show(Component& panel);
  void Close(Component& panel, bool isEnemy);

 private:
  Tween AnimSE;
  float waitingDistance_;
};

// One unit in full during a close-up.
class UnitsHUD_Single : public UnitsHUD_Multiplayer_Avatar {
 public:
  void ResetHUD() { slide_.Reset(*this, isEnemy); }
  void CreateSingleHUD(Piece* piece);
  void UpdateHUD(bool isQuick) override;
  void ShowHUD() { slide_.Show(*this); }
  void CloseHUD() { slide_.Close(*this, isEnemy); }

 private:
  void Bind(Binder& bind) override;
  void ShowIdentity() override;

  bool isEnemy = false;
  Ref<Image> Job_BG, Character_Job, Side;
  std::vector<Color> Job_BGList, SideColors;
  Ref<Text> NameText, Text_CurHP;
  Ref<ActionPips> AP_List;
  Ref<BuffIconRow> BuffList;
  HudSlide slide_;
};

// The targets of an area attack during a close-up.
class UnitsHUD_Multiplayer : public Component {
 public:
  void ResetHUD() { slide_.Reset(*this, isEnemy); }
  // Units beyond the six slots are not shown, but still get their death check.
  void CreateHUD(const std::vector<Ref<Piece>>& pieces);
  void ShowHUD() { slide_.Show(*this); }
  void CloseHUD() { slide_.Close(*this, isEnemy); }
  void UpdateHeroData();
  void ResetChangeNew();

 private:
  void Bind(Binder& bind) override;

  bool isEnemy = false;
  std::vector<Ref<UnitsHUD_Multiplayer_Avatar>> MyList;
  std::vector<Ref<Piece>> unshown_;
  HudSlide slide_;
};

}  // namespace velkars
