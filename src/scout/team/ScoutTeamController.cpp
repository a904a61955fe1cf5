/*
 * Runs the panel where the player chooses a scout map, sees its rewards and the team, and sends
 * the squad out. Opening reads the spy record and the saved team, collects the configs listed at
 * that moment and shows one of them; the arrows step round that list, and SwitchBaseConfig redraws
 * whatever depends on the choice. SetBtnScout comes last, as it weighs what the earlier steps left
 * behind: the config, the cost check and the shared team. Configs are held as plain pointers into
 * the scout data, so they must be collected again when that data is rebuilt. The dolls' combat
 * value is worked out here as well, for this panel and for the selection popup.
 */
#include "scout/team/ScoutTeamController.h"

#include <cmath>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "engine/render/RenderAttributes.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/items/ItemsDataProxy.h"
#include "model/scout/ScoutDataProxy.h"
#include "scout/ScoutRewards.h"
#include "scout/ScoutSceneController.h"
#include "scout/team/PopScoutSelect.h"
#include "scout/ui/PopScoutIncrease.h"
#include "scout/ui/ScoutPops.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

namespace {

constexpr char kTeamBundle[] = "scoutscene_res";
// The limit for the log message; how many rewards are drawn depends on the cards bound.
constexpr std::size_t kRewardCards = 12;
// Divisors of the value, by rarity 1 to 3: flying arms (class 1), and the rest.
constexpr float kFlights[] = {991, 1017, 1043};
// Indexed by the same column as kFlights, so both need the same length. A smaller divisor gives a
// higher value for the same reform degree.
constexpr float kNotFlights[] = {951, 977, 1003};

ScoutDataProxy& TeamScout() { return *Model().ScoutData(); }
ScoutSceneController* ScoutTeamRoot() { return GameMediator::Shown<ScoutSceneController>(); }

std::shared_ptr<Sprite> SpriteAt(const std::vector<std::shared_ptr<Sprite>>& sprites, std::size_t index) {
  // A null sprite for an index past the end, so a short list of sprites leads to no read outside
  // it.
  return index < sprites.size() ? sprites[index] : nullptr;
}

// The names of a reward list, "name:count,...".
std::vector<std::string> NamesOf(const std::string& list) {
  // Keeps the order of the list and drops the counts, since the cards show what may be won and not
  // how much.
  std::vector<std::string> names;
  for (const auto& [name, count] : ReadScoutList(list)) names.push_back(name);
  return names;
}

}  // namespace

REGISTER_COMPONENT(ScoutTeamController);
REGISTER_COMPONENT(ScoutTeam_DollCard);
REGISTER_COMPONENT(ScoutTeam_ItemCard);
REGISTER_COMPONENT(ScoutTeam_Spot);
REGISTER_COMPONENT(ScoutTeam_SpotController);

// Null for an unknown doll or one the player doesn't own; callers treat that as an empty slot,
// which lets a stored team name such an id.
std::shared_ptr<ScoutTmpDollData> ScoutTmpDollData::Of(const std::string& dollId) {
  Doll* doll = Model().DollData()->GetDollData(dollId);
  if (!doll || !doll->IsOwned()) return nullptr;
  return std::make_shared<ScoutTmpDollData>(TempDollWithArms::OfOwned(*doll));
}

ScoutTmpDollData::ScoutTmpDollData(std::shared_ptr<TempDollWithArms> pair) : DollWithArms(std::move(pair)) {
  // Worked out once, after DollWithArms is set, because the calculation reads it.
  CombatValue = CalculateValue();
}

int ScoutTmpDollData::CalculateValue(int rarity, int armsClass, int reformDegree, int cmdValue) {
  // Only logged; the calculation goes on.
  if (armsClass < 1 || armsClass > 7) Log::Debug("前端育成度计算出错，请及时排查错误");
  // Outside the tables, the nearest rarity and the ground arms' divisors.
  const std::size_t column = static_cast<std::size_t>(std::clamp(rarity, 1, 3) - 1);
  const float divisor = armsClass == 1 ? kFlights[column] : kNotFlights[column];
  const auto command = static_cast<float>(cmdValue);
  // Rarity 2, class 3, degree 977 and command 6 give 977 / 977 * (36 / 48) * 7 + 9 = 14.25, shown
  // as 14. The command factor starts at 0.25 for command 0 and climbs towards 1.25, and a degree
  // of 0 leaves the base of 9.
  const float value = (static_cast<float>(reformDegree) / divisor) * ((5 * command + 6) / (4 * command + 24)) * 7 + 9;
  return static_cast<int>(std::round(value));
}

