#include "bossrush/enemy/BossRushEnemyPanel.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "app/UnitLabels.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/BossRushTexts.h"
#include "bossrush/act/BossRushActPanel.h"
#include "bossrush/widgets/BossRushSkillCard.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/BaseDataLibrary.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/enemy/Enemy.h"
#include "model/skill/Skill.h"
#include "ui/bossrush/BossRushSkillDescRoot.h"

namespace velkars {

REGISTER_COMPONENT(BossRushEnemyCard);
REGISTER_COMPONENT(BossRushEnemyCardLoader);
REGISTER_COMPONENT(BossRushEnemyDetailPanel);
REGISTER_COMPONENT(BossRushEnemyPanel);

namespace {

constexpr int kEndlessFrom = 19;
constexpr float kTabShift = -14, kTabSeconds = 0.3f;

BossRushDataProxy& Rush() { return *Model().BossRushData(); }

}  // namespace

BossRushEnemyInfoCalculator::BossRushEnemyInfoCalculator() {
  for (const char* name : {"HP", "AGPower", "AAPower", "Hit", "Dodge", "ArmorPenetration", "Armor", "Luck"})
    factors[name] = 1;
}

float BossRushEnemyInfoCalculator::Percent(int area, int stage) {
  const float s = static_cast<float>(stage);
  switch (area) {
    case 0:
      return s * 5;
    case 1:
      return s * 5 + 20;
    case 2:
      return s * 4 + 48;
    case 3:
      return stage >= kEndlessFrom ? s * 6 + 12 : s * 4 + 48;
    default:
      return 0;
  }
}

int BossRushEnemyInfoCalculator::GetValue(const std::string& name, int value) const {
  const auto factor = factors.find(name);
  if (factor == factors.end()) return value;
  const float p = Percent(Rush().AreaId(), Rush().StageNum);
  const float scaled = p / 100.f * static_cast<float>(value) * factor->second;
  return TruncateToInt(scaled);
}

void BossRushEnemyCard::Bind(Binder& bind) { BIND(bind, Root, ImgEnemy, ImgCake, BtnCard); }

void BossRushEnemyCard::SetData(const std::string& enemyId) {
  EnemyID = enemyId;
  const Enemy* enemy = BaseDataLibrary::Instance().GetEnemyData(enemyId);
  SetData2(enemy ? enemy->SkinId : enemyId.substr(0, 8), Rush().GetCurrentThemeid());
}

void BossRushEnemyCard::SetData2(const std::string& skinId, const std::string& themeId) {
  ImgEnemy->SetSprite(ResMgr::GetIcon("Icon_Emy_" + skinId));
  ImgEnemy->SetNativeSize();
  ImgCake->SetSprite(BossRushSprite(fmt::format("Node_{}_0", themeId)));
  ImgCake->SetNativeSize();
}

void BossRushEnemyCardLoader::Bind(Binder& bind) { BIND(bind, EnemyRoot, EnemyObj); }

std::vector<std::pair<std::string, std::string>> BossRushEnemyCardLoader::EnemiesOf(int area) {
  const BossRushDataProxy& run = Rush();
  const int most = run.ConfigSet.AreaStageMax.at(area);
  const int last = most < kEndlessFrom ? most : static_cast<int>(run.StageConfigDic.size());
  std::vector<std::pair<std::string, std::string>> found;
  for (int stage = 1; stage <= last; ++stage) {
    const auto* skins = run.EnemyDic.Find(stage);
    const BossRushStageConfig* config = Lookup(run.StageConfigDic, stage);
    if (!skins || !config) continue;
    for (const std::string& skin : *skins) {
      if (std::ranges::find(found, skin, &std::pair<std::string, std::string>::first) == found.end())
        found.emplace_back(skin, config->ThemeId);
    }
  }
  return found;
}

void BossRushEnemyCardLoader::LoadEnemy(int area) {
  for (const Ref<BossRushEnemyCard>& card : CardList) {
    if (card) card->GetNode()->Destroy();
  }
  CardList.clear();
  for (const auto& [skin, theme] : EnemiesOf(area)) {
    auto* card = EnemyObj.Instantiate(EnemyRoot.Get())->Require<BossRushEnemyCard>();
    card->SetData2(skin, theme);
    CardList.emplace_back(card);
  }
}

void BossRushEnemyDetailPanel::Bind(Binder& bind) {
  BIND(bind, Root, BasicRoot, SkillRoot, EmptyRoot, SkillContentRoot, ImgBtnBase, ImgBtnSk1, ImgBtnSk2, ImgEnemy,
       ImgShadow, ImgType, ImgVariant, BtnSprites, TxtHP, TxtArmor, TxtMobility, TxtAG, TxtAA, TxtAcc, TxtPen, TxtLuk,
       TxtReact, TxtName, DescRoot, SkillCardObj, OpenBasicPanel, OpenActiveSkillPanel, OpenPassiveSkillPanel);
}

Ref<Image> BossRushEnemyDetailPanel::Tab(int tab) const {
  return tab == 0 ? ImgBtnBase : tab == 1 ? ImgBtnSk1 : ImgBtnSk2;
}

void BossRushEnemyDetailPanel::OpenView(const std::string& enemyId) {
  currentstate = 0;
  if (!calc) calc = std::make_unique<BossRushEnemyInfoCalculator>();
  Root->SetActive(true);
  EmptyRoot->SetActive(false);
  enemydata = BaseDataLibrary::Instance().GetEnemyData(enemyId);
  if (!enemydata) return Log::Error("no enemy has the id {}", enemyId);
  const Enemy& enemy = *enemydata;
  ImgType->SetSprite(ResMgr::GetIcon(ChangeUnitTypeforIconName(enemy.CharClass, enemy.Resistancestr)));
  ImgType->SetNativeSize();
  ImgVariant->SetSprite(ResMgr::GetIcon(ChangeUnitWeightforIconName(enemy.Variant)));
  ResMgr::GetEnemyResource(enemy.SkinId, EnemyResourceType::Battle, {this, &BossRushEnemyDetailPanel::OnPicture});
  const Vec2 offset = ResMgr::GetTextureOffest(enemy.SkinId);
  for (const Ref<Image>& image : {ImgEnemy, ImgShadow}) image->GetNode()->SetAnchoredPosition(offset);
  activeskilllist.clear();
  passiveskilllist.clear();
  cardlist.clear();
  TxtName->SetText(enemy.Name);
  const BossRushEnemyInfoCalculator& scale = *calc;
  TxtHP->SetNumber(scale.GetValue("HP", enemy.BaseHp));
  TxtArmor->SetNumber(scale.GetValue("Armor", enemy.BaseArmorRating));
  TxtMobility->SetNumber(scale.GetValue("Dodge", enemy.BaseDodgeRating));
  TxtAG->SetNumber(scale.GetValue("AGPower", enemy.BaseAGPower));
  TxtAA->SetNumber(scale.GetValue("AAPower", enemy.BaseAAPower));
  TxtAcc->SetNumber(scale.GetValue("Hit", enemy.BaseHit));
  TxtPen->SetNumber(scale.GetValue("ArmorPenetration", enemy.BaseArmorPenetration));
  TxtLuk->SetNumber(scale.GetValue("Luck", enemy.BaseLuckRating));
  TxtReact->SetNumber(enemy.BaseReac);
  for (const std::string& id : enemy.CombatSkillList) {
    const Skill* skill = BaseDataLibrary::Instance().GetSkillData(id, 1);
    if (!skill) continue;
    (skill->SkillType >= 3 ? passiveskilllist : activeskilllist).push_back(skill);
  }
  NotificationHandler::Send("BossRushGetEnemySkillInfo", {enemy.ArmsId});
  for (int tab = 0; tab < 3; ++tab) {
    Node* node = Tab(tab)->GetNode();
    Tab(tab)->SetSprite(BtnSprites.at(tab));
    node->SetLocalPosition({0, node->LocalPosition().y, node->LocalPosition().z});
  }
  OpenBasicPanelForce();
}

void BossRushEnemyDetailPanel::OnPicture(std::shared_ptr<Sprite> sprite) {
  if (!sprite) return;
  KeltoHelper::ChangeImageSize(ImgEnemy.Get(), sprite, true);
  KeltoHelper::ChangeImageSize(ImgShadow.Get(), sprite, true);
}

void BossRushEnemyDetailPanel::ResetState() {
  EmptyRoot->SetActive(true);
  DescRoot->Hide();
  SkillRoot->SetActive(false);
  BasicRoot->SetActive(false);
}

void BossRushEnemyDetailPanel::UpdateBtnState(int tab) {
  Tab(currentstate)->SetSprite(BtnSprites.at(currentstate));
  Tween::LocalMoveX(Tab(currentstate)->GetNode(), 0, kTabSeconds);
  Tab(tab)->SetSprite(BtnSprites.at(tab + 3));
  Tween::LocalMoveX(Tab(tab)->GetNode(), kTabShift, kTabSeconds);
}

void BossRushEnemyDetailPanel::OpenBasicPanel() {
  if (currentstate != 0) OpenBasicPanelForce();
}

void BossRushEnemyDetailPanel::OpenBasicPanelForce() {
  UpdateBtnState(0);
  SkillRoot->SetActive(false);
  BasicRoot->SetActive(true);
  currentstate = 0;
}

void BossRushEnemyDetailPanel::OpenActiveSkillPanel() {
  if (currentstate == 1) return;
  DescRoot->Hide();
  UpdateBtnState(1);
  SkillRoot->SetActive(true);
  BasicRoot->SetActive(false);
  OpenSkillPanel(0);
  currentstate = 1;
}

void BossRushEnemyDetailPanel::OpenPassiveSkillPanel() {
  if (currentstate == 2) return;
  DescRoot->Hide();
  UpdateBtnState(2);
  SkillRoot->SetActive(true);
  BasicRoot->SetActive(false);
  OpenSkillPanel(1);
  currentstate = 2;
}

void BossRushEnemyDetailPanel::OpenSkillPanel(int kind) {
  SkillContentRoot->DestroyChildren();
  cardlist.clear();
  for (const Skill* skill : kind == 0 ? activeskilllist : passiveskilllist) {
    auto* card = SkillCardObj.Instantiate(SkillContentRoot.Get())->Require<BossRushSkillCard>();
    card->SetUI(*skill);
    cardlist.emplace_back(card);
  }
}

void BossRushEnemyDetailPanel::OnSelectSkillCard() {
  for (const Ref<BossRushSkillCard>& card : cardlist) card->SetSelected(false);
}

void BossRushEnemyDetailPanel::SetActiveSkill(const std::string& text) {
  for (const std::string& id : Split(text, ',')) {
    if (id.empty()) continue;
    if (const Skill* skill = BaseDataLibrary::Instance().GetSkillData(id, 1)) activeskilllist.push_back(skill);
  }
}

void BossRushEnemyPanel::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Root, CardRoot, RootCG, DetailPanel, EnemyCardObj);
}

