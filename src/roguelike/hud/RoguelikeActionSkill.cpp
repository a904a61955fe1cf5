/*
 * Shows the base projects of type 2 as cards, lets the player confirm one and reports what it
 * yielded. Init hands the projects to the cards once, and OpenView works out their state afresh
 * from the selected map. A click on an available card goes through SelectCard to the confirmation,
 * whose button sends the request; ShowBuyEffect then shows the tips and refreshes the cards.
 * CurCard links the two halves: it is set on selection and cleared after the effect.
 */
#include "roguelike/hud/RoguelikeActionSkill.h"

#include "app/Game.h"
#include "engine/core/Utf8.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "engine/world/ParticleEmitter.h"
#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeMap.h"
#include "model/roguelike/RoguelikeRewards.h"
#include "model/roguelike/UserRoguelike.h"
#include "roguelike/hud/RoguelikePopWindow.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueRes.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_ActionSkill_Card);
REGISTER_COMPONENT(Roguelike_ActionSkill_SelectAction);
REGISTER_COMPONENT(Roguelike_ActionSkill);

namespace {

constexpr int kNameWidth = 12;
const Color kActiveColor = Color::Hex("#00fff6");
const Color kCoolingColor = Color::Hex("#b571f4");

std::string RoundWord() { return ResMgr::GetCodeTxt("provak_RLM_63", "回合"); }

// The first resource that the project costs, and how much; -1 for none.
std::pair<int, int> FirstCost(const RoguelikeBaseProject& project) {
  for (size_t i = 0; i < project.BaseResourceCost.size(); ++i) {
    if (project.BaseResourceCost[i] > 0) return {static_cast<int>(i), project.BaseResourceCost[i]};
  }
  return {-1, 0};
}

// Gives null for the -1 that FirstCost returns for a free project, and for resources without an
// icon.
std::shared_ptr<Sprite> ResourceIcon(int index) {
  const std::vector<SpritePtr>& icons = RogueMap().ResRoot->Icon_Base;
  return index >= 0 && index < static_cast<int>(icons.size()) ? icons[index] : nullptr;
}

void DescribeProject(const RoguelikeBaseProject& project) {
  PopItemDesController::Shared()->OpenView(project.Name, project.Desc);
}

}  // namespace

// Works out the state from the map alone. A missing prerequisite outweighs a running effect, and
// the first one missing is the one named.
ActionSkillState ActionSkillState::Of(const RoguelikeBaseProject& project, const RoguelikeMap& map) {
  ActionSkillState state;
  for (const std::string& needed : project.PreBaseProjectids) {
    if (needed.empty() || map.IsBaseProjectUnlock(needed)) continue;
    state.mode = Locked;
    const RoguelikeBaseProject* missing = Lookup(RogueData().RoguelikeBaseProjectDic, needed);
    // A prerequisite without an entry in the table is shown by its id.
    state.missing = missing ? missing->Name : needed;
    return state;
  }
  const int* started = map.BaseProjectInfos.Find(project.BaseProjectid);
  if (!started) return state;
  const int round = map.Rounds;
  // Both spans count from the round of the start, so the effect is tested first. Started in round
  // 5 with 2 rounds of effect and 6 of cooling, a project is active in rounds 5 and 6, cools from
  // 7 with 4 rounds left to 10 with 1, and is free again in 11. A cooling no longer than the
  // effect never shows.
  if (round < *started + project.RoundContinued) {
    state.mode = Active;
    state.roundsLeft = *started + project.RoundContinued - round;
  } else if (round < *started + project.RoundCooling) {
    state.mode = Cooling;
    state.roundsLeft = *started + project.RoundCooling - round;
  }
  return state;
}

std::string Roguelike_ActionSkill_Card::ShortName(const std::string& name) {
  return Utf8::CutToWidth(name, kNameWidth, "..");
}