int ScoutTmpDollData::CalculateValue() const {
  if (!DollWithArms || !DollWithArms->Doll) return 0;
  // The info stored with the pair goes before the doll's own, so a pair can be valued with figures
  // that differ from hers.
  const DollInfo info = DollWithArms->DollInfo ? *DollWithArms->DollInfo : DollWithArms->Doll->getDollInfo();
  // No arms counts as class 0, which is logged and valued with the divisors of the rest.
  const int armsClass = DollWithArms->Arms ? DollWithArms->Arms->CharClass : 0;
  return CalculateValue(DollWithArms->Doll->BaseRare, armsClass, info.ReformDegree, info.CmdValue);
}

int TotalValue(const std::vector<std::shared_ptr<ScoutTmpDollData>>& team) {
  int total = 0;
  for (const auto& doll : team) total += doll ? doll->CombatValue : 0;
  return total;
}

void SetTotalValueSprite(int total, const Ref<Image>& hundred, const Ref<Image>& ten, const Ref<Image>& one,
                         const std::vector<std::shared_ptr<Sprite>>& digits) {
  // Three digits are all there is room for: 1234 shows as 999, and 57 as 0, 5, 7 with its leading
  // zero.
  const int shown = std::clamp(total, 0, 999);
  hundred->SetSprite(SpriteAt(digits, static_cast<std::size_t>(shown / 100)));
  ten->SetSprite(SpriteAt(digits, static_cast<std::size_t>(shown % 100 / 10)));
  one->SetSprite(SpriteAt(digits, static_cast<std::size_t>(shown % 10)));
}

void ScoutTeam_DollCard::Bind(Binder& bind) {
  BIND(bind, CardObject, TrfCombatBtm, BtnCancel, Avatar, TxtCombat, OnBtnCancelClick);
}

// Null empties the slot: the card is hidden and the rest is left alone, as nothing of it shows.
void ScoutTeam_DollCard::SetData(std::shared_ptr<ScoutTmpDollData> data, bool showCombat) {
  tmpData = std::move(data);
  CardObject->SetActive(static_cast<bool>(tmpData));
  TrfCombatBtm->SetActive(tmpData && showCombat);
  if (!tmpData) return;
  if (const Arms* arms = tmpData->DollWithArms->Arms) {
    // The sprite is delivered to OnAvatar, not returned here.
    ResMgr::GetArmResource(arms->Skinid(), ArmResourceType::Avatar_Battle, {this, &ScoutTeam_DollCard::OnAvatar});
  }
  if (showCombat) TxtCombat->SetText(std::to_string(tmpData->CombatValue));
}

void ScoutTeam_DollCard::OnAvatar(std::shared_ptr<Sprite> sprite) { Avatar->SetSprite(std::move(sprite)); }

void ScoutTeam_DollCard::OnBtnCancelClick() {
  // Uses the popup's toggle, so that the team list is changed in one place and the popup's cards
  // are redrawn along with it.
  if (ScoutSceneController* root = ScoutTeamRoot(); root && tmpData) root->ScpPopScoutSelect()->CardClick(*tmpData);
}

void ScoutTeam_ItemCard::Bind(Binder& bind) { BIND(bind, BtnDes, ImgBtm, ImgIcon, SptBtms); }

void ScoutTeam_ItemCard::SetRes(const std::string& resName) {
  // Filled by GetResIndex, which wants it; the card has no use for the amount.
  int held = 0;
  ImgIcon->SetSprite(ResMgr::GetIcon("Icon_Res_" + KeltoHelper::GetResIndex(resName, held)));
  ImgBtm->SetSprite(SpriteAt(SptBtms, 1));
  ImgIcon->SetVisible(true);
  static constexpr std::string_view kDescribed[] = {"baseStamina", "highStamina", "gold",      "intenCoin",
                                                    "bulidCoin",   "token",       "tokenmoney"};
  // The cards are used again for each config, so a resource without a description must drop the
  // click of whatever the card showed before.
  if (std::ranges::find(kDescribed, resName) == std::end(kDescribed)) return BtnDes->Clicked.Clear();
  // Set replaces the former handler. The name is captured by copy, because the list it comes from
  // is rebuilt at the next switch.
  BtnDes->Clicked.Set(this, [resName] { PopItemDesController::Shared()->OpenRes(resName); });
}

