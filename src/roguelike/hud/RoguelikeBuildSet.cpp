/*
 * Runs a room's building menu, from the list of cards to the build request. Init fills a card for
 * each building on offer, and OpenView later refreshes them for one room and clears the selection.
 * A click reaches the card first, which answers with a tip while it is locked and otherwise passes
 * itself to the menu to be selected. SendBuild then asks through the confirmation pop-up, whose
 * callback Send puts the request out. OpenIndex and CurSelect carry the choice across these steps.
 */
#include "roguelike/hud/RoguelikeBuildSet.h"

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "engine/world/SpriteRenderer.h"
#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeMap.h"
#include "roguelike/hud/RoguelikePopWindow.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RogueRes.h"
#include "roguelike/room/RoguelikeRoomBox.h"
#include "ui/scroll/ScrollHints.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_BuildCard);
REGISTER_COMPONENT(Roguelike_BuildSet);

namespace {

constexpr char kContractor[] = "SKU009";
// Where the info box waits, transparent, before SelectBuild slides it left to x 312.
constexpr Vec2 kInfoPlace{340, 86};
// Buildings of this type and above get the second background and select colour, and show their
// added durability.
constexpr int kBonusType = 5;
// A description lower than this height needs no scroll arrows.
constexpr float kDescriptionFits = 70;

std::shared_ptr<Sprite> BuildResourceIcon(int index) {
  const std::vector<SpritePtr>& icons = RogueMap().ResRoot->Icon_Base;
  return index >= 0 && index < static_cast<int>(icons.size()) ? icons[index] : nullptr;
}

}  // namespace

// Only the first positive entry of BaseResourceCost counts; any later one is ignored. The
// contractor's entry for that same resource is a percentage, and the cast drops the fraction: 50
// at 25 percent off gives 37.5, so 37. The full price stands when the project is not unlocked, is
// not in the table or has no entry for the resource.
BuildCost BuildCost::Of(const RoguelikeBuilding& building, const RoguelikeMap& map) {
  BuildCost cost;
  for (size_t i = 0; i < building.BaseResourceCost.size(); ++i) {
    if (building.BaseResourceCost[i] <= 0) continue;
    cost.resource = static_cast<int>(i);
    cost.amount = building.BaseResourceCost[i];
    break;
  }
  if (cost.resource < 0 || !map.IsBaseProjectUnlock(kContractor)) return cost;
  const RoguelikeBaseProject* contractor = Lookup(RogueData().RoguelikeBaseProjectDic, kContractor);
  if (!contractor || cost.resource >= static_cast<int>(contractor->BuildingCostReduce.size())) return cost;
  const float reduce = static_cast<float>(contractor->BuildingCostReduce[cost.resource]);
  cost.amount = static_cast<int>(static_cast<float>(cost.amount) * (1.0f + reduce / -100.0f));
  return cost;
}

void Roguelike_BuildCard::Bind(Binder& bind) {
  BIND(bind, Build, CardBackGround, SelectEffect, Text_BuildName, Text_Build, DecGroupArrow, NeedResIcon, NeedCount,
       AddCount, LockMask, UseSprite, UseColor, SelectBuild);
}

// A building with an empty LockState is never locked. One that names a project counts as locked
// while no map is selected.
bool Roguelike_BuildCard::IsLocked() const {
  const RoguelikeMap* map = RogueMap().SelectMap();
  return CurBuild && !CurBuild->LockState.empty() && !(map && map->IsBaseProjectUnlock(CurBuild->LockState));
}

