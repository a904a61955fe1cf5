#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/BackKey.h"
#include "ui/dolls/CharacterSkillItem.h"
#include "ui/input/ImageDrag.h"

namespace velkars {

class BtnLockCtrl;
class Button;
class ButtonWithHoldEvent;
class CanvasGroup;
class CharacterInfoView;
class CharacterMarryPanel;
class CustomNationPanel;
class Image;
class ScrollRectEx;
class SlideMoveInput;
class Text;
struct Job;
struct Skill;
struct Sprite;

// A cell of a skill group, with its row made on first use.
class CharacterSkillRoot : public Component {
 public:
  CharacterSkillItem* SkillItem();
  void OnBtnSkillClick();

 private:
  Lazy<CharacterSkillItem> mCharacterSkillItem{"Prefabs/General/CharacterSkillItem"};
};

// One job of the arms in the skills tab; a tap asks the server for it.
class CharacterJobItem : public Component {
 public:
  void SetUI(const Job& job);
  void SetSelected(bool selected);
  void OnBtnClick();

  void Bind(Binder& bind) override;

  Ref<Node> ImageLock, TrfNewIcon, TrfSelected, TrfSelectedLight;
  Ref<Image> ImageIcon;
  Ref<Text> TextName;
  Ref<Button> BtnClick;
  const Job* job = nullptr;
  bool IsSelected = false;
};

// The right column of the info view: the attributes tab and the skills and jobs tab.
class CharacterInfoCtrl : public Component {
 public:
  void Init(CharacterInfoView& view);
  void OpenView(bool useTween);
  void OpenInfoView();
  void OpenSkillView();
  void OpenTwieen();
  void CloseView();
  void UpdateNation();
  void UpdateJobInfo();
  void SetDogFootState();

  void Bind(Binder& bind) override;

  Ref<Node> TrfNewDogFoot, TrfJobInfoRoot, TrfJobDesRoot, TrfStar1, TrfStar2, TrfStar3, TrfCanUpLight, TrfNationSelect;
  std::vector<Ref<Node>> TrfStar1Array, TrfStar2Array, TrfStar3Array;
  Ref<BtnLockCtrl> DogFootLockCtrl;
  Ref<Node> DogFootLockState;
  Ref<Node> RectRoot;
  Ref<CanvasGroup> CGRoot, CGRootInfo, CGRootSkill;
  Ref<Image> ImageType, ImageVariant, ImgNation, ImageBtnSkillIcon, ImageBtnInfoIcon, ImageNameBG, SliderExp;
  Ref<Text> TextArmsName, TextLv, TextExp, TextHp, TextDef, TextSpd, TextGroudPower, TextSkyPower, TextHit, TextAntiPen;
  Ref<Text> TextCritical, TextCriticalBz, TextLuck, TextReac, TextCunzai, TextCmdValue, TextAction, TextNp;
  Ref<Text> TextTeamCount, TextNumH, TextNumT, TextNumO, TextJobDes, TextMop, TextTypeName;
  Ref<Button> BtnOpenJobInfo, BtnInfo, BtnSkill, BtnEatFood, BtnHelp, BtnArmsTypeHelp, BtnCanUpNum, BtnNation;
  Ref<Node> RectGroundPower, RectSkyPower, RectBtnInfo, RectBtnSkill, RectSkillType3;
  std::vector<std::shared_ptr<Sprite>> NameBGArray;
  std::vector<Ref<Image>> ImageCharArray;
  Ref<CustomNationPanel> NationPanel;
  int spriteIndex = 0;

  // The skills and jobs tab.
  Ref<Node> TrfArrowLeft, TrfArrowRight, TrfJobGroup, TrfSkill1Root, TrfSkill2Root, TrfSkill3Root;
  Ref<ScrollRectEx> JobScroll;
  Template JobItem, SkillRoot, SkillNullRoot;
  Ref<Text> ImageSkillTitle1, ImageSkillTitle2;
  Ref<Node> RectJobBg;
  std::vector<std::pair<Ref<Node>, Ref<Text>>> JobLines;

 private:
  void OnDisable() override;
  void OnFixedStep() override;
  void ShowTab(int tab);
  void ClearItem();
  void ScrollRectExStopScrollCallback();
  void OnBtnOpenJobInfoClick();
  void OpenEatFoodView();
  void OnBtnCanUpNumClick();
  void OpenHelpView();
  void OpenArmsTypeHelpView();
  void OnBtnNationClick();
  void AddSkillCell(Node* root, const Skill& skill);

