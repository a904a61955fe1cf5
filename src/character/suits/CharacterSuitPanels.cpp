/*
 * Runs the suit mode of the character info screen: a left half with the slot, the suit's text and
 * a row of suit cards, and a right half with skills, stat changes and the action button. Opening
 * the mode sets both halves up once, builds a card per suit and clicks the first. That click is
 * the centre of the flow: it records the selection, fills the left half and closes, refills and
 * reopens the right one. After a suit is put on, taken off or forged, the left half repeats the
 * click to redraw both. Rest positions are stored during setup, before anything is shifted, and
 * later slides start from them.
 */
#include "character/suits/CharacterSuitPanels.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "character/CharacterSceneController.h"
#include "character/info/CharacterInfoParts.h"
#include "character/info/CharacterInfoView.h"
#include "character/suits/CharacterSuitPops.h"
#include "engine/core/Strings.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "model/BaseDataLibrary.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

namespace {

// Each animation ends the running one with its id before it starts, so two runs do not pull at the
// same nodes.
constexpr char kLeftTween[] = "Tween_CharacterSuitLeftCtrl";
constexpr char kSlotTween[] = "Tween_CharacterSuitLeftCtrl_Slot";
constexpr char kFlashTween[] = "Tween_CharacterSuitLeftCtrl_SlotEquipComplete";
// Shared by the cards, so a refresh on one card ends a refresh still running on another.
constexpr char kCharacterSuitCardTween[] = "Tween_ItemSuitCardRefresh";
constexpr char kRightTween[] = "Tween_CharacterSuitRightCtrl";
constexpr float kInfoSlide = 50, kStockSlide = 50, kListSlide = 50;
// A row longer than this gets scroll arrows.
constexpr int kArrowCards = 4;
constexpr Color kWhiteClear{1, 1, 1, 0};

// Without arms nothing counts as worn.
bool IsWorn(const ItemSuit& suit, const Arms* arms) { return arms && suit.ID == arms->ClassSuit; }

std::string ClassNumber(const Arms* arms) { return std::to_string(arms ? arms->CharClass : 0); }

// The colour of a worn suit's shine, by the last digit of its picture's name.
Color ShineColour(const ItemSuit& suit) {
  static constexpr const char* kColours[] = {"FFFFFFFF", "9FCAFFFF", "CB1414FF", "FFC000FF"};
  const char last = suit.Icon.empty() ? ' ' : suit.Icon.back();
  // A picture name ending in 2 gives the third colour. A last character that is no digit, a digit
  // above 3 or an empty name gives the fallback colour.
  const int digit = last >= '0' && last <= '9' ? last - '0' : -1;
  return KeltoHelper::HexToColor(digit >= 0 && digit < 4 ? kColours[digit] : "00FF0AFF");
}

// Empty text means there is no picture to show; the callers then leave the current sprite in
// place.
std::string ItemIconOf(const std::string& itemId) {
  const Item* item = itemId.empty() ? nullptr : Model().ItemData()->GetItem(itemId);
  return item ? "Icon_Item_" + item->Icon : std::string();
}

// Null when the character scene is not shown, so callers test it. Init runs at each fetch, not
// just the first.
CharacterSuitDevelopPop* DevelopPop() {
  auto* root = GameMediator::Shown<CharacterSceneController>();
  auto* pop =
      root ? root->PopupAt<CharacterSuitDevelopPop>(CharacterSuitDevelopPop::kName, CharacterSuitDevelopPop::kPath)
           : nullptr;
  if (pop) pop->Init();
  return pop;
}

CharacterSuitUninstallPop* UninstallPop() {
  auto* root = GameMediator::Shown<CharacterSceneController>();
  auto* pop = root ? root->PopupAt<CharacterSuitUninstallPop>(CharacterSuitUninstallPop::kName,
                                                              CharacterSuitUninstallPop::kPath)
                   : nullptr;
  if (pop) pop->Init();
  return pop;
}

}  // namespace

REGISTER_COMPONENT(ItemSuitCard);
REGISTER_COMPONENT(CharacterSuitRight_Bar);
REGISTER_COMPONENT(CharacterSuitRight_SkillRoot);
REGISTER_COMPONENT(CharacterSuitRight_ReplaceSkill);
REGISTER_COMPONENT(CharacterSuitRightCtrl);
REGISTER_COMPONENT(CharacterSuitLeftCtrl);

// Reads the first entry of each cost table and ignores further ones. A table without entries
// leaves that half of the limits at its defaults, with no item id or resource icon, which the
// callers check for.
SuitForgeLimits ForgeLimitsOf(const ItemSuit& suit) {
  SuitForgeLimits limits;
  if (!suit.ItemCostDic.empty()) {
    const auto& [itemId, cost] = *suit.ItemCostDic.begin();
    limits.itemId = itemId;
    limits.itemCost = cost;
    limits.itemHeld = Model().ItemData()->Count(itemId);
  }
  if (!suit.ResourceCostDic.empty()) {
    const auto& [name, cost] = *suit.ResourceCostDic.begin();
    limits.resourceCost = cost;
    // The call returns the icon part and fills in the held amount through its second argument.
    limits.resourceIcon = KeltoHelper::GetResIndex(name, limits.resourceHeld);
  }
  return limits;
}

