/*
 * Shows the three improvements of the shown arms and lets the player choose another for a slot.
 * The left panel works on one block per slot, and a block's button opens the right panel with that
 * slot's list. A tap on a row goes back to the left panel's SetSlot; an unlocked improvement is
 * also announced as "UpdateImprove", while a locked one is just a preview until ShowFitted writes
 * the fitted one again. EquipLeftPanel must have initialised both panels before either opens.
 */
#include "character/equip/CharacterEquipPanels.h"

#include <algorithm>

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "character/CharacterSceneController.h"
#include "character/info/CharacterInfoParts.h"
#include "character/info/CharacterInfoView.h"
#include "engine/core/Utf8.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Canvas.h"
#include "model/BaseDataLibrary.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/UpGradeDataProxy.h"
#include "model/skill/Improvement.h"
#include "ui/dolls/CharacterSkillItem.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

namespace {

constexpr char kCharacterEquipTween[] = "CharacterEquipLeftCtrl";
// Indexed by slot - 1. SetSlot builds node names from these, so they must match the names in the
// prefab.
constexpr std::array<const char*, 3> kSlotNames{"Weapon", "Equip", "Bullet"};
// Every row that the view may show, by its name after the slot's.
constexpr std::array<const char*, 13> kRows{"FanYing", "Hp",         "JiDong",         "HuoLiGround", "HuoLiSky",
                                            "Luck",    "Hit",        "DanYaoShangHai", "GuanTong",    "ZhuangJia",
                                            "Cunzai",  "BaoJiGaiLv", "BaoJiShangHai"};
constexpr std::size_t kNameFits = 12;

// Null stands for an empty slot, which the arms report as an empty id or as "NONE".
const Improvement* FittedAt(const Arms& arms, int slot) {
  const std::string id = arms.GetImproveIDAtSlot(slot);
  return id.empty() || id == "NONE" ? nullptr : BaseDataLibrary::Instance().GetImpData(id);
}

// Numeric ids in ascending order; ids that are not numbers after them, as texts.
void SortById(std::vector<const Improvement*>& list) {
  std::ranges::stable_sort(list, [](const Improvement* a, const Improvement* b) {
    const auto x = TryParseInt(a->ID), y = TryParseInt(b->ID);
    // As numbers "9" comes before "10", which as texts would be the other way round. The next rule
    // puts a number before any text, so that mixed lists still have one consistent order, as the
    // sort requires.
    if (x && y) return *x < *y;
    if (x || y) return x.has_value();
    return a->ID < b->ID;
  });
}

// The locked group: nodes of the slot's icon that are not learnt yet and give an improvement.
std::vector<const Improvement*> LockedImproves(const Arms& arms, int slot) {
  std::vector<const Improvement*> found;
  const UpGradeDataProxy::Nodes* nodes = Model().UpgradeData()->GetArmsUpGradeDic(arms.ArmsID);
  if (!nodes) return found;
  // Slots 1 to 3 match the node icons "4" to "6".
  const std::string icon = std::to_string(slot + 3);
  for (const auto& [id, node] : *nodes) {
    if (node.Icon != icon || (node.Lv != -1 && node.Lv != 0) || node.ImproveID == "NONE" || node.ImproveID.empty())
      continue;
    if (const Improvement* imp = BaseDataLibrary::Instance().GetImpData(node.ImproveID)) found.push_back(imp);
  }
  SortById(found);
  return found;
}

}  // namespace

REGISTER_COMPONENT(CharacterEquipItem);
REGISTER_COMPONENT(CharacterEquipLeftCtrl);
REGISTER_COMPONENT(CharacterEquipRightCtrl);

// Row names must also stand in kRows, because SetSlot hides rows by that list before it shows
// these. An improvement with just Hp 20 and Critical 5 gives two lines, ending in "20" and "5%".
std::vector<ImproveStatLine> ImproveStatLines(const Improvement& imp) {
  const auto line = [](const char* row, const char* key, const std::string& value) {
    return ImproveStatLine{row, CodeText(key) + value};
  };
  std::vector<ImproveStatLine> lines;
  const std::pair<const char*, std::pair<const char*, int>> plain[] = {
      {"FanYing", {"260", imp.Reac}},     {"Hp", {"261", imp.Hp}},
      {"JiDong", {"262", imp.Dodge}},     {"HuoLiGround", {"263", imp.PowerAG}},
      {"HuoLiSky", {"264", imp.PowerAA}}, {"Luck", {"265", imp.Luck}},
      {"Hit", {"266", imp.Hit}}};
  for (const auto& [row, stat] : plain) {
    if (stat.second != 0) lines.push_back(line(row, stat.first, std::to_string(stat.second)));
  }
  // The first value that is not 0 speaks for the whole array and is cut to a whole number: 0,
  // 12.7, 30 shows 12.
  const auto power = std::ranges::find_if(imp.PowerAT, [](float value) { return value != 0; });
  if (power != imp.PowerAT.end())
    lines.push_back(line("DanYaoShangHai", "267", std::to_string(static_cast<int>(*power))));
  const std::pair<const char*, std::pair<const char*, int>> rest[] = {
      {"GuanTong", {"268", imp.AP}}, {"ZhuangJia", {"269", imp.Armor}}, {"Cunzai", {"270", imp.TargetWeight}}};
  for (const auto& [row, stat] : rest) {
    if (stat.second != 0) lines.push_back(line(row, stat.first, std::to_string(stat.second)));
  }
  if (imp.Critical != 0) lines.push_back(line("BaoJiGaiLv", "271", std::to_string(imp.Critical) + "%"));
  if (imp.CritDamage != 0) lines.push_back(line("BaoJiShangHai", "272", std::to_string(imp.CritDamage)));
  return lines;
}

