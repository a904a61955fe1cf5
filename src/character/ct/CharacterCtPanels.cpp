/*
 * Stages changes to the six CT slots of the doll on show: slot 0 holds the main CT, whose rules
 * decide which small slots are open and what they take. CharacterCtLeftCtrl copies the doll's
 * slots into CurrCtStrArray, and CharacterCtRightCtrl counts the copies left over and offers them
 * as cards. A pressed slot opens the list, and a pressed card goes back through ChangeTheCtId,
 * which redraws slots, ladder and list and then sends the whole set. The list reads the selection
 * and staged slots from the left panel, so these must be set before it opens.
 */
#include "character/ct/CharacterCtPanels.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "character/CharacterSceneController.h"
#include "character/info/CharacterInfoParts.h"
#include "character/info/CharacterInfoView.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "model/BaseDataLibrary.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

namespace {

constexpr char kTween[] = "CharacterCtLeftCtrl";
constexpr Color kUnmet{1, 1, 1, 1};
constexpr Color kMet{0, 1, 254.f / 255, 1};
// A hold of just the second does not count; the slack keeps the frames' rounding from making it count.
constexpr double kHoldSeconds = 1.0 + 1e-4;

// An empty slot, written either as no text or as NONE, gives null, so callers can test the pointer
// instead of comparing ids.
const Equipment* FindCt(const std::string& id) {
  return id.empty() || id == "NONE" ? nullptr : Model().ItemData()->GetEquipment(id);
}

// Looked up again at each call, so it follows the scene's current doll; null while no character
// scene is shown.
const Doll* CharacterCtShownDoll() {
  auto* root = GameMediator::Shown<CharacterSceneController>();
  return root ? Model().DollData()->GetDollData(root->CharId) : nullptr;
}

// The picture of a newly drawn CT grows in from half again its size.
void ShowCtPicture(Image& image, const Equipment& equipment) {
  image.SetSprite(ResMgr::GetIcon("Icon_CharCT_" + equipment.Icon));
  // The start scale and alpha go in before the tweens, which are given only their end values and
  // length.
  image.GetNode()->SetLocalScale(Vec3(1.5f, 1.5f, 1));
  image.SetAlpha(0);
  Tween::Fade(&image, 1, 0.5f);
  Tween::Scale(image.GetNode(), 1, 0.5f);
}

}  // namespace

REGISTER_COMPONENT(CharacterCtPoint);
REGISTER_COMPONENT(CharacterMainCtPoint);
REGISTER_COMPONENT(CharacterCtItem);
REGISTER_COMPONENT(CharacterCtItemEffect);
REGISTER_COMPONENT(CharacterCtLeftCtrl);
REGISTER_COMPONENT(CharacterCtRightCtrl);

// Keeps the item's address and not a copy, so the item has to outlive the entry.
TempEquipment::TempEquipment(const Equipment& item)
    : equipment(&item), TotleCount(item.NowNum), NowCount(item.NowNum) {}

// Starts at slot 1 because the main CT adds no points. Two small CTs of type 2 with SkillLv 3 and
// 4 make sum[1] = 7.
CtPoints SumCtPoints(const EquipSlots& slots) {
  CtPoints sum{};
  for (int slot = 1; slot < 6; ++slot) {
    const Equipment* ct = FindCt(slots[slot]);
    // Types run from 1 to 5 and the array from 0 to 4; another type would index outside it.
    if (ct && ct->EquType >= 1 && ct->EquType <= 5) sum[ct->EquType - 1] += ct->SkillLv;
  }
  return sum;
}

// Every type that the row asks for must be met on its own; a surplus in one does not cover
// another. A row of {3, 0, 2} against points {5, 0, 1, 0, 0} fails on the third type, 1 < 2.
bool IsCtLevelActive(const Equipment& main, int level, const CtPoints& points) {
  if (level < 0 || level >= static_cast<int>(main.UnlockSkillLv.size())) return true;
  const std::vector<int>& need = main.UnlockSkillLv[level];
  // A row may hold fewer than five numbers; the types it leaves out need nothing.
  for (size_t type = 0; type < 5 && type < need.size(); ++type) {
    if (need[type] != 0 && points[type] < need[type]) return false;
  }
  return true;
}