void ScoutTeam_ItemCard::SetItem(const std::string& itemId) {
  const Item* item = Model().ItemData()->GetItem(itemId);
  if (!item) {
    Log::Debug("{}--道具数据配置错误", itemId);
    // An unknown id leaves an empty card instead of the former item's picture.
    return SetNull();
  }
  ImgIcon->SetSprite(ResMgr::GetIcon("Icon_Item_" + item->Icon));
  // A rarity that can't be read counts as 1. Rarity 3 takes backing 2, and rarity 1 takes backing
  // 0, which an empty card has too.
  const int rarity = TryParseInt(item->Rare).value_or(1);
  ImgBtm->SetSprite(SpriteAt(SptBtms, static_cast<std::size_t>(std::max(rarity - 1, 0))));
  ImgIcon->SetVisible(true);
  BtnDes->Clicked.Set(this, [itemId] { PopItemDesController::Shared()->OpenView(itemId); });
}

void ScoutTeam_ItemCard::SetNull() {
  BtnDes->Clicked.Clear();
  ImgBtm->SetSprite(SpriteAt(SptBtms, 0));
  ImgIcon->SetVisible(false);
}

void ScoutTeam_Spot::Bind(Binder& bind) { BIND(bind, TrfRoot, TrfSelect); }

void ScoutTeam_Spot::SetState(bool selected) {
  // Touches the node only on a change, so a spot that already has the right state is left alone.
  if (TrfSelect->IsActive() != selected) TrfSelect->SetActive(selected);
}

void ScoutTeam_SpotController::Bind(Binder& bind) { BIND_OPTIONAL(bind, pathSpot); }

void ScoutTeam_SpotController::GenerateSpots(int count) {
  // The spots are made once and kept while the player steps through the configs; another number
  // takes effect after DestroyAllSpots.
  if (!listSpots.empty()) return;
  for (int index = 0; index < count; ++index) {
    auto* spot = KeltoHelper::GeneratePerfabFromRes(pathSpot, GetNode())->Require<ScoutTeam_Spot>();
    spot->TrfRoot->SetActive(true);
    spot->TrfSelect->SetActive(false);
    listSpots.emplace_back(spot);
  }
}

void ScoutTeam_SpotController::SetSpotSelect(int index) {
  for (std::size_t spot = 0; spot < listSpots.size(); ++spot) {
    // An index outside the list selects no spot.
    listSpots[spot]->SetState(static_cast<int>(spot) == index);
  }
}

void ScoutTeam_SpotController::DestroyAllSpots() {
  // The list is emptied before the nodes are destroyed, so it holds no dying spot meanwhile; one
  // that is already gone is passed over.
  for (const auto& spot : std::exchange(listSpots, {})) {
    if (spot) spot->GetNode()->Destroy();
  }
}

void ScoutTeamController::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, CvgRoot, ImgBg, ImgPre, ImgTerrainName, ImgResIcon, ImgHundred, ImgTen, ImgOne, ImgBtnScout, IcoBtnScout,
       TxtBtnScout, TxtTerrainName, TxtCost, TxtRemainNum, TxtCountDown, ImgLock, SptNums, SptBtnScout, BtnLeft,
       BtnRight, BtnSelectDoll, BtnScout, BtnIncrease, TrfBtnSelectDoll_CreateRoot, TrfBtnSelectDoll_ChangeRoot,
       ScpSpotCtr, Guaranteed_ItemCards, Sucess_ItemCards, ListTeam_DollCards, OnBtnLeftClick, OnBtnRightClick,
       OnBtnSelectDollClick, OnBtnIncreaseClick, OnBtnScoutClick);
}

void ScoutTeamController::Init() {
  SetVisible(false);
  // The fade of OpenAnim starts from here.
  CvgRoot->SetAlpha(0);
  CvgRoot->interactable = false;
  ImgLock->SetActive(false);
  ScpSpotCtr->Init();
  listShowConfigData.clear();
}