// Counted by Utf8::Length, a name of 13 grows to 19 and one of 12 stays as it is. Padding comes
// before ReplaceSpace so that the added blanks are converted too.
std::string ImproveListName(const std::string& name) {
  const std::string padded = Utf8::Length(name) > kNameFits ? "   " + name + "   " : name;
  return KeltoHelper::ReplaceSpace(padded);
}

// Slots 1 and 2 have a fixed picture; slot 3 depends on the improvement, so Icon "5" gives
// "Icon_Ammo_5".
std::string ImproveIcon(const Improvement& imp) {
  switch (imp.Slot) {
    case 1:
      return "Icon_Weapon_1";
    case 2:
      return "Icon_Armor_1";
    case 3:
      return "Icon_Ammo_" + imp.Icon;
    default:
      return {};
  }
}

// An entry of the list.

void CharacterEquipItem::Bind(Binder& bind) {
  BIND(bind, TextName, ImageIcon, BtnEnterSelect, ImageLigth2, ImageLigth, ImageCanNotSelect);
}

// Keeps a pointer to the improvement, not a copy, so imp must outlive the row.
void CharacterEquipItem::SetUI(const Improvement& imp, bool isSelect, bool canSelectIt) {
  Imp = &imp;
  canSelect = canSelectIt;
  ImageCanNotSelect->SetActive(!canSelect);
  SetSelected(isSelect);
  if (const std::string icon = ImproveIcon(imp); !icon.empty()) ImageIcon->SetSprite(ResMgr::GetIcon(icon));
  TextName->SetText(ImproveListName(imp.Name));
}

void CharacterEquipItem::SetSelected(bool selected) {
  ImageLigth2->SetActive(selected);
  ImageLigth->SetActive(selected);
}

// The three blocks.

void CharacterEquipLeftCtrl::Bind(Binder& bind) {
  BIND(bind, RectWeapon, RectEquip, RectBullet, CGRootWeapon, CGRootEquip, CGRootBullet, BtnWeapon, BtnEquip, BtnBullet,
       ImageWeaponBg, ImageEquipBg, ImageBulletBg, ImageWeaponIcon, ImageEquipIcon, ImageBulletIcon, TextWeaponName,
       TextEquipName, TextBulletName, TrfWeaponSkillRoot, TrfEquipSkillRoot, TrfBulletSkillRoot, SpriteArray);
}

// Copies the bound nodes into blocks_, with slot n at index n - 1. It connects the buttons and so
// must run once; setting view_ makes IsReady true, which keeps EquipLeftPanel from calling it
// again.
void CharacterEquipLeftCtrl::Init(CharacterInfoView& view) {
  view_ = &view;
  blocks_[0] = {RectWeapon,      CGRootWeapon,   BtnWeapon,         ImageWeaponBg,
                ImageWeaponIcon, TextWeaponName, TrfWeaponSkillRoot};
  blocks_[1] = {RectEquip, CGRootEquip, BtnEquip, ImageEquipBg, ImageEquipIcon, TextEquipName, TrfEquipSkillRoot};
  blocks_[2] = {RectBullet,      CGRootBullet,   BtnBullet,         ImageBulletBg,
                ImageBulletIcon, TextBulletName, TrfBulletSkillRoot};
  for (int slot = 1; slot <= kSlots; ++slot) {
    blocks_[slot - 1].button->Clicked.Connect(this, [this, slot] { OpenList(slot); });
  }
}

// Without the tween the panel's visibility is left alone, so the right panel's CloseView can use
// this call to clear the highlight and put the fitted improvements back.
void CharacterEquipLeftCtrl::OpenView(bool useTwieen) {
  if (useTwieen) OpenTween();
  for (int slot = 1; slot <= kSlots; ++slot) SetBackground(slot, 0);
  ShowFitted();
}

