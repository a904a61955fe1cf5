/*
 * Drives the root of the character scene: it picks what to show on entry, opens panels by name and
 * works out the growth marks. Entry either rebuilds a saved panel stack, keeps the stack that is
 * there, or opens the panel named in CharacterSceneState. LoadPanel serves the list and info views
 * itself and finds other panels in a registry that is filled during static initialisation. The
 * marks are written onto the stored dolls and arms, so they must be computed again when levels,
 * gold or items change. CharId is the doll in view and goes back to the shared state on exit.
 */
#include "character/CharacterSceneController.h"

#include <map>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "character/CharacterSceneMed.h"
#include "character/info/CharacterInfoView.h"
#include "character/list/CharacterSelectView.h"
#include "engine/scene/NamedChild.h"
#include "model/BaseDataLibrary.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/config/GameConfig.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/RankTree.h"
#include "model/doll/StackUpRule.h"
#include "model/doll/UpGradeDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/dolls/DollSortPop.h"

namespace velkars {

namespace {

using State = CharacterSceneState;

constexpr char kScene[] = "CharacterScene";

// The map is a local static because panels register from static initialisers, whose order across
// source files is not fixed. It is built by whichever call comes first.
std::map<std::string, CharacterSceneController::PanelOpener>& Openers() {
  static std::map<std::string, CharacterSceneController::PanelOpener> openers;
  return openers;
}

// Only the part before the dash is compared: "10-2" gives "10" and passes, "1-1" gives "1" and
// does not. Without a dash the whole text is compared.
bool IsNodeMarkPoint(std::string_view point) {
  const auto rank = point.substr(0, point.find('-'));
  return rank == "10" || rank == "11";
}

}  // namespace

REGISTER_COMPONENT(CharacterSceneController);

bool CharacterSceneController::RegisterPanel(std::string name, PanelOpener open) {
  // The first opener under a name stays. A second registration changes nothing and returns false.
  return Openers().emplace(std::move(name), std::move(open)).second;
}

bool CharacterSceneController::HasPanel(const std::string& name) {
  return name == "CharacterSelectView" || name == "CharacterInfoView" || Openers().contains(name);
}

void CharacterSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, TrfPopCanvasRoot);
}

void CharacterSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  NotificationHandler::Send("OpenCharacterScene");  // Dropped when one is queued already.
  UpdateAllArmsRedIcon();

  auto& panels = PanelManager::Instance();
  if (State::tempStackArray) {
    const std::string& last = OrvSceneManager::LastScene();
    // Coming from the main scene drops the saved stack. Coming from "SetTeamScene" keeps it for a
    // later entry, and in both cases the checks below decide what to show.
    if (last == "MainScene") {
      State::tempStackArray.reset();
    } else if (last != "SetTeamScene") {
      // The exchange empties the saved state before the panels are pushed, so one saved stack is
      // rebuilt only once. Pushing in saved order, bottom first, leaves the same panel on top.
      const std::vector<std::string> saved = *std::exchange(State::tempStackArray, std::nullopt);
      for (const std::string& name : saved) panels.PushPanel(kScene, name);
      // The mediator stored LastCharId together with this stack, so it is the doll that the
      // rebuilt panels belong to.
      if (CharId.empty()) CharId = State::LastCharId;
      panels.LoadSceneBackPanel(kScene);
      return;
    }
  }
  if (!panels.isStackEmpty(kScene)) {
    if (CharId.empty()) CharId = State::CharId;
    return;
  }
  OpenFirstPanel();
}

void CharacterSceneController::OpenFirstPanel() {
  if (State::OpenPanel.empty()) {
    State::OpenPanel = "CharacterSelectView";
  } else {
    // The doll must be set before LoadPanel, because the openers read it from the root.
    CharId = State::CharId;
  }
  LoadPanel(State::OpenPanel, {State::OpenRightState, State::OpenLeftState});
}

void CharacterSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name == "CharacterSelectView") return SelectView()->OpenView();
  if (name == "CharacterInfoView") {
    const Notification note(name, values);
    const bool hasPages = values.size() == 2;
    return InfoView()->OpenView(hasPages ? note.Int(0) : 1, hasPages ? note.Int(1) : 0);
  }
  if (auto open = Openers().find(name); open != Openers().end()) return open->second(*this, values);
  Log::Error("the character scene has no panel \"{}\"", name);
  // No panel will open and report itself loaded, so input is given back here.
  IgnoreUserAction(false);
}

void CharacterSceneController::OnExitScene() { State::CharId = CharId; }

CharacterSelectView* CharacterSceneController::SelectView() {
  // This must be asked before Panel, which makes a missing view; afterwards a new one could not be
  // told from an old one. Init thus runs only for a view just made.
  const bool isNew = !FindPanel<CharacterSelectView>("CharacterSelectView");
  auto* view = Panel<CharacterSelectView>("CharacterSelectView");
  if (isNew) view->Init();
  return view;
}

CharacterInfoView* CharacterSceneController::InfoView() {
  const bool isNew = !FindPanel<CharacterInfoView>("CharacterInfoView");
  auto* view = Panel<CharacterInfoView>("CharacterInfoView");
  if (isNew) view->Init();
  return view;
}

CharacterSelectView* CharacterSceneController::ShownSelectView() const {
  auto* view = FindPanel<CharacterSelectView>("CharacterSelectView");
  return view && view->IsVisibleInHierarchy() ? view : nullptr;
}

DollSortPop* CharacterSceneController::SelectSortPop() { return DollSortPop::Shared(); }