// Slots count from 1 but LockType from 0, so slot 3 reads LockType[2]. Without a main CT every
// small slot is closed. Slot 0 also gives -1, so callers must handle the main slot before asking.
int CtSlotRule(const Equipment* main, int slot) {
  if (!main || slot < 1 || slot > static_cast<int>(main->LockType.size())) return -1;
  return main->LockType[slot - 1];
}

// Slots 0 and 2 fitted with "a" and "b" and the rest NONE give "a,,b,,,,": the position of a field
// tells its slot, so empty ones keep their comma.
std::string CtSlotText(const EquipSlots& slots) {
  std::string text;
  for (const std::string& slot : slots) text += (slot == "NONE" ? "" : slot) + ",";
  return text;
}

// A small slot.

void CharacterCtPoint::Bind(Binder& bind) {
  BIND(bind, CtIndex, BtnChange, ImageBoxType, ImageBoxTypeIcon, ImageCtIcon, ImagePointType, ImageSelect, TrfNullState,
       TrfNormalState, TextCtName, TextAddPoint, TextFanYing, TextCunZai, TextHuoLiGround, TextHuoLiSky, TextHit,
       TextJiDong, TextGuanTong, TextDef, TextLuck, TextBaoJi, TextBaoJiShangHai, spriteArray);
}

void CharacterCtPoint::SetUI(const EquipSlots& slots, int selected) {
  const int rule = CtSlotRule(FindCt(slots[0]), CtIndex);
  const bool open = rule >= 0 && rule <= 5;
  ImageBoxType->SetVisible(open);
  // A closed slot shows no rule, so its icon goes with its frame.
  ImageBoxTypeIcon->SetVisible(open);
  // A closed slot must not take presses, since there is no rule to fill a list from.
  BtnChange->SetInteractable(open);
  if (!open) {
    TrfNullState->SetActive(false);
    TrfNormalState->SetActive(false);
    TextCtName->SetVisible(false);
    SetSelected(false);
    return;
  }
  // CtIndex must be 1 to 5 here; 0 would draw the main CT in a small slot.
  const Equipment* ct = FindCt(slots[CtIndex]);
  TrfNullState->SetActive(!ct);
  TrfNormalState->SetActive(ct);
  TextCtName->SetVisible(ct);
  if (ct) {
    TextCtName->SetText(ct->Name);
    // Type pictures follow the twelve rule pictures, so type 3 uses sprite 14. With a shorter
    // array the old picture stays.
    if (ct->EquType >= 1 && ct->EquType <= 5 && spriteArray.size() > static_cast<size_t>(11 + ct->EquType))
      ImagePointType->SetSprite(spriteArray[11 + ct->EquType]);
    TextAddPoint->SetText("+" + std::to_string(ct->SkillLv));
    ShowCtPicture(*ImageCtIcon, *ct);
    // The order matters: the loop below adds the percent sign by position, from the fifth entry
    // on. The string beside a value is the key of the text put before it.
    const std::pair<Text*, std::pair<int, const char*>> stats[] = {{TextFanYing.Get(), {ct->Reac, "260"}},
                                                                   {TextCunZai.Get(), {ct->TargetWeight, "270"}},
                                                                   {TextHuoLiGround.Get(), {ct->PowerAG, "263"}},
                                                                   {TextHuoLiSky.Get(), {ct->PowerAA, "264"}},
                                                                   {TextHit.Get(), {ct->Hitp, "266"}},
                                                                   {TextJiDong.Get(), {ct->Dodgep, "262"}},
                                                                   {TextGuanTong.Get(), {ct->ArmorPenetrationp, "268"}},
                                                                   {TextDef.Get(), {ct->Armorp, "269"}},
                                                                   {TextLuck.Get(), {ct->Luckp, "265"}},
                                                                   {TextBaoJi.Get(), {ct->Critical, "271"}},
                                                                   {TextBaoJiShangHai.Get(), {ct->CritDamage, "272"}}};
    for (size_t i = 0; i < std::size(stats); ++i) {
      const auto& [text, stat] = stats[i];
      // The parent is switched rather than the text, so whatever shares that parent disappears
      // with a zero stat.
      text->GetNode()->Parent()->SetActive(stat.first != 0);
      if (stat.first == 0) continue;
      // The first four are plain numbers, the rest percentages.
      text->SetText(CodeText(stat.second) + std::to_string(stat.first) + (i < 4 ? "" : "%"));
    }
  }
  // Frames sit at 0 to 5 and icons six places later: rule 2 uses sprites 2 and 8. Testing the
  // larger index covers both.
  if (spriteArray.size() > static_cast<size_t>(rule + 6)) {
    ImageBoxType->SetSprite(spriteArray[rule]);
    ImageBoxTypeIcon->SetSprite(spriteArray[rule + 6]);
  }
  SetSelected(selected != -1 && selected == CtIndex);
}

