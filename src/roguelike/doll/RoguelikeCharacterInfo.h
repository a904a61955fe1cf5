#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Pointer.h"
#include "roguelike/hud/RoguelikePanel.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class Material;
class ParticleEmitter;
class ScrollRectArrow;
struct SkeletonData;
class SkeletonView;
class Text;
struct Job;
struct RoguelikeArmsBaseData;
struct RoguelikeDollInfo;
struct RoguelikeEquipment;
struct Skill;
struct Sprite;

class Roguelike_CharacterInfo;
class Roguelike_CharacterInfo_EquipList;
class ShowStack_Q;
struct OutDollInfo;

// One skill of the skill page, with its two icon layers.
class Roguelike_CharacterInfo_SkillButton : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetSkillData(const Skill& skill, const std::string& armsId, const std::string& skinId);
  // A single-part icon leaves both layers as they were.
  void SetSkillData(const Skill& skill);
  void OnBtnSkillClick();

  Ref<Image> Skill_Icon, Skill_BG;
  Ref<Text> Skill_Name;
  std::string ArmsID, SkinID;
  const Skill* SetSkill = nullptr;
};

// The job skills of both poses and the passive skills: the second page of the doll detail, and the doll's info
// outside the run.
class Roguelike_CharacterInfo_SkillInfo : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdateSkillList(const RoguelikeDollInfo& doll);
  // A change of job keeps the place that the player scrolled to.
  void UpdateSkillList(const OutDollInfo& doll);

  Ref<ScrollRectArrow> MyArrowRoot;
  Ref<Node> Skill_A, Skill_B, Skill_BeiDong;
  Ref<Image> SkillTitle_A, SkillTitle_B;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  Ref<Roguelike_CharacterInfo_SkillButton> SkillCard;

 private:
  void Show(const std::vector<const Skill*>& jobSkills, const OrderedMap<std::string, int>& skillIdList, int charType,
            const std::string& armsId, const std::string& skinId);
  void Fill(Node& group, const std::vector<const Skill*>& skills, const std::string& armsId, const std::string& skinId);
};

// A gain of the next level: a job, a piece of equipment or an arms.
class Roguelike_CharacterInfo_PopUp_Item : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetItem(const Job& job);
  void SetItem(const RoguelikeEquipment& equipment);
  void SetItem(const RoguelikeArmsBaseData& arms);

  Ref<Image> ItemIcon;
  Ref<Node> Avatar;
  Ref<Image> AvatarImage;
  Ref<Button> MyButton;
};

// The level-up confirmation: what changes at the next level and what it brings.
class Roguelike_CharacterInfo_PopUp : public Roguelike_Panel {
 public:
  Roguelike_CharacterInfo_PopUp() : Roguelike_Panel(Behind::Map) {}
  void Bind(Binder& bind) override;
  void Init();
  void OpenWindows(const RoguelikeDollInfo& doll, Callback<> confirm, Callback<> cancel, Callback<> close);
  void SetCurPanel() override;
  Roguelike_CharacterInfo_PopUp_Item& GetItemBox(int index);
  void OnClickConfirm();
  void OnClickCancel();
  void Close();

  Ref<Text> Title;
  std::vector<Ref<Node>> InfoTextList;
  Ref<Node> ItemRoot;
  Ref<Node> ItemNullTip;
  Callback<> Action_Confirm, Action_Cancel;
  std::vector<std::string> InfoList;
  std::string InfoFormat;
};

// The command-level confirmation: the squad now and after, and its price.
class Roguelike_CharacterInfo_ShowUpStack : public Roguelike_Panel {
 public:
  Roguelike_CharacterInfo_ShowUpStack() : Roguelike_Panel(Behind::Map) {}
  void Bind(Binder& bind) override;
  void Init(Roguelike_CharacterInfo& detail);
  void ShowUpStack(std::shared_ptr<RoguelikeDollInfo> doll);
  void SetCurPanel() override;
  void ConfirmUpStack();
  void CloseView();

  Ref<Node> Arrow;
  Ref<ShowStack_Q> Now_Q, Up_Q;
  Ref<Text> Now_Count, Up_Count;
  Ref<Image> IconRes;
  Ref<Text> ShowNeedRes;
  Ref<Button> ConfrimButton;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  std::shared_ptr<RoguelikeDollInfo> DollData;

 private:
  Ref<Roguelike_CharacterInfo> detail_;
  Tween Anim_Arrow;
};

