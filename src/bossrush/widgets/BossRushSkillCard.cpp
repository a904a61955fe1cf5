/*
 * Shows an enemy's skill as a selectable card, and a doll entry with her remaining uses. A tap on
 * a skill card goes through the enemy detail panel, then updates the card's own selection and
 * opens or hides the description there. Selection and skill type together choose the card's
 * background, so it is redrawn whenever either changes.
 */
#include "bossrush/widgets/BossRushSkillCard.h"

#include "app/Game.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/enemy/BossRushEnemyPanel.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/skill/Skill.h"
#include "ui/bossrush/BossRushSkillDescRoot.h"

namespace velkars {

REGISTER_COMPONENT(BossRushSkillCard);
REGISTER_COMPONENT(BossRushCharItem);

void BossRushSkillCard::Bind(Binder& bind) {
  BIND(bind, Root, SelectRoot, TxtSkillName, ImgSkillBG, ImgSkillIcon, ImgBG, BGSprites, OnBtnCard);
}

// Skill type picks the pair and selection the entry in it: an unselected skill of type 1 gives 2 +
// 1 = 3, a selected one of type 3 gives 0. Without a skill the first pair is used.
void BossRushSkillCard::ShowBackground() {
  const int group = skilldata && skilldata->SkillType <= 2 ? 2 : 0;
  ImgBG->SetSprite(BGSprites.at(group + (Selected ? 0 : 1)));
}

// Keeps a pointer to the skill and not a copy, so the skill must outlive the card's use of it.
void BossRushSkillCard::SetUI(const Skill& skill) {
  skilldata = &skill;
  TxtSkillName->SetText(skill.Name);
  ShowBackground();
  // The icon field holds two names split by a comma, the background first and the icon second.
  // With fewer than two, both images stay as they were.
  const std::vector<std::string> icon = Split(skill.Icon, ',');
  if (icon.size() < 2) return;
  for (const auto& [image, name] : {std::pair{ImgSkillBG, icon[0]}, {ImgSkillIcon, icon[1]}}) {
    image->SetSprite(ResMgr::GetIconOther(name));
    image->SetNativeSize();
  }
}

void BossRushSkillCard::OnBtnCard() {
  // Read before the panel's call, so that the toggle rests on the state at the moment of the tap,
  // whatever that call does to the cards.
  const bool was = Selected;
  BossRushEnemyDetailPanel& detail = *BossRushDetailRoot::Instance->EnemyPanel->DetailPanel;
  detail.OnSelectSkillCard();
  SetSelected(!was);
  if (was) return detail.DescRoot->Hide();
  detail.DescRoot->Show(skilldata->ID);
}

void BossRushSkillCard::SetSelected(bool b) {
  Selected = b;
  SelectRoot->SetActive(b);
  ShowBackground();
}

void BossRushCharItem::Bind(Binder& bind) {
  BIND(bind, ImageBoxDown, ImageQuality, ImageIcon, ImgCount, TextCount, BtnCard, SelectRoot, ImgCountSprites);
}

// With a limit of 3 and BossRushNum 1 this gives {2, 3}; a doll the player lacks gives {0, 0}.
std::pair<int, int> BossRushCharItem::Uses(const std::string& dollId) {
  const Doll* doll = Model().DollData()->GetDollData(dollId);
  if (!doll) return {0, 0};
  const int limit = Model().BossRushData()->ConfigSet.DollAttendace.at(std::clamp(doll->BaseRare - 1, 0, 2));
  return {limit - doll->BossRushNum, limit};
}

void BossRushCharItem::SetDoll(const std::string& dollId) {
  const DollsDataProxy& dolls = *Model().DollData();
  const Doll* doll = dolls.GetDollData(dollId);
  if (!doll) return Log::Error("the item window lists a doll that the player lacks: {}", dollId);
  if (const Arms* arms = dolls.GetArmsData(doll->BaseArmsID))
    ResMgr::GetArmResource(arms->InitialSkinid, ArmResourceType::Avatar_C, {this, &BossRushCharItem::OnAvatar});
  ImageQuality->SetSprite(ResMgr::GetIcon(fmt::format("Item_Quality_Boxs_{}", doll->BaseRare + 2)));
  ImageBoxDown->SetSprite(ResMgr::GetIcon(fmt::format("Item_Quality_Down_{}", doll->BaseRare + 2)));
  const auto [left, limit] = Uses(dollId);
  TextCount->SetText(fmt::format("{}/{}", left, limit));
  TextCount->SetColor(left != 0 ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1));
  // The uses left are the sprite index, held to the last sprite: with four sprites, 5 left still
  // draws index 3.
  ImgCount->SetSprite(ImgCountSprites.at(std::clamp(left, 0, static_cast<int>(ImgCountSprites.size()) - 1)));
  SelectRoot->SetActive(false);
}

void BossRushCharItem::OnAvatar(std::shared_ptr<Sprite> sprite) {
  if (!sprite) return;
  ImageIcon->SetSprite(sprite);
  ImageIcon->GetNode()->SetLocalScale(1);
  ImageIcon->SetNativeSize();
}

}  // namespace velkars
