/*
 * Shows a terrain's picture, name and buff names in a panel that slides in from its side of the
 * screen. SetCubeInfo stores the terrain and ChangeInfoMode reads it again later, so the data must
 * outlive its display. Both end in ShowBuffNames, which rebuilds the name columns from scratch.
 */
#include "battle/stage/CubeInfoList.h"

#include "battle/core/BattleScene.h"
#include "battle/hud/HudWidgets.h"
#include "engine/media/Resources.h"
#include "engine/ui/Ui.h"
#include "model/enemy/EnvData.h"
#include "model/skill/Buff.h"

namespace velkars {

REGISTER_COMPONENT(CubeInfoList);

namespace {

constexpr float kCubeInfoListHiddenX = -80;
constexpr float kShownX = 68.2f;

}  // namespace

void CubeInfoList::Bind(Binder& bind) {
  BIND(bind, isEnemy, CubeImage, CubeName, Text_PT, Text_DK, Text_GK, Text_YD, Text_GS, ChangeInfoMode);
}

// Callers pass the player's x, and the enemy's panel mirrors it: it goes from 80 to -68.2 where
// the player's goes from -80 to 68.2.
void CubeInfoList::Slide(float x, float alpha) {
  hud::Renew(AnimSE, this)
      .Append(Tween::AnchorPosX(this, isEnemy ? -x : x, 0.2f))
      .Join(Tween::Fade(Get<CanvasGroup>(), alpha, 0.2f));
}

void CubeInfoList::SetCubeInfo(const EnvData* terrain) {
  if (!terrain) return Close();
  CubeInfo = terrain;
  SetVisible(true);
  GetNode()->SetAnchoredPosition({isEnemy ? -kCubeInfoListHiddenX : kCubeInfoListHiddenX, 185.7f});
  Slide(kShownX, 1);
  const std::string picture = "Battle/BackGround/Cube/CubeStage_" + BattleScene::ChangeSkyID(terrain->EnvId) + "_B";
  CubeImage->SetSprite(Resources::Load<Sprite>(picture));
  CubeName->SetText(terrain->EnvName);
  ShowBuffNames();
}

void CubeInfoList::Close() {
  if (!IsVisible()) return;
  Slide(kCubeInfoListHiddenX, 0);
  // Hiding waits for the slide to end, or it would not be seen.
  AnimSE.OnComplete(this, [this] { SetVisible(false); });
}

void CubeInfoList::ChangeInfoMode() {
  isShow = !isShow;
  ShowBuffNames();
}

void CubeInfoList::ShowBuffNames() {
  for (const auto* column : {&Text_PT, &Text_DK, &Text_GK, &Text_YD, &Text_GS}) {
    for (const auto& text : *column) text->GetNode()->Parent()->SetActive(false);
  }
  // The rows were cleared above, so returning here leaves the names hidden.
  if (!isShow || !CubeInfo) return;
  const bool isGround = CubeInfo->EnvId.starts_with("EG");
  // The order matches the groups in Buffs: the first has the same column on both terrains, the
  // other two depend on the "EG" prefix.
  const std::array columns{&Text_PT, isGround ? &Text_YD : &Text_DK, isGround ? &Text_GS : &Text_GK};
  for (size_t group = 0; group < columns.size(); ++group) {
    std::vector<std::string> names;
    for (const Buff* buff : CubeInfo->Buffs[group])
      names.insert(names.end(), buff->buffName.begin(), buff->buffName.end());
    // Names of several buffs run on in one column; those beyond its last row are dropped.
    for (size_t row = 0; row < std::min(names.size(), columns[group]->size()); ++row) {
      Text& text = *columns[group]->at(row);
      text.SetText(names[row]);
      text.GetNode()->Parent()->SetActive(true);
    }
  }
}

}  // namespace velkars