// The area that pages to the next or previous doll on a long enough sideways drag, once a drag.
class Roguelike_CharacterInfo_MoveInput : public Component, public DragHandler {
 public:
  void Bind(Binder& bind) override;
  void Init(Roguelike_CharacterInfo& detail) { MyCharacterInfo = &detail; }
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  Ref<Roguelike_CharacterInfo> MyCharacterInfo;
  float ChangeDistance = 150;
  Vec2 InPosition{0};
  bool isChange = false;
};

// The full detail of one doll of the run: picture and model, values, level and squad with their prices, equipment
// and, on its second page, the skills.
class Roguelike_CharacterInfo : public Roguelike_Panel {
 public:
  Roguelike_CharacterInfo() : Roguelike_Panel(Behind::Map) {}
  void Bind(Binder& bind) override;
  void Init();
  void OpenView(Callback<> Before, const std::string& charid, std::optional<std::vector<std::string>> CharList = {});
  const std::string& CurCharID() const { return ShowCharID; }
  bool IsOpen() const { return isOpen; }
  void SetCurPanel() override;
  void SetPanelMode(bool isSkill, bool isAnim);
  void ChangePanelMode();
  void UpdateCharShowRes();
  // 1 leaves the level badge and 2 the squad size, for the animations that follow to change them.
  void UpdateCharInfo(int UpMask);
  bool ChangeDoll(bool isRight);
  void ClickLevelUp();
  void ShowLevelUp();
  // The toasts shown, and those of a level-up still to come, give way to a list that opens over them.
  void EndLevelUpToasts();
  void ClickTeamCountUp();
  void ShowStackUp();
  void ChangeArms();
  void ShowSkinSelect();
  void Change_ShowDollImage(bool ShowClose);
  void OpenDollImage();
  void Close_ShowDollImage();
  void CloseView();

  std::shared_ptr<RoguelikeDollInfo> Doll() const;
  bool PriceCovered() const { return levelFace_ == 2; }

  std::vector<Ref<Node>> Root_EquipList, Root_EquipButton;
  Ref<Node> Root_DollImage, Root_Level, Root_StackUp, Root_Info, Root_Button, Root_Name;
  Ref<Roguelike_CharacterInfo_ShowUpStack> MyUpStack;
  Ref<Roguelike_CharacterInfo_SkillInfo> MySkillInfo;
  Ref<Roguelike_CharacterInfo_EquipList> MyEquipList;
  Ref<Roguelike_CharacterInfo_MoveInput> MyMoveInput;
  Ref<Roguelike_CharacterInfo_PopUp> MyPopUp;
  Ref<CanvasGroup> MyInfoRoot;
  Ref<Image> DollImage, DollImage_Show;
  Ref<SkeletonView> DollAnimModel;
  Ref<Text> DollName, DollCV;
  Ref<Image> ChangeButton_DollImage;
  Ref<Node> ShowDollImage;
  Ref<Image> ShowDollImage_BG;
  Ref<Image> Button_ChangePanel;
  std::vector<Ref<CanvasGroup>> PanelInfo;
  std::vector<Ref<Node>> LevelUpGroup;
  Ref<ParticleEmitter> LevelUpEffect;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  std::vector<Ref<Button>> Button_Improvement;
  Ref<Text> Text_HP, Text_ZhuangJia, Text_JiDong, Text_DuiKong, Text_DuiDi, Text_MingZhong, Text_GuanTong, Text_BaoJi,
      Text_BaoShang, Text_XinYun, Text_FanYing;
  Ref<Text> Text_TeamCount;
  Ref<Image> Level_BackGround, Level_Count;
  Ref<Button> LevelUp_Button;
  Ref<Text> LevelUpText, LevelUp_UseCount;
  Ref<Image> LevelUP_Icon;
  Ref<Node> LevelUpMax;
  Ref<Button> TeamCountUp_Button;
  Ref<Text> TeamCountUp_Text;
  Ref<Image> TeamCountUp_Effect;
  std::shared_ptr<Material> ShanGuang;
  bool PanelMode = false;
  std::string ShowCharID;
  std::optional<std::vector<std::string>> ChangeCharList;
  bool OldBlur = false;
  bool isOpen = false;

 private:
  void OnPicture(std::shared_ptr<Sprite> sprite);
  void OnModel(std::shared_ptr<SkeletonData> data);
  void OnAvatar(std::shared_ptr<Sprite> sprite);
  void ShowLevelBadge(int level);
  Routine LevelUpToasts(std::shared_ptr<RoguelikeDollInfo> doll);

  int levelFace_ = 4;
  Tween Anim_CountUp, AnimChange, Anim_LevelUp, Anim_StackUp, Anim_ChangePanelInfo, Anim_ShowDollImage;
  RoutineHandle levelUp_;
};

}  // namespace velkars