// Lists the worn suit first, then suits made for these very arms, then those for their class and
// variant. Being first, the worn suit is the one OpenView selects. Suits that match none of these
// are left out.
std::vector<const ItemSuit*> SuitsFor(const Arms& arms) {
  const ItemSuit* worn = nullptr;
  std::vector<const ItemSuit*> own, ofClass;
  for (const ItemSuit* suit : Model().ItemData()->GetAllItemSuitList()) {
    // Tested before the other two, so the worn suit appears once and is listed even if its mark or
    // class would not match.
    if (suit->ID == arms.ClassSuit) {
      worn = suit;
    } else if (suit->TypeMark == 2 && suit->ArmsId == arms.ArmsID) {
      own.push_back(suit);
    } else if (suit->TypeMark == 1 && suit->CharClass == arms.CharClass && suit->ClassVariant == arms.Variant) {
      ofClass.push_back(suit);
    }
  }
  // Ids are text and sort as text: "10" comes before "9".
  const auto byId = [](const ItemSuit* a, const ItemSuit* b) { return a->ID < b->ID; };
  std::ranges::stable_sort(own, byId);
  std::ranges::stable_sort(ofClass, byId);
  std::vector<const ItemSuit*> list;
  if (worn) list.push_back(worn);
  list.insert(list.end(), own.begin(), own.end());
  list.insert(list.end(), ofClass.begin(), ofClass.end());
  return list;
}

// A worn suit can be taken off whatever the stock, even with none left over. One that is not worn
// needs at least one in stock; it is then put on if the arms wear nothing, or swapped in if they
// do.
SuitButton SuitButtonFor(const ItemSuit& suit, const Arms& arms) {
  const bool worn = suit.ID == arms.ClassSuit;
  if (suit.NowNum >= 1)
    return worn ? SuitButton::TakeOff : arms.ClassSuit.empty() ? SuitButton::Wear : SuitButton::Swap;
  return worn ? SuitButton::TakeOff : SuitButton::WearInactive;
}

// 99999999 is still written out through AmountText; 100000000 turns into "99999999+".
std::string CappedCount(int64_t count) { return count > 99999999 ? "99999999+" : AmountText(count); }

// A card.

void ItemSuitCard::Bind(Binder& bind) {
  BIND(bind, RtfIconRoot, ImgShine, ImgShadow, ImgBreath, ImgIcon, ImgSelected, ImgEquiped, ImgBotEnough, TxtName,
       TxtNum, BtnSelect, BtnAdd, BtnAdd_Inactive);
}

// Connects without clearing, so it is called once per card, right after the card is made.
void ItemSuitCard::Init(CharacterSuitLeftCtrl& left) {
  left_ = &left;
  BtnSelect->Clicked.Connect(this, &ItemSuitCard::OnBtnSelectClick);
  BtnAdd->Clicked.Connect(this, &ItemSuitCard::OnBtnAddClick);
  BtnAdd_Inactive->Clicked.Connect(this, &ItemSuitCard::OnBtnAdd_InactiveClick);
}

// Fills a new card and refills an existing one. It does not touch the selection, which has to be
// moved separately if the card changes suit.
void ItemSuitCard::SetData(const ItemSuit& suit, bool isEquiped, int charClass) {
  suitData = &suit;
  GetNode()->SetName(suit.ID);  // A refill may hand the card another suit.
  const std::string number = std::to_string(charClass);
  ImgIcon->SetSprite(ResMgr::GetIcon("Icon_ItemSuitMax_" + suit.Icon));
  ImgSelected->SetSprite(ResMgr::GetIcon("Icon_ItemSuitSelect_" + number));
  ImgShadow->SetSprite(ResMgr::GetIcon("Icon_ItemSuitShadow_" + number));
  ImgBreath->SetSprite(ResMgr::GetIcon("Icon_ItemSuitBreath_" + number));
  ImgShine->SetSprite(ResMgr::GetIcon("Icon_ItemSuitShine_" + number));
  ImgShine->SetVisible(isEquiped);
  ImgEquiped->SetActive(isEquiped);
  ImgBotEnough->SetActive(suit.NowNum == 0);
  TxtNum->SetText(std::to_string(suit.NowNum));
  TxtName->SetText(suit.Name);
  ImgIcon->SetColor(KeltoHelper::HexToColor(suit.NowNum > 0 ? "FFFFFFFF" : "767676FF"));

  const SuitForgeLimits limits = ForgeLimitsOf(suit);
  bool canForge = false;
  // A suit tied to certain arms can be had once: owning or wearing it blocks forging, however much
  // material is held. Other suits need enough of both the item and the resource for at least one.
  if (suit.TypeMark == 2 && (suit.NowNum >= 1 || isEquiped)) {
    showInfo = CodeText("tarmeln_0116", suit.Name);
  } else if (limits.ItemLimit() >= 1 && limits.ResourceLimit() >= 1) {
    canForge = true;
  } else {
    // The reason is kept for the inactive add button, which shows it as a toast when pressed.
    const Item* cost = limits.itemId.empty() ? nullptr : Model().ItemData()->GetItem(limits.itemId);
    showInfo = CodeText("tarmeln_0117", cost ? cost->Name : std::string());
  }
  BtnAdd->SetVisible(canForge);
  BtnAdd_Inactive->SetVisible(!canForge);
}

