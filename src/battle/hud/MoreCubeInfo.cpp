/*
 * Runs two small displays: a panel about one field cell and a row of counting pips. ShowCubeInfo
 * fills and opens the panel from an EnvData and takes the back key, which Close returns;
 * CreateMeleeList sets the maximum that SetMelee then counts against.
 */
#include "battle/hud/MoreCubeInfo.h"

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/hud/HudWidgets.h"
#include "engine/media/Resources.h"
#include "model/enemy/EnvData.h"
#include "model/skill/Buff.h"

namespace velkars {
namespace {

// A bar is a heading over a column of three texts.
void ShowEffects(Node& bar, const std::vector<const Buff*>& buffs, bool applies = true) {
  bar.SetActive(applies && !buffs.empty());
  Node& rows = *bar.Require("Rows");
  int count = 0;
  for (const Buff* buff : buffs) {
    for (const std::string& name : buff->buffName) {
      // The names of all buffs run on through the rows, and names past the last row are dropped:
      // with three rows, two buffs of two names each lose the fourth.
      if (count < rows.ChildCount()) rows.Child(count++)->Require<Text>()->SetText(name);
    }
  }
  hud::ShowFirst(rows, count);
}

}  // namespace

REGISTER_COMPONENT(MoreCubeInfo);
REGISTER_COMPONENT(Melee_List);

void MoreCubeInfo::Bind(Binder& bind) {
  BIND(bind, CubeImage, CubeName, CubeInfo, SPEffect, Bar_Normal, Bar_GK, Bar_DK, Bar_GS, Bar_JD, Close);
}

void MoreCubeInfo::ShowCubeInfo(const EnvData* showData) {
  if (!showData) return;
  SetVisible(true);
  backKey_.Take({this, &MoreCubeInfo::Close});
  const SpritePtr picture = Resources::Load<Sprite>(
      fmt::format("Battle/BackGround/Cube/CubeStage_{}_B", BattleScene::ChangeSkyID(showData->EnvId)));
  CubeImage->SetSprite(picture);
  CubeImage->SetVisible(picture != nullptr);
  CubeName->SetText(showData->EnvName);
  CubeInfo->SetText(showData->EnvDec);
  SPEffect->SetVisible(showData->SpeedAdd != 0);
  SPEffect->SetText(fmt::format("{}<color=#ff9600>{}</color>{}", CodeText("provak_BT_14"), showData->SpeedAdd,
                                CodeText("provak_BT_15")));
  const bool isSky = showData->EnvId.starts_with("EA");
  ShowEffects(*Bar_Normal, showData->Buffs[0]);
  // Buffs[1] and Buffs[2] each have two possible bars, and the EA prefix picks one. Both are
  // called so that the bar shown for the previous cell is hidden.
  ShowEffects(*Bar_DK, showData->Buffs[1], isSky);
  ShowEffects(*Bar_JD, showData->Buffs[1], !isSky);
  ShowEffects(*Bar_GK, showData->Buffs[2], isSky);
  ShowEffects(*Bar_GS, showData->Buffs[2], !isSky);
}

void MoreCubeInfo::Close() {
  backKey_.GiveBack();
  SetVisible(false);
}

void Melee_List::Bind(Binder& bind) { BIND(bind, MeleeImage, Empty, Filled, CreateMeleeList, SetMelee); }

void Melee_List::CreateMeleeList(int maxCount) {
  Max = maxCount;
  for (int index = 0; const auto& pip : MeleeImage) pip->SetVisible(index++ < maxCount);
}

void Melee_List::SetMelee(int curCount) {
  for (int index = 0; const auto& pip : MeleeImage) {
    pip->SetColor(index++ < curCount ? Filled : Empty);
    // With a maximum of 3 and a count of 2, two pips are filled and none glows; at 3 the glow
    // comes on.
    pip->GetNode()->Child(0)->SetActive(curCount == Max);
  }
}

}  // namespace velkars