void CharacterEquipLeftCtrl::RestShow() { ShowFitted(); }

void CharacterEquipLeftCtrl::CheckEquipInfo() { ShowFitted(); }

// Reads the fitted ids anew from the arms and passes canUse as true, so the blocks' current
// improvements follow the model.
void CharacterEquipLeftCtrl::ShowFitted() {
  const Arms* arms = CharacterSceneController::ShownArms();
  if (!arms) return;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (const Improvement* imp = FittedAt(*arms, slot)) SetSlot(slot, *imp, true);
  }
}

void CharacterEquipLeftCtrl::SetBackground(int slot, int sprite) {
  if (static_cast<size_t>(sprite) < SpriteArray.size()) blocks_[slot - 1].background->SetSprite(SpriteArray[sprite]);
}

void CharacterEquipLeftCtrl::SetSlot(int slot, const Improvement& imp, bool canUse) {
  Block& block = blocks_.at(slot - 1);
  // A preview leaves imp alone, so Current still returns the last usable improvement while the
  // block shows another.
  if (canUse) block.imp = &imp;
  block.name->SetText(imp.Name);
  block.icon->SetSprite(ResMgr::GetIcon(slot == 1   ? "Icon_Weapon_1"
                                        : slot == 2 ? "Icon_Armor_1"
                                                    : "Icon_Ammo_" + imp.Icon));
  const std::string prefix = std::string("text") + kSlotNames[slot - 1];
  // Rows of the improvement shown before may still be on, so the known rows are hidden first. A
  // text is found by a joined name such as "textWeaponHp", and its parent is the row to switch.
  for (const char* row : kRows) {
    if (Ref<Node> text = block.rect->FindDeep(prefix + row)) text->Parent()->SetActive(false);
  }
  for (const ImproveStatLine& line : ImproveStatLines(imp)) {
    Ref<Node> text = block.rect->FindDeep(prefix + line.row);
    if (!text) continue;
    text->Require<Text>()->SetText(line.text);
    text->Parent()->SetActive(true);
  }
  block.skill = nullptr;
  if (!imp.CombatSkillList.empty()) {
    const auto& [skillId, level] = *imp.CombatSkillList.begin();
    block.skill = BaseDataLibrary::Instance().GetSkillData(skillId, level);
    // Made on first need and then reused, so its click is connected once. The handler looks up the
    // block's skill when clicked and so follows later changes of improvement.
    if (!block.skillItem) {
      block.skillItem =
          Instantiate("Prefabs/General/CharacterSkillItem", block.skillRoot.Get())->Require<CharacterSkillItem>();
      block.skillItem->BtnClick->Clicked.Connect(this, [this, slot] {
        if (const Skill* skill = blocks_.at(slot - 1).skill) PopItemDesController::Shared()->OpenSkillDes(skill);
      });
    }
    if (block.skill) block.skillItem->SetUI(*block.skill);
  }
  if (block.skillItem) block.skillItem->SetVisible(block.skill != nullptr);
}

void CharacterEquipLeftCtrl::OpenTween() {
  SetVisible(true);
  // An earlier run must end before the start positions are written, or it would go on moving the
  // same blocks.
  Tween::CompleteId(kCharacterEquipTween);
  Tween::KillId(kCharacterEquipTween);
  // Each block drops by 50, as from 226 to 176, while it fades in. The last one starts at 0.3 and
  // runs for 0.3, so the whole takes 0.6.
  constexpr std::array<float, 3> from{226, 37.5f, -149}, to{176, -12.5f, -199}, at{0, 0.2f, 0.3f};
  for (int index = 0; index < kSlots; ++index) {
    blocks_[index].group->SetAlpha(0);
    blocks_[index].rect->SetAnchoredPosition({-208, from[index]});
  }
  auto sequence = Tween::Sequence(this).Id(kCharacterEquipTween);
  for (int index = 0; index < kSlots; ++index) {
    sequence.Insert(at[index], Tween::Fade(blocks_[index].group, 1, 0.3f))
        .Insert(at[index], Tween::AnchorPosY(blocks_[index].rect, to[index], 0.3f));
  }
}

void CharacterEquipLeftCtrl::OpenList(int slot) {
  for (int other = 1; other <= kSlots; ++other) SetBackground(other, other == slot ? 1 : 0);
  // Must come before the right panel opens: it drops a preview left by another slot's list and
  // refreshes what Current returns, by which that panel marks a row.
  CheckEquipInfo();
  view_->SidePanel<CharacterEquipRightCtrl>("CharacterEquipRightPanel")->OpenView(slot);
}

// The right panel closes first because its CloseView calls this panel's OpenView and reopens the
// info panel; hiding this one comes last.
void CharacterEquipLeftCtrl::CloseView() {
  auto* right = view_ ? view_->SidePanel<CharacterEquipRightCtrl>("CharacterEquipRightPanel") : nullptr;
  if (right && right->IsVisible()) right->CloseView();
  SetVisible(false);
}