// The marker's visibility is the selection state itself; there is no separate flag to keep in
// step.
bool ItemSuitCard::IsSelected() const { return ImgSelected->IsVisible(); }

void ItemSuitCard::CancelSelect() { ImgSelected->SetVisible(false); }

// Enlarges the icon and shrinks it back while the count drops in from 1.8 times its size. Both
// parts end at 0.3 s, and then done runs if one was given.
void ItemSuitCard::RefreshAnim(std::function<void()> done) {
  KeltoHelper::CompleteAndKillTweenById(kCharacterSuitCardTween);
  TxtNum->SetAlpha(0);
  TxtNum->GetNode()->SetLocalScale(1.8f);
  Tween::Sequence(this)
      .Id(kCharacterSuitCardTween)
      .Insert(0, Tween::Scale(RtfIconRoot, 1.4f, 0.15f))
      .Insert(0.15f, Tween::Scale(RtfIconRoot, 1, 0.15f))
      .Insert(0.05f, Tween::Fade(TxtNum, 1, 0.25f))
      .Insert(0.05f, Tween::Scale(TxtNum->GetNode(), 1, 0.25f))
      .OnComplete(this, [done = std::move(done)] {
        if (done) done();
      });
}

// Does nothing on a card that is already selected, so code that wants a redraw calls CancelSelect
// first.
void ItemSuitCard::OnBtnSelectClick() {
  if (IsSelected() || !suitData || !left_) return;
  left_->SelectItemSuit = suitData;
  ImgSelected->SetVisible(true);
  left_->CancelSuitCardSelect(*this);
  left_->SetInfo(*suitData);
  CharacterSuitRightCtrl* right = left_->Right();
  // Closing puts the right half back to its starting places, so that after the refill OpenView
  // slides it in again even if it was already open.
  right->CloseView();
  right->SetData(*this);
  right->OpenView();
}

void ItemSuitCard::OnBtnAddClick() {
  if (CharacterSuitDevelopPop* pop = DevelopPop()) {
    pop->SetData(*this);
    pop->OpenPop();
  }
}

void ItemSuitCard::OnBtnAdd_InactiveClick() { Toast(showInfo); }

// The right half's parts.

void CharacterSuitRight_Bar::Bind(Binder& bind) { BIND(bind, TxtAddNum, ImgTrend, SptTrend); }

// A change of zero hides the bar. A rise gets its plus sign here, while a negative number brings
// its own minus.
void CharacterSuitRight_Bar::SetData(int addNum) {
  SetVisible(addNum != 0);
  if (addNum == 0) return;
  const bool rise = addNum > 0;
  if (SptTrend.size() >= 2) ImgTrend->SetSprite(SptTrend[rise ? 0 : 1]);
  TxtAddNum->SetText(rise ? fmt::format("<color=#24FFE6>+{}</color>", addNum)
                          : fmt::format("<color=#FF5224>{}</color>", addNum));
}

void CharacterSuitRight_SkillRoot::Bind(Binder& bind) { BIND(bind, ImgSkillMark, SptMark); }

// The mark counts from 1: 1 and 2 take the first and second mark picture, and 0 shows none. A row
// passes 0 for the replaced skill and 1 for its replacement; added skills get 2.
void CharacterSuitRight_SkillRoot::SetData(const Skill* skill, int mark) {
  SetVisible(skill != nullptr);
  if (!skill) return;
  const Arms* arms = CharacterSceneController::ShownArms();
  SkillItem()->SetUI(*skill, arms ? arms->ArmsID : std::string());
  ImgSkillMark->GetNode()->SetAsLastSibling();  // Over the skill's card.
  ImgSkillMark->SetVisible(mark == 1 || mark == 2);
  if ((mark == 1 || mark == 2) && SptMark.size() >= static_cast<size_t>(mark))
    ImgSkillMark->SetSprite(SptMark[mark - 1]);
}

void CharacterSuitRight_ReplaceSkill::Bind(Binder& bind) { BIND(bind, ArrReplSkill); }

