/*
 * Drives the loading screen's bar to its end and then removes the screen. SetProgress moves the
 * fill and FeiTing together; a fraction of 1 leads through OnLoaded and the story check to Close,
 * which destroys the node and starts the battle's opening effect.
 */
#include "battle/hud/LoadingEffect.h"

#include "app/Game.h"
#include "app/StoryHooks.h"
#include "battle/core/BattleScene.h"
#include "battle/hud/HudWidgets.h"
#include "engine/core/Random.h"

namespace velkars {

REGISTER_COMPONENT(LoadingEffect);

void LoadingEffect::Bind(Binder& bind) { BIND(bind, TipText, CurProgress, FeiTing); }

void LoadingEffect::OnWake() {
  CurProgress->SetFillAmount(0);
  TipText->SetText(CodeText("hud.tip", CodeText(fmt::format("provak_Tip_0{}", Random::Shared().Range(1, 7)))));
}

void LoadingEffect::SetProgress(float fraction) {
  if (fraction < 0 || fraction > 1) return;
  // FeiTing's run is the parent's width less its own: 1000 and 100 give 900, so 0.5 puts it at
  // 450.
  const float track = FeiTing->Parent()->Width() - FeiTing->Width();
  hud::Renew(advance_, this)
      .Append(Tween::Fill(CurProgress, fraction, 0.2f))
      .Join(Tween::AnchorPosX(FeiTing, track * fraction, 0.2f));
  // Exactly 1 is needed; 0.99 moves the bar but closes nothing.
  if (fraction == 1) advance_.OnComplete(this, [this] { OnLoaded(); });
}

void LoadingEffect::OnLoaded() {
  constexpr int kBattleStart = 1;
  // After a story the battle shows at once; otherwise the loading screen fades away.
  Story().CheckAVG(kBattleStart, Owned([this](const std::string& playedKey) {
                     if (playedKey != "null") return Close();
                     Tween::Fade(Get<CanvasGroup>(), 0, 0.5f).OnComplete(this, [this] { Close(); });
                   }));
}

void LoadingEffect::Close() {
  SetVisible(false);
  DestroyNode();
  hud::Director().StartInBattleEffect();
}

}  // namespace velkars
