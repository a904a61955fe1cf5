/*
 * Drives the heads-up display of a scout run: oil, film, team health, minimap, aircraft choice and
 * the pilot's talk. SetData fills it from the current run and the map, and the small setters
 * refresh single parts later. Choosing an aircraft goes through a preview, a confirm, a cut-in
 * movie watched by OnFrame and then the map's flight. Many actions first hide the move confirm
 * button, which also drops the selection on the map. The map can be absent, so it is looked up
 * anew and tested wherever it is needed.
 */
#include "scout/ui/ScoutUIController.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "app/StoryHooks.h"
#include "engine/anim/Animator.h"
#include "engine/core/Utf8.h"
#include "engine/media/MovieView.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAttributes.h"
#include "engine/render/Window.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/scout/ScoutDataProxy.h"
#include "scout/ScoutRewards.h"
#include "scout/ScoutSceneController.h"
#include "scout/map/ScoutBuildingController.h"
#include "scout/map/ScoutBuildingUI.h"
#include "scout/map/ScoutCameraMove.h"
#include "scout/map/ScoutMapController.h"
#include "scout/map/ScoutPlayerController.h"
#include "scout/ui/PopScoutKnapsack.h"
#include "scout/ui/ScoutDialogueController.h"
#include "scout/ui/ScoutPops.h"