void Roguelike_ActionSkill_Card::Bind(Binder& bind) {
  BIND(bind, Icon, BackGround, ActionEffect, Recaset, LockTip, ActionName, RoundTip, Info_BG, Info_NeedRes,
       Inof_NeedCount, ShowAction, UseSprite, ClickCard);
}

// A null project or owner hides the card. The pointers are stored before that check, so a hidden
// card holds its null and UpdateCardStatus and ClickCard return early.
void Roguelike_ActionSkill_Card::Init(Roguelike_ActionSkill* ActionSkill, const RoguelikeBaseProject* BaseProject) {
  MyActionSkill = ActionSkill;
  MyBaseProject = BaseProject;
  GetNode()->SetActive(ActionSkill && BaseProject);
  if (!ActionSkill || !BaseProject) return;
  // The sequences are built once and kept when the card gets another project. They stay paused
  // until UpdateCardStatus finds the card active.
  if (!Anim_ActionEffect_A) {
    Anim_ActionEffect_A = Tween::Sequence(this)
                              .Insert(0, Tween::Fade(ActionEffect[0], 0.3f, 1))
                              .Insert(1, Tween::Fade(ActionEffect[0], 1, 1))
                              .Loops(-1)
                              .Pause();
    // The sequence below ends at this opacity, so its loop begins without a jump.
    ActionEffect[1]->SetColor(Color(1, 1, 1, 0.5f));
    // The four fades and both full turns take 4 s, so they come round together and the loop shows
    // no seam. The two rings turn in opposite directions.
    Anim_ActionEffect_B =
        Tween::Sequence(this)
            .Insert(0, Tween::Fade(ActionEffect[1], 0.25f, 1))
            .Insert(1, Tween::Fade(ActionEffect[1], 0.5f, 1))
            .Insert(2, Tween::Fade(ActionEffect[1], 0.25f, 1))
            .Insert(3, Tween::Fade(ActionEffect[1], 0.5f, 1))
            .Insert(0, Tween::LocalRotate(ActionEffect[1], Vec3(0, 0, 360), 4, RotateMode::Add).Ease(Ease::Linear))
            .Insert(0, Tween::LocalRotate(ActionEffect[2], Vec3(0, 0, -360), 4, RotateMode::Add).Ease(Ease::Linear))
            .Loops(-1)
            .Pause();
  }
  RogueRes& res = *RogueMap().ResRoot;
  for (const Ref<Image>& icon : Icon) icon->SetSprite(res.GetIconRes(BaseProject->Icon));
  // A project without a cost leaves icon and number as they are.
  if (const auto [index, cost] = FirstCost(*BaseProject); index >= 0) {
    Info_NeedRes->SetSprite(ResourceIcon(index));
    Inof_NeedCount->SetText(std::to_string(cost));
  }
  ActionName->SetText(ShortName(BaseProject->Name));
}

