/*
 * Fills a popup with one notice's title, text, time and author, and leaves the picture to a
 * routine of its own. The caller's callback is stored on opening and handed to Dismiss when the
 * window closes.
 */
#include "account/login/PopLoginNoticeController.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "engine/device/Device.h"
#include "engine/ui/HyperlinkText.h"
#include "model/player/Notice.h"
#include "ui/NoticePicture.h"

namespace velkars {

namespace {

constexpr int kAttempts = 6;

}  // namespace

REGISTER_COMPONENT(PopLoginNoticeController);

void PopLoginNoticeController::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, TxtTitle, TxtContent, TxtAuthor, ImgBanner, ClosePop, OnHyperClick);
}

void PopLoginNoticeController::OnHyperClick(const std::string& url) {
  if (!url.empty()) Device::OpenUrl(url);
}

void PopLoginNoticeController::OpenPop(const Notice& notice, std::function<void()> onClose) {
  onClose_ = std::move(onClose);
  Present({this, &PopLoginNoticeController::ClosePop});
  TxtTitle->SetText(notice.Title);
  TxtContent->SetContent(KeltoHelper::ReplaceSpaceAndSlash(notice.Content));
  TxtAuthor->SetText(notice.UpdateTime + "\n" + notice.Author);
  // The failure callback keeps its own copy of the picture's address, since the notice is only
  // borrowed for this call and the routine can outlive it.
  StartRoutine(ShowNoticePicture(ImgBanner, notice.Imgurl, kAttempts, [imgurl = notice.Imgurl] {
    Log::Error("the notice's picture {} could not be downloaded", imgurl);
  }));
}

void PopLoginNoticeController::ClosePop() { Dismiss(onClose_); }

}  // namespace velkars