// The row hides only when both skills are missing. With one missing, that half hides itself.
void CharacterSuitRight_ReplaceSkill::SetData(const Skill* replaced, const Skill* replacement) {
  SetVisible(replaced || replacement);
  if (!replaced && !replacement) return;
  ArrReplSkill.at(0)->SetData(replaced, 0);
  ArrReplSkill.at(1)->SetData(replacement, 1);
}

// The right half.

void CharacterSuitRightCtrl::Bind(Binder& bind) {
  BIND(bind, RtfBtm, RtfScrollView, RtfAction, CvgRoot, CvgScrollView, CvgAction, ImgItemIcon, ImgResIcon, TxtItemNum,
       TxtResNum, BtnItemHelp, BtnEquip, BtnEquip_InActive, BtnReplace, BtnUninstall, ListBar, TrfBtnEquipRoot,
       TrfBtnEquip_InActiveRoot, TrfBtnReplaceRoot, TrfBtnUninstallRoot, ListReplaceSkill, ListAddSkill,
       TxtReplacedTitle, TxtAddedTitle, TrfAddedRow);
}

void CharacterSuitRightCtrl::Init(CharacterSuitLeftCtrl& left) {
  left_ = &left;
  // Read before ResetPlaces shifts the blocks. A second Init would take the shifted places for the
  // rest positions.
  btmX_ = RtfBtm->AnchoredPosition().x;
  listY_ = RtfScrollView->AnchoredPosition().y;
  for (const auto& bar : ListBar) bar->SetVisible(false);
  for (const auto& row : ListReplaceSkill) row->SetVisible(false);
  for (const auto& row : ListAddSkill) row->SetVisible(false);
  for (const auto& root : {TrfBtnEquipRoot, TrfBtnReplaceRoot, TrfBtnUninstallRoot}) root->SetActive(false);
  BtnEquip->Clicked.Connect(this, &CharacterSuitRightCtrl::OnBtnEquipClick);
  BtnEquip_InActive->Clicked.Connect(this, &CharacterSuitRightCtrl::OnBtnEquip_InActiveClcik);
  BtnReplace->Clicked.Connect(this, &CharacterSuitRightCtrl::OnBtnReplaceClick);
  BtnUninstall->Clicked.Connect(this, &CharacterSuitRightCtrl::OnBtnUninstallClick);
  BtnItemHelp->Clicked.Connect(this, &CharacterSuitRightCtrl::OnBtnItemHelpClick);
  ResetPlaces();
}

// The rest state: the stock block and the list lie a little aside, the buttons folded.
void CharacterSuitRightCtrl::ResetPlaces() {
  // Offsets are taken from the stored positions, so repeated resets do not add up: a stored 200
  // gives 250 each time.
  RtfBtm->SetAnchoredPosition({btmX_ + kStockSlide, RtfBtm->AnchoredPosition().y});
  RtfScrollView->SetAnchoredPosition({RtfScrollView->AnchoredPosition().x, listY_ - kListSlide});
  RtfAction->SetLocalScale(0);
  CvgRoot->SetAlpha(0);
  CvgScrollView->SetAlpha(0);
  CvgAction->SetAlpha(0);
}

// The card has to hold a suit already. Fills the skill rows, titles and stat bars, then lays them
// out and picks the button. The arms are read anew here, since SetBtnState compares the suit with
// them.
void CharacterSuitRightCtrl::SetData(ItemSuitCard& card) {
  suitCard = &card;
  armsData = CharacterSceneController::ShownArms();
  const ItemSuit& suit = *card.suitData;
  SetTopBar(suit);
  const BaseDataLibrary& library = BaseDataLibrary::Instance();
  std::vector<const Skill*> replacing;
  for (const auto& [id, level] : suit.ReplSkillDic) replacing.push_back(library.GetSkillData(id, level));
  for (size_t row = 0; row < ListReplaceSkill.size(); ++row) {
    // Skills are taken in pairs in table order, replaced then replacement: entries 0 and 1 fill
    // row 0, entries 2 and 3 fill row 1. An entry left without a partner is not shown, so five
    // entries fill two rows.
    if (2 * row + 1 < replacing.size()) {
      ListReplaceSkill[row]->SetData(replacing[2 * row], replacing[2 * row + 1]);
    } else {
      ListReplaceSkill[row]->SetVisible(false);
    }
  }
  size_t row = 0;
  for (const auto& [id, level] : suit.AddSkillDic) {
    if (row >= ListAddSkill.size()) break;
    ListAddSkill[row++]->SetData(library.GetSkillData(id, level), 2);
  }
  // Goes on from the last filled row, hiding what an earlier suit may have shown. Added skills
  // beyond the number of rows are dropped.
  for (; row < ListAddSkill.size(); ++row) ListAddSkill[row]->SetVisible(false);
  // One full pair is the least that fills a row, so fewer than two entries show no title.
  TxtReplacedTitle->SetActive(replacing.size() >= 2);
  TxtAddedTitle->SetActive(!suit.AddSkillDic.empty());
  TrfAddedRow->SetActive(!suit.AddSkillDic.empty());
  const std::pair<const char*, int> bars[] = {{"AP", suit.Aprc},
                                              {"Armor", suit.ArmorRating},
                                              {"ArmorPenetration", suit.ArmorPenetration},
                                              {"CmdValue", suit.CmdValue},
                                              {"CP", suit.Mprc},
                                              {"Dodge", suit.Dodge},
                                              {"Hit", suit.Hit},
                                              {"Luck", suit.Luck},
                                              {"PowerAA", suit.PowerAA},
                                              {"PowerAG", suit.PowerAG},
                                              {"Reac", suit.Reac},
                                              {"Hp", suit.Hp},
                                              {"TargetWeight", suit.TargetWeight}};
  // Bars are found by name, so the order of this table does not matter. Zero amounts are passed
  // too, because that is what hides a bar.
  for (const auto& [name, amount] : bars) SetBarData(name, amount);
  // Done after rows and bars are shown or hidden, so that the layout is worked out for what is
  // visible.
  Layout::Rebuild(GetNode());
  SetBtnState();
}

