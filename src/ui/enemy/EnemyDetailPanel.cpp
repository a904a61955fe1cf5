/*
 * Fills the detail view of one enemy and the cards of its skills. OpenView looks the enemy up,
 * writes its values, sorts its skills into an active and a passive list, sends the request for
 * more and ends on the basic tab. The skill tabs build their cards from those lists when they are
 * opened. A tapped card goes back to the panel above it, which deselects its cards before the
 * tapped one sets its own state and the shared description. Skills and enemies are held as plain
 * pointers to records of BaseDataLibrary, so those must outlive their use here.
 */
#include "ui/enemy/EnemyDetailPanel.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "app/UnitLabels.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/BaseDataLibrary.h"
#include "model/enemy/Enemy.h"
#include "model/skill/Skill.h"
#include "ui/bossrush/BossRushSkillDescRoot.h"

namespace velkars {

REGISTER_COMPONENT(EnemyCard);
REGISTER_COMPONENT(EnemySkillCard);
REGISTER_COMPONENT(EnemyDetailPanel);

namespace {

constexpr float kTabShift = -14, kTabSeconds = 0.3f;

}  // namespace

void EnemyCard::Bind(Binder& bind) { BIND(bind, Root, ImgEnemy, ImgCake, BtnCard); }

void EnemyCard::SetData(const std::string& enemyId, std::shared_ptr<Sprite> ground) {
  EnemyID = enemyId;
  const Enemy* enemy = BaseDataLibrary::Instance().GetEnemyData(enemyId);
  // Without a record the skin is taken from the first eight characters of the id: "12345678_x"
  // would give "12345678".
  SetData2(enemy ? enemy->SkinId : enemyId.substr(0, 8), std::move(ground));
}

void EnemyCard::SetData2(const std::string& skinId, std::shared_ptr<Sprite> ground) {
  ImgEnemy->SetSprite(ResMgr::GetIcon("Icon_Emy_" + skinId));
  ImgEnemy->SetNativeSize();
  ImgCake->SetSprite(std::move(ground));
  ImgCake->SetNativeSize();
}

void EnemySkillCard::Bind(Binder& bind) {
  BIND(bind, Root, SelectRoot, TxtSkillName, ImgSkillBG, ImgSkillIcon, ImgBG, BGSprites, OnBtnCard);
}

void EnemySkillCard::ShowBackground() {
  // The sprites form two pairs: a skill of type 2 uses index 2 when selected and 3 when not, one
  // of type 3 uses 0 and 1, as does a card that has no skill yet.
  const int group = skilldata && skilldata->SkillType <= 2 ? 2 : 0;
  ImgBG->SetSprite(BGSprites.at(group + (Selected ? 0 : 1)));
}

void EnemySkillCard::SetUI(const Skill& skill) {
  skilldata = &skill;
  TxtSkillName->SetText(skill.Name);
  ShowBackground();
  const auto icon = skill.IconParts();
  // A skill without icon parts still has its name and background set above; the two icon images
  // stay as they were.
  if (!icon) return;
  for (const auto& [image, name] : {std::pair{ImgSkillBG, icon->first}, {ImgSkillIcon, icon->second}}) {
    image->SetSprite(ResMgr::GetIconOther(name));
    image->SetNativeSize();
  }
}

void EnemySkillCard::OnBtnCard() {
  // Read first, because OnSelectSkillCard clears the flag on the panel's cards, this one included;
  // without the copy a second tap could not close the description.
  const bool was = Selected;
  EnemyDetailPanel* detail = GetNode()->GetInParents<EnemyDetailPanel>();
  if (!detail) return;
  detail->OnSelectSkillCard();
  SetSelected(!was);
  if (was) return detail->DescRoot->Hide();
  detail->DescRoot->Show(skilldata->ID);
}

void EnemySkillCard::SetSelected(bool b) {
  Selected = b;
  SelectRoot->SetActive(b);
  ShowBackground();
}

void EnemyDetailPanel::Bind(Binder& bind) {
  BIND(bind, Root, BasicRoot, SkillRoot, EmptyRoot, SkillContentRoot, ImgBtnBase, ImgBtnSk1, ImgBtnSk2, ImgEnemy,
       ImgShadow, ImgType, ImgVariant, BtnSprites, TxtHP, TxtArmor, TxtMobility, TxtAG, TxtAA, TxtAcc, TxtPen, TxtLuk,
       TxtReact, TxtName, DescRoot, SkillCardObj, SkillRequest, OpenBasicPanel, OpenActiveSkillPanel,
       OpenPassiveSkillPanel);
}

int EnemyDetailPanel::ShownValue(const std::string&, int value) const { return value; }

Ref<Image> EnemyDetailPanel::Tab(int tab) const { return tab == 0 ? ImgBtnBase : tab == 1 ? ImgBtnSk1 : ImgBtnSk2; }

void EnemyDetailPanel::OpenView(const std::string& enemyId) {
  currentstate = 0;
  Root->SetActive(true);
  EmptyRoot->SetActive(false);
  enemydata = BaseDataLibrary::Instance().GetEnemyData(enemyId);
  if (!enemydata) return Log::Error("no enemy has the id {}", enemyId);
  const Enemy& enemy = *enemydata;
  ImgType->SetSprite(ResMgr::GetIcon(ChangeUnitTypeforIconName(enemy.CharClass, enemy.Resistancestr)));
  ImgType->SetNativeSize();
  ImgVariant->SetSprite(ResMgr::GetIcon(ChangeUnitWeightforIconName(enemy.Variant)));
  ResMgr::GetEnemyResource(enemy.SkinId, EnemyResourceType::Battle, {this, &EnemyDetailPanel::OnPicture});
  const Vec2 offset = ResMgr::GetTextureOffest(enemy.SkinId);
  for (const Ref<Image>& image : {ImgEnemy, ImgShadow}) image->GetNode()->SetAnchoredPosition(offset);
  activeskilllist.clear();
  passiveskilllist.clear();
  cardlist.clear();
  TxtName->SetText(enemy.Name);
  TxtHP->SetNumber(ShownValue("HP", enemy.BaseHp));
  TxtArmor->SetNumber(ShownValue("Armor", enemy.BaseArmorRating));
  TxtMobility->SetNumber(ShownValue("Dodge", enemy.BaseDodgeRating));
  TxtAG->SetNumber(ShownValue("AGPower", enemy.BaseAGPower));
  TxtAA->SetNumber(ShownValue("AAPower", enemy.BaseAAPower));
  TxtAcc->SetNumber(ShownValue("Hit", enemy.BaseHit));
  TxtPen->SetNumber(ShownValue("ArmorPenetration", enemy.BaseArmorPenetration));
  TxtLuk->SetNumber(ShownValue("Luck", enemy.BaseLuckRating));
  TxtReact->SetNumber(ShownValue("Reac", enemy.BaseReac));
  for (const std::string& id : enemy.CombatSkillList) {
    const Skill* skill = BaseDataLibrary::Instance().GetSkillData(id, 1);
    if (!skill) continue;
    (skill->SkillType >= 3 ? passiveskilllist : activeskilllist).push_back(skill);
  }
  // The lists are cleared and filled before this, since SetActiveSkill appends to activeskilllist;
  // clearing it after a reply would drop the added skills.
  NotificationHandler::Send(SkillRequest, {enemy.ArmsId});
  for (int tab = 0; tab < 3; ++tab) {
    Node* node = Tab(tab)->GetNode();
    // BtnSprites holds the idle tabs at 0 to 2 and the chosen ones at 3 to 5. Here the tabs return
    // to idle directly, without a slide.
    Tab(tab)->SetSprite(BtnSprites.at(tab));
    node->SetLocalPosition({0, node->LocalPosition().y, node->LocalPosition().z});
  }
  // currentstate is already 0, so OpenBasicPanel would return without marking the tab or showing
  // its root.
  OpenBasicPanelForce();
}

void EnemyDetailPanel::OnPicture(std::shared_ptr<Sprite> sprite) {
  if (!sprite) return;
  KeltoHelper::ChangeImageSize(ImgEnemy.Get(), sprite, true);
  KeltoHelper::ChangeImageSize(ImgShadow.Get(), sprite, true);
}

void EnemyDetailPanel::ResetState() {
  EmptyRoot->SetActive(true);
  DescRoot->Hide();
  SkillRoot->SetActive(false);
  BasicRoot->SetActive(false);
}

// Takes currentstate as the tab to release, so callers change it only afterwards. Going from 0 to
// 2, tab 0 gets sprite 0 and slides back to x 0, while tab 2 gets sprite 5 and slides to -14.
void EnemyDetailPanel::UpdateBtnState(int tab) {
  if (currentstate >= 0 && currentstate <= 2) {
    Tab(currentstate)->SetSprite(BtnSprites.at(currentstate));
    Tween::LocalMoveX(Tab(currentstate)->GetNode(), 0, kTabSeconds);
  }
  if (tab < 0 || tab > 2) return;
  Tab(tab)->SetSprite(BtnSprites.at(tab + 3));
  Tween::LocalMoveX(Tab(tab)->GetNode(), kTabShift, kTabSeconds);
}

void EnemyDetailPanel::OpenBasicPanel() {
  if (currentstate != 0) OpenBasicPanelForce();
}

void EnemyDetailPanel::OpenBasicPanelForce() {
  UpdateBtnState(0);
  SkillRoot->SetActive(false);
  BasicRoot->SetActive(true);
  currentstate = 0;
}

void EnemyDetailPanel::OpenActiveSkillPanel() {
  if (currentstate == 1) return;
  DescRoot->Hide();
  UpdateBtnState(1);
  SkillRoot->SetActive(true);
  BasicRoot->SetActive(false);
  OpenSkillPanel(0);
  currentstate = 1;
}

void EnemyDetailPanel::OpenPassiveSkillPanel() {
  if (currentstate == 2) return;
  DescRoot->Hide();
  UpdateBtnState(2);
  SkillRoot->SetActive(true);
  BasicRoot->SetActive(false);
  OpenSkillPanel(1);
  currentstate = 2;
}

void EnemyDetailPanel::OpenSkillPanel(int kind) {
  SkillContentRoot->DestroyChildren();
  // The old cards were destroyed with the content, so their references must go too before
  // OnSelectSkillCard walks the list again.
  cardlist.clear();
  for (const Skill* skill : kind == 0 ? activeskilllist : passiveskilllist) {
    auto* card = SkillCardObj.Instantiate(SkillContentRoot.Get())->Require<EnemySkillCard>();
    card->SetUI(*skill);
    cardlist.emplace_back(card);
  }
}

void EnemyDetailPanel::OnSelectSkillCard() {
  for (const Ref<EnemySkillCard>& card : cardlist) card->SetSelected(false);
}

// An enemy without server skills, or a reply without them, gives an empty text: no skill comes of it.
void EnemyDetailPanel::SetActiveSkill(const std::string& text) {
  for (const std::string& id : Split(text, ',')) {
    if (id.empty()) continue;
    // The type is not looked at, so whatever is named here joins the active list. Its card is made
    // when OpenSkillPanel next runs for that list.
    if (const Skill* skill = BaseDataLibrary::Instance().GetSkillData(id, 1)) activeskilllist.push_back(skill);
  }
}

}  // namespace velkars