// Refreshes the card from the selected map; without a project or a map it stays as it was.
void Roguelike_ActionSkill_Card::UpdateCardStatus() {
  const RoguelikeMap* map = RogueMap().SelectMap();
  if (!MyBaseProject || !map) return;
  const ActionSkillState state = ActionSkillState::Of(*MyBaseProject, *map);
  // Kept for ClickCard, which therefore answers by the state last shown and not by a fresh look at
  // the map.
  CurCardMode = state.mode;
  LockProjectName = state.missing;
  const bool locked = state.mode == ActionSkillState::Locked;
  const bool active = state.mode == ActionSkillState::Active;
  const bool cooling = state.mode == ActionSkillState::Cooling;
  Icon[0]->GetNode()->SetActive(!locked);
  Icon[1]->GetNode()->SetActive(locked);
  LockTip->SetActive(locked);
  // The first four sprites are backgrounds and the next four info strips, both indexed by mode, so
  // their order must follow the values of the modes. A shorter list leaves the pictures unchanged.
  if (UseSprite.size() >= 8) {
    BackGround->SetSprite(UseSprite[state.mode]);
    Info_BG->SetSprite(UseSprite[state.mode + 4]);
  }
  ActionEffect[0]->GetNode()->SetActive(active);
  ActionEffect[1]->GetNode()->SetActive(active);
  ActionEffect[2]->GetNode()->SetActive(active);
  if (active) {
    Anim_ActionEffect_A.Restart();
    Anim_ActionEffect_B.Restart();
  } else {
    Anim_ActionEffect_A.Pause();
    Anim_ActionEffect_B.Pause();
  }
  Recaset->GetNode()->SetActive(cooling);
  // Switching the parent hides whatever else it holds along with the text.
  RoundTip->GetNode()->Parent()->SetActive(active || cooling);
  if (active) {
    RoundTip->SetText(fmt::format("{}/{}{}", state.roundsLeft, MyBaseProject->RoundContinued, RoundWord()));
    RoundTip->SetColor(kActiveColor);
  } else if (cooling) {
    // The share is taken of the whole cooling, which includes the active rounds: with 2 active and
    // 6 cooling rounds the ring starts at 4/6, not full. The divisor is above 0, as this mode
    // needs a cooling longer than the effect.
    Recaset->SetFillAmount(static_cast<float>(state.roundsLeft) / static_cast<float>(MyBaseProject->RoundCooling));
    RoundTip->SetText(fmt::format("{}{}", state.roundsLeft, RoundWord()));
    RoundTip->SetColor(kCoolingColor);
  }
  // The price gives way to the rounds while the project runs or cools; a locked card still shows
  // it.
  Info_NeedRes->GetNode()->SetActive(!active && !cooling);
  Inof_NeedCount->GetNode()->SetActive(!active && !cooling);
}

// An available card opens the confirmation. A locked one first names the missing project and then
// shows the description, while a running or cooling one shows the description alone.
void Roguelike_ActionSkill_Card::ClickCard() {
  if (!MyBaseProject || !MyActionSkill) return;
  switch (CurCardMode) {
    case ActionSkillState::Available:
      return MyActionSkill->SelectCard(this);
    case ActionSkillState::Locked:
      RogueUI().MyTip()->SetTip(
          FormatText(ResMgr::GetCodeTxt("provak_RLM_48", "无法使用，需要解锁<color=#FFC000>{0}</color>升级项。"),
                     LockProjectName));
      return DescribeProject(*MyBaseProject);
    default:
      return DescribeProject(*MyBaseProject);
  }
}

void Roguelike_ActionSkill_Card::PlayBuyEffect() {
  if (ShowAction) ShowAction->Play();
}

void Roguelike_ActionSkill_SelectAction::Bind(Binder& bind) {
  BIND(bind, Icon, Skill_Name, Skill_Dec, Skill_NeedRes, Skill_NeedCount, Skill_Recast, Skill_Duration, Button_Confirm,
       UseSprite, ClickConfirm, CloseView);
}

void Roguelike_ActionSkill_SelectAction::Init() { GetNode()->SetActive(false); }

