#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "roguelike/hud/RoguelikePanel.h"

namespace velkars {

class Button;
class Image;
class ParticleEmitter;
class Roguelike_ActionSkill;
class Text;
struct RoguelikeBaseProject;
struct RoguelikeMap;
struct RoguelikeSettlement;
struct Sprite;

// What a command's card shows: 0 available, 1 locked behind a project, 2 in force, 3 cooling down.
struct ActionSkillState {
  enum Mode { Available, Locked, Active, Cooling };
  Mode mode = Available;
  int roundsLeft = 0;   // In force or cooling.
  std::string missing;  // The first project that it waits on.
  static ActionSkillState Of(const RoguelikeBaseProject& project, const RoguelikeMap& map);
};

// One tactical command of the panel.
class Roguelike_ActionSkill_Card : public Component {
 public:
  // At most 12 width units, 2 for a character of more than one byte, else "..".
  static std::string ShortName(const std::string& name);

  void Bind(Binder& bind) override;
  void Init(Roguelike_ActionSkill* ActionSkill, const RoguelikeBaseProject* BaseProject);
  void UpdateCardStatus();
  void ClickCard();
  void PlayBuyEffect();

  std::vector<Ref<Image>> Icon;  // [0] the normal icon, [1] the locked one.
  Ref<Image> BackGround;
  std::vector<Ref<Image>> ActionEffect;  // The glow, then the two rings.
  Ref<Image> Recaset;
  Ref<Node> LockTip;
  Ref<Text> ActionName;
  Ref<Text> RoundTip;
  Ref<Image> Info_BG;
  Ref<Image> Info_NeedRes;
  Ref<Text> Inof_NeedCount;
  Ref<ParticleEmitter> ShowAction;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  ActionSkillState::Mode CurCardMode = ActionSkillState::Available;
  std::string LockProjectName;
  const RoguelikeBaseProject* MyBaseProject = nullptr;
  Ref<Roguelike_ActionSkill> MyActionSkill;

 private:
  Tween Anim_ActionEffect_A;
  Tween Anim_ActionEffect_B;
};

// The confirmation of a command's purchase.
class Roguelike_ActionSkill_SelectAction : public Roguelike_Panel {
 public:
  Roguelike_ActionSkill_SelectAction() : Roguelike_Panel(Behind::Map) {}
  void Bind(Binder& bind) override;
  void Init();
  void ShowActionBuy(const RoguelikeBaseProject& ShowProject);
  void SetCurPanel() override;
  void ClickConfirm();
  void CloseView();

  Ref<Image> Icon;
  Ref<Text> Skill_Name;
  Ref<Text> Skill_Dec;
  Ref<Image> Skill_NeedRes;
  Ref<Text> Skill_NeedCount;
  Ref<Text> Skill_Recast;
  Ref<Text> Skill_Duration;
  Ref<Button> Button_Confirm;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  std::string ProjectID;
  Ref<Roguelike_ActionSkill> MyActionSkill;
};

// The tactical commands: bought like research, in force for some rounds, then cooling down.
class Roguelike_ActionSkill : public Roguelike_Panel {
 public:
  Roguelike_ActionSkill() : Roguelike_Panel(Behind::Blur) {}
  void Bind(Binder& bind) override;
  void Init();
  void OpenView(Callback<> Before);
  void SelectCard(Roguelike_ActionSkill_Card* SelectCard);
  void SetCurPanel() override;
  void CloseView();
  // The purchase came back: what it yielded is told, and the cards are drawn again.
  void ShowBuyEffect(const std::shared_ptr<RoguelikeSettlement>& GetRes);
  // The tips for a purchase's yield, in the order they are shown.
  static std::vector<std::string> BuyTips(const RoguelikeSettlement* GetRes, const std::string& projectName);

  std::vector<Ref<Roguelike_ActionSkill_Card>> MyCardList;
  Ref<Roguelike_ActionSkill_SelectAction> MySelectAction;
  Ref<Roguelike_ActionSkill_Card> CurCard;
  Ref<Node> CardRow;
};

}  // namespace velkars
