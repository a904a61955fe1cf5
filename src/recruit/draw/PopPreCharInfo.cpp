/*
 * Previews a pool's doll arms by arms. Open stores the doll and her arms in preInfo, has the
 * column build one button for each and then clicks the first in code, so the first fill takes the
 * same path as a player's click. BtnArmClick moves the selection and calls Fill, which writes the
 * values and picture, rebuilds the skill cards and returns to the values tab. The buttons keep
 * plain pointers to the arms and the doll, so that data must outlive them. Close destroys the
 * buttons and gives the church its controls back.
 */
#include "recruit/draw/PopPreCharInfo.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "app/UnitLabels.h"
#include "engine/anim/SkeletonView.h"
#include "engine/render/RenderAttributes.h"
#include "model/BaseDataLibrary.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/UpGradeDataProxy.h"
#include "model/skill/Skill.h"
#include "recruit/church/ChurchSceneController.h"
#include "recruit/church/DrawPanelController.h"
#include "ui/dolls/CharacterSkillItem.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

REGISTER_COMPONENT(BtnArm);
REGISTER_COMPONENT(BtnArmController);
REGISTER_COMPONENT(PopPreCharInfo);

// The whole tail after seven characters is compared, so "ABCDEFG03" gives "03" and Modification1,
// while "ABCDEFG3" and an id of seven characters or fewer both give Error.
ArmsType PreInfoInChurchScene::GetArmsType(const std::string& armsId) {
  const std::string stage = armsId.size() > 7 ? armsId.substr(7) : "";
  if (stage == "01") return ArmsType::Prototype;
  if (stage == "02" || stage == "03" || stage == "04") return ArmsType::Modification1;
  if (stage == "05" || stage == "06" || stage == "07") return ArmsType::Modification2;
  return ArmsType::Error;
}

// An arms button.

void BtnArm::Bind(Binder& bind) { BIND(bind, ImgArmType, BtnThis, ArrTypeSelectSpt, ArrTypeUnselectSpt); }

void BtnArm::SetData(ArmsType type, const Arms& arms, const Doll& doll, PopPreCharInfo* pop) {
  armsType = type;
  armsData = &arms;
  dollData = &doll;
  // The popup is held as a Ref and tested at the click, so a button that outlasts it does nothing.
  BtnThis->Clicked.Set(this, [this, pop = Ref<PopPreCharInfo>(pop)] {
    if (pop) pop->BtnArmClick(this);
  });
  // Must follow the assignment of armsType, by which SetSelected picks the sprite.
  SetSelected(false);
}

void BtnArm::SetSelected(bool selected) {
  const auto& sprites = selected ? ArrTypeSelectSpt : ArrTypeUnselectSpt;
  // The value of the enum is the index into both sprite lists. Error, or a list too short for the
  // stage, hides the picture instead of reading past the end.
  const auto index = static_cast<size_t>(armsType);
  ImgArmType->SetVisible(armsType != ArmsType::Error && index < sprites.size());
  if (ImgArmType->IsVisible()) ImgArmType->SetSprite(sprites[index]);
}

// The column of arms.

void BtnArmController::Bind(Binder& bind) { BIND(bind, ObjBtnArm); }

void BtnArmController::GenerateTglArm(const PreInfoInChurchScene& info, PopPreCharInfo* pop) {
  // The old column goes first, so opening the preview again does not stack a second set of buttons
  // on it.
  DestroyAll();
  for (size_t i = 0; i < info.ListArmsData.size(); ++i) {
    const Arms& arms = *info.ListArmsData[i];
    auto* button = ObjBtnArm.Instantiate<BtnArm>(GetNode());
    // Despite its name, offsetX is a vertical step: at 60 the buttons stand at heights 114, 54, -6
    // and so on downwards.
    button->GetNode()->SetAnchoredPosition({0, 114 - offsetX * static_cast<float>(i)});
    button->GetNode()->SetLocalScale({1, 1, 1});
    button->GetNode()->SetAsLastSibling();
    button->GetNode()->SetName(fmt::format("PreArm{}", i));
    button->SetData(PreInfoInChurchScene::GetArmsType(arms.ArmsID), arms, *info.DollData, pop);
    ListObjBtmArm.emplace_back(button);
  }
}