void ScoutTeamController::OpenView() {
  // Stays off until the fade has finished, so that no tap reaches a panel still coming in.
  CvgRoot->interactable = false;
  curConfigIndex = 0;
  SetData();
  OpenAnim();
  ReportLoaded();
}

void ScoutTeamController::OpenAnim() {
  SetVisible(true);
  // Ends an earlier fade first, as two of them would pull at the same alpha.
  Tween::KillAll(CvgRoot.Get());
  Tween::Fade(CvgRoot, 1, 0.3f).OnComplete(this, [this] {
    const ScoutDataProxy& scout = TeamScout();
    ScoutSceneController* root = ScoutTeamRoot();
    // A scout with a SpyId, and an Extra other than -1, brings up its check before the panel
    // starts to take taps.
    if (root && !scout.SpyId.empty() && scout.Extra != -1) root->ScpPopCheckHasScout()->OpenView();
    CvgRoot->interactable = true;
  });
}

void ScoutTeamController::CloseView() {
  // A fade left running would raise the alpha again and its completion could open the check over a
  // closed panel.
  Tween::KillAll(CvgRoot.Get());
  SetVisible(false);
  CvgRoot->SetAlpha(0);
}

// The order matters: the cost needs the spy config, and the button, set at the end of
// SwitchBaseConfig, needs the cost, the team and the collected configs.
void ScoutTeamController::SetData() {
  TxtCountDown->SetText(CodeText("tarmeln_0122"));
  // Points into the proxy's own record instead of copying it, so it must be taken again when that
  // record appears or goes.
  curSpyConfig = TeamScout().SpyConfig ? &*TeamScout().SpyConfig : nullptr;
  SetCost();
  SetTeam();
  GetShowConfigData();
  SwitchBaseConfig();
}

void ScoutTeamController::SetCost() {
  const std::string cost = curSpyConfig ? curSpyConfig->TokensBRConsume : "";
  const std::size_t colon = cost.find(':');
  // The cost reads "name:amount": "gold:200" asks for 200. Without a colon, or with an amount that
  // is no number, it asks for 0.
  const int amount = colon == cost.npos ? 0 : TryParseInt(std::string_view(cost).substr(colon + 1)).value_or(0);
  int held = 0;
  ImgResIcon->SetSprite(ResMgr::GetIcon("Icon_Res_" + KeltoHelper::GetResIndex(cost.substr(0, colon), held)));
  // `held` has been filled by GetResIndex just above, so this can't move before the icon is set.
  isResEnough = held >= amount;
  TxtCost->SetText(fmt::format("<color={}>{}</color>", isResEnough ? "#FFFFFF" : "#FF0000", amount));
}

void ScoutTeamController::SetTeam() {
  ScoutSceneController* root = ScoutTeamRoot();
  if (!root) return;
  std::vector<std::string>& team = root->ListTeamCharIds;
  // The saved team replaces whatever was chosen but not saved, in the list that the popup shares.
  team.clear();
  const std::string saved = TeamScout().SpyBaseData ? TeamScout().SpyBaseData->TeamData : "";
  if (saved.empty()) return SetTeamShow(nullptr);
  for (const std::string& id : Split(saved, ',')) {
    // Skips the empty pieces of a stray comma: "a,,b" gives two dolls.
    if (!id.empty()) team.push_back(id);
  }
  SetTeamShow(&team);
}

void ScoutTeamController::SetTeamShow(const std::vector<std::string>* ids) {
  // Null and an empty list mean the same: no team, and a button that offers to create one.
  const bool hasTeam = ids && !ids->empty();
  TrfBtnSelectDoll_ChangeRoot->SetActive(hasTeam);
  TrfBtnSelectDoll_CreateRoot->SetActive(!hasTeam);
  std::vector<std::shared_ptr<ScoutTmpDollData>> shown;
  for (std::size_t slot = 0; slot < ListTeam_DollCards.size(); ++slot) {
    auto doll = hasTeam && slot < ids->size() ? ScoutTmpDollData::Of((*ids)[slot]) : nullptr;
    // The cards leave out the single values here; the total below still counts them.
    ListTeam_DollCards[slot]->SetData(doll, false);
    shown.push_back(std::move(doll));
  }
  SetTotalValueSprite(TotalValue(shown), ImgHundred, ImgTen, ImgOne, SptNums);
}

