/*
 * Lets the player fill a team for the current node's battle, see what it would score and start the
 * fight in one of three ways. LoadPanel finds the battle and draws the enemies, and OnBtnTeam
 * builds the cards of the chosen team. UpdatePanel then redraws what depends on the members and
 * ends in CheckState, which sets the fail flags. The buttons take their look from those flags and
 * the tap handlers test them again, so CheckState has to run after a change to cards or team.
 * Edits are made on a copy of the team and sent out as a notification.
 */
#include "bossrush/team/BossRushSetTeamPanel.h"

#include <cmath>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/BossRushTexts.h"
#include "bossrush/team/BossRushTeamCard.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/BaseDataLibrary.h"
#include "model/GameDataCache.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/config/GameConfig.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollReadiness.h"
#include "model/doll/DollsDataProxy.h"
#include "model/enemy/Enemy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/dolls/SetTeamRound.h"

namespace velkars {

REGISTER_COMPONENT(BossRushSetTeamRightPanel);
REGISTER_COMPONENT(BossRushSetTeamPanel);

namespace {

BossRushDetailRoot* SetTeamRoot() { return GameMediator::Shown<BossRushDetailRoot>(); }

constexpr int kTeamAttackItem = 1;
constexpr int kRandomNode = 3, kBossFloor = 3;
// A battle of this type hides the attack button together with its conditions.
constexpr int kNoAttackBattle = 3;
constexpr int kShownConditions = 3;
constexpr int kTokensInFront = 3;
constexpr float kSelectedTabX = -520, kTabX = -540;
const Color kConditionOff(0.7f, 0.7f, 0.7f, 0.7f);

BossRushDataProxy& BossRushSetTeamPanelRush() { return *Model().BossRushData(); }

// The greyed image alone keeps a bright caption, which reads as a button that works; a tap still says why it does not.
void SetSprite(const Ref<Button>& button, const std::vector<std::shared_ptr<Sprite>>& sprites, bool usable) {
  // Entry 0 is the image for an unusable button and entry 1 for a usable one, so a sprite list
  // needs both.
  button->Background()->SetSprite(sprites.at(usable ? 1 : 0));
  button->SetLooksUnavailable(!usable);
}

}  // namespace

void BossRushSetTeamRightPanel::Bind(Binder& bind) {
  BIND(bind, AirPos, GroundPos, AttackRoot, AttackToggles, TxtAttacks, ColorOn);
}

// Enemy tokens and team tokens hang under the same two rows but are tracked in separate lists, so
// either side can be redrawn without touching the other.
void BossRushSetTeamRightPanel::SetEnemyFormationData(const std::vector<BossRushEnemyData>& enemydatalist) {
  EnemyDataList = enemydatalist;
  ClearEnemyData();
  const Template& round = Template::Load("Prefabs/SetTeamScene/SetTeamEnemyRound");
  for (const BossRushEnemyData& entry : EnemyDataList) {
    // Records are keyed by the whole enemy id; its first eight characters name only the look.
    const Enemy* enemy = BaseDataLibrary::Instance().GetEnemyData(entry.EnemyID);
    if (!enemy) {
      Log::Error("the boss rush battle names an unknown enemy {}", entry.EnemyID);
      continue;
    }
    const Node& row = *(enemy->CharType == 1 ? GroundPos : AirPos);
    // An empty row has to be skipped first, because clamp needs an upper bound no lower than 0.
    // With three anchors, Point 5 lands on the last one, child 2.
    if (row.ChildCount() == 0) continue;
    auto* token = round.Instantiate<SetTeamRound>(row.Child(std::clamp(entry.Point, 0, row.ChildCount() - 1)));
    token->SetData(enemy->SkinId, true);
    token->GetNode()->SetLocalPosition({0, 0, 0});
    token->GetNode()->SetLocalScale(1);
    token->SetEnemyData(enemy->CharClass, enemy->Resistancestr);
    token->SetCount(entry.Stack);
    enemyList.emplace_back(token->GetNode());
  }
  SpreadRoundTokens(*AirPos);
  SpreadRoundTokens(*GroundPos);
}

void BossRushSetTeamRightPanel::SetTeamFormationData(const BossRushTeam& teamdata) {
  ClearTeamData();
  const Template& round = Template::Load("Prefabs/SetTeamScene/SetTeamCharRound");
  const DollsDataProxy& dolls = *Model().DollData();
  const auto place = [&](const std::vector<std::string>& members, const Node& row) {
    for (int i = 0; i < std::ssize(members); ++i) {
      const Doll* doll = dolls.GetDollData(members[i]);
      const Arms* arms = doll ? dolls.GetArmsData(doll->NowArmsID) : nullptr;
      // Members 0 to 2 of a row stand at the first anchor and later ones at the second. A member
      // without arms gets no token but still uses up its place in the count.
      const int anchor = i < kTokensInFront ? 0 : 1;
      if (!arms || anchor >= row.ChildCount()) continue;
      auto* token = round.Instantiate<SetTeamRound>(row.Child(anchor));
      token->GetNode()->SetLocalPosition({0, 0, 0});
      token->GetNode()->SetLocalScale(1);
      token->SetData(arms->Skinid(), false);
      // A partly filled squad counts as a whole one: 2.3 is shown as 3.
      token->SetCount(static_cast<int>(std::ceil(arms->ArmsCount)));
      teamList.emplace_back(token->GetNode());
    }
  };
  place(teamdata.AirCharList, *AirPos);
  place(teamdata.GroundCharList, *GroundPos);
  SpreadRoundTokens(*AirPos);
  SpreadRoundTokens(*GroundPos);
}

void BossRushSetTeamRightPanel::ClearEnemyData() {
  // The exchange empties the list before the tokens go, so it keeps no reference to a destroyed
  // node.
  for (const Ref<Node>& token : std::exchange(enemyList, {})) {
    if (token) token->DestroyNow();
  }
}

void BossRushSetTeamRightPanel::ClearTeamData() {
  for (const Ref<Node>& token : std::exchange(teamList, {})) {
    if (token) token->DestroyNow();
  }
}

void BossRushSetTeamRightPanel::ClearAllData() {
  ClearEnemyData();
  ClearTeamData();
}

void BossRushSetTeamRightPanel::OnSetToggle(int index, bool b) {
  // The toggle only displays the outcome of CheckAttack, so it is set without raising its change
  // event.
  AttackToggles.at(index)->SetOnWithoutNotify(b);
  TxtAttacks.at(index)->SetColor(b ? ColorOn : kConditionOff);
}

void BossRushSetTeamPanel::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Root, RootCG, CardSlots, CardObj, AddAirObj, AddGroundObj, RightPanel, ResCount, TxtAttack, TxtScore,
       TxtScoreUp, ScoreUpRoot, TopResIcon, TopResCount, BtnAttack, BtnGo, BtnPractice, BtnAttackItem, BtnTeam,
       BtnGoSprites, BtnAttackSprites, BtnPracticeSprites, BtnAttackItemSprites, BtnTeamSprites, OnBtnTeam,
       OnBtnSupplyClick, OnBtnAddAir, OnBtnAddGround, OnBtnGo, OnBtnAttack, OnBtnPractice, OnBtnAttackItem);
}

