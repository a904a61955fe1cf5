/*
 * Shows one doll with her picture, values, jobs, skills and stars, either in the pool form with a
 * choice of arms or as an own doll. OpenPop looks up the doll and her arms, presents the popup and
 * reaches SetData, directly with the base arms or through SelectArms. SetData prints dollInfo but
 * does not fetch it, so its caller must set dollInfo for the same arms first. ClosePop hands
 * control back according to where the popup was opened.
 */
#include "recruit/draw/PopCard_PreChar.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "app/UnitLabels.h"
#include "app/sdk/SDKMgr.h"
#include "engine/anim/SkeletonView.h"
#include "model/BaseDataLibrary.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/UpGradeDataProxy.h"
#include "model/skill/Job.h"
#include "model/skill/Skill.h"
#include "recruit/church/ChurchSceneController.h"
#include "recruit/church/DrawPanelController.h"
#include "ui/dolls/CharacterSkillItem.h"
#include "ui/dolls/PopSkillDesController.h"
#include "ui/reveal/GetViewController.h"

namespace velkars {

REGISTER_COMPONENT(PopCard_PreChar);

void PopCard_PreChar::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, ImgType, ImgVariant, ImgDoll, ImgTip, TxtName, TxtHp, TxtArmor, TxtAntiAir, TxtAntiGround, TrfAntiAir,
       TrfAntiGround, TrfBtnPreRoot, TrfJobRoot, TrfSkillRoot, TrfStarRoots, SkeletonRoot, TxtSkillsTitle, Figure,
       BtnPreArms, ObjJob, ObjSkill, ObjStar, ClosePop, OnBtnSwitchClick, OnBtnPreArms);
}

void PopCard_PreChar::OpenPop(const std::string& dollId, int show, int open) {
  showType = show;
  openType = open;
  doll_ = &Model().DollData()->getDolls(dollId);
  listArmsData = Model().DollData()->GetAllArmsOnDoll(dollId);
  // Sorted by id, so that button 0, selected below, stands for the lowest id.
  std::ranges::stable_sort(listArmsData, {}, &Arms::ArmsID);
  if (SDKMgr::Instance->mSdkChannel == SDKChannel::Dorvdorv) GetViewController::Shared()->DisableBtnShare2Twitter();
  GetViewController::Shared()->SetSkipShown(false);
  Present({this, &PopCard_PreChar::ClosePop});
  const bool isPool = showType == 1;
  ImgTip->SetActive(isPool);
  TrfBtnPreRoot->SetActive(isPool);
  // An own doll, or one with fewer than two arms, gets no choice: her base arms are shown with the
  // values of getDollInfo, and SelectArms is not run.
  if (!isPool || listArmsData.size() < 2) {
    dollInfo = doll_->getDollInfo();
    return SetData(*Model().DollData()->GetArmsData(doll_->BaseArmsID));
  }
  if (listArmsData.size() > 3) Log::Debug("---改型数量超标，需要修改代码或数据配置---");
  for (size_t i = 0; i < BtnPreArms.size(); ++i) BtnPreArms[i]->SetVisible(i < listArmsData.size());
  SelectArms(0);
}

void PopCard_PreChar::OnBtnPreArms(int index) {
  // A button without arms behind it is ignored, which keeps the at() in SelectArms in range.
  if (index < static_cast<int>(listArmsData.size())) SelectArms(index);
}

void PopCard_PreChar::SelectArms(int index) {
  selected_ = index;
  dollInfo = doll_->getPreCharPoolDollInfo(listArmsData.at(index)->ArmsID);
  for (int i = 0; i < static_cast<int>(BtnPreArms.size()); ++i)
    BtnPreArms[i]->Background()->SetColor(i == index ? Color{1, 0.75f, 0, 1} : Color{0.23f, 0.29f, 0.42f, 1});
  SetData(*listArmsData.at(index));
}

void PopCard_PreChar::AddSkill(const Skill& skill, const std::string& armsId) {
  auto* item = ObjSkill.Instantiate<CharacterSkillItem>(TrfSkillRoot.Get());
  item->SetUI(skill, armsId);
  // The handler holds the skill by reference, so the caller must pass one that outlives this row;
  // the arms id is copied.
  item->BtnClick->Clicked.Set(this, [&skill, armsId] { PopSkillDesController::Shared()->OpenView(skill, armsId); });
}