void CharacterCtPoint::SetSelected(bool selected) { ImageSelect->SetActive(selected); }

// The main slot.

void CharacterMainCtPoint::Bind(Binder& bind) {
  BIND(bind, ImageIcon, TextCtName, ImageSelect, TrfNormalState, TrfSmCtNullIcon, BtnChange);
}

// MainEquip is kept for OnFrame, which describes it after a long hold.
void CharacterMainCtPoint::SetUI(const EquipSlots& slots, int selected) {
  MainEquip = FindCt(slots[0]);
  TrfNormalState->SetActive(MainEquip);
  TrfSmCtNullIcon->SetActive(!MainEquip);
  if (MainEquip) {
    TextCtName->SetText(MainEquip->Name);
    ShowCtPicture(*ImageIcon, *MainEquip);
  }
  // Only the clearing is done here. With a slot selected the mark stays as it was, and
  // OnCtBoxClick or OpenView sets it.
  if (selected == -1) SetSelected(false);
}

void CharacterMainCtPoint::SetSelected(bool selected) { ImageSelect->SetActive(selected); }

// The slot's button takes the presses, so the hold is watched from here: it starts as the button goes down and ends
// once no finger is down.
void CharacterMainCtPoint::OnFrame() {
  const bool pressed = BtnChange->IsPressed();
  // Only the change from up to down starts the clock; restarting it on every pressed frame would
  // keep the hold from ever being reached.
  if (pressed && !wasPressed_) {
    isDown = true;
    lastIsDownTime = Time::Now();
  }
  wasPressed_ = pressed;
  // The release is tested before the time, so a finger lifted in this frame ends the hold without
  // opening anything.
  if (isDown && !Input::PointerHeld()) isDown = false;
  if (!isDown || Time::Now() - lastIsDownTime <= kHoldSeconds) return;
  // Cleared before opening, so one hold describes the CT once; the button must go up and down
  // again for another. On an empty slot the hold ends with no effect.
  isDown = false;
  if (MainEquip) PopItemDesController::Shared()->OpenView(*MainEquip);
}

// A card of the list.

void CharacterCtItem::Bind(Binder& bind) {
  BIND(bind, ImageIcon, TextName, TextCount, ImageSelect, ImageSelect2, BtnClick);
}

// Count must be set before this call, as it is printed here.
void CharacterCtItem::Init(const Equipment& ct) {
  equipment = &ct;
  ImageIcon->SetSprite(ResMgr::GetIcon("Icon_CharCT_" + ct.Icon));
  // Small CTs show their points after the name, such as "+3" for SkillLv 3; a main CT shows the
  // name alone.
  const bool isSmall = ct.EquType >= 1 && ct.EquType <= 5;
  TextName->SetText(isSmall ? fmt::format("{} +{}", ct.Name, ct.SkillLv) : ct.Name);
  TextCount->SetText("x" + std::to_string(Count));
}

void CharacterCtItem::SetSelected(bool selected) {
  ImageSelect->SetActive(selected);
  ImageSelect2->SetActive(selected);
}