// Takes the configs listed at the server's present time, in the dictionary's order. The list then
// stays as it is while the player steps through it.
void ScoutTeamController::GetShowConfigData() {
  listShowConfigData.clear();
  for (const auto& [id, config] : TeamScout().ScoutBaseConfigDic) {
    if (config->IsListed(ServerTime())) listShowConfigData.push_back(config.get());
  }
}

void ScoutTeamController::SwitchBaseConfig() {
  if (listShowConfigData.empty()) return;
  // The list may be shorter than when the index was set: index 3 with two configs left becomes 1.
  curConfigIndex = std::clamp(curConfigIndex, 0, static_cast<int>(listShowConfigData.size()) - 1);
  curConfigData = listShowConfigData[static_cast<std::size_t>(curConfigIndex)];
  // May come out null for an unknown map, so its users fall back to an empty skin name.
  mapData = Lookup(TeamScout().ScoutMapDic, curConfigData->MapId);
  SetSpots();
  SetImgShow();
  SetRewardsData();
  SetRewardCards();
  SetBtnScout();
}

void ScoutTeamController::SetSpots() {
  ScpSpotCtr->GenerateSpots(static_cast<int>(listShowConfigData.size()));
  ScpSpotCtr->SetSpotSelect(curConfigIndex);
}

void ScoutTeamController::SetImgShow() {
  // One skin name picks all three pictures, so each skin needs one under each prefix.
  const std::string skin = mapData ? mapData->Skin : "";
  const auto sprite = [&skin](const char* prefix) {
    return ResMgr::GetResFormType<Sprite>(prefix + skin, kTeamBundle);
  };
  ImgTerrainName->SetSprite(sprite("SelectTerrain_Name_"));
  ImgBg->SetSprite(sprite("SelectTerrain_Btm_"));
  ImgPre->SetSprite(sprite("SelectTerrain_Pre_"));
  TxtTerrainName->SetText(curConfigData->Name);
  ImgLock->SetActive(!IsEventPass());
}

// Needs curConfigData to be set. An event that isn't found counts as not passed, which keeps the
// map locked.
bool ScoutTeamController::IsEventPass() const {
  const CampaignEvent* event = Model().CampaignData()->GetEvent(curConfigData->EventId);
  return event && event->State > 1;
}

// Splits the rewards into resources and items, because a card looks the two up in different
// places. SetRewardCards reads these lists, so they are filled first.
void ScoutTeamController::SetRewardsData() {
  listGtRewarResName = NamesOf(curConfigData->GuaranteedRewardsBR);
  listGtRewarItemName = NamesOf(curConfigData->GuaranteedRewardsItem);
  listSucRewarResName = NamesOf(curConfigData->PotentialRewardsBR);
  listSucRewarItemName = NamesOf(curConfigData->PotentialRewardsItem);
}

void ScoutTeamController::SetRewardCards() {
  // Resources come first, then items, then blanks: 2 resources and 3 items on 12 cards fill cards
  // 0 to 4 and blank 5 to 11.
  const auto fill = [](const std::vector<Ref<ScoutTeam_ItemCard>>& cards, const std::vector<std::string>& resources,
                       const std::vector<std::string>& items, const char* overflow) {
    std::size_t card = 0;
    for (const std::string& key : resources) {
      if (card < cards.size()) cards[card++]->SetRes(key);
    }
    // Too many items are only reported; those that find no card are left out.
    if (card + items.size() > std::min(cards.size(), kRewardCards)) Log::Debug("{}", overflow);
    for (const std::string& id : items) {
      if (card < cards.size()) cards[card++]->SetItem(id);
    }
    // Without this, a config with fewer rewards would still show the last ones of the config
    // before it.
    for (; card < cards.size(); ++card) cards[card]->SetNull();
  };
  fill(Guaranteed_ItemCards, listGtRewarResName, listGtRewarItemName, "保底收益（道具+资源）配置数量超过限制【12个】");
  fill(Sucess_ItemCards, listSucRewarResName, listSucRewarItemName, "胜利收益（道具+资源）配置数量超过限制【12个】");
}