// The list of a slot.

void CharacterEquipRightCtrl::Bind(Binder& bind) {
  BIND(bind, trfEquipGroup, EquipItem, ImageTitle, TextTitle, SpriteArray, TitleKeys, BtnClose);
}

void CharacterEquipRightCtrl::Init(CharacterInfoView& view, CharacterEquipLeftCtrl& left) {
  view_ = &view;
  left_ = &left;
  BtnClose->Clicked.Connect(this, &CharacterEquipRightCtrl::CloseView);
}

void CharacterEquipRightCtrl::OpenView(int openType) {
  view_->InfoCtrl->CloseView();
  SetVisible(true);
  // Keeps the title index in range: 0 becomes 1 and 5 becomes 3.
  OpenType = std::clamp(openType, 1, 3);
  if (static_cast<size_t>(OpenType - 1) < SpriteArray.size()) ImageTitle->SetSprite(SpriteArray[OpenType - 1]);
  if (static_cast<size_t>(OpenType - 1) < TitleKeys.size()) TextTitle->SetText(CodeText(TitleKeys[OpenType - 1]));
  ClearItem();
  currArms = CharacterSceneController::ShownArms();
  if (!currArms) return;
  std::vector<const Improvement*> selectable = currArms->GetUnLockImprovesAtSlot(OpenType);
  SortById(selectable);
  const Improvement* current = left_->Current(OpenType);
  // Matched by ID, so the mark does not depend on both pointers being the same object.
  for (const Improvement* imp : selectable) AddItem(*imp, current && imp->ID == current->ID, true);
  for (const Improvement* imp : LockedImproves(*currArms, OpenType)) AddItem(*imp, false, false);
}

void CharacterEquipRightCtrl::AddItem(const Improvement& imp, bool isSelect, bool canSelect) {
  Node* node = EquipItem.Instantiate(trfEquipGroup.Get());
  node->SetName(imp.ID);
  node->SetActive(true);
  auto* item = node->Require<CharacterEquipItem>();
  item->SetUI(imp, isSelect, canSelect);
  if (isSelect) CurrEquipItem = item;
  item->BtnEnterSelect->Clicked.Connect(item, [this, item, canSelect] { OnEquipItemClick(*item, canSelect); });
  characterEquipItemList.push_back(item);
}

// Moves the mark and shows the improvement in the left block. A locked row stops there; for an
// unlocked one the arms' id and the improvement's id are sent. A tap on the marked row returns
// early, so the same choice is not sent twice.
void CharacterEquipRightCtrl::OnEquipItemClick(CharacterEquipItem& item, bool CanUse) {
  if (CurrEquipItem == &item || !item.Imp) return;
  if (CurrEquipItem) CurrEquipItem->SetSelected(false);
  CurrEquipItem = &item;
  item.SetSelected(true);
  left_->SetSlot(OpenType, *item.Imp, CanUse);
  if (CanUse && currArms) NotificationHandler::Send("UpdateImprove", {currArms->ArmsID, item.Imp->ID});
}

void CharacterEquipRightCtrl::RestShow() { left_->RestShow(); }

// Undoes OpenView: the left panel drops any preview and its highlight, and the info panel comes
// back.
void CharacterEquipRightCtrl::CloseView() {
  ClearItem();
  SetVisible(false);
  left_->OpenView(false);
  view_->InfoCtrl->OpenView(false);
}

// CurrEquipItem may refer to a destroyed row, so it is cleared with the list.
void CharacterEquipRightCtrl::ClearItem() {
  DestroyNodesNow(characterEquipItemList);
  CurrEquipItem = nullptr;
}

namespace {

// Sets up both panels on first use, whichever callback comes first. They are initialised together
// because each calls the other, and the list stays hidden until a block's button opens it.
CharacterEquipLeftCtrl* EquipLeftPanel(CharacterInfoView& view) {
  auto* left = view.SidePanel<CharacterEquipLeftCtrl>("CharacterEquipLeftPanel");
  if (!left->IsReady()) {
    auto* right = view.SidePanel<CharacterEquipRightCtrl>("CharacterEquipRightPanel");
    left->Init(view);
    right->Init(view, *left);
    right->SetVisible(false);
  }
  return left;
}

}  // namespace

REGISTER_CHARACTER_SIDE_PANEL(
    CharacterInfoView::kEquipment, [](CharacterInfoView& view) { EquipLeftPanel(view)->OpenView(true); },
    [](CharacterInfoView& view) { EquipLeftPanel(view)->CloseView(); },
    [](CharacterInfoView& view) { EquipLeftPanel(view)->RestShow(); });

}  // namespace velkars