void CharacterCtItemEffect::Bind(Binder& bind) { BIND(bind, TargetVt3); }

// Despite its name, TargetVt3 is the scale the picture starts from; the tween ends at 1. It plays
// again whenever the component is enabled, and does nothing without an Image.
void CharacterCtItemEffect::OnEnable() {
  auto* image = Get<Image>();
  if (!image) return;
  image->SetColor({1, 1, 1, 0});
  GetNode()->SetLocalScale(TargetVt3);
  Tween::Fade(image, 1, 0.5f);
  Tween::Scale(GetNode(), 1, 0.5f);
}

// The slots column.

void CharacterCtLeftCtrl::Bind(Binder& bind) {
  BIND(bind, mainCt, ctArray, BtnSkillSelecetdArray, TrfSkillSelectedArray, TrfActiveLightArray, TrfActiveType,
       SpriteArray, ImageActiveSlider, TextValue, ImageActiveLight, ImageUnActiveLight, TrfSkillRoot, TrfSkillItemRoot,
       RectUp, RectDown, ImageCurrLevel, CGRootUp, CGRootDown);
}

// Setting view_ is what makes IsReady true, and LeftPanel uses that to run this once.
void CharacterCtLeftCtrl::Init(CharacterInfoView& view) {
  view_ = &view;
  for (size_t level = 0; level < BtnSkillSelecetdArray.size(); ++level) {
    // Choosing a level changes only what the ladder shows. Nothing is sent, and the next change of
    // a CT picks a level anew.
    BtnSkillSelecetdArray[level]->Clicked.Connect(this, [this, level] {
      SelectSkillIndex = static_cast<int>(level);
      UpdateActive();
    });
  }
  // The position in this array is the slot number passed to OnCtBoxClick, so the main button comes
  // first and ctArray must be in the order of slots 1 to 5.
  BtnCtChangeArray = {mainCt->BtnChange};
  for (const auto& point : ctArray) BtnCtChangeArray.push_back(point->BtnChange);
  for (size_t slot = 0; slot < BtnCtChangeArray.size(); ++slot) {
    BtnCtChangeArray[slot]->Clicked.Connect(this, [this, slot] { OnCtBoxClick(static_cast<int>(slot)); });
  }
}

// Null until Init has set the view, so callers test it.
CharacterCtRightCtrl* CharacterCtLeftCtrl::List() const {
  return view_ ? view_->SidePanel<CharacterCtRightCtrl>("CharacterCtRightPanel") : nullptr;
}

const Equipment* CharacterCtLeftCtrl::MainCt() const { return FindCt(CurrCtStrArray[0]); }

void CharacterCtLeftCtrl::OpenView(bool keepSlot) {
  // Read before RestShow, which sets the selection back to -1.
  const int kept = SelectCtIndex;
  SetVisible(true);
  RestShow();
  OpenTwieen();
  if (!keepSlot || kept == -1) return;
  // The list of the slot that the refused change was for, drawn from the counts as they are again.
  SelectCtIndex = kept;
  UpdateMainCt();
  UpdateSmallCt(0);
  // SetUI leaves the main slot's mark alone when a slot is selected, so it is set here.
  mainCt->SetSelected(kept == 0);
  if (auto* list = List()) {
    // OpenView keeps counts that already exist; closing first drops them, so that they are taken
    // from the items again.
    list->CloseView();
    list->OpenView();
  }
}

// Drops whatever was staged and takes the doll's own slots, or six empty ones without a doll.
// FindTheMaxActive must come before UpdateActive, which draws the level it picks.
void CharacterCtLeftCtrl::RestShow() {
  CurrCtStrArray = kNoEquipment;
  if (const Doll* doll = CharacterCtShownDoll()) CurrCtStrArray = doll->EquipIDs;
  SelectCtIndex = -1;
  FindTheMaxActive();
  UpdateMainCt();
  UpdateSmallCt(0);
  UpdateActive();
}