// Shows what the player holds, while the left half shows what forging costs. Kept apart from
// SetData so that ForgeReturnShow can update the amounts alone.
void CharacterSuitRightCtrl::SetTopBar(const ItemSuit& suit) {
  const SuitForgeLimits limits = ForgeLimitsOf(suit);
  if (const std::string icon = ItemIconOf(limits.itemId); !icon.empty()) ImgItemIcon->SetSprite(ResMgr::GetIcon(icon));
  TxtItemNum->SetText(CappedCount(limits.itemHeld));
  if (!limits.resourceIcon.empty()) ImgResIcon->SetSprite(ResMgr::GetIcon("Icon_Res_" + limits.resourceIcon));
  TxtResNum->SetText(CappedCount(limits.resourceHeld));
}

// A name's place in kBarNames is also its bar's place in ListBar, so the two have to keep the same
// order. Unknown names and missing bars are passed over.
void CharacterSuitRightCtrl::SetBarData(const std::string& barName, int addNum) {
  const auto found = std::ranges::find(kBarNames, barName);
  const auto index = static_cast<size_t>(found - std::begin(kBarNames));
  if (found == std::end(kBarNames) || index >= ListBar.size()) return;
  ListBar[index]->SetData(addNum);
}

// Shows one of the four buttons. Without a card, suit or arms it is the inactive one, whose press
// only gives a message.
void CharacterSuitRightCtrl::SetBtnState() {
  const SuitButton shown = suitCard && suitCard->suitData && armsData ? SuitButtonFor(*suitCard->suitData, *armsData)
                                                                      : SuitButton::WearInactive;
  TrfBtnEquipRoot->SetActive(shown == SuitButton::Wear);
  TrfBtnEquip_InActiveRoot->SetActive(shown == SuitButton::WearInactive);
  TrfBtnReplaceRoot->SetActive(shown == SuitButton::Swap);
  TrfBtnUninstallRoot->SetActive(shown == SuitButton::TakeOff);
}

// Expects the starting places set by ResetPlaces. The parts come in slightly staggered and have
// settled after 0.4 s.
void CharacterSuitRightCtrl::OpenView() {
  SetVisible(true);
  KeltoHelper::CompleteAndKillTweenById(kRightTween);
  Tween::Sequence(this)
      .Id(kRightTween)
      .Insert(0, Tween::Fade(CvgRoot, 1, 0.3f))
      .Insert(0.05f, Tween::AnchorPosX(RtfBtm, btmX_, 0.3f))
      .Insert(0.07f, Tween::Fade(CvgScrollView, 1, 0.3f))
      .Insert(0.1f, Tween::AnchorPosY(RtfScrollView, listY_, 0.3f))
      .Insert(0.15f, Tween::Fade(CvgAction, 1, 0.2f))
      .Insert(0.17f, Tween::Scale(RtfAction, 1, 0.2f));
}

void CharacterSuitRightCtrl::CloseView() {
  // Ended before the reset, or a running slide would carry the blocks away from their starting
  // places.
  KeltoHelper::CompleteAndKillTweenById(kRightTween);
  ResetPlaces();
  SetVisible(false);
}

void CharacterSuitRightCtrl::OnBtnEquipClick() {
  if (!suitCard || !suitCard->suitData || !armsData) return;
  // Only the marker is cleared; SelectItemSuit on the left half stays, and EquipReturnShow finds
  // the card again through it.
  suitCard->CancelSelect();
  NotificationHandler::Send("ClassSuitEquip", {armsData->ArmsID, std::string("do"), suitCard->suitData->ID});
}

void CharacterSuitRightCtrl::OnBtnEquip_InActiveClcik() { Toast(CodeText("tarmeln_0113")); }