BossRushTeam& BossRushSetTeamPanel::ShownTeam() const {
  // A negative tid falls back to the first team. The reference points at the proxy's own team,
  // which is why AddChar and DeleteChar take a copy before they edit.
  return BossRushSetTeamPanelRush().TeamData.at(std::max(tid, 0));
}

std::vector<Ref<BossRushTeamCard>> BossRushSetTeamPanel::AllCards() const {
  std::vector<Ref<BossRushTeamCard>> cards = m_AirList;
  cards.insert(cards.end(), m_GroundList.begin(), m_GroundList.end());
  return cards;
}

int BossRushSetTeamPanel::ScorePreview(int stageNum, int badWordLevels, bool scoreItemOn, int scoreAdd) {
  const float multiplier = static_cast<float>(100 + (scoreItemOn ? scoreAdd : 0));
  // The product is cut towards zero: stage number 3 and word levels 4 with a bonus of 50 give 1.5
  // × 7 = 10.5, so 10.
  return static_cast<int>(multiplier / 100.0f * static_cast<float>(stageNum + badWordLevels));
}

void BossRushSetTeamPanel::LoadPanel() {
  // Forgets the conditions read for an earlier opening. This must come before OnBtnTeam, whose
  // path through UpdatePanel and CheckState reads them again.
  attackConditions.reset();
  RootCG->SetAlpha(0);
  Root->SetActive(true);
  if (auto* root = SetTeamRoot()) root->StartBlurEffect();
  SetAttackNumbers();

  const BossRushConfig& config = BossRushSetTeamPanelRush().ConfigSet;
  TopResCount->SetNumber(Model().ItemData()->Count(config.ExerciseCost.first));
  if (const Item* item = Model().ItemData()->GetItem(config.ExerciseCost.first))
    TopResIcon->SetSprite(ResMgr::GetIcon("Icon_Item_" + item->Icon));

  // Builds the cards only if the active team differs from tid. On a reopening with the same team
  // this returns at once and the old cards stay, to be refreshed further down.
  OnBtnTeam(BossRushSetTeamPanelRush().ActiveTeamIndex);

  nodedata = BossRushSetTeamPanelRush().GetCurrentNode();
  eventdata = nullptr;
  if (nodedata) {
    std::string eventId = nodedata->NodeID;
    // On a random node the battle is the event triggered at that floor and position; without a
    // trigger the node's own id is looked up, as on other nodes.
    if (nodedata->NodeType == kRandomNode) {
      const auto trigger = BossRushSetTeamPanelRush().RandomEventTrigger.find({nodedata->NodeFloor, nodedata->NodePos});
      if (trigger != BossRushSetTeamPanelRush().RandomEventTrigger.end()) eventId = trigger->second;
    }
    if (const auto* event = BossRushSetTeamPanelRush().EventDic.Find(eventId))
      eventdata = std::dynamic_pointer_cast<const BossRushEventBattle>(*event);
  }
  if (!eventdata) Log::Error("the team set-up opened on a node without a battle");
  // Without a battle the panel still opens, with an empty enemy side.
  RightPanel->SetEnemyFormationData(eventdata ? eventdata->EnemyList : std::vector<BossRushEnemyData>());
  GameDataCache::Instance().BossRushEventCache = eventdata;

  const bool scoreUp = BossRushSetTeamPanelRush().ItemBuff[1] >= 1;
  ScoreUpRoot->SetActive(scoreUp);
  if (scoreUp) TxtScoreUp->SetText(fmt::format("{}%UP", config.ScoreAdd));
  // The preview adds up the levels of the owned words, not their number: two words at levels 1 and
  // 3 count as 4.
  int levels = 0;
  for (const auto& [id, level] : BossRushSetTeamPanelRush().BadWordDic) levels += level;
  int score = ScorePreview(BossRushSetTeamPanelRush().StageNum, levels, scoreUp, config.ScoreAdd);
  // The boss floor's extra is added after ScorePreview, so the score item does not multiply it. An
  // area id above 3 uses entry 3.
  if (nodedata && nodedata->NodeFloor == kBossFloor)
    score += config.ActivationScore.at(std::clamp(BossRushSetTeamPanelRush().AreaId(), 0, 3));
  TxtScore->SetText(fmt::format("+{}", score));

  Tween::Fade(RootCG, 1, 0.3f);
  const bool attackable = !eventdata || eventdata->BattleType != kNoAttackBattle;
  BtnAttack->SetVisible(attackable);
  RightPanel->AttackRoot->SetActive(attackable);

  // The units may have changed since the cards were drawn (a battle, a supply elsewhere): draw them afresh.
  RefreshTeamData();
  // Runs after the cards are redrawn, since CheckState judges the team by the counts that the
  // cards hold.
  UpdatePanel();
  if (auto* root = SetTeamRoot()) root->LoadComplete(this);
}