void CharacterCtLeftCtrl::OpenTwieen() {
  // A sequence still running is finished and removed first, so that it cannot move the parts after
  // their start values are set below.
  Tween::CompleteId(kTween);
  Tween::KillId(kTween);
  CGRootUp->SetAlpha(0);
  CGRootDown->SetAlpha(0);
  RectUp->SetAnchoredPosition({-210, 177});
  RectDown->SetAnchoredPosition({-210, -123});
  // Both halves slide down by 50, from 177 to 127 and from -123 to -173. The lower one starts to
  // fade 0.2 seconds late, so it is fully visible at 0.5 seconds.
  Tween::Sequence(this)
      .Id(kTween)
      .Insert(0, Tween::Fade(CGRootUp, 1, 0.3f))
      .Insert(0, Tween::AnchorPosY(RectUp, 127, 0.3f))
      .Insert(0.2f, Tween::Fade(CGRootDown, 1, 0.3f))
      .Insert(0, Tween::AnchorPosY(RectDown, -173, 0.3f));
}

void CharacterCtLeftCtrl::CloseView() {
  if (auto* list = List()) list->CloseView();
  SetVisible(false);
}

void CharacterCtLeftCtrl::UpdateMainCt() { mainCt->SetUI(CurrCtStrArray, SelectCtIndex); }

// Index 0 means all small slots here, since slot 0 itself belongs to UpdateMainCt.
void CharacterCtLeftCtrl::UpdateSmallCt(int index) {
  for (const auto& point : ctArray) {
    if (index == 0 || index == point->CtIndex) point->SetUI(CurrCtStrArray, SelectCtIndex);
  }
}

// Searches from the top level down and takes the first one met, even if a lower one is not. With
// SkillLv 3 it tries levels 2, 1 and 0.
void CharacterCtLeftCtrl::FindTheMaxActive() {
  const Equipment* main = MainCt();
  if (!main) {
    SelectSkillIndex = -1;
    return;
  }
  // The fallback when no level is met: the first level, or -1 for a main CT whose SkillLv is 0.
  SelectSkillIndex = std::min(0, main->SkillLv - 1);
  const CtPoints points = SumCtPoints(CurrCtStrArray);
  for (int level = main->SkillLv - 1; level >= 0; --level) {
    if (IsCtLevelActive(*main, level, points)) {
      SelectSkillIndex = level;
      return;
    }
  }
}