void CharacterSuitRightCtrl::OnBtnReplaceClick() {
  if (!suitCard || !suitCard->suitData || !armsData) return;
  suitCard->CancelSelect();
  if (CharacterSuitUninstallPop* pop = UninstallPop()) {
    // The flag tells the popup which action it is for: false for a swap, true for taking the suit
    // off.
    pop->SetData(false, *armsData, *suitCard->suitData);
    pop->OpenPop();
  }
}

void CharacterSuitRightCtrl::OnBtnUninstallClick() {
  if (!suitCard || !suitCard->suitData || !armsData) return;
  suitCard->CancelSelect();
  if (CharacterSuitUninstallPop* pop = UninstallPop()) {
    pop->SetData(true, *armsData, *suitCard->suitData);
    pop->OpenPop();
  }
}

void CharacterSuitRightCtrl::OnBtnItemHelpClick() {
  if (!suitCard || !suitCard->suitData) return;
  const SuitForgeLimits limits = ForgeLimitsOf(*suitCard->suitData);
  if (const Item* item = limits.itemId.empty() ? nullptr : Model().ItemData()->GetItem(limits.itemId))
    PopItemDesController::Shared()->OpenView(*item);
}

// The left half.

void CharacterSuitLeftCtrl::Bind(Binder& bind) {
  BIND(bind, RtfSlot, CvgSlot, ImgSlotBar, ImgSlotMask, ImgShine, ImgIconEquip, ImgIconEquipTmp, ImgIconUnequip,
       ImgIconMask, RtfSuitInfo, CvgSuitInfo, TxtName, TxtDec, ImgItemIcon, TxtItemCost, ImgResIcon, TxtResCost,
       CvgSuitList, ScrollCtr, RtfContent, ImgArrow_Left, ImgArrow_Right);
}

// Uses the view stored by Init, so it cannot be called before that.
CharacterSuitRightCtrl* CharacterSuitLeftCtrl::Right() const {
  return view_->SidePanel<CharacterSuitRightCtrl>(kRightPath);
}

void CharacterSuitLeftCtrl::Init(CharacterInfoView& view) {
  view_ = &view;
  // Taken before ResetBlocks shifts the block, as with the right half's positions.
  infoX_ = RtfSuitInfo->AnchoredPosition().x;
  // Scroll changes are ignored for a short row; otherwise they could switch on arrows that
  // OpenView has left off.
  ScrollCtr->Changed.Connect(this, [this](Vec2 position) {
    if (listensToScroll_) OnScroll(position.x);
  });
  ResetBlocks();
}

// The state from which OpenTween starts: slot and texts invisible, the info block set aside, and
// the traces of the slot fill and the equip flash removed.
void CharacterSuitLeftCtrl::ResetBlocks() {
  RtfSlot->SetLocalScale(0);
  CvgSlot->SetAlpha(0);
  RtfSuitInfo->SetAnchoredPosition({infoX_ + kInfoSlide, RtfSuitInfo->AnchoredPosition().y});
  CvgSuitInfo->SetAlpha(0);
  CvgSuitList->SetAlpha(0);
  ImgSlotBar->SetFillAmount(0);
  ImgSlotMask->SetActive(false);
  ImgIconMask->SetActive(false);
  ImgIconEquipTmp->SetVisible(false);
  ImgIconEquipTmp->SetColor(kWhiteClear);
}

// Without arms the list is empty, so the loops that read armsData->CharClass have nothing to run
// over.
void CharacterSuitLeftCtrl::BuildList() { listSuit = armsData ? SuitsFor(*armsData) : std::vector<const ItemSuit*>{}; }

// Appends to the card list, so CloseView has to have emptied it since the last opening.
void CharacterSuitLeftCtrl::OpenView() {
  armsData = CharacterSceneController::ShownArms();
  BuildList();
  for (const ItemSuit* suit : listSuit) {
    auto* card = Instantiate(suitCardpath, RtfContent.Get())->Require<ItemSuitCard>();
    card->Init(*this);
    card->CancelSelect();
    card->SetData(*suit, IsWorn(*suit, armsData), armsData->CharClass);
    listSuitCard.push_back(card);
  }
  // Four cards show no arrows; five show the right one at first, since the row starts at its left
  // end.
  const bool arrows = listSuitCard.size() > kArrowCards;
  listensToScroll_ = arrows;
  // The row's width has to be known before the scroll position is set.
  Layout::Rebuild(RtfContent);
  ScrollCtr->SetHorizontalPosition(0);
  ImgArrow_Left->SetActive(false);
  ImgArrow_Right->SetActive(arrows);
  SetVisible(true);
  // Goes through the click handler so that both halves fill just as they do for a player's click.
  // With an empty list the right half stays closed.
  if (!listSuitCard.empty()) listSuitCard.front()->OnBtnSelectClick();
  OpenTween();
}

// The position runs from 0 at the left end to 1 at the right; anywhere in between, both arrows
// show.
void CharacterSuitLeftCtrl::OnScroll(float position) {
  ImgArrow_Left->SetActive(position > 0);
  ImgArrow_Right->SetActive(position < 1);
}