// Shows the attack bonus and decides whether the attack item can be used. While the buff is active
// its button is hidden and the bonus counts; otherwise the bonus is 0 and the button depends on
// having at least one item. The bonus is also stored in the proxy as CacheAttack.
void BossRushSetTeamPanel::SetAttackNumbers() {
  const BossRushConfig& config = BossRushSetTeamPanelRush().ConfigSet;
  int bonus = 0;
  if (BossRushSetTeamPanelRush().ItemBuff[0] >= 1) {
    bonus = config.AttackAdd;
    BtnAttackItem->SetVisible(false);
    SetSprite(BtnAttackItem, BtnAttackItemSprites, false);
    canuseattackitem = false;
  } else {
    BtnAttackItem->SetVisible(true);
    canuseattackitem = BossRushSetTeamPanelRush().ItemNum[kTeamAttackItem] >= 1;
    SetSprite(BtnAttackItem, BtnAttackItemSprites, canuseattackitem);
  }
  BossRushSetTeamPanelRush().CacheAttack = bonus;
  TxtAttack->SetText(FormatText(BossRushText("SetTeam_Attack"), config.AttackBaseNum, bonus));
}

void BossRushSetTeamPanel::OnBtnTeam(int index) {
  if (index == tid) return;
  LoadTeamdata(index);
  for (int i = 0; i < std::ssize(BtnTeam); ++i) {
    const bool selected = i == index;
    // The sprites hold the unselected images first and the selected ones six places later: tab 2
    // uses entry 2, or entry 8 while selected.
    BtnTeam[i]->Background()->SetSprite(BtnTeamSprites.at(selected ? index + 6 : i));
    Node* tab = BtnTeam[i]->GetNode();
    const Vec3 at = tab->LocalPosition();
    // The selected tab stands 20 units further right; its height is kept.
    tab->SetLocalPosition({selected ? kSelectedTabX : kTabX, at.y, 0});
  }
}