// Fills the confirmation from the project and the player's stock. OpenFrom receives the card
// panel's SetCurPanel as the view to go back to.
void Roguelike_ActionSkill_SelectAction::ShowActionBuy(const RoguelikeBaseProject& ShowProject) {
  OpenFrom({MyActionSkill.Get(), &Roguelike_ActionSkill::SetCurPanel});
  ProjectID = ShowProject.BaseProjectid;
  Icon->SetSprite(RogueMap().ResRoot->GetIconRes(ShowProject.Icon));
  // For a free project the index is -1 and the cost 0, so the icon is null.
  const auto [index, cost] = FirstCost(ShowProject);
  const int owned = RogueMap().GetUserRes(index);
  const bool enough = owned >= cost;
  Skill_NeedRes->SetSprite(ResourceIcon(index));
  Skill_NeedRes->SetNativeSizeWithin(Vec2(36, 36));
  // ClickConfirm does not compare the price again and relies on this button being disabled.
  Button_Confirm->SetInteractable(enough);
  if (UseSprite.size() >= 2) Button_Confirm->Background()->SetSprite(UseSprite[enough ? 0 : 1]);
  // Stock and price appear as 8/5, with the stock in red when it falls short, as in 3/5.
  Skill_NeedCount->SetText(enough ? fmt::format("{}/{}", owned, cost)
                                  : fmt::format("<color=#FF0000>{}</color>/{}", owned, cost));
  Skill_Name->SetText(ShowProject.Name);
  Skill_Dec->SetText(ShowProject.Desc);
  Skill_Recast->GetNode()->Parent()->SetActive(ShowProject.RoundCooling > 0);
  Skill_Recast->SetText(fmt::format("{}{}", ShowProject.RoundCooling, RoundWord()));
  Skill_Duration->GetNode()->Parent()->SetActive(ShowProject.RoundContinued > 0);
  Skill_Duration->SetText(fmt::format("{}{}", ShowProject.RoundContinued, RoundWord()));
}

// Sends the request and does not wait for a result. ProjectID and the panel's CurCard outlast the
// closing, so ShowBuyEffect can still tell which card was chosen.
void Roguelike_ActionSkill_SelectAction::ClickConfirm() {
  CloseView();
  NotificationHandler::Send("RoguelikeBaseProjectUp", {RogueMap().SelectMapId, ProjectID});
}

// The top bar's back closes the confirmation first, as the back key does.
void Roguelike_ActionSkill_SelectAction::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::ActionSkill, {this, &Roguelike_ActionSkill_SelectAction::CloseView});
}

void Roguelike_ActionSkill_SelectAction::CloseView() { CloseToBefore(); }

void Roguelike_ActionSkill::Bind(Binder& bind) { BIND(bind, MyCardList, MySelectAction, CardRow, CloseView); }

void Roguelike_ActionSkill::Init() {
  GetNode()->SetActive(false);
  MySelectAction->MyActionSkill = this;
  MySelectAction->Init();
  // Counts the cards handed out, which differs from the place in the table because other project
  // types are skipped.
  size_t k = 0;
  for (const auto& [id, project] : RogueData().RoguelikeBaseProjectDic) {
    if (project->BaseProjectType != 2) continue;
    // When the cards run out the first one is cloned under the same parent, so the list needs at
    // least one card to begin with.
    if (k == MyCardList.size()) {
      Node* first = MyCardList[0]->GetNode();
      MyCardList.emplace_back(first->Clone(first->Parent())->Require<Roguelike_ActionSkill_Card>());
    }
    MyCardList[k]->GetNode()->SetName(id);  // Named by its project, so that a card can be found.
    MyCardList[k++]->Init(this, project.get());
  }
  // Cards left over are hidden: with 5 cards and 3 projects, the last two.
  for (; k < MyCardList.size(); ++k) MyCardList[k]->Init(nullptr, nullptr);
}

void Roguelike_ActionSkill::OpenView(Callback<> Before) {
  OpenFrom(std::move(Before));
  RogueUI().BaseProjectMode = 1;
  // Refreshed at each opening, since rounds may have passed and projects been unlocked meanwhile.
  for (const Ref<Roguelike_ActionSkill_Card>& card : MyCardList) card->UpdateCardStatus();
  if (auto* scroll = CardRow->Get<ScrollView>()) scroll->ScrollToStart();
}

void Roguelike_ActionSkill::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::ActionSkill, {this, &Roguelike_ActionSkill::CloseView});
}

// The card must have a project, which ClickCard has checked. The choice outlasts a cancelled
// confirmation and is replaced by the next selection or cleared by ShowBuyEffect.
void Roguelike_ActionSkill::SelectCard(Roguelike_ActionSkill_Card* SelectCard) {
  CurCard = SelectCard;
  MySelectAction->ShowActionBuy(*SelectCard->MyBaseProject);
}

