/*
 * Animates the training hall's strip with two tweens, seqBtm for the strip and backdrop and
 * seqInfo for the info block. OnEnable resets both and plays the entry, and the back button runs
 * both exits. When HideBtm ends, the component hides itself and the active zone, campaign and
 * event are reset.
 */
#include "campaign/daily/DailyCheckout.h"

#include "app/Game.h"
#include "campaign/CampaignLookup.h"

namespace velkars {

namespace {
constexpr float kSeconds = 0.3f, kLag = 0.1f, kPause = 0.2f, kStripShown = 388, kInfoAway = -200;
}

REGISTER_COMPONENT(DailyCheckout);

void DailyCheckout::Bind(Binder& bind) { BIND(bind, imgBg, cvgBtm, cvgInfo, BtnBackClick, OnBtnEnter); }

void DailyCheckout::ShowDailyCheckout() {
  // Becoming visible raises OnEnable, which plays the entry. An already visible strip gets no such
  // call, so the entry is restarted directly.
  if (!IsVisible()) return SetVisible(true);
  OnEnable();
}

void DailyCheckout::OnEnable() {
  // A running exit must stop first, or its completion would hide the reopened strip and reset the
  // active zone.
  seqBtm.Kill();
  seqInfo.Kill();
  imgBg->SetAlpha(0);
  cvgBtm->SetAlpha(0);
  cvgBtm->GetNode()->SetAnchoredPosition({0, 0});
  cvgInfo->SetVisible(true);
  cvgInfo->SetAlpha(1);
  cvgInfo->GetNode()->SetAnchoredPosition({0, 0});
  // The moves end at 0.1 + 0.3 = 0.4 seconds, and the pause extends the sequence to 0.6.
  seqBtm = Tween::Sequence(this)
               .Insert(0, Tween::Fade(imgBg, 1, kSeconds))
               .Insert(kLag, Tween::Fade(cvgBtm, 1, kSeconds))
               .Insert(kLag, Tween::AnchorPosX(cvgBtm, kStripShown, kSeconds))
               .AppendInterval(kPause);
}

void DailyCheckout::BtnBackClick() {
  ByCloseHide();
  HideBtm();
}

void DailyCheckout::ByCloseHide() {
  seqInfo.Kill();
  seqInfo = Tween::Sequence(this)
                .Insert(0, Tween::Fade(cvgInfo, 0, kSeconds))
                .Insert(0, Tween::AnchorPosX(cvgInfo, kInfoAway, kSeconds))
                .OnComplete(this, [this] { cvgInfo->SetVisible(false); });
}

void DailyCheckout::HideBtm() {
  seqBtm.Kill();
  seqBtm = Tween::Sequence(this)
               .Insert(0, Tween::Fade(cvgBtm, 0, kSeconds))
               .Insert(kLag, Tween::AnchorPosX(cvgBtm, 0, kSeconds))
               .Insert(kLag, Tween::Fade(imgBg, 0, kSeconds))
               .OnComplete(this, [this] {
                 SetVisible(false);
                 ActiveStage().ActiveZoneID = ActiveStageDataProxy::defaultzoneid;
                 ActiveStage().ActiveCampaignID.clear();
                 ActiveStage().ActiveEventID.clear();
               });
}

// Hides at once without the exit tweens, so the reset at the end of HideBtm does not run.
void DailyCheckout::OnBtnEnter() {
  SetVisible(false);
  NotificationHandler::Send("ChangeDailyNewScene");
}

}  // namespace velkars