// Rebuilds the cards from scratch for the given team. ActiveTeamIndex and tid change together, and
// before ShownTeam is called, because ShownTeam goes by tid.
void BossRushSetTeamPanel::LoadTeamdata(int index) {
  ClearData();
  BossRushSetTeamPanelRush().ActiveTeamIndex = index;
  tid = index;
  AddAirObj->SetActive(false);
  AddGroundObj->SetActive(false);
  const BossRushTeam& team = ShownTeam();
  const auto build = [this](const std::vector<std::string>& members, int firstSlot,
                            std::vector<Ref<BossRushTeamCard>>& cards) {
    // Members for whom no slot is left get no card.
    for (int i = 0; i < std::ssize(members) && firstSlot + i < std::ssize(CardSlots); ++i) {
      auto* card = CardObj.Instantiate<BossRushTeamCard>(CardSlots[firstSlot + i]);
      card->GetNode()->SetLocalPosition({0, 0, 0});
      card->GetNode()->SetLocalScale(1);
      card->SetUI(members[i]);
      cards.emplace_back(card);
    }
  };
  build(team.AirCharList, 0, m_AirList);
  // Both rows share one slot list: air cards start at slot 0 and ground cards at kSlotsPerRow.
  build(team.GroundCharList, kSlotsPerRow, m_GroundList);
  UpdatePanel();
}

// Calls LoadTeamdata directly because OnBtnTeam ignores the tab that is already selected.
void BossRushSetTeamPanel::UpdateTeamData() { LoadTeamdata(tid); }

