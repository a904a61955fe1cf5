/*
 * Decides which popup, if any, greets the player on arrival. A due check-in, or a login with the
 * board wanted, opens the notices; other arrivals go straight to the conversions, and isInTutorial
 * suppresses everything.
 */
#include "home/popups/MainScenePopWins.h"

#include "app/Game.h"
#include "app/StoryHooks.h"
#include "home/popups/Banners.h"
#include "home/popups/GreetingPopups.h"
#include "model/GameDataCache.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

constexpr char kThroughLogin[] = "Login2MainScene";

}  // namespace

REGISTER_COMPONENT(MainScenePopWins);

void MainScenePopWins::Bind(Binder& bind) { BIND(bind, BannerDetailedPop, scpNoticePop, ItemConverPop); }

void MainScenePopWins::Greet() {
  if (Prefs::GetInt("isInTutorial") != 0) return;
  // A due check-in comes before the tutorial step is looked at, and turns the board back on even
  // for a player who had switched it off.
  if (Model().PlayerData()->CanSign == 1) {
    NoticePop::SetWanted(true);
    OpenNoticePop();
    Prefs::SetInt("FirstShowOpenScreen", 1);
  } else if (Story().TutorialStep() != StoryHooks::kTutorialOver) {
    return;
  } else if (Prefs::GetString(kThroughLogin).empty()) {
    ItemConverPop->Open();
  } else if (NoticePop::IsWanted()) {
    OpenNoticePop();
  } else {
    NoticePop::SetWanted(false);
    ItemConverPop->Open();
  }
  // Cleared only after the popups are started, as the advertisement may read it while they open.
  Prefs::SetString(kThroughLogin, "");
}

void MainScenePopWins::OnBtnNoticeClick() {
  OpenNoticePop();
  Prefs::SetString(kThroughLogin, "");
}

void MainScenePopWins::OpenNoticePop() { scpNoticePop->Open(GameDataCache::Instance().noticeList); }

}  // namespace velkars