// Null data hides the card and leaves CurBuild null, which makes ResetCard and SelectBuild return
// at once. This is how Init puts spare cards away.
void Roguelike_BuildCard::SetCard(Roguelike_BuildSet* PanelScript, const RoguelikeBuilding* SetData) {
  MainScript = PanelScript;
  CurBuild = SetData;
  GetNode()->SetActive(SetData);
  if (!SetData) return;
  Text_BuildName->SetText(SetData->BuildingName);
  Text_Build->SetText(SetData->BuildingDesc);
  const Node* picture = RogueMap().ResRoot->GetBuildRes(SetData->BuildingIcon);
  if (!picture) Log::Error("没有该建筑资源ID：{}", SetData->BuildingIcon);
  SetBuildSprite(picture);
  const bool bonus = SetData->BuildingType >= kBonusType;
  if (UseSprite.size() >= 2) CardBackGround->SetSprite(UseSprite[bonus ? 1 : 0]);
  if (UseColor.size() >= 2) SelectEffect->SetColor(UseColor[bonus ? 1 : 0]);
  AddCount->GetNode()->Parent()->SetActive(bonus);
  if (bonus) {
    AddCount->SetText(
        fmt::format("{}+{}", ResMgr::GetCodeTxt("provak_RLM_34", "耐久"), SetData->DurabilityValueLimitAdd));
  }
  LockMask->SetActive(IsLocked());
  ShowDescription();
}

// Each layer of the map's picture, its world place a hundred times over, on an image of the card.
void Roguelike_BuildCard::SetBuildSprite(const Node* SetObject) {
  const int layers = SetObject ? SetObject->ChildCount() : 0;
  // The loop runs over the card's own images, so picture layers beyond their number are not drawn.
  // Images without a matching sprite layer are hidden, and a null picture hides them all.
  for (int i = 0; i < Build->ChildCount(); ++i) {
    Node* layer = Build->Child(i);
    const SpriteRenderer* from = i < layers ? SetObject->Child(i)->Get<SpriteRenderer>() : nullptr;
    layer->SetActive(from);
    if (!from) continue;
    const Vec3 place = SetObject->Child(i)->LocalPosition() * 100.0f;
    layer->SetAnchoredPosition(Vec2(place.x, place.y));
    auto* image = layer->Require<Image>();
    image->SetSprite(from->GetSprite());
    image->SetColor(from->GetColor());
    // Only the glow layer keeps its own blending; the others draw plainly on the card.
    const bool light = SetObject->Child(i)->Name() == "Light";
    image->material = light && !from->materials.empty() ? from->materials[0] : nullptr;
    layer->SetSize(from->Size() * 100.0f);
  }
}

void Roguelike_BuildCard::ShowDescription() {
  if (!DecGroupArrow) return;
  // The height is measured at the text's present width, so the text must be set first. The scroll
  // goes back to the start because the card may have been left scrolled down.
  DecGroupArrow->HideArrows(Text_Build->PreferredHeightAt(Text_Build->GetNode()->Width()) < kDescriptionFits);
  if (DecGroupArrow->SRect) DecGroupArrow->SRect->ScrollToStart();
}

// Brings a card up to date each time the menu opens, since projects unlocked after Init can change
// both its price and its lock. SetBuild is the ID of the building that already stands in the room.
void Roguelike_BuildCard::ResetCard(const std::string& SetBuild) {
  if (!CurBuild) return;
  const RoguelikeMap* map = RogueMap().SelectMap();
  if (const BuildCost cost = map ? BuildCost::Of(*CurBuild, *map) : BuildCost{}; cost.resource >= 0) {
    NeedResIcon->SetSprite(BuildResourceIcon(cost.resource));
    // Kept, like the icon above, for the info box: the menu's SelectBuild reads both from the card
    // instead of working out the price again.
    UseCount = cost.amount;
    NeedCount->SetText(std::to_string(cost.amount));
  }
  auto* group = GetNode()->GetOrAdd<CanvasGroup>();
  // The building that already stands there is faded and takes no input, so it cannot be chosen
  // again.
  const bool standing = CurBuild->BuildingID == SetBuild;
  group->SetAlpha(standing ? 0.3f : 1);
  group->interactable = !standing;
  group->blocksRaycasts = !standing;
  ChangeSelect(false, false);
  ShowDescription();
  LockMask->SetActive(IsLocked());
}