void BossRushSetTeamPanel::UpdatePanel() {
  const BossRushTeam& team = ShownTeam();
  const int sky = static_cast<int>(team.AirCharList.size()), ground = static_cast<int>(team.GroundCharList.size());
  if (sky + ground < kMostMembers) {
    // The add button moves to the first free slot of its row: with two air members it sits in slot
    // 2. A full row must not move it, since the next index would already be the first ground slot.
    if (sky < kSlotsPerRow) AddAirObj->SetParent(CardSlots.at(sky));
    AddAirObj->SetLocalPosition({0, 0, 0});
    AddAirObj->SetActive(sky < kSlotsPerRow);
    if (ground < kSlotsPerRow) AddGroundObj->SetParent(CardSlots.at(kSlotsPerRow + ground));
    AddGroundObj->SetLocalPosition({0, 0, 0});
    AddGroundObj->SetActive(ground < kSlotsPerRow);
  } else {
    AddAirObj->SetActive(false);
    AddGroundObj->SetActive(false);
  }
  for (const Ref<BossRushTeamCard>& card : AllCards()) card->SetBossRushCount();
  RightPanel->SetTeamFormationData(team);
  ResCount->SetNumber(BossRushSetTeamPanelRush().ConfigSet.StaminaCost);
  SetAttackNumbers();
  CheckState();
}

void BossRushSetTeamPanel::RefreshTeamData() {
  for (const Ref<BossRushTeamCard>& card : AllCards()) card->UpdateCard();
}

void BossRushSetTeamPanel::OnEnable() {
  // The flag is cleared as it is read, so one request leads to one refresh.
  if (!std::exchange(teamrefresh, false)) return;
  RefreshTeamData();
}

void BossRushSetTeamPanel::ClearData() {
  m_AirList.clear();
  m_GroundList.clear();
  for (const Ref<Node>& slot : CardSlots) {
    for (Node* child : slot->Children()) {
      // The two add buttons are moved from slot to slot and used again, so they have to survive
      // the clearing.
      if (child != AddAirObj.Get() && child != AddGroundObj.Get()) child->DestroyNow();
    }
  }
}

void BossRushSetTeamPanel::AddChar(const std::string& charid) {
  const Doll* doll = Model().DollData()->GetDollData(charid);
  if (!doll) return;
  // Works on a copy: the shown team and its cards stay as they are here, and the changed team only
  // goes out through SaveTeam.
  BossRushTeam team = ShownTeam();
  if (doll->CharType == Doll::kSky) team.addAirChar(charid);
  if (doll->CharType == Doll::kGround) team.addGroundChar(charid);
  SaveTeam(team);
}

void BossRushSetTeamPanel::DeleteChar(const std::string& charid) {
  BossRushTeam team = ShownTeam();
  std::erase(team.AirCharList, charid);
  std::erase(team.GroundCharList, charid);
  SaveTeam(team);
}

void BossRushSetTeamPanel::SaveTeam(const BossRushTeam& teamdata) {
  // Teams are counted from 0 here but sent counted from 1, so tid 0 goes out as 1.
  NotificationHandler::Send("BossRushSaveTeam", {tid + 1, teamdata});
}

void BossRushSetTeamPanel::CheckState() {
  CheckAttack();
  const std::vector<Ref<BossRushTeamCard>> cards = AllCards();
  // With no cards any_of is false, so an empty team is not caught here but by conditionfail below.
  stackfail = std::ranges::any_of(cards, [](const Ref<BossRushTeamCard>& card) { return card->NowCount == 0; });
  const BossRushTeam& team = ShownTeam();
  conditionfail = Model().PlayerData()->OilCount < BaseDataLibrary::Instance().GameConfig->BossRushCosrtStamina ||
                  (team.AirCharList.empty() && team.GroundCharList.empty());
  attendancefail =
      std::ranges::any_of(cards, [](const Ref<BossRushTeamCard>& card) { return card->BossRushCount <= 0; });
  const auto& cost = BossRushSetTeamPanelRush().ConfigSet.ExerciseCost;
  itemfail = Model().ItemData()->Count(cost.first) < cost.second;
  // These failures block all three ways to start. Beyond them, attackfail holds back only the
  // attack and itemfail only the practice.
  if (RefusesStart()) {
    SetSprite(BtnGo, BtnGoSprites, false);
    SetSprite(BtnAttack, BtnAttackSprites, false);
    SetSprite(BtnPractice, BtnPracticeSprites, false);
    return;
  }
  SetSprite(BtnGo, BtnGoSprites, true);
  SetSprite(BtnAttack, BtnAttackSprites, !attackfail);
  SetSprite(BtnPractice, BtnPracticeSprites, !itemfail);
}

