/*
 * Shows the enemies of a boss rush battle node or of a whole area, and scales the numbers in the
 * detail view to the run's progress. LoadPanel stores the ids, LoadEnemyCard turns them into
 * cards, and a click on a card hands its id to the detail panel. There ShownValue passes a value
 * through the calculator, which reads area and stage from the shared run data at the moment of the
 * call. The card loader works apart from this: it takes an area number and gathers the skins from
 * the stage tables.
 */
#include "bossrush/enemy/BossRushEnemyPanel.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "app/UnitLabels.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/BossRushTexts.h"
#include "bossrush/act/BossRushActPanel.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/BaseDataLibrary.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/enemy/Enemy.h"
#include "model/skill/Skill.h"
#include "ui/bossrush/BossRushSkillDescRoot.h"

namespace velkars {

REGISTER_COMPONENT(BossRushEnemyCardLoader);
REGISTER_COMPONENT(BossRushEnemyDetailPanel);
REGISTER_COMPONENT(BossRushEnemyPanel);

namespace {

BossRushDetailRoot* EnemyPanelRoot() { return GameMediator::Shown<BossRushDetailRoot>(); }

constexpr int kEndlessFrom = 19;

BossRushDataProxy& BossRushEnemyPanelRush() { return *Model().BossRushData(); }

std::shared_ptr<Sprite> ThemeGround(const std::string& themeId) {
  return BossRushSprite(fmt::format("Node_{}_0", themeId));
}

}  // namespace

BossRushEnemyInfoCalculator::BossRushEnemyInfoCalculator() {
  for (const char* name : {"HP", "AGPower", "AAPower", "Hit", "Dodge", "ArmorPenetration", "Armor", "Luck"})
    factors[name] = 1;
}

// Linear in the stage, with a slope and offset for each area: stage 4 of area 0 gives 20, stage 1
// of area 1 gives 25. In area 3 the steeper formula starts at stage 19 without a jump, since both
// formulas give 120 at stage 18; stage 19 then gives 126. An unknown area gives 0, which makes
// every scaled value 0.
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

// A name without an entry in factors comes back unscaled. For the others the percentage replaces
// the base value and is not added to it: 400 at 25 percent with factor 1 becomes 100.
int BossRushEnemyInfoCalculator::GetValue(const std::string& name, int value) const {
  const auto factor = factors.find(name);
  if (factor == factors.end()) return value;
  const float p = Percent(BossRushEnemyPanelRush().AreaId(), BossRushEnemyPanelRush().StageNum);
  const float scaled = p / 100.f * static_cast<float>(value) * factor->second;
  return TruncateToInt(scaled);
}

void BossRushEnemyCardLoader::Bind(Binder& bind) { BIND(bind, EnemyRoot, EnemyObj); }

std::vector<std::pair<std::string, std::string>> BossRushEnemyCardLoader::EnemiesOf(int area) {
  const BossRushDataProxy& run = BossRushEnemyPanelRush();
  const int most = run.ConfigSet.AreaStageMax.at(area);
  // An area whose maximum is below 19 is scanned up to that maximum; from 19 on, the scan covers
  // as many stages as there are stage configs.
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
  DestroyNodes(CardList);
  for (const auto& [skin, theme] : EnemiesOf(area)) {
    auto* card = EnemyObj.Instantiate(EnemyRoot.Get())->Require<EnemyCard>();
    card->SetData2(skin, ThemeGround(theme));
    CardList.emplace_back(card);
  }
}

int BossRushEnemyDetailPanel::ShownValue(const std::string& name, int value) const {
  return calc.GetValue(name, value);
}

void BossRushEnemyPanel::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Root, CardRoot, RootCG, DetailPanel, EnemyCardObj);
}

void BossRushEnemyPanel::LoadPanel(const std::vector<std::string>& enemies) {
  // Made transparent before Root is activated, so the fade below starts from nothing.
  RootCG->SetAlpha(0);
  if (auto* root = EnemyPanelRoot()) root->StartBlurEffect();
  Root->SetActive(true);
  // Must be set before LoadEnemyCard, which builds its cards from this member.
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
    auto* card = EnemyCardObj.Instantiate(CardRoot.Get())->Require<EnemyCard>();
    card->SetData(id, ThemeGround(BossRushEnemyPanelRush().GetCurrentThemeid()));
    // The id is copied into the handler, because a click comes long after this loop has ended.
    card->BtnCard->Clicked.Connect(this, [this, id] { OpenEnemyInfo(id); });
  }
}

void BossRushEnemyPanel::OpenEnemyInfo(const std::string& enemyId) { DetailPanel->OpenView(enemyId); }

void BossRushEnemyPanel::OnPanelClose() {
  UIPanel::OnPanelClose();
  TopBarManager::Instance().HideTopBar();
  if (auto* root = EnemyPanelRoot()) root->ActPanel->NoUpdateNeed = true;
  // The blur and Root stay until the fade has finished; switching Root off at once would cut the
  // fade short. The detail root is looked up again because it may no longer be shown by then.
  Tween::Fade(RootCG, 0, 0.3f).OnComplete(this, [this] {
    if (auto* root = EnemyPanelRoot()) root->EndBlurEffect();
    Root->SetActive(false);
  });
}

}  // namespace velkars
