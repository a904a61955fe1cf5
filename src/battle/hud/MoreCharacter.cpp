/*
 * Fills and steers the panel that shows one unit's values, buffs and skills. ShowSkillInfo stores
 * the unit in SetData, and the list, preview and camera methods read it from there, so it has to
 * be set before them and cleared after them. A click on a skill row climbs to the panel's
 * SelectSkill, which opens the skill's popup and, for the first tab, marks its reach on the sky
 * and ground fields. Status records which popup is open, and Close uses it to go back one step at
 * a time.
 */
#include "battle/hud/MoreCharacter.h"

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/field/Battlefield.h"
#include "battle/field/Piece.h"
#include "battle/field/PlayerController.h"
#include "battle/hud/BuffIconRow.h"
#include "battle/hud/HudWidgets.h"
#include "battle/hud/SelectTip.h"
#include "battle/hud/SkillInfoBox.h"
#include "model/skill/Job.h"
#include "model/skill/Skill.h"

namespace velkars {
namespace {

constexpr int kEnemyType = -1;
constexpr int kFirstWeightIcon = 16;

// Shows `count` children, copying the first when there are too few.
void ShowRows(Node& list, int count) {
  while (list.ChildCount() < count) list.Child(0)->Clone(list);
  // Child 0 is the pattern for the copies, so the list must start with at least one child.
  hud::ShowFirst(list, count);
}

// The text key of the pose that a skill needs; empty when there is nothing to say.
std::string KindKey(int charType, bool isAction, const Skill& skill) {
  // An empty key makes CreateSkillButton blank the Kind text instead of looking up a name.
  if (!isAction || charType == kEnemyType) return {};
  return skill.Posereq == 1 || skill.Posereq == 2 ? hud::PoseKey(charType, skill.Posereq) : "hud.pose.any";
}

void ShowValue(const Ref<Text>& text, int value) { text->SetNumber(value); }

void ShowLine(const Ref<Text>& value, bool isShown) { value->GetNode()->Parent()->SetActive(isShown); }

}  // namespace

REGISTER_COMPONENT(MoreInfo_Buff);
REGISTER_COMPONENT(MoreCharacter_Buff);
REGISTER_COMPONENT(MoreCharacter_Skill);
REGISTER_COMPONENT(MoreCharacter);

void MoreInfo_Buff::Bind(Binder& bind) { BIND(bind, Icon, Buff_Info, Buff_Time); }

void MoreInfo_Buff::CreateBuffInfo(const BuffEntry& entry) {
  // Both -1 and 99 stand for no end, so neither number is printed; 3 rounds give "3" followed by
  // the text of provak_BT_16.
  const bool isPermanent = entry.rounds == -1 || entry.rounds == 99;
  Icon->Require<PlayerList_Card_Buff>()->CreateBuff(entry.icon, entry.raises);
  Buff_Info->SetText(entry.name);
  Buff_Time->SetText(isPermanent ? CodeText("provak_BT_17") : std::to_string(entry.rounds) + CodeText("provak_BT_16"));
}

void MoreCharacter_Buff::Bind(Binder& bind) { BIND(bind, BuffList, Tip); }

void MoreCharacter_Buff::Fill(const std::vector<BuffEntry>& entries) {
  ShowRows(*BuffList, entries.size());
  for (size_t row = 0; row < entries.size(); ++row) {
    BuffList->Child(row)->Require<MoreInfo_Buff>()->CreateBuffInfo(entries[row]);
  }
  Tip->SetActive(entries.size() > 8);
}

void MoreCharacter_Buff::ShowSkillInfo() {
  SetVisible(true);
  Get<CanvasGroup>()->SetAlpha(0);
  hud::Renew(ShowAnim, this).Append(Tween::Fade(Get<CanvasGroup>(), 1, 0.5f));
}

void MoreCharacter_Buff::Close() {
  ShowAnim.Kill();
  SetVisible(false);
}

void MoreCharacter_Skill::Bind(Binder& bind) {
  BIND(bind, Emblem, SelectEffect, Line, SkillName, Text_Level, Kind, OnClick);
}

void MoreCharacter_Skill::CreateSkillButton(int charType, bool isAction, const Skill& skill, bool hasNext) {
  // The row keeps a pointer, not a copy, so the skill must outlive the row's use of it;
  // SelectSkill reads it on a click.
  MySkillData = &skill;
  const std::string kind = KindKey(charType, isAction, skill);
  Kind->SetText(kind.empty() ? "" : CodeText(kind));
  Line->SetActive(hasNext);
  Emblem->Show(skill);
  Text_Level->SetText(skill.Level > 0 ? CodeText("common.level", skill.Level) : "");
  SkillName->SetText(skill.Name);
  CloseSelect();
}

void MoreCharacter_Skill::CloseSelect() { SelectEffect->SetActive(false); }

void MoreCharacter_Skill::OnClick() {
  hud::Renew(SelectAnim, this).Append(Tween::Scale(Emblem, 1.2f, 0.1f)).Append(Tween::Scale(Emblem, 1.0f, 0.1f));
  // The highlight must come on before the panel is told. On a second click on the same row
  // SelectSkill ends in CloseSkill, which takes the highlight off again; in the other order the
  // row would stay lit with nothing selected.
  SelectEffect->SetActive(true);
  GetNode()->GetInParents<MoreCharacter>()->SelectSkill(this);
}

void MoreCharacter::Bind(Binder& bind) {
  BIND(bind, CG_Status, CG_BaseInfo, CG_SkillList, ShowBuffData, ShowSkillData, CharacterText_Name, BaseText_HP,
       BaseText_HD, BaseText_DD, BaseText_DK, BaseText_MZ, BaseText_GT, BaseText_ZJ, BaseText_JD, BaseText_XY,
       BaseText_FY, Text_Stack, Text_Stack_Max, Job_Text, Bar_HP, Type_Image, Type_Weight, Job_Image, AP_Cur,
       BuffButton, BuffList_Root, Weight, Tip, SkillButtonList, SkillScroll, SelectSkillButton, OnListTab, ShowBuffInfo,
       CloseBuff, Close);
}

void MoreCharacter::ShowSkillInfo(Piece* piece) {
  using enum PlayerController::SceneStatus;
  PlayerController& controller = hud::Controller();
  if (!piece || (controller.Status() != All && controller.Status() != Singel)) return;
  // SetData comes first: SelectSkillList runs CloseSkill, which resets the camera from the unit in
  // SetData, and ShowStartEffect picks the side by it.
  SetData = piece;
  CurSelectSkill = nullptr;
  controller.ShowMoreMode(piece, true);
  hud::Director().MySelectTip->ShowSelectTip(true, piece, true);
  SetVisible(true);
  ShowBaseInfo(*piece);
  ShowValues(*piece);
  SelectSkillList(true, 0.4f);
  ShowStartEffect();
}

void MoreCharacter::ShowBaseInfo(const Piece& piece) {
  const BattleCharInfo& unit = *piece.CharData;
  const Job* job = piece.isEnemy ? nullptr : unit.MyJob;
  // Enemies count as having no job, so their job line is hidden and the image and text are left as
  // they were.
  ShowLine(Job_Text, job != nullptr);
  if (job) {
    Job_Image->SetSprite(BattleScene::GetJobIcon(job->Jobid));
    Job_Text->SetText(job->JobName);
  }
  Type_Image->SetSprite(hud::TypeIcon(piece));
  Type_Weight->SetVisible(piece.isEnemy);
  // The clamp keeps the index within 17 to 19: a weight of 0 gives 17, 2 gives 18 and 7 gives 19.
  // The sprite is set for own units too, where the image is hidden.
  Type_Weight->SetSprite(hud::Director().CharJobList.at(kFirstWeightIcon + Clamp(piece.CharUnitWeight, 1, 3)));
  ShowValue(Text_Stack, unit.NowStack);
  Text_Stack_Max->SetText(fmt::format("/{}", unit.FullStack));
  CharacterText_Name->SetText(unit.ArmsName);
  AP_Cur->Show(unit.ActionPoint, piece.APRC());
  Bar_HP->Show(piece);
  Weight->Show(piece);

  const std::vector<BuffEntry> buffs = BuffEntry::Of(piece.BuffList, unit.ArmsId);
  BuffButton->SetInteractable(!piece.BuffList.empty());
  BuffList_Root->Show(buffs);
  ShowBuffData->Fill(buffs);
}

void MoreCharacter::ShowValues(const Piece& piece) {
  const BattleCharInfo& unit = *piece.CharData;
  BaseText_HP->SetText(AmountText(unit.NowHp) + "/" + AmountText(unit.FullHp));
  BaseText_HD->SetText(AmountText(unit.NowShield) + "/" + AmountText(unit.MaxShield));
  ShowLine(BaseText_HD, unit.MaxShield > 0);
  ShowValue(BaseText_DD, piece.PowerAG() * unit.NowStack);
  ShowValue(BaseText_DK, piece.PowerAA() * unit.NowStack);
  ShowLine(BaseText_DD, piece.PowerAG() > 0);
  // With no power of either kind this line still shows, with 0, so the panel has at least one of
  // the two. PowerAG 5 and PowerAA 0 show the other line alone.
  ShowLine(BaseText_DK, piece.PowerAG() < 1 || piece.PowerAA() > 0);
  ShowValue(BaseText_ZJ, piece.Armor());
  ShowValue(BaseText_JD, piece.Dodge());
  ShowValue(BaseText_GT, piece.ArmorPenetration());
  ShowValue(BaseText_MZ, piece.Hit());
  ShowValue(BaseText_XY, piece.Luck());
  ShowValue(BaseText_FY, piece.Reac());
}

void MoreCharacter::ShowStartEffect() {
  // The template is laid out for an own unit; an enemy's is its mirror.
  const auto takeSide = [this](NodeArg block) {
    // Taking the absolute value first lets the same block be placed again for either side: at 300,
    // an own unit's outer blocks go to -300 and its skill list to 300, an enemy's the other way
    // round.
    const float distance = std::abs(block->AnchoredPosition().x);
    const bool isOuter = block.Get() != CG_SkillList->GetNode();
    hud::PlaceX(block, isOuter == SetData->isEnemy ? distance : -distance);
  };
  takeSide(ShowBuffData);
  takeSide(ShowSkillData);
  // The mask stays up until the last fade ends: the blocks start at 0, 0.1 and 0.2 seconds and
  // take 0.25 each, so it falls at 0.45.
  hud::Director().EventMask->SetActive(true);
  hud::Renew(ShowAnim, this).OnComplete(this, [] { hud::Director().EventMask->SetActive(false); });
  float at = 0;
  for (const auto& block : {CG_BaseInfo, CG_Status, CG_SkillList}) {
    takeSide(block);
    block->SetAlpha(0);
    ShowAnim.Insert(at, Tween::Fade(block, 1, 0.25f));
    at += 0.1f;
  }
}

void MoreCharacter::SelectSkillList(bool isZhuDong, float animStartTime) {
  // Closing the buff popup here does not touch Status; CloseSkill puts it back to Base, and also
  // clears the field markers.
  ShowBuffData->Close();
  CloseSkill();
  SelectZhuDong = isZhuDong;
  // Without the silent setter the toggle would report the change and could lead back here through
  // OnListTab.
  SelectSkillButton.at(isZhuDong ? 0 : 1)->SetOnWithoutNotify(true);
  const BattleCharInfo& unit = *SetData->CharData;
  const auto skills = isZhuDong ? unit.getSkillList(BattleCharInfo::kAnyPose) : unit.getSkillList_BeiDong();
  const int count = static_cast<int>(skills.size());
  Tip->SetActive(count > 4);
  ShowRows(*SkillButtonList, count);
  SkillScroll->ScrollToStart();
  hud::Renew(SelectListAnim, this);
  for (int index = 0; index < count; ++index) {
    Node& row = *SkillButtonList->Child(index);
    row.SetName(fmt::format("DetailSkill{}", index));
    // The row stores the skill's address, so the skills themselves must live on after this local
    // list is gone.
    row.Require<MoreCharacter_Skill>()->CreateSkillButton(SetData->isEnemy ? kEnemyType : unit.CharType, isZhuDong,
                                                          *skills[index], index + 1 < count);
    auto* group = row.Require<CanvasGroup>();
    group->SetAlpha(0);
    SelectListAnim.Insert(animStartTime + 0.1f * index, Tween::Fade(group, 1, 0.25f));
  }
}

void MoreCharacter::SelectSkill(MoreCharacter_Skill* button) {
  ShowBuffData->Close();
  if (CurSelectSkill.Get() == button) return CloseSkill();
  if (CurSelectSkill) CurSelectSkill->CloseSelect();
  CurSelectSkill = button;
  ShowSkillData->ShowSkillInfo(*button->MySkillData, *SetData);
  Status = View::Skill;
  // Rows of the other tab leave the markers and the camera alone; SelectSkillList has already
  // reset both when the tab changed.
  if (SelectZhuDong) ShowSkillAre(button->MySkillData);
}

void MoreCharacter::CloseSkill() {
  // Runs without a selected row too, as a general reset, but needs SetData, since clearing the
  // preview moves the camera back to the unit.
  if (CurSelectSkill) CurSelectSkill->CloseSelect();
  CurSelectSkill = nullptr;
  ShowSkillAre(nullptr);
  ShowSkillData->Close();
  Status = View::Base;
}

void MoreCharacter::ShowSkillAre(const Skill* skill) {
  const std::array layers{hud::Director().MyBattleField_Sky, hud::Director().MyBattleField_Ground};
  for (const auto& layer : layers) {
    // Old markers go from both fields first, because the next skill may use another marker or
    // reach one field alone.
    for (const auto& tip : {layer->Tip_Skill, layer->Tip_Buff, layer->Tip_DeBuff}) tip->CLoseMoveArea();
    layer->Tip_JJ->CLoseMoveArea();
  }
  if (!skill) return ResetCamera();
  if (skill->IsPassive()) return;
  const field::CellRange reach = SetData->RangeOffsets(*skill);
  const int cell = SetData->CharData->Pointx_New;
  for (const auto& layer : layers) {
    if (!field::Reaches(skill->TargetCharType, layer->UnitType())) continue;
    if (BattleScene::CheckSkill_isJJ(skill)) {
      layer->Tip_JJ->ShowMoveArea(false, cell, reach.first, reach.last, false);
      continue;
    }
    const auto& tip = BattleScene::CheckSkill_isBuff(skill)     ? layer->Tip_Buff
                      : BattleScene::CheckSkill_isDebuff(skill) ? layer->Tip_DeBuff
                                                                : layer->Tip_Skill;
    tip->ShowMoveArea(false, cell, reach.first, reach.last,
                      hud::Controller().AttackTipSprites.at(skill->TargetCount == 1 ? 0 : 1));
  }
  FrameReach(*skill);
}

void MoreCharacter::FrameReach(const Skill& skill) {
  BattleScene& director = hud::Director();
  const PlayerController& controller = hud::Controller();
  const bool isEnemy = SetData->isEnemy;
  const int type = SetData->CharData->CharType;
  // A target type other than the unit's own calls for a side view, right for an enemy and left for
  // an own unit.
  if (skill.TargetCharType != type) {
    director.ChangeSceneMode(isEnemy ? BattleScene::kSideRight : BattleScene::kSideLeft, 0.25f, {}, type);
    return;
  }
  const float x = field::CellCenter(SetData->CharData->Pointx_New);
  const float span = isEnemy ? x - field::CellCenter(-skill.MaxRange) : field::CellCenter(skill.MaxRange) - x;
  if (span > controller.CurSceneMaxX() - controller.RootXOffset_Player()) {
    director.ChangeSceneMode(type, 0.5f, {}, isEnemy ? kEnemyType : type, 0, true);
    return;
  }
  const float offset = isEnemy ? controller.RootXOffset_Enemy() : controller.RootXOffset_Player();
  director.ChangeSceneMode(type, 0.5f, {}, type, x - offset);
}

void MoreCharacter::ResetCamera() {
  const PlayerController& controller = hud::Controller();
  const float offset = SetData->isEnemy ? controller.RootXOffset_Enemy() : controller.RootXOffset_Player();
  hud::Director().ChangeSceneMode(SetData->CharData->CharType, 0.5f, {}, 0, SetData->GetNode()->Position().x - offset);
}

void MoreCharacter::ShowBuffInfo() {
  // CloseSkill sets Status to Base, so Buffs has to be written after it.
  if (Status == View::Skill) CloseSkill();
  SelectListAnim.Complete();
  ShowBuffData->ShowSkillInfo();
  Status = View::Buffs;
}

void MoreCharacter::CloseBuff() {
  ShowBuffData->Close();
  Status = View::Base;
}

void MoreCharacter::Close() {
  if (!SetData) return;
  if (Status == View::Buffs) return CloseBuff();
  if (Status == View::Skill) return CloseSkill();
  ClosePanel();
}

void MoreCharacter::CloseAll() {
  if (!SetData) return;
  // CloseSkill needs SetData, which ClosePanel clears, so the panel goes last.
  CloseSkill();
  CloseBuff();
  ClosePanel();
}

void MoreCharacter::ClosePanel() {
  SetVisible(false);
  hud::Director().MySelectTip->ShowSelectTip(false, SetData.Get(), true);
  // Cleared after the tip has had the unit; isShowMore is already false during the ShowMoreMode
  // call below.
  SetData = nullptr;
  hud::Controller().ShowMoreMode(nullptr, false);
}

}  // namespace velkars