void CharacterSuitLeftCtrl::OpenTween() {
  KeltoHelper::CompleteAndKillTweenById(kLeftTween);
  Tween::Sequence(this)
      .Id(kLeftTween)
      .Insert(0, Tween::Fade(CvgSlot, 1, 0.3f))
      .Insert(0.05f, Tween::Scale(RtfSlot, 1, 0.3f))
      .Insert(0.1f, Tween::Fade(CvgSuitInfo, 1, 0.3f))
      .Insert(0.12f, Tween::AnchorPosX(RtfSuitInfo, infoX_, 0.3f))
      .Insert(0.15f, Tween::Fade(CvgSuitList, 1, 0.3f));
}

// Destroys the cards and forgets the selection, so the next opening starts from nothing.
void CharacterSuitLeftCtrl::CloseView() {
  SetVisible(false);
  SelectItemSuit = nullptr;
  ForgeItemSuit = nullptr;
  listSuit.clear();
  for (auto card = listSuitCard.rbegin(); card != listSuitCard.rend(); ++card) {
    if (*card) (*card)->GetNode()->DestroyNow();
  }
  listSuitCard.clear();
  // As on the right half, the running tween is ended before the blocks are reset.
  KeltoHelper::CompleteAndKillTweenById(kLeftTween);
  ResetBlocks();
  Right()->CloseView();
}

// Refills the existing cards by position instead of making new ones. A newly worn suit moves to
// the front of the list, so a card may receive another suit while its marker stays on. The
// selection therefore has to be restored by suit id afterwards, as EquipReturnShow does.
void CharacterSuitLeftCtrl::RefreshView() {
  armsData = CharacterSceneController::ShownArms();
  BuildList();
  for (size_t index = 0; index < listSuitCard.size() && index < listSuit.size(); ++index) {
    listSuitCard[index]->SetData(*listSuit[index], IsWorn(*listSuit[index], armsData), armsData->CharClass);
  }
}

// Selects the suit's card again so that slot, text and buttons follow the new state. The operation
// decides the message, and only "do" adds the flash.
void CharacterSuitLeftCtrl::EquipReturnShow(const std::string& operation) {
  // Looked up by id, since the suit may have moved to another card.
  if (Ref<ItemSuitCard> card = SelectItemSuit ? GetItemSuitCardBySuitId(SelectItemSuit->ID) : nullptr) {
    card->CancelSelect();
    card->OnBtnSelectClick();
  }
  const std::string name = SelectItemSuit ? SelectItemSuit->Name : std::string();
  if (operation == "do") {
    // After the click, because SetInfo hides the flash picture and would cut the effect off.
    EquipFlash();
    Toast(CodeText("tarmeln_0112", name));
  } else if (operation == "undo") {
    Toast(CodeText("tarmeln_0118", name));
  }
}

// Runs for the suit noted in ForgeItemSuit, which need not be the selected one. Both halves are
// redrawn only if it is; its card animates in either case.
void CharacterSuitLeftCtrl::ForgeReturnShow() {
  if (!ForgeItemSuit) return;
  if (SelectItemSuit == ForgeItemSuit) {
    if (Ref<ItemSuitCard> selected = GetItemSuitCardBySuitId(SelectItemSuit->ID)) {
      selected->CancelSelect();
      selected->OnBtnSelectClick();
    }
  }
  if (Ref<ItemSuitCard> forged = GetItemSuitCardBySuitId(ForgeItemSuit->ID)) {
    // The result is shown when the card's animation completes, not at once.
    forged->RefreshAnim([] {
      if (CharacterSuitDevelopPop* pop = DevelopPop()) pop->ShowDevResuilt();
    });
  }
  Right()->SetTopBar(*ForgeItemSuit);
}

// Draws the slot for a suit. A worn one gets its shine, full colours and a bar that fills up; any
// other gets the grey picture and an empty bar.
void CharacterSuitLeftCtrl::SetInfo(const ItemSuit& suit) {
  const bool worn = IsWorn(suit, armsData);
  ImgSlotBar->SetFillAmount(0);
  ImgSlotMask->SetActive(worn);
  ImgShine->SetVisible(worn);
  if (worn) {
    ImgShine->SetSprite(ResMgr::GetIcon("Icon_ItemSuitShine_" + ClassNumber(armsData)));
    ImgShine->SetColor(ShineColour(suit));
  }
  ImgIconUnequip->SetVisible(!worn);
  ImgIconEquip->GetNode()->SetLocalScale(1);
  // Puts the flash picture back to its start, in case an earlier flash left it visible or
  // enlarged.
  ImgIconEquipTmp->SetVisible(false);
  ImgIconEquipTmp->SetColor(kWhiteClear);
  ImgIconEquipTmp->GetNode()->SetLocalScale(1);
  const auto picture = ResMgr::GetIcon("Icon_ItemSuitMax_" + suit.Icon);
  for (const auto& icon : {ImgIconEquip, ImgIconEquipTmp, ImgIconUnequip}) icon->SetSprite(picture);
  ImgIconEquip->SetVisible(worn);
  ImgIconEquip->SetColor(KeltoHelper::HexToColor(worn ? "FFFFFFFF" : "767676FF"));
  TxtName->SetText(suit.Name);
  TxtDec->SetText(suit.Dec);
  const SuitForgeLimits limits = ForgeLimitsOf(suit);
  if (const std::string icon = ItemIconOf(limits.itemId); !icon.empty()) ImgItemIcon->SetSprite(ResMgr::GetIcon(icon));
  TxtItemCost->SetText(AmountText(limits.itemCost));
  if (!limits.resourceIcon.empty()) ImgResIcon->SetSprite(ResMgr::GetIcon("Icon_Res_" + limits.resourceIcon));
  TxtResCost->SetText(AmountText(limits.resourceCost));
  // The bar was set to empty above, so it fills from zero at each selection of the worn suit.
  if (worn) SlotTween();
}