namespace velkars {

namespace {

constexpr char kScoutUIBundle[] = "scoutscene_res";
constexpr char kTypeTween[] = "Scout_AirCraft_TxtDiaAnim";
constexpr char kAutoClose[] = "ScoutDia_AutoCloseDia";
constexpr char kHideCancel[] = "ScoutUIController_HideBtnCancelScout";
constexpr char kCloseChar[] = "ScoutUIController_CloseImgChar";
constexpr char kReopenChar[] = "ScoutUIController_OnBtnReOpenCharClick";
const Color kRed{1, 0, 0, 1};
const Color kWhite{1, 1, 1, 1};
// Indexed by aircraft number minus one.
constexpr const char* kSounds[] = {"Search_1_2End", "Search_2_2End", "Search_3_2End"};

ScoutDataProxy& ScoutUIScout() { return *Model().ScoutData(); }

// "id:current/most,..." in order.
struct Health {
  std::string dollId;
  int current = 0, most = 0;
};
// As an example, "12:30/50,7:8" gives doll 12 with 30 of 50 and doll 7 with 8 of 0. Numbers that
// can't be parsed count as 0.
std::vector<Health> TeamHealth(const std::string& text) {
  std::vector<Health> team;
  for (const std::string& entry : Split(text, ',')) {
    const std::size_t colon = entry.find(':');
    // Entries that are empty or lack a colon are dropped, so a trailing comma adds no doll and the
    // entries after a bad one move up a slot.
    if (entry.empty() || colon == entry.npos) continue;
    const std::string values = entry.substr(colon + 1);
    const std::size_t slash = values.find('/');
    team.push_back({entry.substr(0, colon), TryParseInt(values.substr(0, slash)).value_or(0),
                    slash == values.npos ? 0 : TryParseInt(values.substr(slash + 1)).value_or(0)});
  }
  return team;
}

std::pair<std::string, int> LastEntry(const std::string& list) {
  const ScoutRewardTable entries = ReadScoutList(list);
  // An empty list gives an empty id with count 0.
  return entries.empty() ? std::pair<std::string, int>() : entries.back();
}

void Show(const Ref<Node>& node, bool shown) {
  // Accepts a null node, and leaves a node alone when it is already in the wanted state.
  if (node && node->IsActive() != shown) node->SetActive(shown);
}

ScoutSceneController* ScoutHudRoot() { return GameMediator::Shown<ScoutSceneController>(); }

}  // namespace

REGISTER_COMPONENT(ScoutUIController);

void ScoutUIController::Bind(Binder& bind) {
  BIND(bind, TopMask, BtnConfirm, BtnReset, BtnHigh, BtnNormal, BtnHelp, BtnOption, BtnKnapsack, TxtOilCost, TxtOil,
       TxtFilm, TxtTotalHp, TxtNum, TrfFlyType, ImgProcessBar, TrfDollCards, ImgDollHpProcess, ImgDoll, ImgItemIcon,
       RtfMinimap_Zeperlin, RtfMinimap_Evacuation, RtfMinimap_CamView, RtfResBtm, RtfLeftCircle, RtfRightCircle,
       TrfHalfFlame, RtfLeftFlame, RtfRightFlame, RtfScoutRoot, RtfBtnReset, RtfBtnKnapsack, RtfCharRoot, RtfEmpty,
       RtfFlyType, ImgEmpty, SptEmptys, BtnScouts, BtnScoutCons, ImgQs, TrfQs, TxtScoutFilmCosts, BtnCancelScout,
       CutInPlayer, TrfEmpty, TrfShow, TrfChar, TrfDia, ImgChar, SptChar, Atr156, Atr194, AtrSr71, BtnCharOpen,
       BtnCharClose, BtnDiaOpen, BtnDiaClose, TxtDia, DialogueCtr, TrfRoot, ScpBdUICtr, ScpPlayerUICtr,
       OnBtnConfirmClick, ResetCameraPos, OnBtnHighClcik, OnBtnNormalClick, OnBtnHelpClick, OnBtnOptionClick,
       OnBtnKnapsackClick, OnBtnScout1Click, OnBtnScout2Click, OnBtnScout3Click, OnBtnScout1ConClick,
       OnBtnScout2ConClick, OnBtnScout3ConClick, OnBtnCancelScoutTap, OnBtnReOpenCharClick, OnBtnCharCloseClick,
       OnBtnReOpenDiaClick, OnBtnDiaCloseClick);
  BIND_OPTIONAL(bind, HudCanvas, Offset_Minimap_Zeperlin, Offset_Minimap_Evacuation, Offset_Minimap_CamView,
                diaAutoCloseTime);
}

Ref<ScoutMapController> ScoutUIController::Map() const {
  // Null while the scene isn't shown or its map hasn't been made.
  const ScoutSceneController* root = ScoutHudRoot();
  return root ? root->MadeMap() : nullptr;
}

Ref<ScoutBuildingUIController> ScoutUIController::BuildingUI() { return ScpBdUICtr; }
Ref<ScoutPlayerUIController> ScoutUIController::PlayerUI() { return ScpPlayerUICtr; }
Node* ScoutUIController::UiCanvas() { return HudCanvas ? HudCanvas->GetNode() : GetNode(); }

void ScoutUIController::Init() {
  ScpBdUICtr->Init();
  // DialogueCtr speaks through this link; without it PlayDialogue returns before showing any line.
  DialogueCtr->Hud = this;
  Show(BtnNormal->GetNode(), false);
  Show(TrfEmpty, true);
  Show(TrfShow, false);
  Show(TrfChar, false);
  Show(TrfDia, false);
  for (const auto& button : BtnScoutCons) Show(button->GetNode(), false);
  Show(BtnCancelScout->GetNode(), false);
  Show(CutInPlayer->GetNode(), false);
}

void ScoutUIController::Attach(ScoutMapController& map) {
  map.SetHud(this);
  // Dropping earlier connections first keeps a repeated Attach from delivering each oil cost
  // twice.
  map.MapPointCtr->OilCostShown.DisconnectAll(this);
  map.MapPointCtr->OilCostShown.Connect(this, &ScoutUIController::SetOilCost);
}

void ScoutUIController::SetData() {
  // The opening lines come from a pilot chosen at random.
  DialogueCtr->Init();
  SetTopMask(false);
  FitShow();
  const SpyMap* run = ScoutUIScout().SpyMap.get();
  Ref<ScoutMapController> map = Map();
  const int initial = map && map->scoutMapData ? map->scoutMapData->InitialOil : 0;
  const int oil = run ? run->Oil : 0;
  const float ratio = initial > 0 ? static_cast<float>(oil) / static_cast<float>(initial) : 0.0f;
  // Marks thresholds that the run has already passed as spoken, so that reopening it doesn't
  // repeat them. With 25 of 100 oil, isHalf and isOneThird are set and isOneTenth is not. This has
  // to precede SetTopBar, which ends up in CheckOilDialogue.
  isHalf = ratio <= 0.5f;
  isOneThird = ratio <= 0.3f;
  isOneTenth = ratio <= 0.1f;
  isZero = oil == 0;
  IsManualCharClose = IsManualDiaClose = false;
  SetTopBar();
  SetTeamData();
  SetKnapsack();
  SetAitCraft();
  // A routine left from an earlier SetData is stopped so that two of them don't place the marks.
  minimap_.Stop();
  minimap_ = StartRoutine(PlaceMinimap());
  UpdateModeShow();
  ShowHelp();
}

void ScoutUIController::FitShow() {
  // Wide means an aspect ratio above 2: 2400 by 1080 is 2.22 and counts, 1920 by 1080 is 1.78 and
  // doesn't. A height of 0 is taken as 1 to avoid dividing by zero.
  const bool wide = static_cast<float>(Screen::Width()) / static_cast<float>(std::max(Screen::Height(), 1)) > 2;
  RtfResBtm->SetAnchoredPosition({410, -26.5f});
  RtfLeftCircle->SetAnchoredPosition({-500, 0});
  RtfRightCircle->SetAnchoredPosition({500, 0});
  Show(TrfHalfFlame, wide);
  RtfLeftFlame->SetAnchoredPosition({-710, 0});
  RtfRightFlame->SetAnchoredPosition({710, 0});
  RtfScoutRoot->SetAnchoredPosition({wide ? -40.0f : -30.0f, 68});
  RtfBtnReset->SetAnchoredPosition({wide ? 220.0f : 120.0f, 70});
  RtfBtnKnapsack->SetAnchoredPosition({wide ? 470.0f : 320.0f, 14});
  RtfCharRoot->SetAnchoredPosition({wide ? -410.0f : -290.0f, 18});
  if (SptEmptys.size() >= 2) {
    // The first picture belongs to the wide layout, the second to the normal one; with fewer than
    // two the present picture stays.
    ImgEmpty->SetSprite(SptEmptys[wide ? 0 : 1]);
    ImgEmpty->SetNativeSize();
  }
  RtfEmpty->SetAnchoredPosition({wide ? 0.0f : 30.0f, 0});
  RtfFlyType->SetAnchoredPosition({wide ? -130.0f : -45.0f, 25});
}

void ScoutUIController::SetTopBar() {
  const SpyMap* run = ScoutUIScout().SpyMap.get();
  if (!run) return;
  SetTxtOil(run->Oil);
  SetTxtFile(run->Film);
  Ref<ScoutMapController> map = Map();
  const int initial = map && map->scoutMapData ? map->scoutMapData->InitialOil : 0;
  // Without a known initial oil the bar shows empty rather than dividing by zero.
  SetProcessBar(initial > 0 ? static_cast<float>(run->Oil) / static_cast<float>(initial) : 0.0f);
}

void ScoutUIController::SetTxtOil(int hold) {
  // The same number goes to the display above the player, so the two agree.
  if (ScpPlayerUICtr) ScpPlayerUICtr->SetTxtOil(hold);
  TxtOil->SetText(std::to_string(hold));
  CheckOilDialogue(hold);
}

// Speaks at most one line per call, for the lowest band that the oil has reached, and each band's
// flag keeps it from being spoken again. With 100 at the start, a drop from 60 straight to 25
// speaks only the kOilThird line.
void ScoutUIController::CheckOilDialogue(int hold) {
  Ref<ScoutMapController> map = Map();
  const int initial = map && map->scoutMapData ? map->scoutMapData->InitialOil : 0;
  bool* flag = nullptr;
  int trigger = 0;
  const float ratio = initial > 0 ? static_cast<float>(hold) / static_cast<float>(initial) : 0.0f;
  // This band is an absolute amount, not a share, and is tested first: with 1000 at the start, 90
  // oil falls in the tenth band and 9 in this one. The bands must run from low to high because the
  // first match wins.
  if (hold < 10) {
    flag = &isZero;
    trigger = ScoutDialogueController::kOilOut;
  } else if (ratio < 0.1f) {
    flag = &isOneTenth;
    trigger = ScoutDialogueController::kOilTenth;
  } else if (ratio < 0.3f) {
    flag = &isOneThird;
    trigger = ScoutDialogueController::kOilThird;
  } else if (ratio < 0.5f) {
    flag = &isHalf;
    trigger = ScoutDialogueController::kOilHalf;
  }
  // No flag means the oil is still at half or more.
  if (!flag || *flag) return;
  *flag = true;
  PlayDialogue(trigger);
}

void ScoutUIController::SetTxtFile(int hold) { TxtFilm->SetText(std::to_string(hold)); }

void ScoutUIController::SetProcessBar(float ratio) {
  ImgProcessBar->SetFillAmount(ratio);
  ImgProcessBar->SetColor(ratio < 0.3f ? kRed : kWhite);
  // The player's material takes the share used up, the reverse of the bar: a ratio of 0.25 passes
  // 0.75.
  if (Ref<ScoutMapController> map = Map(); map && map->PlayerCtr) map->PlayerCtr->SetMatHp(1 - ratio);
}

void ScoutUIController::SetTeamData() {
  const SpyMap* run = ScoutUIScout().SpyMap.get();
  const std::vector<Health> team = TeamHealth(run ? run->TeamDataAndHealthy : "");
  int total = 0;
  for (std::size_t slot = 0; slot < TrfDollCards.size(); ++slot) {
    // Cards beyond the team's size are hidden, and dolls beyond the number of cards are neither
    // shown nor added to the total.
    const bool shown = slot < team.size();
    Show(TrfDollCards[slot], shown);
    if (!shown) continue;
    const Health& doll = team[slot];
    total += doll.current;
    // A doll whose maximum is 0 gets an empty red bar instead of a division by zero.
    const float ratio = doll.most > 0 ? static_cast<float>(doll.current) / static_cast<float>(doll.most) : 0.0f;
    ImgDollHpProcess[slot]->SetFillAmount(ratio);
    ImgDollHpProcess[slot]->SetColor(ratio < 0.3f ? kRed : kWhite);
    const Doll* record = Model().DollData()->GetDollData(doll.dollId);
    const Arms* arms = record ? Model().DollData()->GetArmsData(record->NowArmsID) : nullptr;
    // The picture needs both the doll's record and its arms record; if either is missing, the slot
    // keeps the picture it had.
    if (arms) ResMgr::ShowArmPicture(ImgDoll[slot].Get(), arms->Skinid(), ArmResourceType::Avatar_Battle, true);
  }
  TxtTotalHp->SetText(std::to_string(total));
  if (total < 1) PlayDialogue(ScoutDialogueController::kTeamLost);
  Ref<ScoutMapController> map = Map();
  if (!ScpPlayerUICtr || !map) return;
  // Only a loss against the map's remembered total is displayed: 80 after 100 passes -20, while an
  // equal or higher total passes 0. TmpTotalHp is read here but not updated.
  if (total < map->TmpTotalHp) {
    ScpPlayerUICtr->SetMoveUI(total - map->TmpTotalHp);
  } else {
    ScpPlayerUICtr->SetMoveUI(0);
  }
}

// Writes the empty bars straight to the display without touching the run's data, so a later
// SetTeamData replaces them with what the run holds.
void ScoutUIController::SetTeamZero() {
  for (const auto& bar : ImgDollHpProcess) {
    bar->SetFillAmount(0);
    bar->SetColor(kRed);
  }
  TxtTotalHp->SetText("0");
  PlayDialogue(ScoutDialogueController::kTeamLost);
}

// The button shows the last entry of the collected boxes; until there is a box, it shows the last
// guaranteed item of the area.
void ScoutUIController::SetKnapsack() {
  const SpyMap* run = ScoutUIScout().SpyMap.get();
  if (!run) return;
  if (!run->BoxInfo.empty()) {
    const auto [boxId, count] = LastEntry(run->BoxInfo);
    if (const ScoutBoxData* box = ScoutUIScout().GetBoxData(boxId)) {
      ImgItemIcon->SetSprite(ResMgr::GetResFormType<Sprite>("Scout_Box_Knapsack_" + box->SkinId, kScoutUIBundle));
      TxtNum->SetText(std::to_string(count));
    }
    // Once boxes are listed, the guaranteed item is not used, even if the last box id is unknown
    // and the display stays as it was.
    return;
  }
  const ScoutBaseConfigData* area = Lookup(ScoutUIScout().ScoutBaseConfigDic, run->SpyId);
  if (!area || area->GuaranteedRewardsItem.empty()) return;
  const auto [itemId, count] = LastEntry(area->GuaranteedRewardsItem);
  // An unknown item keeps the earlier icon, though the count below is still written.
  if (const Item* item = Model().ItemData()->GetItem(itemId))
    ImgItemIcon->SetSprite(ResMgr::GetIcon("Icon_Item_" + item->Icon));
  TxtNum->SetText(std::to_string(count));
}

void ScoutUIController::OnBtnKnapsackClick() {
  SetBtnConfirmActive(false);
  if (ScoutSceneController* root = ScoutHudRoot()) root->ScpPopScoutKnapsack()->OpenView();
}

Vec2 ScoutUIController::MinimapPosition(int column, int row, Vec2 offset) {
  // Each map cell is 2 units wide on the minimap and cell 50 lies at the middle: column 50 gives
  // 0, column 0 gives -100 and column 75 gives 50, before the offset.
  return Vec2(2.0f * static_cast<float>(column) - 100, 2.0f * static_cast<float>(row) - 100) + offset;
}

Routine ScoutUIController::PlaceMinimap() {
  SetMinimap_EvacuationLocalPos();
  SetMinimap_ZeperlinLocalPos();
  // SetData resets the camera right after starting this routine; waiting a frame lets the camera
  // mark be placed after that reset.
  co_await NextFrame();
  SetMinimap_CamViewPos();
}

void ScoutUIController::SetMinimap_ZeperlinLocalPos() {
  Ref<ScoutMapController> map = Map();
  const AStar::Scout_Point* point = map && map->PlayerCtr ? map->PlayerCtr->PlayerPoint : nullptr;
  // While the player has no point, the mark stays where it is.
  if (point) RtfMinimap_Zeperlin->SetAnchoredPosition(MinimapPosition(point->X, point->Y, Offset_Minimap_Zeperlin));
}

void ScoutUIController::SetMinimap_EvacuationLocalPos() {
  Ref<ScoutMapController> map = Map();
  if (!map || !map->BuildingCtr) return;
  const std::string& mark = map->BuildingCtr->GetEvacuationBuilding();
  const std::size_t dash = mark.find('-');
  // The point's key is the part after the first dash, so "a-b" looks up "b"; a mark without a dash
  // is looked up whole.
  const AStar::Scout_Point* point = map->MapPointCtr->GetPoint(dash == mark.npos ? mark : mark.substr(dash + 1));
  // Hidden when the lookup finds no point, so that no stale position is shown.
  Show(RtfMinimap_Evacuation, point != nullptr);
  if (point) {
    RtfMinimap_Evacuation->SetAnchoredPosition(MinimapPosition(point->X, point->Y, Offset_Minimap_Evacuation));
  }
}

void ScoutUIController::SetMinimap_CamViewPos() {
  Ref<ScoutMapController> map = Map();
  const AStar::Scout_Point* point = map && map->CamMoveCtr ? map->CamMoveCtr->CamViewPoint : nullptr;
  if (point) RtfMinimap_CamView->SetAnchoredPosition(MinimapPosition(point->X, point->Y, Offset_Minimap_CamView));
}

// Brings the buttons, camera and map points in line with the run's mode; any mode other than 0
// counts as high, and a missing run as low. Only the button for the other mode is shown.
void ScoutUIController::UpdateModeShow() {
  SetBtnConfirmActive(false);
  const bool high = ScoutUIScout().SpyMap && ScoutUIScout().SpyMap->Mode != 0;
  Show(BtnNormal->GetNode(), high);
  Show(BtnHigh->GetNode(), !high);
  Ref<ScoutMapController> map = Map();
  if (!map) return;
  map->CamMoveCtr->ResetCameraPos();
  if (high) {
    map->MapPointCtr->ResetMapPointForHigh();
  } else {
    map->MapPointCtr->ResetMapPointForLow();
  }
}

// Changes nothing on the display itself: the buttons follow the run's Mode when UpdateModeShow
// next runs.
void ScoutUIController::OnBtnHighClcik() { NotificationHandler::Send("ScoutSwitchMode"); }

void ScoutUIController::OnBtnNormalClick() {
  Ref<ScoutMapController> map = Map();
  const AStar::Scout_Point* point = map ? map->PlayerCtr->PlayerPoint : nullptr;
  // Leaving the high mode is refused while the player's own point is among the obstacle points; a
  // toast explains it and no request is sent.
  if (point && map->MapPointCtr->DicObstaclePoints.contains(point->StrPoint)) return Toast(CodeText("tarmeln_0125"));
  NotificationHandler::Send("ScoutSwitchMode");
}

// The help opens by itself the first time a player opens a scout map on this device.
void ScoutUIController::ShowHelp() {
  // The player's Uid is part of the key, so each account on a shared device gets the help once.
  const std::string key = fmt::format("ScoutHelp{}", Model().PlayerData()->Uid);
  if (Prefs::GetInt(key, 0) != 0) return;
  OnBtnHelpClick();
  Prefs::SetInt(key, 1);
}

void ScoutUIController::OnBtnHelpClick() {
  SetBtnConfirmActive(false);
  Story().ShowPPT("Help_NewScout");
}

void ScoutUIController::SetOilCost(int cost) {
  const int oil = ScoutUIScout().SpyMap ? ScoutUIScout().SpyMap->Oil : 0;
  // Kept for OnBtnConfirmClick, which trusts this flag instead of comparing again. Having exactly
  // the cost is enough.
  isOilEnough = oil >= cost;
  TxtOilCost->SetText(std::to_string(cost));
  TxtOilCost->SetColor(isOilEnough ? kWhite : kRed);
}

void ScoutUIController::SetBtnConfirmPos() {
  Ref<ScoutMapController> map = Map();
  if (!map || !map->Map3DCam || !map->MapPointCtr->Des) return;
  const Vec2 at = KeltoHelper::GetScreenPosition(map->MapPointCtr->Des, *map->Map3DCam, UiCanvas());
  // Sits 100 units above the destination as projected onto the UI canvas.
  BtnConfirm->GetNode()->SetAnchoredPosition(at + Vec2(0, 100));
}

void ScoutUIController::SetBtnConfirmActive(bool active) {
  Node* button = BtnConfirm->GetNode();
  // Nothing more happens when the state already matches. The selection below is therefore cleared
  // only when a visible button is actually hidden, which is why so many methods can call this
  // freely.
  if (button->IsActive() == active) return;
  button->SetActive(active);
  if (active) return;
  Ref<ScoutMapController> map = Map();
  if (!map) return;
  if (map->Operate3DCtr) map->Operate3DCtr->SetLastPoint("");
  Show(map->TrfSelected, false);
}

void ScoutUIController::OnBtnConfirmClick() {
  if (!isOilEnough) return Toast(CodeText("tarmeln_0135"));
  // The move starts before the button is hidden, because hiding it clears the last point and the
  // selection mark.
  if (Ref<ScoutMapController> map = Map()) map->MapPointCtr->StartCommunication();
  SetBtnConfirmActive(false);
}

void ScoutUIController::ResetCameraPos() {
  SetBtnConfirmActive(false);
  Ref<ScoutMapController> map = Map();
  // The camera is reset only from standby, so a camera movement in progress isn't interrupted by
  // the button.
  if (map && map->CamMoveCtr->CamMoveType == CameraMoveType::Standby) map->CamMoveCtr->ResetCameraPos();
}

void ScoutUIController::OnBtnOptionClick() {
  SetBtnConfirmActive(false);
  if (ScoutSceneController* root = ScoutHudRoot()) root->ScpPopScoutOption()->OpenView();
}

// Switches whether these buttons receive taps through their background images, leaving them
// visible. ConfirmAircraft turns it off while an aircraft request is pending, and
// OnAircraftRefused turns it on again.
void ScoutUIController::SetRaycaseTarget(bool on) {
  std::vector<Button*> buttons{BtnCancelScout.Get(), BtnCharClose.Get(), BtnDiaClose.Get(),
                               BtnHelp.Get(),        BtnKnapsack.Get(),  BtnOption.Get(),
                               BtnReset.Get(),       BtnHigh.Get(),      BtnNormal.Get()};
  for (const auto& button : BtnScouts) buttons.push_back(button.Get());
  for (const auto& button : BtnScoutCons) buttons.push_back(button.Get());
  for (Button* button : buttons) {
    if (button && button->Background()) button->Background()->SetRaycastTarget(on);
  }
}

void ScoutUIController::SetRootInput(bool on) {
  // Affects everything under the root at once, and adds the CanvasGroup if the node has none yet.
  if (auto* group = TrfRoot->GetOrAdd<CanvasGroup>()) group->blocksRaycasts = on;
}

void ScoutUIController::SetTopMask(bool on) { Show(TopMask, on); }

void ScoutUIController::ForceSubmit() { NotificationHandler::Send("ScoutSubmit", {"1"}); }

void ScoutUIController::DestroyAll() {
  // Keeps the waiting minimap routine from resuming after the teardown.
  minimap_.Stop();
  if (ScpBdUICtr) ScpBdUICtr->DestroyAll();
}

void ScoutUIController::PlayDialogue(int condition) { DialogueCtr->PlayDialogue(condition); }

void ScoutUIController::ConfirmWhichDialogue2Play(const ScoutBuilding& building) {
  if (!building.ScBuildingData) return;
  const int trigger = ScoutDialogueController::BuildingTrigger(building.State, *building.ScBuildingData);
  // BuildingTrigger answers -1 for a building that has nothing to say.
  if (trigger >= 0) PlayDialogue(trigger);
}

// Aircraft.

const ScoutAirCraftData* ScoutUIController::Aircraft(int number) const {
  Ref<ScoutMapController> map = Map();
  // Aircraft are numbered 1 to 3 while the array starts at 0. Callers get null for other numbers
  // or without a map, and have to test it.
  if (!map || number < 1 || number > 3) return nullptr;
  return map->Aircrafts[static_cast<std::size_t>(number - 1)];
}

void ScoutUIController::SetAitCraft() {
  for (int number = 1; number <= 3; ++number) {
    const ScoutAirCraftData* aircraft = Aircraft(number);
    if (!aircraft || static_cast<std::size_t>(number) > ImgQs.size()) continue;
    ImgQs[static_cast<std::size_t>(number - 1)]->SetSprite(
        ResMgr::GetResFormType<Sprite>("Scout_Aircraft_" + aircraft->AirCraftId, kScoutUIBundle));
  }
}

void ScoutUIController::PreviewAircraft(int number) {
  // The operation type has the aircraft's number as its value; OnBtnCancelScoutClick casts it back
  // to find the confirm button to hide.
  UIOpType = static_cast<UIOperateType>(number);
  Show(TrfFlyType, false);
  const ScoutAirCraftData* aircraft = Aircraft(number);
  // Must come before the line below, so that the chosen aircraft's pilot is the one who speaks.
  if (aircraft) DialogueCtr->SetCurrentAircraft(aircraft->AirCraftId);
  PlayDialogue(ScoutDialogueController::kAircraftChosen);
  const int film = ScoutUIScout().SpyMap ? ScoutUIScout().SpyMap->Film : 0;
  if (aircraft) {
    Text& cost = *TxtScoutFilmCosts[static_cast<std::size_t>(number - 1)];
    cost.SetText(std::to_string(aircraft->FilmCost));
    // The colour reflects film alone; oil is checked together with it in ConfirmAircraft.
    cost.SetColor(film >= aircraft->FilmCost ? kWhite : kRed);
  }
  // A hide still running from an earlier cancel would otherwise finish and remove the button that
  // is being shown here.
  Tween::KillId(kHideCancel);
  BtnCancelScout->Background()->SetAlpha(1);
  Show(BtnCancelScout->GetNode(), true);
  SetBtnConfirmActive(false);
  if (Ref<ScoutMapController> map = Map()) {
    // Aircraft 3 has a range circle of its own; 1 and 2 share the other, told apart by 0 and 1.
    // The circle not in use is hidden first.
    if (number == 3) {
      map->HideScoutCircle1();
      map->ShowScoutCircle3();
    } else {
      map->HideScoutCircle3();
      map->ShowScoutCircle1(number - 1);
    }
  }
  // Exactly one aircraft shows its confirm button; the other two return to their pictures.
  for (int other = 1; other <= 3; ++other) SetScoutConfirmActive(other, other == number);
}

bool ScoutUIController::IsOilOrFilmEnough(const std::string& acId) const {
  const int number = acId == "ac1" ? 1 : acId == "ac2" ? 2 : acId == "ac3" ? 3 : 0;
  const ScoutAirCraftData* aircraft = Aircraft(number);
  if (!aircraft) {
    Log::Debug("传入的侦察机id有误");
    return false;
  }
  const SpyMap* run = ScoutUIScout().SpyMap.get();
  // Spending the last of either supply is allowed: 30 oil against a cost of 30 leaves 0 and
  // passes. Both supplies have to suffice.
  return run && run->Oil - aircraft->OilCost >= 0 && run->Film - aircraft->FilmCost >= 0;
}

void ScoutUIController::SetScoutConfirmActive(int index, bool active) {
  if (index < 1 || index > 3) return;
  const auto slot = static_cast<std::size_t>(index - 1);
  Show(BtnScoutCons[slot]->GetNode(), active);
  // The picture and the confirm button take turns in the same slot.
  Show(TrfQs[slot], !active);
}

void ScoutUIController::ConfirmAircraft(int number) {
  const char* ids[] = {"ac1", "ac2", "ac3"};
  // The number has to be 1 to 3, since it indexes the ids directly. When supplies fall short the
  // pilot says so and the preview stays open.
  if (!IsOilOrFilmEnough(ids[number - 1])) return PlayDialogue(ScoutDialogueController::kShortOfOilOrFilm);
  // Passing false ends the preview without a camera reset and keeps UIOpType as it is, unlike a
  // tap on cancel.
  OnBtnCancelScoutClick(false);
  // Input is held back from here on, so a second tap can't send another aircraft while the first
  // is pending.
  SetRaycaseTarget(false);
  SetTopMask(true);
  Ref<ScoutMapController> map = Map();
  if (!map) return;
  if (number == 1) map->UseAircraft1();
  if (number == 2) map->UseAircraft2();
  if (number == 3) map->UseAircraft3();
}

// Serves both the cancel button and the confirm. A tap also resets the camera and sets UIOpType
// back to Other, while the confirm closes the pilot and talk box instead.
void ScoutUIController::OnBtnCancelScoutClick(bool isButtonClick) {
  Show(TrfFlyType, true);
  if (isButtonClick) ResetCameraPos();
  OnCallBtnCharClose(isButtonClick);
  Ref<ScoutMapController> map = Map();
  if (UIOpType == UIOperateType::Scout3) {
    if (map && map->Operate3DCtr && map->Operate3DCtr->IsDragScoutCircle) return;
    HideBtnCancelScout();
    if (map) map->HideScoutCircle3();
  } else if (UIOpType != UIOperateType::Other) {
    HideBtnCancelScout();
    if (map) map->HideScoutCircle1();
  } else {
    // Other means that no aircraft is being previewed, so there is no confirm button to hide.
    return;
  }
  // Reads UIOpType for the slot number, so it must run before the reset below.
  SetScoutConfirmActive(static_cast<int>(UIOpType), false);
  if (isButtonClick) UIOpType = UIOperateType::Other;
}

void ScoutUIController::HideBtnCancelScout() {
  Tween::KillId(kHideCancel);
  // The button is already at full alpha after a preview, so this tween acts as a 0.1 s wait before
  // hiding. Its id lets PreviewAircraft call it off.
  Tween::Fade(BtnCancelScout->Background(), 1, 0.1f).Id(kHideCancel).OnComplete(this, [this] {
    Show(BtnCancelScout->GetNode(), false);
  });
}

void ScoutUIController::UseAircraftReturn(int number) {
  const ScoutAirCraftData* aircraft = Aircraft(number);
  // Sets the speaker again from the aircraft that actually flies, so later lines come from its
  // pilot.
  if (aircraft) DialogueCtr->SetCurrentAircraft(aircraft->AirCraftId);
  if (Ref<ScoutMapController> map = Map()) {
    if (number == 3) {
      map->Aircraft3Scout();
    } else {
      map->Aircraft1Scout(number - 1);
    }
  }
  PlayCutInMovie(number);
  AudioManager::PlayerSoundEffects(kSounds[number - 1]);
}

void ScoutUIController::OnAircraftRefused() {
  SetTopMask(false);
  SetRaycaseTarget(true);
  // The confirm ended the preview without a reset; the map's touches wait on it.
  UIOpType = UIOperateType::Other;
}

void ScoutUIController::PlayCutInMovie(int index) {
  // Stored first because the archive arrives through a callback, and both OnCutInBinder and
  // OnFrame look up the aircraft from this field.
  PlayIndex = index;
  if (index < 1 || index > 3 || !CutInPlayer) return;
  ResMgr::GetCriBinder("ScoutScene", {this, &ScoutUIController::OnCutInBinder});
}

void ScoutUIController::OnCutInBinder(ArchiveBinder* binder) {
  if (!binder) return;
  const std::string& file = PlayIndex == 3 ? usmSr71Name : PlayIndex == 2 ? usm194Name : usm156Name;
  Show(CutInPlayer->GetNode(), true);
  // The movie isn't started here. Stopping it and raising isReady lets OnFrame start it once the
  // player reports that it has stopped or ended.
  CutInPlayer->Stop();
  CutInPlayer->SetFile(*binder, file);
  isReady = true;
}

// Steps the cut-in through its stages by polling the player: isReady waits for a stopped player
// and starts it, isPlaying waits until playback is really seen, and the end hides the view and
// hands over to the map's flight.
void ScoutUIController::OnFrame() {
  if (!CutInPlayer) return;
  const MovieStatus status = CutInPlayer->Status();
  if (isReady && (status == MovieStatus::PlayEnd || status == MovieStatus::Stopped)) {
    isReady = false;
    CutInPlayer->Start();
    isPlaying = true;
  }
  // Until Playing has been seen, the status may still be the one from before the start. Keeping
  // isPlaying set in that time stops an old PlayEnd from ending the new movie at once.
  if (isPlaying && CutInPlayer->Status() == MovieStatus::Playing) isPlaying = false;
  // An error during playback counts as an end too, so the flight still goes ahead.
  const bool ended = CutInPlayer->Status() == MovieStatus::PlayEnd || CutInPlayer->Status() == MovieStatus::Error;
  if (CutInPlayer->GetNode()->IsActive() && !isReady && !isPlaying && ended) {
    // Hiding the view also keeps this branch from running again on the next frame, as it requires
    // an active node.
    Show(CutInPlayer->GetNode(), false);
    Ref<ScoutMapController> map = Map();
    if (!map || PlayIndex < 1 || PlayIndex > 3) return;
    map->RotateWithPlayer(PlayIndex);
    map->CamMoveCtr->FocusCam2FlightBB();
  }
}

// The pilot and the talk box.

void ScoutUIController::SetTalk(int talk) {
  // No pilot is chosen until SetImgChar or the indexed ShowDia has run, so the animator can be
  // null.
  if (ator) ator->SetInt("Talk", talk);
}

// Indices run from 0 to 2 here; any other leaves the current pilot in place. One animator is shown
// at a time, and ator points at it for the talk states.
void ScoutUIController::SetImgChar(int index) {
  if (index < 0 || index > 2) return;
  if (static_cast<std::size_t>(index) < SptChar.size()) ImgChar->SetSprite(SptChar[static_cast<std::size_t>(index)]);
  const Ref<Animator> pilots[] = {Atr156, Atr194, AtrSr71};
  for (int pilot = 0; pilot < 3; ++pilot) Show(pilots[pilot]->GetNode(), pilot == index);
  ator = pilots[index];
}

void ScoutUIController::ShowImgChar() {
  SetBtnConfirmActive(false);
  Show(TrfEmpty, false);
  Show(TrfShow, true);
  Show(TrfChar, true);
  ImgChar->SetAlpha(1);
  // The pilot appears with a closed mouth; typing a line is what sets the talk state to 1.
  SetTalk(0);
}

void ScoutUIController::ShowDia() {
  Tween::KillId(kTypeTween);
  TxtDia->SetText("");
  SetBtnConfirmActive(false);
  Show(TrfEmpty, false);
  Show(TrfShow, true);
  Show(TrfDia, true);
  // Typing takes 0.05 s a character, so 20 characters take 1 s. Counting by Utf8::Length rather
  // than bytes matters because a Chinese character takes three bytes.
  const float seconds = 0.05f * static_cast<float>(Utf8::Length(diaContent));
  Tween::Type(TxtDia, diaContent, seconds)
      .Id(kTypeTween)
      .OnStart(this, [this] { SetTalk(1); })
      .OnComplete(this, [this] { SetTalk(0); });
  // Starts together with the typing, so diaAutoCloseTime includes the time the text needs to
  // appear.
  AutoCloseDia();
}

void ScoutUIController::AutoCloseDia() {
  // A new line restarts the countdown; without this, the timer of the previous line would close
  // the box early.
  Tween::KillId(kAutoClose);
  if (!TrfDia->IsActive()) return;
  // With the box already at scale 1 the tween changes nothing visible and only measures the time.
  Tween::Sequence(this).Id(kAutoClose).Append(Tween::ScaleX(TrfDia, 1, diaAutoCloseTime)).AppendCallback(this, [this] {
    CloseDia();
  });
}

void ScoutUIController::CloseDia() { Show(TrfDia, false); }

void ScoutUIController::OnBtnDiaCloseClick() {
  // PlayDialogue then stops opening the talk box on its own until the player reopens it or SetData
  // starts afresh.
  IsManualDiaClose = true;
  SetBtnConfirmActive(false);
  CloseDia();
}

void ScoutUIController::OnBtnReOpenDiaClick() {
  IsManualDiaClose = false;
  ShowDia();
}

void ScoutUIController::OnBtnCharCloseClick() {
  // Closing the pilot closes the talk box with it, so both flags are raised and later lines stay
  // hidden.
  IsManualCharClose = IsManualDiaClose = true;
  SetBtnConfirmActive(false);
  CloseDia();
  CloseImgChar();
}

void ScoutUIController::CloseImgChar() {
  Tween::KillId(kCloseChar);
  Tween::Fade(ImgChar, 1, 0.1f).Id(kCloseChar).OnComplete(this, [this] {
    // Runs after the 0.1 s tween and puts the empty panel back in the pilot's place.
    Show(TrfChar, false);
    Show(TrfEmpty, true);
  });
}

void ScoutUIController::OnBtnReOpenCharClick() {
  IsManualCharClose = false;
  Tween::KillId(kReopenChar);
  Tween::AnchorPosY(RtfEmpty, 0, 0.1f).Id(kReopenChar).OnComplete(this, [this] {
    ShowImgChar();
    // Reopening the pilot also lifts the block on the talk box and shows the line held in
    // diaContent again.
    IsManualDiaClose = false;
    ShowDia();
  });
}

void ScoutUIController::OnCallBtnCharClose(bool btnCancelClick) {
  SetBtnConfirmActive(false);
  // The flag works in reverse of the name: a tap on cancel leaves the pilot on screen. Otherwise
  // pilot and box are closed without raising the manual flags, so the next line can open them
  // again.
  if (btnCancelClick) return;
  CloseDia();
  CloseImgChar();
}

void ScoutUIController::ShowImgChar(int index) {
  SetBtnConfirmActive(false);
  Show(TrfEmpty, false);
  Show(TrfShow, true);
  // An index outside the pictures keeps the current one, and the panel is still shown.
  if (index >= 0 && static_cast<std::size_t>(index) < SptChar.size()) {
    ImgChar->SetSprite(SptChar[static_cast<std::size_t>(index)]);
  }
  Show(TrfChar, true);
  Tween::Fade(ImgChar, 1, 0.02f);
}

// Types the given text for a pilot numbered from 1, unlike SetImgChar: index 1 selects Atr156. The
// text isn't stored in diaContent and no countdown is started, so the box stays until something
// closes it.
void ScoutUIController::ShowDia(int index, const std::string& content) {
  Tween::KillId(kTypeTween);
  TxtDia->SetText("");
  const Ref<Animator> pilots[] = {Atr156, Atr194, AtrSr71};
  for (int pilot = 0; pilot < 3; ++pilot) Show(pilots[pilot]->GetNode(), pilot + 1 == index);
  ator = index >= 1 && index <= 3 ? pilots[index - 1] : nullptr;
  SetBtnConfirmActive(false);
  Show(TrfEmpty, false);
  Show(TrfShow, true);
  Show(TrfChar, true);
  Show(TrfDia, true);
  // For a number outside 1 to 3 the box stays open but empty, with no pilot animated.
  if (!ator) return;
  SetTalk(1);
  Tween::Type(TxtDia, content, 0.05f * static_cast<float>(Utf8::Length(content)))
      .Id(kTypeTween)
      .OnComplete(this, [this] { SetTalk(0); });
}

// Raises no manual flag, so the next line opens the box again.
void ScoutUIController::OnCallBtnDiaClose() {
  SetBtnConfirmActive(false);
  CloseDia();
}

}  // namespace velkars