  Ref<CharacterInfoView> view_;
  std::array<std::shared_ptr<Sprite>, 8> QSpriteArray{};
  int nowSpriteIndex = 0;
  float timer = 0;
  std::vector<Ref<Node>> JobItemList, SkillItemList;
};

// The left column of the info view: the entries to the side modes and to the favor scene.
class CharacterLeftlCtrl : public Component {
 public:
  void Init(CharacterInfoView& view);
  void OpenView();
  // At once and at full opacity: the way back from the full-screen picture, which hid the column.
  void OpenOpaque();
  void OpenTwieen();
  void CloseView();
  void ReMake();
  void CloseOtherView();

  void Bind(Binder& bind) override;

 private:
  void EnterMode(int state);
  // Entry 0 equipment, 1 CT, 2 suit: its face is that of whichever of its two buttons shows.
  void SetFace(int entry, bool active);
  void OnBtnToWeaponOnClick() { EnterMode(1); }
  void OnBtnToCtOnClick() { EnterMode(2); }
  void OnBtnToSuitOnClick() { EnterMode(3); }
  void OnBtnBackOnClick();
  void OnBtnFavorableClick();
  void OnBtnCSClick();

  Ref<CharacterInfoView> view_;
  Ref<Node> TrfNewCt, CtLockState, WeaponLockState, TrfLockFavorable, TrfLockCS, MarryRoot;
  Ref<BtnLockCtrl> CtLockCtrl, SuitLockCtrl;
  Ref<CanvasGroup> CGRoot;
  Ref<Node> RectBtnWeapon, RectBtnCt, RectBtnSuit;
  Ref<Button> BtnFavorable, BtnCS, BtnToWeapon, BtnToCt, BtnToSuit, BtnBack1, BtnBack2, BtnBack3, BtnBack;
  Ref<ButtonWithHoldEvent> BtnMarry;
  Ref<CharacterMarryPanel> MarryPanel;
  Ref<Image> ImageFavorable, ImageCS, ImgMarryItem;
  Ref<Text> TextFavorableNum;
  std::vector<std::shared_ptr<Sprite>> SpriteArray;  // An entry's face: normal, then active.
};

// The bar under the doll picture: remodel, breakthrough, the full picture and skins.
class CharacterDownCtrl : public Component {
 public:
  void Init(CharacterInfoView& view);
  void OpenView();
  void OpenTwieen();
  void CloseView();

  void Bind(Binder& bind) override;

 private:
  void OnBtnUpgradeClick();
  void OnBtnUpClick();
  void OnBtnSkinClick();
  void OnBtnShowClick();
  void OpenGrowthPanel(const std::string& name);

  Ref<CharacterInfoView> view_;
  Ref<Node> TrfNewArmsUp, TrfNewDollsUp, TrfArmsUpRedIcon, TrfDollUpRedIcon, BtnLockArmsUpState, BtnLockDollUpState;
  Ref<BtnLockCtrl> ArmsUpLockCtrl, DollUpLockCtrl;
  Ref<CanvasGroup> CGRoot;
  Ref<Button> BtnArmsUp, BtnDollUp, BtnShow, BtnSkin;
};

// The doll's large picture; it slides to the next doll after a swipe and opens full screen to be dragged and zoomed.
class CharacterImgCtrl : public Component {
 public:
  void Init(CharacterInfoView& view);
  // With a change, 1 slides in the next doll and 2 the previous one.
  void OpenView(bool changeChar, int changeType);
  void OpenTwieen();
  void CloseView();
  void OpenDrag();
  void CloseDrag();

  void Bind(Binder& bind) override;

  Ref<SlideMoveInput> Swipe;

 private:
  void ShowPicture(const Ref<Image>& image);

  Ref<CharacterInfoView> view_;
  Ref<CanvasGroup> CGRoot, CGRootTemp;
  Ref<Image> ImageCharacterTemp, ImageCharacter;
  Ref<velkars::ImageDrag> ImageDrag;
  Ref<Node> ImageDragI;
  Ref<Text> TextCV;
  Ref<Button> BtnBack;
  Ref<Node> TrfCVName, TrfTopMask, RectRoot, RectShift, RectDragRoot, RectDragRootTemp;
  BackKeyHold key_{this};
  bool isFullScreen_ = false;
};

}  // namespace velkars