void CharacterSuitLeftCtrl::SlotTween() {
  KeltoHelper::CompleteAndKillTweenById(kSlotTween);
  Tween::Sequence(this).Id(kSlotTween).Insert(0, Tween::Fill(ImgSlotBar, 1, 0.3f));
}

// The slot icon appears and swells to 1.5 times its size, then settles within 0.2 s. A copy above
// it swells too, then grows on to 1.7 while fading, and is gone at 0.6 s.
void CharacterSuitLeftCtrl::EquipFlash() {
  KeltoHelper::CompleteAndKillTweenById(kFlashTween);
  ImgIconEquipTmp->SetVisible(true);
  ImgIconEquip->SetAlpha(0);
  Node* tmp = ImgIconEquipTmp->GetNode();
  Tween::Sequence(this)
      .Id(kFlashTween)
      .Insert(0, Tween::Fade(ImgIconEquip, 1, 0.1f))
      .Insert(0, Tween::Scale(ImgIconEquip->GetNode(), 1.5f, 0.1f))
      .Insert(0.1f, Tween::Scale(ImgIconEquip->GetNode(), 1, 0.1f))
      .Insert(0, Tween::Fade(ImgIconEquipTmp, 1, 0.1f))
      .Insert(0, Tween::Scale(tmp, 1.5f, 0.1f))
      .Insert(0.1f, Tween::Scale(tmp, 1.7f, 0.5f))
      .Insert(0.1f, Tween::Fade(ImgIconEquipTmp, 0, 0.5f))
      .OnComplete(this, [this] {
        // Leaves the copy hidden, clear and at normal size, as the next flash expects it.
        ImgIconEquipTmp->SetVisible(false);
        ImgIconEquipTmp->SetColor(kWhiteClear);
        ImgIconEquipTmp->GetNode()->SetLocalScale(1);
      });
}

// Clears the marker on the other cards, which keeps at most one card selected. The given card is
// told apart by address, not by suit.
void CharacterSuitLeftCtrl::CancelSuitCardSelect(const ItemSuitCard& card) {
  for (const auto& other : listSuitCard) {
    if (other && other.Get() != &card) other->CancelSelect();
  }
}

// Returns null if no card holds the suit, so callers test the result.
Ref<ItemSuitCard> CharacterSuitLeftCtrl::GetItemSuitCardBySuitId(const std::string& id) const {
  for (const auto& card : listSuitCard) {
    if (card && card->suitData && card->suitData->ID == id) return card;
  }
  return nullptr;
}

namespace {

// Fetches the left half and sets up both halves the first time. Setup must not be repeated,
// because Init stores rest positions and connects buttons. The right half starts hidden, and
// selecting a card opens it.
CharacterSuitLeftCtrl* SuitLeftPanel(CharacterInfoView& view) {
  auto* left = view.SidePanel<CharacterSuitLeftCtrl>(CharacterSuitLeftCtrl::kLeftPath);
  if (!left->IsReady()) {
    left->Init(view);
    auto* right = view.SidePanel<CharacterSuitRightCtrl>(CharacterSuitLeftCtrl::kRightPath);
    right->Init(*left);
    right->SetVisible(false);
  }
  return left;
}

}  // namespace

// The suit mode closed the right column; leaving it brings the column back.
REGISTER_CHARACTER_SIDE_PANEL(
    CharacterInfoView::kSuits, [](CharacterInfoView& view) { SuitLeftPanel(view)->OpenView(); },
    [](CharacterInfoView& view) {
      SuitLeftPanel(view)->CloseView();
      view.InfoCtrl->OpenView(false);
    });

// Null outside the suit mode. The mode is tested first, so asking from another one does not set
// the panels up.
CharacterSuitLeftCtrl* ShownSuitPanel(CharacterInfoView& view) {
  return view.CurrLeftState == CharacterInfoView::kSuits ? SuitLeftPanel(view) : nullptr;
}

}  // namespace velkars