void BtnArmController::DestroyAll() { DestroyNodesNow(ListObjBtmArm); }

// The preview.

void PopPreCharInfo::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, ScpTglArmCtr, TrfBaseInfoRoot, TrfSkillInfoRoot, TrfSkillCardRoot, TrfAntiAir, TrfAntiGround, TglBaseInfo,
       TglSkillInfo, Figure, ImgDoll, ImgType, ImgVariant, TxtName, TxtHp, TxtArmor, TxtDodge, TxtAntiAir,
       TxtAntiGround, TxtHit, TxtAP, TxtCritical, TxtCritDamage, TxtLuck, TxtReac, TxtCunzai, TxtCmdValue, TxtAction,
       TxtNp, ObjSkillCard, Close);
}

void PopPreCharInfo::Open(const std::string& dollId) {
  Present({this, &PopPreCharInfo::Close});
  preInfo.DollData = &Model().DollData()->getDolls(dollId);
  preInfo.ListArmsData = Model().DollData()->GetAllArmsOnDoll(dollId);
  // Cleared before the old buttons are destroyed, so that BtnArmClick neither deselects a dead
  // button nor takes the new first one for the current.
  CurBtnArm = nullptr;
  ScpTglArmCtr->GenerateTglArm(preInfo, this);
  // A doll without arms has no first button, and Fill is then not run.
  if (const Ref<BtnArm> first = ScpTglArmCtr->First()) BtnArmClick(first.Get());
}

void PopPreCharInfo::BtnArmClick(BtnArm* button) {
  // A second click on the current arms is dropped, which also keeps the open tab, since Fill would
  // go back to the values.
  if (!button || CurBtnArm.Get() == button) return;
  if (CurBtnArm) CurBtnArm->SetSelected(false);
  button->SetSelected(true);
  CurBtnArm = button;
  Fill(*button->armsData);
}

void PopPreCharInfo::Fill(const Arms& arms) {
  ImgVariant->SetSprite(ResMgr::GetIcon(ChangeUnitWeightforIconName(arms.Variant)));
  ImgType->SetSprite(ResMgr::GetIcon(ChangeUnitTypeforIconName(arms.CharClass)));
  TxtName->SetText(arms.ArmsName);
  ResMgr::ShowArmFigure(Figure.Get(), arms.InitialSkinid);
  Figure->SetColor({1, 1, 1, 1});
  // Copied for the callback, which may run after other arms were chosen and needs the offset of
  // the skin it asked for.
  const std::string skin = arms.InitialSkinid;
  ResMgr::GetArmResource(skin, ArmResourceType::Battle,
                         {this, [this, skin](std::shared_ptr<Sprite> sprite) {
                            if (!sprite) return;
                            KeltoHelper::ChangeImageSize(ImgDoll.Get(), sprite, true);
                            ImgDoll->GetNode()->SetAnchoredPosition(ResMgr::GetTextureOffest(skin));
                          }});
  const DollInfo info = preInfo.DollData->getPreCharPoolDollInfo(arms.ArmsID);
  TxtHp->SetNumber(info.Hp);
  TxtArmor->SetNumber(info.Armor);
  TxtDodge->SetNumber(info.Dodge);
  // A power of zero hides its whole row.
  TrfAntiAir->SetActive(info.PowerAA != 0);
  TxtAntiAir->SetNumber(info.PowerAA);
  TrfAntiGround->SetActive(info.PowerAG != 0);
  TxtAntiGround->SetNumber(info.PowerAG);
  TxtHit->SetNumber(info.Hit);
  TxtAP->SetNumber(info.AP);
  TxtLuck->SetNumber(info.Luck);
  TxtCritical->SetNumber(info.Critical);
  TxtCritDamage->SetText(fmt::format("{}%", info.CritDamage));
  TxtReac->SetNumber(info.Reac);
  TxtCunzai->SetNumber(info.TargetWeight);
  TxtCmdValue->SetNumber(info.CmdValue);
  TxtAction->SetNumber(info.Aprc);
  TxtNp->SetNumber(info.Mprc);
  GenerateSkillCards(arms);
  SetTglInfo();
}