// Hides everything first and then turns on what applies, so nothing is left over from the previous
// main CT or level.
void CharacterCtLeftCtrl::UpdateActive() {
  const Equipment* main = MainCt();
  TrfSkillRoot->SetActive(main);
  if (!main) return;
  for (const auto& type : TrfActiveType) type->SetActive(false);
  // The chosen level may lie beyond a shorter ladder, so it is brought back to the last level.
  SelectSkillIndex = std::min(SelectSkillIndex, main->SkillLv - 1);
  for (const auto& list : {&TrfSkillSelectedArray, &TrfActiveLightArray}) {
    for (const auto& entry : *list) entry->SetActive(false);
  }
  for (size_t level = 0; level < BtnSkillSelecetdArray.size(); ++level) {
    BtnSkillSelecetdArray[level]->SetVisible(false);
    // Only the ladder's own levels have a badge.
    BtnSkillSelecetdArray[level]->GetNode()->Parent()->SetActive(static_cast<int>(level) < main->SkillLv);
  }

  const CtPoints points = SumCtPoints(CurrCtStrArray);
  const bool noSmallCt = std::all_of(CurrCtStrArray.begin() + 1, CurrCtStrArray.end(),
                                     [](const std::string& slot) { return slot == "NONE"; });
  // Also the bound for the light and selection arrays, which must therefore be at least as long as
  // the CT's levels that have a button.
  const int levels = std::min<int>(main->SkillLv, static_cast<int>(BtnSkillSelecetdArray.size()));
  for (int level = 0; level < levels; ++level) {
    const bool active = IsCtLevelActive(*main, level, points);
    TrfActiveLightArray[level]->SetActive(active);
    const bool shown = level == SelectSkillIndex;
    TrfSkillSelectedArray[level]->SetActive(shown);
    // The level on show loses its button, as pressing it again would change nothing.
    BtnSkillSelecetdArray[level]->SetVisible(!shown);
    if (!shown) continue;
    if (level < static_cast<int>(main->UnlockSkillLv.size())) {
      const std::vector<int>& need = main->UnlockSkillLv[level];
      for (size_t type = 0; type < 5 && type < need.size() && type < TrfActiveType.size(); ++type) {
        // Types that are not needed stay hidden from the reset above, and skipping them also keeps
        // zero out of the division below.
        if (need[type] == 0) continue;
        TrfActiveType[type]->SetActive(true);
        const bool met = points[type] >= need[type];
        TextValue[type]->SetText(fmt::format("{}/{}", points[type], need[type]));
        TextValue[type]->SetColor(met ? kMet : kUnmet);
        Image& bar = *ImageActiveSlider[type];
        bar.SetColor(met ? kMet : kUnmet);
        // With 3 points of 4 needed the text is "3/4" and the bar 0.75; with 6 of 4 the text is
        // "6/4" and the bar stops at 1. The cast keeps the division from dropping the fraction.
        const float fill = std::min(1.f, static_cast<float>(points[type]) / need[type]);
        // With no small CT staged the bar jumps to its value; otherwise it slides there.
        if (noSmallCt) {
          bar.SetFillAmount(fill);
        } else {
          Tween::Fill(&bar, fill, 0.2f);
        }
      }
    }
    ImageActiveLight->SetActive(active);
    ImageUnActiveLight->SetActive(!active);
    if (level < static_cast<int>(SpriteArray.size())) ImageCurrLevel->SetSprite(SpriteArray[level]);
    auto skill = main->CombatSkillList.begin();
    // The step is limited to the list's length, so a level without a skill lands on end() and
    // leaves CurrSkill null instead of running past it.
    std::advance(skill, std::min<size_t>(level, main->CombatSkillList.size()));
    CurrSkill = skill == main->CombatSkillList.end()
                    ? nullptr
                    : BaseDataLibrary::Instance().GetSkillData(skill->first, skill->second);
    if (!mCharacterSkillItem) {
      Node* card = Instantiate("Prefabs/General/CharacterSkillItem", TrfSkillItemRoot.Get());
      card->SetAnchoredPosition({0, -8.5f});
      mCharacterSkillItem = card->Require<CharacterSkillItem>();
      // The card is made once and reused. Its handler reads CurrSkill when pressed, so it
      // describes the level on show then.
      mCharacterSkillItem->BtnClick->Clicked.Connect(this, [this] {
        if (CurrSkill) PopItemDesController::Shared()->OpenSkillDes(CurrSkill);
      });
    }
    mCharacterSkillItem->SetVisible(CurrSkill);
    if (CurrSkill) mCharacterSkillItem->SetUI(*CurrSkill);
  }
}

void CharacterCtLeftCtrl::OnCtBoxClick(int index) {
  // The main slot can always be chosen. A press on a closed small slot is ignored and the earlier
  // selection stays.
  if (index != 0 && CtSlotRule(MainCt(), index) == -1) return;
  SelectCtIndex = index;
  mainCt->SetSelected(index == 0);
  for (const auto& point : ctArray) point->SetSelected(point->CtIndex == index);
  ReopenList();
}

// On an open list this keeps the total copies and only works out again how many are left and which
// cards to draw.
void CharacterCtLeftCtrl::ReopenList() {
  if (auto* list = List()) list->OpenView();
}

// Zero as type means a change of the main slot; any other value changes only the selected slot.
// The slots are staged first because the redraw, the ladder and the list all read them, and the
// result is sent last.
void CharacterCtLeftCtrl::ChangeTheCtId(int type, const std::string& ctId) {
  if (SelectCtIndex < 0 || SelectCtIndex > 5) return;
  if (type == 0) {
    // A main CT, even the fitted one again, empties the small slots.
    CurrCtStrArray = kNoEquipment;
    CurrCtStrArray[0] = ctId;
    UpdateMainCt();
  } else {
    CurrCtStrArray[SelectCtIndex] = ctId;
  }
  // A new main CT brings new slot rules, so all small slots are redrawn; otherwise one is enough.
  UpdateSmallCt(type == 0 ? 0 : SelectCtIndex);
  FindTheMaxActive();
  UpdateActive();
  ReopenList();
  Send();
}