void Roguelike_BuildCard::ChangeSelect(bool isSelect, bool isAnim) {
  SelectEffect->SetEnabled(isSelect);
  // The pulse is made on first use and then kept: one second down to half alpha, one second back,
  // without end. It is created paused, so only a selected card runs it.
  if (!Anim_SelectEffect) {
    Anim_SelectEffect = Tween::Sequence(this)
                            .Insert(0, Tween::Fade(SelectEffect, 0.5f, 1))
                            .Insert(1, Tween::Fade(SelectEffect, 1, 1))
                            .Loops(-1)
                            .Pause();
  }
  if (isSelect) {
    Anim_SelectEffect.Restart();
  } else {
    Anim_SelectEffect.Pause();
  }
  // A slide still under way must stop first, or it would go on moving the face against the new
  // one. Selecting lifts the face by 15, while the path without animation puts it straight back at
  // the unselected place.
  Anim_ChangeSelect.Kill();
  Node* face = CardBackGround->GetNode();
  if (isAnim) {
    Anim_ChangeSelect = Tween::AnchorPosY(face, isSelect ? 15 : 0, 0.2f);
  } else {
    face->SetAnchoredPosition(Vec2(0, 0));
  }
}

void Roguelike_BuildCard::SelectBuild() {
  if (!CurBuild || !MainScript) return;
  // A locked card never reaches the menu, so the current selection stays. The tip falls back to
  // the raw project ID when the table has no such project.
  if (IsLocked()) {
    const RoguelikeBaseProject* project = Lookup(RogueData().RoguelikeBaseProjectDic, CurBuild->LockState);
    return RogueUI().MyTip()->SetTip(
        FormatText(ResMgr::GetCodeTxt("provak_RLM_48", "无法使用，需要解锁<color=#FFC000>{0}</color>升级项。"),
                   project ? project->Name : CurBuild->LockState));
  }
  MainScript->SelectBuild(this);
}

void Roguelike_BuildSet::Bind(Binder& bind) {
  BIND(bind, SelectInfo, SelectInfo_Name, SelectInfo_Count, SelectInfo_Icon, Button_Build, UseSprite, CardList,
       CardListArrow, SendBuild, CloseView);
}

void Roguelike_BuildSet::Init() {
  GetNode()->SetActive(false);
  size_t k = 0;
  for (const auto& [id, building] : RogueData().RoguelikeBuildingDic) {
    // The nest's own picture is no building that a player puts up.
    if (building->BuildingIcon == "Room_3_1") continue;
    // Cards are cloned from the first one as the buildings outnumber them, so the list needs at
    // least one card from the start. Here k counts the cards in use and not the table's entries,
    // as skipped buildings take none.
    if (k == CardList.size()) {
      Node* first = CardList[0]->GetNode();
      CardList.emplace_back(first->Clone(first->Parent())->Require<Roguelike_BuildCard>());
    }
    CardList[k]->GetNode()->SetName(id);  // Named by its building, so that a card can be found.
    CardList[k]->Index = static_cast<int>(k);
    CardList[k++]->SetCard(this, building.get());
  }
  // Five buildings or fewer hide the arrows; six show them.
  if (CardListArrow) CardListArrow->HideArrows(k < 6);
  for (size_t rest = k; rest < CardList.size(); ++rest) CardList[rest]->SetCard(this, nullptr);
}

void Roguelike_BuildSet::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::BuildMenu, {this, &Roguelike_BuildSet::CloseView});
}

void Roguelike_BuildSet::OpenView(Callback<> Before, int RoomIndex) {
  OpenFrom(std::move(Before));
  // Kept for Send, which runs only after the pop-up and has no other record of the room.
  OpenIndex = RoomIndex;
  CurSelect = nullptr;
  if (CardListArrow && CardListArrow->SRect) CardListArrow->SRect->ScrollToStart();
  Ref<RogueMapRoom> room = RogueMap().GetRoomData(RoomIndex);
  const std::string standing = room && room->RoomBuild ? room->RoomBuild->BuildingID : std::string();
  for (const Ref<Roguelike_BuildCard>& card : CardList) card->ResetCard(standing);
  // Nothing is selected yet, so the button stays off, with the second sprite, until SelectBuild
  // turns it on.
  Button_Build->SetInteractable(false);
  if (UseSprite.size() >= 2) Button_Build->Background()->SetSprite(UseSprite[1]);
  Anim_SelectInfo.Kill();
  SelectInfo->SetAlpha(0);
  SelectInfo->GetNode()->SetAnchoredPosition(kInfoPlace);
}