// The pool's own skills, then every upgrade node's at the node's top level, then the command skills at the doll's
// last breakthrough.
void PopPreCharInfo::GenerateSkillCards(const Arms& arms) {
  TrfSkillCardRoot->DestroyChildren();
  const BaseDataLibrary& library = BaseDataLibrary::Instance();
  std::vector<const Skill*> skills;
  for (const auto& [skillId, level] : preInfo.DollData->getPreCharPoolDollInfo(arms.ArmsID).SkillIdList) {
    // The SS filter applies to this list alone; the skills of nodes and the command skills below
    // are taken whatever their prefix.
    if (!skillId.starts_with("SS")) continue;
    if (const Skill* skill = library.GetSkillData(skillId, level)) skills.push_back(skill);
  }
  if (const auto* nodes = Model().UpgradeData()->GetArmsUpGradeDic(arms.ArmsID)) {
    for (const auto& [nodeId, node] : *nodes) {
      if (node.SkillId.empty()) continue;
      if (const Skill* skill = library.GetSkillData(node.SkillId, node.MaxLv)) skills.push_back(skill);
    }
  }
  const Doll& doll = *preInfo.DollData;
  const std::vector<int>& levels = doll.CharUpGrade.SkillUpOnLv(doll.CharUpGrade.MaxLv);
  for (size_t s = 0; s < doll.CombatSkillList.size(); ++s) {
    // Levels are matched by position, and a command skill beyond the end of the list is looked up
    // at level 0. A failed lookup adds no card.
    const int level = s < levels.size() ? levels[s] : 0;
    if (const Skill* skill = library.GetSkillData(doll.CombatSkillList[s], level)) skills.push_back(skill);
  }
  for (const Skill* skill : skills) {
    auto* card = ObjSkillCard.Instantiate<CharacterSkillItem>(TrfSkillCardRoot.Get());
    card->SetUI(*skill, arms.ArmsID);
    // The handler keeps the bare pointer, so the library's entry must stay in place as long as the
    // card.
    card->BtnClick->Clicked.Set(this, [skill] { PopItemDesController::Shared()->OpenSkillDes(skill); });
  }
}

// Both tabs start off, then the values come on.
void PopPreCharInfo::SetTglInfo() {
  const std::pair<Toggle*, Node*> tabs[] = {{TglBaseInfo.Get(), TrfBaseInfoRoot.Get()},
                                            {TglSkillInfo.Get(), TrfSkillInfoRoot.Get()}};
  for (const auto& [toggle, root] : tabs) {
    // Switched off silently, so that the SetOn(true) at the end is a real change from off to on.
    // That change runs the handler set here, which shows the root; a toggle left on from the last
    // arms would have nothing to report.
    toggle->SetOnWithoutNotify(false);
    root->SetActive(false);
    toggle->Changed.Set(this, [root = Ref<Node>(root)](bool on) {
      if (root) root->SetActive(on);
    });
  }
  TglBaseInfo->SetOn(true);
}

void PopPreCharInfo::Close() {
  if (!Dismiss()) return;
  TopBarManager::Instance().ShowTopBar();
  ScpTglArmCtr->DestroyAll();
  // The button it pointed to has just been destroyed.
  CurBtnArm = nullptr;
  if (ChurchSceneController* church = GameMediator::Shown<ChurchSceneController>())
    church->ScpDrawPanelCtr()->UpdateSlideCanWork(false);
}

void PopPreCharInfo::DestroyIfOpen() {
  if (!IsOpen()) return;
  // Hidden first, while the object still exists: the next line destroys the popup's own node, so
  // nothing may use its members afterwards.
  HideNow();
  GetNode()->DestroyNow();
}

}  // namespace velkars
