#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Pointer.h"
#include "roguelike/hud/RoguelikePanel.h"

namespace velkars {

class Button;
class CanvasGroup;
class CharacterSkillItem;
class Image;
class Roguelike_Card;
class Roguelike_SelectJob;
class Roguelike_SelectSkin;
class ScrollRectArrow;
class ScrollView;
class Text;
struct ItemSkin;
struct Job;
struct RoguelikeDollInfo;
struct Sprite;

// A doll on offer to join the run, drawn from the mode's records; a hold shows her outside the run.
class Roguelike_SelectChar_Card : public Component, public PointerHandler {
 public:
  void SetItemData(const std::string& charid);
  void ChangeSelect(bool isSelect);
  void OnBtnCard();
  const std::string& CharId() const { return charId_; }

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void Bind(Binder& bind) override;

  Ref<Image> CardImage, DollType, DollWeight, SelectEffect, ImageRound;
  Ref<Text> Text_Name;

 private:
  void OnFrame() override;
  void OnPortrait(std::shared_ptr<Sprite> sprite);

  std::string charId_;
  Tween Anim_Select;
  bool isDown = false;
  bool isClick = true;
  float lastIsDownTime = 0;
};

// The role choice: one of the offered dolls joins the run.
class Roguelike_SelectChar : public Roguelike_Panel {
 public:
  Roguelike_SelectChar() : Roguelike_Panel(Behind::Blur) {}
  void OpenView(Callback<> Before, const std::string& SeverValue);
  void SetCurPanel() override;
  void SelectCard(Roguelike_SelectChar_Card* card);
  void CheckButtonStatus();
  void SelectSend();
  void CloseView();

  void Bind(Binder& bind) override;

  Ref<Button> OverButton;
  std::vector<Ref<Roguelike_SelectChar_Card>> CardLsit;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  int SelectCount = 0;
  Ref<Roguelike_SelectChar_Card> CurSelect;
};

// A doll that can learn one of the handed-out jobs.
class Roguelike_SelectJob_Card : public Component {
 public:
  enum Status { kNormal, kSelected, kDimmed };

  void Init(Roguelike_SelectJob* owner);
  void SetCard(const std::string& charid, int jobIndex);
  void SetStatus(int status);
  void ButtonClick();
  Roguelike_Card* MyCard();

  void Bind(Binder& bind) override;

  std::string CharID;
  int JobIndex = 0;
  Ref<CanvasGroup> CG_Root;
  Ref<Image> SelectEffect;
  Ref<Node> CardHolder;

 private:
  Ref<Roguelike_SelectJob> ListScript;
  Lazy<Roguelike_Card> m_Roguelike_Card{"Prefabs/RoguelikeScene/Roguelike_Card"};
  Tween Anim_SelectEffect;
};

// The job's attributes and the skills it brings, in two columns by pose.
class Roguelike_SelectJob_ShowJob : public Component {
 public:
  void ShowJobInfo(const Job& job);
  void CloseJobInfo();

  void Bind(Binder& bind) override;

  Ref<Image> JobIcon, SkillTitle_A, SkillTitle_B;
  Ref<Text> JobName, Job_Dec;
  Ref<Node> ArrowScript;
  std::vector<Ref<Text>> Attribute;
  std::vector<Ref<CharacterSkillItem>> SkillList;  // 0 to 2 column A, 3 to 5 column B.
  std::vector<std::shared_ptr<Sprite>> UseSprite;

 private:
  void OnFixedStep() override;

  bool ShowArrow = false;
};

// The jobs that an answered choice hands out: one doll learns them, or every listed doll at once after the research
// that allows it; or they are given up.
class Roguelike_SelectJob : public Roguelike_Panel {
 public:
  Roguelike_SelectJob() : Roguelike_Panel(Behind::Blur) {}
  void Init();
  void OpenView(Callback<> Before, std::vector<int> job);
  void SetCurPanel() override;
  Ref<Roguelike_SelectJob_Card> GetDollCard(int index);
  void SelectCard(Roguelike_SelectJob_Card* card);
  void Confirm();
  void Cancel();
  void SetData(bool isCancel);
  void ShowJobInfo();
  void CloseView();
  const std::string& Answer() const { return SendData; }

  void Bind(Binder& bind) override;

  Ref<CanvasGroup> CG_Root;
  Ref<Image> JobIcon, UseSkillTip, CharListNull;
  Ref<Text> JobInfo, JobName;
  Ref<Node> Arrow, ButtonGroup, CardParent;
  Ref<ScrollRectArrow> ListArrow;
  Ref<Button> Button_Confirm;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  Template CardCreate;
  std::vector<Ref<Roguelike_SelectJob_Card>> CardList;
  Ref<Roguelike_SelectJob_ShowJob> MyJobInfo;
  std::vector<int> JobList;
  const Job* ShowJob = nullptr;
  bool SetAll = false;
  Ref<Roguelike_SelectJob_Card> CurSelect;

 private:
  void SetConfirm(bool enabled);
  int ShownCards() const;

  std::string SendData;
  int shown_ = 0;
  Tween Anim_ShowWindows;
  Tween Anim_Arrow;
};

// A skin of the doll's arms; covered when it does not fit the arms the doll carries.
class Roguelike_SelectSkin_Card : public Component {
 public:
  void SetCard(Roguelike_SelectSkin* owner, const ItemSkin* skin, const std::string& CurArms, bool isCur);
  void ChangeSelect(bool isSelect);
  void SelectSkin();
  void ShowTip();
  bool IsCovered() const { return covered_; }
  bool IsCurrent() const { return current_; }

  void Bind(Binder& bind) override;

  Ref<Image> DollImage, BackGround, Frame, status;
  Ref<Text> Skin_Name;
  Ref<Node> Mask, SelectEffect_Area, SelectEffect_Tip;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  const ItemSkin* SkinData = nullptr;

 private:
  void OnPicture(std::shared_ptr<Sprite> sprite);

  Ref<Roguelike_SelectSkin> MySelectSkin;
  Tween SelectEffect;
  bool covered_ = false;
  bool current_ = false;
};

// The skins of a run doll's arms, one of which the doll takes.
class Roguelike_SelectSkin : public Roguelike_Panel {
 public:
  Roguelike_SelectSkin() : Roguelike_Panel(Behind::Blur) {}
  void Init();
  void OpenView(Callback<> Before, const std::string& CharID);
  void SetCurPanel() override;
  void SelectSkin(Roguelike_SelectSkin_Card* card);
  void ChangeSkin();
  void CloseView();

  void Bind(Binder& bind) override;

  std::vector<Ref<Roguelike_SelectSkin_Card>> CardList;
  Ref<ScrollRectArrow> MyArrowGroup;
  Ref<Node> CardParent;
  Ref<ScrollView> SkinScroll;
  Ref<Button> SelectButton;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  std::shared_ptr<RoguelikeDollInfo> ShowChar;
  Ref<Roguelike_SelectSkin_Card> CurSelectCard;
};

}  // namespace velkars