// Finds the first thing that stops a scout and keeps its text as the tip: the locked event, no
// chance left, an empty team, then the cost. The result is stored and not checked again on the
// tap, so this has to run after a change to any of them, as the popup does on confirming.
void ScoutTeamController::SetBtnScout() {
  const int chance = TeamScout().SpyBaseData ? TeamScout().SpyBaseData->Chance : 0;
  const int maxChance = curSpyConfig ? curSpyConfig->MaxChance : 0;
  btnScoutTipInfo.clear();
  if (curConfigData && !IsEventPass()) {
    const CampaignEvent* event = Model().CampaignData()->GetEvent(curConfigData->EventId);
    // Names the event to be passed, or gives its id if the event isn't found.
    btnScoutTipInfo = CodeText("tarmeln_0119", event ? event->EventName : curConfigData->EventId);
  } else if (chance < 1) {
    btnScoutTipInfo = CodeText("tarmeln_0120");
  } else if (const ScoutSceneController* root = ScoutTeamRoot(); !root || root->ListTeamCharIds.empty()) {
    btnScoutTipInfo = CodeText("tarmeln_0121");
  } else if (!isResEnough) {
    btnScoutTipInfo = CodeText("tarmeln_0133");
  }
  // The tip can also be empty when there is no config, since the first test is then skipped; hence
  // the second condition.
  canBtnScoutClick = btnScoutTipInfo.empty() && curConfigData;
  ImgBtnScout->SetSprite(SpriteAt(SptBtnScout, canBtnScoutClick ? 1 : 0));
  // Still tapped for its reason; its own caption greys with the spent face.
  BtnScout->GreyWithLook(*IcoBtnScout);
  BtnScout->GreyWithLook(*TxtBtnScout);
  BtnScout->SetLooksUnavailable(!canBtnScoutClick);
  // Off when the chances are full, and also when NumberOfUsed is 0: 2 chances of 3 with 1 used
  // leave it on.
  BtnIncrease->SetInteractable(chance != maxChance && TeamScout().NumberOfUsed > 0);
  // No chance left of 3 reads "(0/3)" with the 0 in red.
  TxtRemainNum->SetText(
      fmt::format("(<color={}>{}</color>/{})", chance < 1 ? "#FF0000" : "#FFFFFF", chance, maxChance));
}

void ScoutTeamController::OnBtnLeftClick() {
  const int count = static_cast<int>(listShowConfigData.size());
  if (count == 0) return;
  // The count is added first because the remainder of a negative number is negative in C++: from
  // index 0 of 4 it gives (0 - 1 + 4) % 4 = 3.
  curConfigIndex = (curConfigIndex - 1 + count) % count;
  SwitchBaseConfig();
}

void ScoutTeamController::OnBtnRightClick() {
  const int count = static_cast<int>(listShowConfigData.size());
  // Without configs there is nothing to step to, and the remainder below would divide by zero.
  if (count == 0) return;
  curConfigIndex = (curConfigIndex + 1) % count;
  SwitchBaseConfig();
}

void ScoutTeamController::OnBtnSelectDollClick() {
  // Hands over the shared list itself, so the popup opens with the team as it stands now.
  if (ScoutSceneController* root = ScoutTeamRoot())
    root->ScpPopScoutSelect()->OpenView(root->ListTeamCharIds, mapData ? mapData->Skin : "");
}

void ScoutTeamController::OnBtnIncreaseClick() {
  if (ScoutSceneController* root = ScoutTeamRoot()) root->ScpPopScoutIncrease()->OpenView();
}

void ScoutTeamController::OnBtnScoutClick() {
  // Being allowed to click implies a current config, so its id can be read below without a test.
  if (!canBtnScoutClick) return Toast(btnScoutTipInfo);
  const ScoutSceneController* root = ScoutTeamRoot();
  if (!root) return;
  // The team goes out joined by commas, the form that SetTeam splits when it reads a saved one.
  NotificationHandler::Send("ScoutInit", {curConfigData->ScoutId, Join(root->ListTeamCharIds, ","), "0"});
}

void ScoutTeamController::DestroyAll() {
  listGtRewarResName.clear();
  listGtRewarItemName.clear();
  listSucRewarResName.clear();
  listSucRewarItemName.clear();
  listShowConfigData.clear();
}

}  // namespace velkars