// Builds up to one tip for the resources and one for the items. With no settlement, or one without
// gains, last stays empty and the tip says instead that the project has taken effect.
std::vector<std::string> Roguelike_ActionSkill::BuyTips(const RoguelikeSettlement* GetRes,
                                                        const std::string& projectName) {
  const std::string pattern = ResMgr::GetCodeTxt("provak_RLM_51", "已获得<color=#FFC000>{0}</color>。");
  std::vector<std::string> tips;
  std::string last;
  if (GetRes) {
    const std::pair<const char*, int> resources[] = {{"provak_RLM_18", GetRes->Part},
                                                     {"provak_RLM_20", GetRes->BuildingMaterial},
                                                     {"provak_RLM_22", GetRes->Victory},
                                                     {"provak_RLM_24", GetRes->Railway},
                                                     {"provak_RLM_26", GetRes->CmdMaterial}};
    std::string gained;
    for (const auto& [key, amount] : resources) {
      // Amounts of 0 or less are left out; the others are joined into one line, each as its name
      // followed by x and the amount.
      if (amount <= 0) continue;
      if (!gained.empty()) gained += ",";
      gained += fmt::format("{}x{}", ResMgr::GetCodeTxt(key, ""), amount);
    }
    if (!gained.empty()) tips.push_back(FormatText(pattern, gained));
    last = gained;
    if (!GetRes->ItemInnerDic.empty()) {
      std::vector<std::string> names;
      for (const auto& [id, count] : GetRes->ItemInnerDic) {
        const int kind = UserRoguelikeItem::GetTypeForID(id);
        // Map items (the bomb, the bridge) are key items as well, and share their table.
        const bool keyItem = kind == UserRoguelikeItem::kKeyItem || kind == UserRoguelikeItem::kMapItem;
        // The kind decides which table is searched. An id of another kind, or one missing from its
        // table, is logged and left out of the tip.
        const RoguelikeItemKey* key = keyItem ? Lookup(RogueData().RoguelikeItemKeyDic, id) : nullptr;
        const RoguelikeEquipment* gear =
            kind == UserRoguelikeItem::kEquipment ? Lookup(RogueData().RoguelikeEquipmentDic, id) : nullptr;
        if (key) {
          names.push_back(key->Name);
        } else if (gear) {
          names.push_back(gear->Name);
        } else {
          Log::Error("a command yielded {}, which is no key item or equipment", id);
        }
      }
      // Items are listed by name alone, without their count.
      last = Join(names, ",");
      if (!last.empty()) tips.push_back(FormatText(pattern, last));
    }
  }
  if (last.empty()) {
    tips.push_back(
        FormatText(ResMgr::GetCodeTxt("provak_RLM_64", "<color=#FFC000>{0}</color>已发动生效！"), projectName));
  }
  return tips;
}

// Also works without a chosen card: the project's name is then empty, and sound and effect are
// left out. The cards are refreshed before the effect plays, so it appears over the new state.
void Roguelike_ActionSkill::ShowBuyEffect(const std::shared_ptr<RoguelikeSettlement>& GetRes) {
  const RoguelikeBaseProject* bought = CurCard ? CurCard->MyBaseProject : nullptr;
  for (const std::string& tip : BuyTips(GetRes.get(), bought ? bought->Name : std::string())) {
    RogueUI().MyTip()->SetTip(tip);
  }
  for (const Ref<Roguelike_ActionSkill_Card>& card : MyCardList) card->UpdateCardStatus();
  if (CurCard) {
    AudioManager::PlayerSoundEffects(SoundType::ChouKa_ShingA);
    CurCard->PlayBuyEffect();
  }
  // Cleared so that a later result without a selection does not play its effect on this card.
  CurCard = nullptr;
}

void Roguelike_ActionSkill::CloseView() { CloseToBefore(); }

}  // namespace velkars