bool BossRushSetTeamPanel::RefusesStart() const { return conditionfail || stackfail || attendancefail; }

void BossRushSetTeamPanel::CheckAttack() {
  // An empty optional means the conditions have not been read yet, while an empty list means the
  // stage has none. They are read once per opening and kept as pointers, so the events they point
  // to must stay in place meanwhile.
  if (!attackConditions) {
    attackConditions.emplace();
    const BossRushStage* stage = BossRushSetTeamPanelRush().CurrentStage.get();
    const BossRushConditionPool* pool =
        stage ? Lookup(BossRushSetTeamPanelRush().ConditionPoolDic, stage->PoolId()) : nullptr;
    for (const std::string& id : pool ? pool->AttackList : std::vector<std::string>()) {
      if (const BossRushEventAttack* attack = Lookup(BossRushSetTeamPanelRush().AttackEventDic, id))
        attackConditions->push_back(attack);
    }
  }
  const BossRushTeam& team = ShownTeam();
  std::vector<std::string> members = team.AirCharList;
  members.insert(members.end(), team.GroundCharList.begin(), team.GroundCharList.end());
  attackfail = false;
  for (int slot = 0; slot < kShownConditions && slot < std::ssize(RightPanel->AttackToggles); ++slot) {
    // A slot without a condition is hidden and does not fail, so a stage with no conditions leaves
    // attackfail false.
    if (slot >= std::ssize(*attackConditions)) {
      RightPanel->AttackToggles[slot]->SetVisible(false);
      continue;
    }
    const BossRushEventAttack& condition = *(*attackConditions)[slot];
    RightPanel->AttackToggles[slot]->SetVisible(true);
    int sum = 0;
    for (const std::string& id : members) sum += BossRushDetailRoot::GetAttackValue(condition.AttackType, id);
    RightPanel->TxtAttacks.at(slot)->SetText(
        fmt::format("{0}({1}/{2})", condition.AttackName, sum, condition.AttackNum));
    // Reaching the number exactly is enough. Members worth 200 and 250 against 500 show (450/500)
    // and fail; a single unmet condition sets attackfail.
    const bool met = sum >= condition.AttackNum;
    RightPanel->OnSetToggle(slot, met);
    if (!met) attackfail = true;
  }
}

void BossRushSetTeamPanel::OnBtnSupplyClick() {
  for (const Ref<BossRushTeamCard>& card : AllCards()) {
    const Doll* doll = Model().DollData()->GetDollData(card->CharId);
    // One doll on an expedition stops the supply for the whole team.
    if (doll && card->ShowsBusyTag() && IsOnExpeditionMap(*doll)) return Toast(CodeText("311"));
  }
  NotificationHandler::Send("BossRushTeamAdd");
}

// Compares the doll's arms with the count the card still shows, so UpdateCard has to come last.
// With a total of 5 and a shown 3, a new count of 4 plays the effect and returns false, while an
// unchanged 3 plays nothing and returns true.
bool BossRushSetTeamPanel::DrawSupplied(BossRushTeamCard& card) {
  const Doll* doll = Model().DollData()->GetDollData(card.CharId);
  if (!doll) return false;
  const float now = WornArms(*doll).ArmsCount;
  if (now > card.NowCount) card.OpenRestFX();
  const bool leftShort = now < static_cast<float>(card.TotalCount) && now == card.NowCount;
  card.UpdateCard();
  return leftShort;
}

void BossRushSetTeamPanel::OnTeamSupply() {
  bool leftShort = false;
  // The |= calls DrawSupplied for every card even after one was left short; the notice then
  // appears once for the team.
  for (const Ref<BossRushTeamCard>& card : AllCards()) leftShort |= DrawSupplied(*card);
  if (leftShort) Toast(CodeText("290"));
  // The formation preview counts the squads too.
  RightPanel->SetTeamFormationData(ShownTeam());
  CheckState();
}

