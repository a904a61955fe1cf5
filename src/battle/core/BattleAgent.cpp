/*
 * Shows the overlay of an agent-run battle, with a two-frame doll picture and a calm or alert
 * look, and lets the player end the agent. initialization builds the looping tweens, which
 * UpdateStatus then plays or pauses. CancleAgent freezes time and asks first; only a confirmed
 * answer reaches TakeOver, which informs the battle scene and destroys the overlay. A separate
 * sign shows the count of repeated battles.
 */
#include "battle/core/BattleAgent.h"

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "engine/render/RenderAttributes.h"
#include "engine/scene/Theme.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "model/GameDataCache.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(BattleAgent);
REGISTER_COMPONENT(BattleAgentSign);

void BattleAgent::Bind(Binder& bind) {
  BIND(bind, BackGround, BackGroundEffect, GearA, GearB, Tip, Button_Effect, Image_Q, ShowText, Button_Cancle, Tints,
       Captions, Sprite_Button, CancleAgent);
}

void BattleAgent::initialization() {
  const DollsDataProxy& dolls = *Model().DollData();
  if (const Doll* doll = dolls.GetDollData(Model().PlayerData()->SupportDollId)) {
    SpriteCharQArray = ResMgr::GetAnimTextue(dolls.RequireArms(doll->NowArmsID).Skinid());
  }
  Image_Q->SetSprite(SpriteCharQArray[0]);
  // Without a first frame the image is hidden, and OnFixedStep leaves it alone as well.
  Image_Q->SetEnabled(SpriteCharQArray[0] != nullptr);

  Tween::Sequence(this)
      .Append(Tween::LocalRotate(GearA, {0, 0, 180}, 5, RotateMode::Full).Ease(Ease::Linear))
      .Join(Tween::LocalRotate(GearB, {0, 0, -360}, 5, RotateMode::Full).Ease(Ease::Linear))
      .Loops(-1);
  BackGroundAnim = Tween::Sequence(this)
                       .Append(Tween::Fade(BackGroundEffect, 0, 2))
                       .Join(Tween::AnchorPosX(BackGroundEffect, -800, 2))
                       .Loops(-1);
  ErrorAnim = Tween::Sequence(this)
                  .Append(Tween::Fade(Tip, 0.5f, 1))
                  .Join(Tween::Fade(Button_Effect, 0.5f, 1))
                  .Append(Tween::Fade(Tip, 1, 1))
                  .Join(Tween::Fade(Button_Effect, 1, 1))
                  .Loops(-1);
  // Comes after both sequences are built, because status 1 pauses them.
  UpdateStatus(1);
  backKey_.Take({this, &BattleAgent::CancleAgent});
}

void BattleAgent::UpdateStatus(int status) {
  // A repeated status is dropped, as is one outside 1 to 3, which keeps the index status - 1
  // within 0 to 2.
  if (status < 1 || status > 3 || status == CurStatus) return;
  CurStatus = status;
  const bool isAlert = status > 1;
  for (const Ref<Image>& image : {BackGround, GearA, GearB}) image->SetColor(Tints.at(status - 1));
  ShowText->SetText(CodeText(Captions.at(status - 1)));
  // Statuses 2 and 3 share the alert sprite and differ only in tint and caption.
  Button_Cancle->Background()->SetSprite(Sprite_Button.at(isAlert ? 1 : 0));
  Button_Cancle->Label()->SetColor(Theme::GetColor(isAlert ? "ink" : "text"));
  for (const Ref<Image>& image : {Button_Effect, Tip, BackGroundEffect}) image->SetEnabled(isAlert);
  for (const Tween& tween : {ErrorAnim, BackGroundAnim}) isAlert ? tween.Play() : tween.Pause();
}

void BattleAgent::OnFixedStep() {
  CutTime += Time::Delta();
  if (CutTime < 0.5f || !SpriteCharQArray[0]) return;
  CutTime = 0;
  // Flips between frames 0 and 1, at most once per half second.
  CurIndex = 1 - CurIndex;
  Image_Q->SetSprite(SpriteCharQArray[CurIndex]);
}

void BattleAgent::CancleAgent() {
  const float stopTimeScale = Time::Scale();
  // A scale of 0 means time is already stopped. Going on would save that 0 as the scale to
  // restore, and either answer would leave the battle frozen.
  if (stopTimeScale == 0) return;
  Time::SetScale(0);
  const auto confirm = Owned([this, stopTimeScale] {
    TakeOver();
    Time::SetScale(stopTimeScale);
  });
  const auto cancel = Owned([stopTimeScale] { Time::SetScale(stopTimeScale); });
  ShowConfirm("INFO", CodeText("provak_BT_27"), confirm, cancel);
}

void BattleAgent::TakeOver() {
  BattleScene* director = BattleScene::Instance.Get();
  director->CancleAgent();
  SetVisible(false);
  // Released before the node goes, since the key was taken with a handler on this object.
  backKey_.GiveBack();
  DestroyNode();
}

void BattleAgentSign::Bind(Binder& bind) { BIND(bind, TxtReCount); }

// A stored 0 or negative count is raised to 1, which RefreshData treats as no repetition.
int BattleAgentSign::WantedBattles() { return std::max(Prefs::GetInt("BattleDVCount", 1), 1); }

void BattleAgentSign::RefreshData() {
  SetVisible(WantedBattles() > 1 && Model().BattleSystem()->Agentflag != 0);
  TxtReCount->SetText(CodeText("tarmeln_0096", GameDataCache::Instance().AgentCount, WantedBattles()));
}

}  // namespace velkars
