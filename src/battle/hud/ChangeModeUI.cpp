/*
 * Plays a full banner movie and then runs the caller's callback. ShowEffect notes the code and
 * callback and asks for the archive, Play starts the movie, and OnFrame waits for its end to call
 * Finish, which resets the view.
 */
#include "battle/hud/ChangeModeUI.h"

#include <array>

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/hud/HudWidgets.h"
#include "engine/media/MovieView.h"

namespace velkars {
namespace {

// Indexed by the banner codes, so the order must match kOpening to kDefeat.
constexpr std::array kMovies{"ChangeAnim_Start.usm", "ChangeAnim_Player.usm", "ChangeAnim_Enemy.usm",
                             "BattleOver_Win.usm", "BattleOver_Lose.usm"};

}  // namespace

REGISTER_COMPONENT(ChangeModeUI);

void ChangeModeUI::Bind(Binder& bind) { BIND(bind, BackGround, Blur, MyPlayer_Change); }

void ChangeModeUI::initialization() {
  isPlaying_ = false;
  MyPlayer_Change->SetVisible(false);
  Blur->SetActive(false);
  BackGround->SetAlpha(0);
}

void ChangeModeUI::ShowEffect(int code, Callback<> callback) {
  if (BattleScene::Instance && BattleScene::Instance->isAgent) return callback();
  code_ = code >= kOpening && code <= kDefeat ? code : kOpening;
  CallBack = std::move(callback);
  // Until the archive arrives, OnFrame must not take the end of an earlier movie for the end of
  // this one and run the new callback too soon.
  isPlaying_ = false;
  ResMgr::GetCriBinder("BattleStage", {this, &ChangeModeUI::Play});
}

void ChangeModeUI::Play(ArchiveBinder* archive) {
  // Without an archive the callback still runs, so the caller is not left waiting.
  if (!archive) return Finish();
  MyPlayer_Change->Stop();
  MyPlayer_Change->SetVisible(true);
  // The movie keeps pace with the battle, but a paused scale of 0 still plays at 1.
  MyPlayer_Change->SetSpeed(Clamp(Time::Scale(), 1.0f, 3.0f));
  MyPlayer_Change->SetFile(*archive, kMovies[code_]);
  MyPlayer_Change->Start();
  isPlaying_ = true;
  if (code_ < kVictory) return;
  Blur->SetActive(true);
  Tween::Fade(BackGround, 0.6f, 0.5f);
}

void ChangeModeUI::OnFrame() {
  if (isPlaying_ && !MyPlayer_Change->IsRunning()) Finish();
}

void ChangeModeUI::Finish() {
  // A fade still running would raise the alpha again after the reset.
  Tween::KillAll(BackGround.Get());
  initialization();
  // The member is emptied before the call, so the callback can start another banner without losing
  // that banner's callback.
  std::exchange(CallBack, {})();
}

}  // namespace velkars