// Starts at slot 1, so the main CT and its slot rules stay.
void CharacterCtLeftCtrl::ChangeCancelAllCt() {
  for (int slot = 1; slot < 6; ++slot) CurrCtStrArray[slot] = "NONE";
  UpdateSmallCt(0);
  FindTheMaxActive();
  UpdateActive();
  ReopenList();
  Send();
}

// Sends all six slots, not just the changed one. Without a shown doll nothing is sent, though the
// change stays staged.
void CharacterCtLeftCtrl::Send() {
  if (const Doll* doll = CharacterCtShownDoll())
    NotificationHandler::Send("UpdateEquip", {doll->CharID, CtSlotText(CurrCtStrArray)});
}

// The list.

void CharacterCtRightCtrl::Bind(Binder& bind) {
  BIND(bind, CharacterCtItemTemplate, TrfCtGroup, ImageTitle, SpriteArray, BtnSetNull, BtnCanAllCt);
}

void CharacterCtRightCtrl::Init(CharacterInfoView& view, CharacterCtLeftCtrl& left) {
  view_ = &view;
  left_ = &left;
  BtnCanAllCt->Clicked.Connect(this, [this] { left_->ChangeCancelAllCt(); });
  BtnSetNull->Clicked.Connect(this, [this] {
    // The slot number stands in for the type here: slot 0 takes the main path and empties
    // everything, while slots 1 to 5 are not zero and empty only themselves.
    if (left_->SelectCtIndex != -1) left_->ChangeTheCtId(left_->SelectCtIndex, "NONE");
  });
}

void CharacterCtRightCtrl::OpenView() {
  SetVisible(true);
  view_->InfoCtrl->CloseView();
  UpdateInfo();
}

// The order is fixed: the totals must exist before the free copies are worked out, and the cards
// print those.
void CharacterCtRightCtrl::UpdateInfo() {
  if (!TempEquDic) InitEquDic();
  UpdateTempEquDicNowCount();
  UpdateCtItemGroup();
}

// Dropping the counts makes the next opening read the items again. It also works before any
// opening, as LeftPanel relies on.
void CharacterCtRightCtrl::CloseView() {
  TempEquDic.reset();
  ClearCards();
  SetVisible(false);
}

// The doll's own copies are added to the free ones because she may move them between slots. With 2
// free and 1 worn the total is 3; while that one stays staged, 2 are left.
void CharacterCtRightCtrl::InitEquDic() {
  TempEquDic = std::make_unique<OrderedMap<std::string, TempEquipment>>();
  for (Equipment* ct : Model().ItemData()->GetUnLockEquipmentList()) {
    if (!TempEquDic->contains(ct->ID)) TempEquDic->Add(ct->ID, TempEquipment(*ct));
  }
  const Doll* doll = CharacterCtShownDoll();
  if (!doll) return;
  for (const std::string& worn : doll->EquipIDs) {
    const Equipment* ct = FindCt(worn);
    if (!ct) continue;
    TempEquipment* entry = TempEquDic->Find(ct->ID);
    // A worn CT that is not in the unlocked list still needs an entry, or it could not be chosen
    // again once taken off.
    if (!entry) entry = &TempEquDic->Add(ct->ID, TempEquipment(*ct));
    entry->AddTotleCount();
  }
}

// Starts from the total each time, so repeated calls do not subtract twice. A total of 3 with the
// CT staged in two slots leaves 1; NONE has no entry and is passed over.
void CharacterCtRightCtrl::UpdateTempEquDicNowCount() {
  for (auto& [id, entry] : *TempEquDic) entry.InitNowCount();
  for (const std::string& staged : left_->CurrCtStrArray) {
    if (TempEquipment* entry = TempEquDic->Find(staged)) entry->SubCount();
  }
}

