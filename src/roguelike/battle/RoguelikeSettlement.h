#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "roguelike/hud/RoguelikePanel.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class QCardController;
class Roguelike_Card;
class Text;
struct BattleCharInfo;
struct RoguelikeBattleOver;
struct RoguelikeSettlement;
struct Sprite;

// What an answered choice brought. With nothing to show it only hands the run on: the job choice, the role choice or
// the monsters' breeding.
class Roguelike_Settlement : public Roguelike_Panel {
 public:
  Roguelike_Settlement() : Roguelike_Panel(Behind::Blur) {}
  void Bind(Binder& bind) override;
  void Init();
  void OpenView(Callback<> Before, const std::shared_ptr<RoguelikeSettlement>& Settlement, std::vector<int> JobList);
  void SetCurPanel() override;
  void CloseView();
  void JumpView();

  Ref<CanvasGroup> BackGround;
  Ref<Image> Title_BG, Title_AirShip;
  Ref<Button> CloseButton;
  Ref<Node> ItemRoot;
  Ref<CanvasGroup> ItemRoot_CG;
  std::vector<int> GetJob;

 private:
  Tween Anim_Show;
};

// One doll of a run battle's result: her card, her stacks before and after, and what she lost.
class Roguelike_SettlementBattle_Card : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetData(const BattleCharInfo* Unit);
  void ShowCardAnim(float start);
  Roguelike_Card* MyCard();

  Ref<CanvasGroup> CardRoot_CG;
  Ref<Node> CardRoot;
  Ref<Node> Q_Root;
  Ref<QCardController> MyQRoot;
  Ref<Text> CurCount;
  Ref<CanvasGroup> CostRoot;
  Ref<Text> CutStactk;
  Ref<Node> FullStack;

 private:
  Lazy<Roguelike_Card> m_Roguelike_Card{"Prefabs/RoguelikeScene/Roguelike_Card"};
  Tween CardAnim;
  float qWidth_ = 0;
};

// The end of a run battle: won or lost, the team's stacks and the rewards; closing hands the run on to the monsters'
// phase or to what the answered choice brings.
class Roguelike_SettlementBattle : public Roguelike_Panel {
 public:
  Roguelike_SettlementBattle() : Roguelike_Panel(Behind::Blur) {}
  void Bind(Binder& bind) override;
  void Init();
  void OpenView(Callback<> Before, const std::shared_ptr<RoguelikeBattleOver>& OverInfo, std::vector<int> JobList);
  void SetCurPanel() override;
  void CloseView();

  Ref<CanvasGroup> BackGround;
  Ref<Button> CloseButton;
  std::vector<Ref<Roguelike_SettlementBattle_Card>> CardList;
  Ref<Node> NullItem;
  Ref<CanvasGroup> ItemCG;
  Ref<Node> ItemTmpList;
  std::vector<Ref<Node>> ItemRoot;  // The reward slots; copied from the first when they run short.
  Ref<Image> BackGround_Image, Title_BG, Title_Image;
  // Backgrounds of a victory and a defeat, their title plates, their titles.
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  Ref<CanvasGroup> ItemRoot_CG;
  std::vector<Ref<Node>> MyItemList;
  std::shared_ptr<RoguelikeSettlement> DeathSettlement;
  std::vector<int> GetJob;

 private:
  void GiveBack();

  Tween Anim_Show;
};

}  // namespace velkars
