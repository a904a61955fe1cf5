/*
 * Fills the loading screen's bar and texts from the values it is handed, and plays a movie from an
 * archive that OnStart asks for and OnDisable gives back. The archive name carries over from one
 * to the other. The movie arrives through a callback, and progress updates do not wait for it.
 */
#include "app/loading/PreLoadingView.h"

#include "app/Game.h"
#include "app/loading/LoadingMovies.h"
#include "app/popup/GeneralPopups.h"
#include "engine/media/MovieView.h"
#include "resources/update/Sorn_ResUpdater.h"

namespace velkars {

REGISTER_COMPONENT(PreLoadingView);

void PreLoadingView::Bind(Binder& bind) {
  BIND(bind, progressBar, downSpeed, progressTxt, tipTxt, BtnClear, CanvasRoot, MyUIAnim, BtnCleanClick);
}

void PreLoadingView::SetProgress(float fraction, const std::string& tip) {
  tipTxt->SetText(tip);
  SetProgress(fraction);
}

void PreLoadingView::SetProgress(float fraction) {
  fraction = std::min(fraction, 1.0f);
  progressBar->SetFillAmount(fraction);
  // A fraction of 0.0625 shows as "06" and 1.7 is capped to "100"; exactly 0 shows a single "0".
  progressTxt->SetText(fraction == 0 ? "0" : fmt::format("{:02}", TruncateToInt(fraction * 100)));
}

void PreLoadingView::SetDownSpeed(const std::string& text) { downSpeed->SetText(text); }

void PreLoadingView::BtnCleanClick() {
  ShowConfirm(CodeText("common.caution"), CodeText("loading.clearQuestion"), Owned([this] {
                BtnClear->SetInteractable(false);
                GameManager::Instance->GeneralPopwin->HideNow();
                Sorn_ResUpdater::Instance().StopDown();
              }));
}

// The movie archives change hands before the updater, which starts later, looks at the folder.
void PreLoadingView::OnStart() {
  const LoadingMovie movie = PrepareLoadingMovie();
  // Kept before the request, so that OnDisable can unbind the archive even if the callback has not
  // come yet.
  archive_ = movie.archive;
  ResMgr::GetCriBinder(archive_, {this, [this, movie](ArchiveBinder* binder) {
                                    if (!binder) return;
                                    CanvasRoot->SetActive(true);
                                    MyUIAnim->SetFile(*binder, movie.file);
                                    MyUIAnim->Start();
                                  }});
}

void PreLoadingView::OnDisable() {
  if (MyUIAnim) MyUIAnim->Stop();
  if (!archive_.empty()) ResMgr::UnbindCpk(archive_);
}

}  // namespace velkars
