#include "account/login/PopLoginNoticeController.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "engine/core/Files.h"
#include "engine/device/Device.h"
#include "engine/device/Storage.h"
#include "engine/net/Http.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "model/player/Notice.h"
#include "resources/update/GameInitCommand.h"
#include "ui/text/HyperlinkText.h"

namespace velkars {

namespace {

constexpr char kPictureFolder[] = "OptionTmpImg";
constexpr int kAttempts = 6;
constexpr float kTimeoutSeconds = 15;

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
  ImgBanner->SetVisible(false);
  if (!notice.Imgurl.empty()) StartRoutine(LoadBanner(notice.Imgurl));
}

void PopLoginNoticeController::ClosePop() { Dismiss(onClose_); }

Routine PopLoginNoticeController::LoadBanner(std::string imgurl) {
  const std::string name = imgurl.substr(imgurl.rfind('/') + 1);
  if (!Files::IsPlainName(name)) co_return;
  const std::string folder = Storage::PersistentPath(kPictureFolder), path = Files::Join(folder, name);
  if (const auto kept = Files::TryRead(path)) {
    ShowBanner(*kept);
    co_return;
  }
  const std::vector<std::string>& bases = GameInitCommand::OSSURL;
  int& base = GameInitCommand::OSSINDEX;
  for (int attempt = 0; attempt < kAttempts && !bases.empty(); ++attempt) {
    const auto request = WebRequest::Send(HttpRequest::Get(bases.at(base) + imgurl, kTimeoutSeconds));
    co_await Until([&] { return request->IsDone(); });
    if (request->Response().Succeeded() && ShowBanner(request->Response().body)) {
      Files::MakeDirectories(folder);
      Files::WriteAtomically(path, request->Response().body);
      co_return;
    }
    base = (base + 1) % std::ssize(bases);
  }
  Log::Error("the notice's picture {} could not be downloaded", imgurl);
}

bool PopLoginNoticeController::ShowBanner(const std::string& bytes) {
  return Guard("the notice's picture", [&] {
    ImgBanner->SetSprite(Sprite::FromTexture(Texture::FromEncoded(bytes)));
    ImgBanner->SetNativeSize();
    ImgBanner->SetVisible(true);
  });
}

}  // namespace velkars