void BossRushSetTeamPanel::OnArmsSupply() {
  // Only the card held in HandlingSupply is redrawn, and it is let go afterwards, so a second call
  // without a new card does nothing.
  if (!HandlingSupply) return;
  if (DrawSupplied(*HandlingSupply)) Toast(CodeText("290"));
  HandlingSupply = nullptr;
  RightPanel->SetTeamFormationData(ShownTeam());
  CheckState();
}

void BossRushSetTeamPanel::OnBtnAddAir() {
  if (auto* root = SetTeamRoot()) root->LoadPanel("CharacterPanel", {2, 1});
}
void BossRushSetTeamPanel::OnBtnAddGround() {
  if (auto* root = SetTeamRoot()) root->LoadPanel("CharacterPanel", {1, 1});
}

void BossRushSetTeamPanel::OnBtnGo() {
  // The order of the checks decides which notice is shown when several fail. The flags date from
  // the last CheckState and are not worked out again here or on confirming.
  if (conditionfail) return Toast(BossRushText("SetTeam_ConditionFail"));
  if (stackfail) return Toast(BossRushText("SetTeam_StackFail"));
  if (attendancefail) return Toast(BossRushText("SetTeam_AttendanceFail"));
  ShowConfirm(BossRushText("0"), BossRushText("SetTeam_BtnGo"), Owned([this] { StartBattle(0); }));
}

void BossRushSetTeamPanel::OnBtnAttack() {
  if (conditionfail) return Toast(BossRushText("SetTeam_ConditionFail"));
  if (stackfail) return Toast(BossRushText("SetTeam_StackFail"));
  if (attendancefail) return Toast(BossRushText("SetTeam_AttendanceFail"));
  if (attackfail) return Toast(BossRushText("SetTeam_AttackFail"));
  ShowConfirm(BossRushText("0"), BossRushText("SetTeam_BtnAttack"), Owned([this] { StartBattle(2); }));
}

void BossRushSetTeamPanel::OnBtnPractice() {
  if (conditionfail) return Toast(BossRushText("SetTeam_ConditionFail"));
  if (stackfail) return Toast(BossRushText("SetTeam_StackFail"));
  if (attendancefail) return Toast(BossRushText("SetTeam_AttendanceFail"));
  if (itemfail) return Toast(BossRushText("SetTeam_ItemFail"));
  if (auto* root = SetTeamRoot()) GameDataCache::Instance().CacheTex = root->Tex();
  ShowConfirm(BossRushText("0"), BossRushText("SetTeam_BtnPractice"), Owned([this] { StartBattle(1); }));
}

// The value of ex tells the ways to start apart: 0 from OnBtnGo, 1 from OnBtnPractice and 2 from
// OnBtnAttack. It is cached before the request is sent, so it is already in place when the request
// is handled.
void BossRushSetTeamPanel::StartBattle(int ex) {
  GameDataCache::Instance().BossRushBattle = ex;
  NotificationHandler::Send("BossRushBattle", {std::to_string(ex), tid + 1});
}

void BossRushSetTeamPanel::OnBtnAttackItem() {
  // canuseattackitem comes from SetAttackNumbers, and is false both when no item is left and while
  // its buff is active.
  if (!canuseattackitem) return Toast(BossRushText("SetTeam_SetTeam_NoAttackItem"));
  NotificationHandler::Send("BossRushUseItem", {"1", ""});
}

void BossRushSetTeamPanel::OnPanelClose() {
  UIPanel::OnPanelClose();
  // The root is switched off and the blur ended only once the 0.3 s fade is done; doing it earlier
  // would cut the fade short.
  Tween::Fade(RootCG, 0, 0.3f).OnComplete(this, [this] {
    Root->SetActive(false);
    if (auto* root = SetTeamRoot()) root->EndBlurEffect();
  });
}

}  // namespace velkars