void PopCard_PreChar::SetData(const Arms& arms) {
  // Kept for ShowPicture, which runs again on each switch; new arms start on the battle picture.
  shownArms_ = &arms;
  isBatttle = true;
  TrfJobRoot->DestroyChildren();
  TrfSkillRoot->DestroyChildren();
  ImgVariant->SetSprite(ResMgr::GetIcon(ChangeUnitWeightforIconName(arms.Variant)));
  ImgType->SetSprite(ResMgr::GetIcon(ChangeUnitTypeforIconName(arms.CharClass)));
  TxtName->SetText(arms.ArmsName);
  ShowPicture();
  ResMgr::ShowArmFigure(Figure.Get(), arms.InitialSkinid);
  Figure->SetColor({1, 1, 1, 1});
  SkeletonRoot->SetActive(true);
  TxtHp->SetNumber(dollInfo.Hp);
  TxtArmor->SetNumber(dollInfo.Armor);
  TrfAntiAir->SetActive(dollInfo.PowerAA != 0);
  TxtAntiAir->SetNumber(dollInfo.PowerAA);
  TrfAntiGround->SetActive(dollInfo.PowerAG != 0);
  TxtAntiGround->SetNumber(dollInfo.PowerAG);

  const DollsDataProxy& dolls = *Model().DollData();
  for (const int jobId : arms.Jobids) {
    Node* line = ObjJob.Instantiate(TrfJobRoot.Get());
    const Job& job = dolls.GetCurrJob(jobId);
    line->Require("ImageIcon")->Require<Image>()->SetSprite(ResMgr::GetIcon(fmt::format("Icon_Job{}", jobId)));
    line->Require("TextName")->Require<Text>()->SetText(job.JobName);
  }

  const BaseDataLibrary& library = BaseDataLibrary::Instance();
  const DollInfo preview = doll_->getPreCharPoolDollInfo(arms.ArmsID);
  std::vector<std::string> shown;
  for (const auto& [skillId, level] : preview.SkillIdList) {
    // Only ids beginning with SS become rows here, and an id enters shown only once it has a row.
    if (!skillId.starts_with("SS")) continue;
    if (const Skill* skill = library.GetSkillData(skillId, level)) {
      AddSkill(*skill, arms.ArmsID);
      shown.push_back(skillId);
    }
  }
  if (showType == 1 && !shown.empty()) {
    if (auto* nodes = Model().UpgradeData()->GetArmsUpGradeDic(arms.ArmsID)) {
      for (const auto& [nodeId, node] : *nodes) {
        if (node.SkillId.empty() || std::ranges::count(shown, node.SkillId)) continue;
        // Two lookups: the entry at the node's MaxLv is read just for its LevelMax, then the skill
        // is fetched at that level. With MaxLv 1 and LevelMax 10 the row shows level 10; if either
        // lookup fails, the node is skipped.
        const Skill* atNode = library.GetSkillData(node.SkillId, node.MaxLv);
        const Skill* top = atNode ? library.GetSkillData(node.SkillId, atNode->LevelMax) : nullptr;
        if (!top) continue;
        AddSkill(*top, arms.ArmsID);
        shown.push_back(node.SkillId);
      }
    }
  }
  if (showType == 1) {
    // Each command skill at the level that its own entry of the last breakthrough gives.
    const std::vector<int>& levels = doll_->CharUpGrade.SkillUpOnLv(doll_->CharUpGrade.MaxLv);
    // Where the list of levels is shorter, level 0 is asked for: with three skills and two levels,
    // the third gets a row only if the library has it at 0.
    for (size_t s = 0; s < doll_->CombatSkillList.size(); ++s) {
      const int level = s < levels.size() ? levels[s] : 0;
      if (const Skill* skill = library.GetSkillData(doll_->CombatSkillList[s], level)) AddSkill(*skill, arms.ArmsID);
    }
  }

  const bool hasSkills = TrfSkillRoot->ChildCount() > 0;
  TxtSkillsTitle->SetActive(hasSkills);
  TrfSkillRoot->SetActive(hasSkills);

  TrfStarRoots->DestroyChildren();
  const int rarity = doll_->BaseRare;
  // A rarity of 2 makes five slots: the pool form fills all five, an own doll the first two.
  for (int star = 0; star < rarity + 3; ++star) {
    Node* slot = ObjStar.Instantiate(TrfStarRoots.Get());
    slot->Require("Filled")->SetActive(showType == 1 || star < rarity);
  }
}

void PopCard_PreChar::ShowPicture() {
  const std::string& skin = shownArms_->InitialSkinid;
  // The skin is captured by value, since shownArms_ may have moved on when the sprite arrives; the
  // offset still belongs to the skin asked for. Without a sprite the former picture stays.
  ResMgr::GetArmResource(
      skin, isBatttle ? ArmResourceType::Battle : ArmResourceType::Normal,
      {this, [this, skin](std::shared_ptr<Sprite> sprite) {
         if (!sprite) return;
         KeltoHelper::ChangeImageSize(ImgDoll.Get(), sprite, true);
         ImgDoll->GetNode()->SetAnchoredPosition(isBatttle ? ResMgr::GetTextureOffest(skin) : Vec2{0, 0});
       }});
}

void PopCard_PreChar::OnBtnSwitchClick() {
  isBatttle = !isBatttle;
  ShowPicture();
}

void PopCard_PreChar::ClosePop() {
  if (!Dismiss()) return;
  ChurchSceneController* church = GameMediator::Shown<ChurchSceneController>();
  if (!church) return;
  DrawPanelController& panel = *church->ScpDrawPanelCtr();
  if (openType == 1) {
    TopBarManager::Instance().ShowTopBar();
    return panel.UpdateSlideCanWork(false);
  }
  // OpenPop hid the skip control; after a settlement preview it returns only while the draw is
  // incomplete.
  if (!panel.DrawComplete) return GetViewController::Shared()->SetSkipShown(true);
  if (SDKMgr::Instance->mSdkChannel == SDKChannel::Pellmar) GetViewController::Shared()->EnableBtnShare2Twitter(true);
}

void PopCard_PreChar::CloseIfOpen() {
  if (IsOpen()) HideNow();
}

}  // namespace velkars
