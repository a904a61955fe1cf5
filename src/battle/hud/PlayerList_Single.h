#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"

namespace velkars {

class BuffIconRow;
class CanvasGroup;
class Image;
class JoyUI_DollList;
class JoyUI_MoveController;
class Piece;
class PlayerList_Card_B;
class PlayerList_Single_SkillInfo;
class TargetWeightBadge;
class Text;
struct Skill;

// A unit's large picture, with its name while no skill is chosen.
class PlayerList_Single_Avatar : public Component {
 public:
  void SetAndShow(float waitTime, const Piece& piece, bool isMoreInfo);
  void ChangeSkillMode(float waitTime, bool isSkill, bool isSet);

 private:
  void Bind(Binder& bind) override;
  void OnPicture(SpritePtr picture);
  void ShowArms(const Piece& piece);
  void FillNameBox(const Piece& piece);

  bool isEnemy = false;
  float AnimSpeed = 0.3f;
  // The name box's place with drag and with joystick control.
  Vec2 NamePost{0, 0}, NamePost_B{0, 0};
  Ref<CanvasGroup> Group, NameBox;
  Ref<Node> Picture, ArmsInfo;
  Ref<Image> DollImage, BulletTypeImage, DollType, DollWeight, MixType, MixWeight;
  Ref<Text> BulletText, CharName, CharType;
  Ref<TargetWeightBadge> Weight;
  Ref<BuffIconRow> BuffRoot;
  Tween ShowAnim, ChangeAnim;
};

// The team's MP: long while the unit has no skill, short once it has one.
class PlayerList_Single_CP : public Component {
 public:
  void initialization();
  void ShowCPStatus(float waitTime, bool isSkill, float useTime);
  void ChangeStatus(bool isSkill, bool isAnim);
  void HidePlane(float useTime);

 private:
  void Bind(Binder& bind) override;

  Ref<CanvasGroup> Group, BackGround_Chang, BackGround_Duan;
  Ref<Image> LineEffect;
  bool isKuanGao = false;
  Tween LineAnim, ChangeAnim, fade_;
};

// A line that runs down its parent again and again.
class PlayerList_Single_LineEffect : public Component {
  void Bind(Binder& bind) override;
  void OnStart() override;

  float Seconds = 10;
};

// What is shown while a unit is selected, laid out for drag or for joystick control.
class PlayerList_Single : public Component {
 public:
  void initialization();
  // `isChange` when no unit was selected before; `isTouch` when the unit was picked on the field.
  void SelectPiece(Piece* select, bool isChange, bool isTouch, Callback<> callback = {});
  void ShowMoreInfoMode(bool wait, Piece* showPiece);
  void ShowSkill(const Skill* skill);
  void CloseList();
  void UpdateListStatus();

 private:
  void Bind(Binder& bind) override;
  // True with joystick control.
  bool ShowLayout();
  void ShowStrip(const Piece& selected, bool isChange);

  Ref<PlayerList_Single_Avatar> AvatarInfo_Player, AvatarInfo_Enemy;
  Ref<CanvasGroup> MyCanvasGroup, CG_TouchMode, CG_ButtonMode, CardList_Root;
  Ref<PlayerList_Single_SkillInfo> MySkillInfo, MySkillInfo_B;
  Ref<PlayerList_Single_CP> MyCpInfo;
  std::vector<Ref<PlayerList_Card_B>> CardList;
  std::vector<Ref<Node>> TitleImage;
  Ref<JoyUI_DollList> CardList_Mode_B;
  float SkillPost = 0, NullPost = 0;
  Ref<Piece> CurPiece;
  Tween ChangeAnim, ChangeCardRootAlphaAnim, JoyUIAlphaAnim, stripSlide_;
};

}  // namespace velkars