// Needs TempEquDic to exist, and the pointers lead into it, so they must not be kept past
// CloseView.
std::vector<TempEquipment*> CharacterCtRightCtrl::GetBigCt() const {
  std::vector<TempEquipment*> found;
  for (auto& [id, entry] : *TempEquDic) {
    if (entry.equipment->EquType == 0) found.push_back(&entry);
  }
  return found;
}

// Type 0 takes all five small types, matching slot rule 0; a main CT is never included.
std::vector<TempEquipment*> CharacterCtRightCtrl::GetSmallCt(int type) const {
  std::vector<TempEquipment*> found;
  for (auto& [id, entry] : *TempEquDic) {
    const int kind = entry.equipment->EquType;
    if (kind >= 1 && kind <= 5 && (type == 0 || kind == type)) found.push_back(&entry);
  }
  return found;
}

void CharacterCtRightCtrl::ClearCards() { DestroyNodesNow(CharacterCtItemList); }

void CharacterCtRightCtrl::UpdateCtItemGroup() {
  ClearCards();
  const int slot = left_->SelectCtIndex;
  const bool isMain = slot == 0;
  if (SpriteArray.size() >= 2) ImageTitle->SetSprite(SpriteArray[isMain ? 0 : 1]);
  std::vector<TempEquipment*> shown;
  if (isMain) {
    // The main slot has no rule in LockType, so it is handled first. A closed slot, or no
    // selection, leaves the list empty.
    shown = GetBigCt();
  } else if (const int rule = CtSlotRule(left_->MainCt(), slot); rule >= 0) {
    shown = GetSmallCt(rule);
  }
  // The range test keeps the -1 of no selection from being used as an index.
  const std::string fitted = slot >= 0 && slot <= 5 ? left_->CurrCtStrArray[slot] : "NONE";
  for (TempEquipment* entry : shown) {
    Node* node = CharacterCtItemTemplate.Instantiate(TrfCtGroup.Get());
    node->SetName(entry->equipment->ID);
    auto* card = node->Require<CharacterCtItem>();
    // Set before Init, which prints it.
    card->Count = entry->NowCount;
    card->Init(*entry->equipment);
    card->SetSelected(entry->equipment->ID == fitted);
    // A card without a free copy is not offered.
    node->SetActive(card->Count > 0);
    const Equipment* ct = entry->equipment;
    // Takes the CT itself rather than the entry, since the entry goes when the list closes.
    card->BtnClick->Clicked.Connect(card, [this, card, ct] {
      if (card->Count != 0) left_->ChangeTheCtId(ct->EquType, ct->ID);
    });
    CharacterCtItemList.push_back(card);
  }
  const bool anySmall = std::any_of(left_->CurrCtStrArray.begin() + 1, left_->CurrCtStrArray.end(),
                                    [](const std::string& id) { return id != "NONE"; });
  // Emptying all small slots is offered only away from the main slot and when one of them is
  // filled.
  BtnCanAllCt->SetVisible(!isMain && anySmall);
  BtnSetNull->SetVisible(slot != -1 && fitted != "NONE");
}

namespace {

// Both panels are connected on first use, before either is opened or closed. The list is then
// closed, so that it stays hidden until a slot is pressed.
CharacterCtLeftCtrl* LeftPanel(CharacterInfoView& view) {
  auto* left = view.SidePanel<CharacterCtLeftCtrl>("CharacterCtLeftPanel");
  auto* right = view.SidePanel<CharacterCtRightCtrl>("CharacterCtRightPanel");
  if (!left->IsReady()) {
    left->Init(view);
    right->Init(view, *left);
    right->CloseView();
  }
  return left;
}

}  // namespace

// Opened again while shown, after a refused change, it keeps the slot that was being changed.
REGISTER_CHARACTER_SIDE_PANEL(
    CharacterInfoView::kCtSlots,
    [](CharacterInfoView& view) {
      auto* left = LeftPanel(view);
      left->OpenView(left->IsVisible());
    },
    [](CharacterInfoView& view) { LeftPanel(view)->CloseView(); });

}  // namespace velkars