void Roguelike_BuildSet::SelectBuild(Roguelike_BuildCard* SelectCard) {
  // Picking the selected card again changes nothing, so the info box does not replay its entrance.
  if (CurSelect == SelectCard) return;
  if (CurSelect) CurSelect->ChangeSelect(false, true);
  CurSelect = SelectCard;
  SelectCard->ChangeSelect(true, true);
  Button_Build->SetInteractable(true);
  if (UseSprite.size() >= 2) Button_Build->Background()->SetSprite(UseSprite[0]);
  Anim_SelectInfo.Kill();
  SelectInfo->SetAlpha(0);
  SelectInfo->GetNode()->SetAnchoredPosition(kInfoPlace);
  SelectInfo_Name->SetText(SelectCard->CurBuild->BuildingName);
  SelectInfo_Icon->SetSprite(SelectCard->NeedResIcon->GetSprite());
  SelectInfo_Count->SetText(fmt::format("x{}", SelectCard->UseCount));
  Anim_SelectInfo = Tween::Sequence(this)
                        .Insert(0, Tween::Fade(SelectInfo, 1, 0.2f))
                        .Insert(0, Tween::AnchorPosX(SelectInfo, 312, 0.2f));
}

// Works out the price afresh from the map and compares it with what the player owns. With 30 owned
// of 50 the 30 is shown in red, and the last argument tells the pop-up that the resource falls
// short.
void Roguelike_BuildSet::SendBuild() {
  if (!CurSelect || !CurSelect->CurBuild) return;
  const RoguelikeMap* map = RogueMap().SelectMap();
  const BuildCost cost = map ? BuildCost::Of(*CurSelect->CurBuild, *map) : BuildCost{};
  const int owned = RogueMap().GetUserRes(cost.resource);
  const std::string shown =
      owned < cost.amount ? fmt::format("<color=#FF0000FF>{}</color>", owned) : std::to_string(owned);
  std::string line = FormatText(ResMgr::GetCodeTxt("provak_RLM_38", "消耗：          {0}/{1}"), shown, cost.amount);
  std::erase(line, ' ');
  // All spaces were removed above, so the gap is 11 wide whatever the translated text had. The
  // full-width colon takes 3 bytes in UTF-8: in the default text it starts at byte 6, the gap goes
  // in at 9, and the search resumes at 20, just past it.
  for (size_t at = 0; (at = line.find("：", at)) != std::string::npos; at += 3 + 11) line.insert(at + 3, 11, ' ');
  // The menu is only hidden, not closed, so CurSelect and OpenIndex survive for Send and
  // ShowMenuAgain can bring it back as it was.
  GetNode()->SetActive(false);
  RogueUI().MyPopWindow()->OpenWindows(
      FormatText(ResMgr::GetCodeTxt("provak_RLM_40", "<color=#FFb400>{0}</color>"), CurSelect->CurBuild->BuildingName),
      SelectInfo_Icon->GetSprite(), line, {this, &Roguelike_BuildSet::Send}, {this, &Roguelike_BuildSet::ShowMenuAgain},
      {this, &Roguelike_BuildSet::CloseView}, owned >= cost.amount);
}

void Roguelike_BuildSet::ShowMenuAgain() { GetNode()->SetActive(true); }

// Relies on SendBuild having checked CurSelect. The request names map, room and building but no
// price, and nothing on the map is changed here. The room box is closed along with the menu.
void Roguelike_BuildSet::Send() {
  NotificationHandler::Send("RoguelikeGetBuilding",
                            {RogueMap().SelectMapId, OpenIndex, CurSelect->CurBuild->BuildingID});
  CloseView();
  RogueUI().MyRoomBox()->CloseView();
}

void Roguelike_BuildSet::CloseView() { CloseToBefore(); }

}  // namespace velkars