Node* CharacterSceneController::PanelNodeAt(const std::string& name, const std::string& path, bool isPopup) {
  Node* parent = isPopup ? TrfPopCanvasRoot.Get() : (PanelRoot ? PanelRoot.Get() : GetNode());
  return FindOrMake(*parent, name, fmt::format("Prefabs/{}/{}", kScene, path), [&](Node& made) {
    if (auto* panel = made.Get<UIPanel>()) {
      // The names are filled in only where the prefab left them empty, so a panel with names of
      // its own keeps them.
      if (panel->PanelName.empty()) panel->PanelName = name;
      if (panel->SceneName.empty()) panel->SceneName = kScene;
    }
  });
}

void CharacterSceneController::UpdateAllArmsRedIcon() {
  for (const Doll* doll : Model().DollData()->GetUnLockDollList(0)) {
    PrepareUpDataForGoushi(doll->CharID);
    PrepareBreakDataForGoushi(doll->CharID);
    PrepareStackUpDataForGoushi(doll->CharID);
  }
}

const Arms* CharacterSceneController::ShownArms() {
  auto* root = GameMediator::Shown<CharacterSceneController>();
  const Doll* doll = root ? Model().DollData()->GetDollData(root->CharId) : nullptr;
  return doll ? Model().DollData()->GetArmsData(doll->NowArmsID) : nullptr;
}

bool CharacterSceneController::CanUpgradeArms(const UpGrade& node) {
  if (node.Lv < 0 || node.IsLvMax()) return false;
  const UpgradeLvUpReq* need = node.GetLvUpReq();
  if (!need) return false;
  // Exactly enough will do: 500 gold against a cost of 500 leaves 0 and passes. A step with a gold
  // cost of 0, or with no items listed, never counts as ready.
  const bool hasGold = need->GoldCost != 0 && Model().PlayerData()->GoldCount - need->GoldCost >= 0;
  // The two lists must be equally long, since one index reads the item and its count.
  bool hasItems = !need->ReqItemID.empty() && need->ReqItemNum.size() == need->ReqItemID.size();
  for (size_t i = 0; hasItems && i < need->ReqItemID.size(); ++i) {
    const Item* item = Model().ItemData()->GetItem(need->ReqItemID[i]);
    hasItems = item && item->Spendable() - need->ReqItemNum[i] >= 0;
  }
  return hasGold && hasItems;
}

void CharacterSceneController::PrepareUpDataForGoushi(const std::string& charId) {
  Doll* doll = Model().DollData()->GetDollData(charId);
  Arms* arms = doll ? Model().DollData()->GetArmsData(doll->NowArmsID) : nullptr;
  if (!arms) return;
  // Cleared first, so that an early return leaves no mark from before.
  arms->CanUpgradeNewArms = false;
  UpGradeDataProxy::Nodes* nodes = Model().UpgradeData()->GetArmsUpGradeDic(arms->ArmsID);
  if (!nodes) return;
  // Of the 29 points only the last two can be marks; a later node of a point replaces an earlier one.
  std::map<std::string_view, const UpGrade*> byPoint;
  for (const auto& [key, node] : *nodes) {
    // The map's keys point at the text in arrPoints, which lives as long as the program. Its
    // values point into the stored nodes and are used only within this call.
    const auto point = std::ranges::find(arrPoints, node.Point);
    if (point != arrPoints.end() && IsNodeMarkPoint(*point)) byPoint[*point] = &node;
  }
  bool any = false, all = true;
  for (const char* point : arrPoints) {
    auto found = byPoint.find(point);
    if (found == byPoint.end()) continue;
    const UpGrade& node = *found->second;
    // Nodes below level 0 or at their maximum have no say. With "10-1" at its maximum and "10-2"
    // affordable the mark is set; with both open and one affordable it is not. If neither is open,
    // `any` stays false and so does the mark.
    if (node.Lv < 0 || node.IsLvMax()) continue;
    any = true;
    all = all && CanUpgradeArms(node);
  }
  arms->CanUpgradeNewArms = any && all;
}

void CharacterSceneController::PrepareBreakDataForGoushi(const std::string& charId) {
  Doll* doll = Model().DollData()->GetDollData(charId);
  if (!doll) return;
  doll->CanBreakThrough = false;
  const velkars::CharUpGrade& table = doll->CharUpGrade;
  const auto* needs = table.GetLvUpReq();
  // The needs are indexed by the present level: at Lv 2, entry 2 holds the cost of the step to 3.
  // Lv therefore has to lie within the list before at() is called, which would throw otherwise.
  if (table.Lv == table.MaxLv || !needs || table.Lv < 0 || table.Lv >= static_cast<int>(needs->size())) return;
  const CharUpgradeLvUpReq& need = needs->at(table.Lv);
  if (doll->Lv < table.GetCharLvReqOnLv(table.Lv + 1)) return;
  const Item* item = Model().ItemData()->GetItem(need.ReqItemID);
  doll->CanBreakThrough = item && item->Spendable() >= need.ReqItemNum;
}

void CharacterSceneController::PrepareStackUpDataForGoushi(const std::string& charId) {
  Doll* doll = Model().DollData()->GetDollData(charId);
  if (!doll) return;
  // A level out of range is only logged; the mark is still computed below.
  if (doll->CmdLevel < 0 || doll->CmdLevel > StackUpRule::kTopLevel) Log::Info("-----堆叠升级次数配置有误-----");
  // Without the next step's price or items the step is not known, so it is not ready.
  const int next = doll->CmdLevel + 1;
  // IsReady is asked only once both requirements are found. At CmdLevel 2 they are those of step
  // 3.
  doll->CanStackUp = doll->CharCmd.GetPriceReq(next) && doll->CharCmd.GetItemReq(next) && StackUpRule::IsReady(*doll);
}

}  // namespace velkars