void BossRushEnemyPanel::LoadPanel(const std::vector<std::string>& enemies) {
  RootCG->SetAlpha(0);
  BossRushDetailRoot::Instance->StartBlurEffect();
  Root->SetActive(true);
  enemylist = enemies;
  LoadEnemyCard();
  DetailPanel->ResetState();
  DetailPanel->Root->SetActive(false);
  Tween::Fade(RootCG, 1, 0.3f);
  ReportLoaded();
}

void BossRushEnemyPanel::LoadEnemyCard() {
  CardRoot->DestroyChildren();
  for (const std::string& id : enemylist) {
    auto* card = EnemyCardObj.Instantiate(CardRoot.Get())->Require<BossRushEnemyCard>();
    card->SetData(id);
    card->BtnCard->Clicked.Connect(this, [this, id] { OpenEnemyInfo(id); });
  }
}

void BossRushEnemyPanel::OpenEnemyInfo(const std::string& enemyId) { DetailPanel->OpenView(enemyId); }

void BossRushEnemyPanel::OnPanelClose() {
  UIPanel::OnPanelClose();
  TopBarManager::Instance().HideTopBar();
  BossRushDetailRoot::Instance->ActPanel->NoUpdateNeed = true;
  Tween::Fade(RootCG, 0, 0.3f).OnComplete(this, [this] {
    BossRushDetailRoot::Instance->EndBlurEffect();
    Root->SetActive(false);
  });
}

}  // namespace velkars
