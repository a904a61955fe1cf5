/*
 * Loads a notice's picture from the local cache or over HTTP and shows it at its own size. A
 * cached copy that can't be read or shown falls through to the download, and a picture is cached
 * after it has been shown.
 */
#include "ui/NoticePicture.h"

#include "app/loading/GameInitCommand.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/device/Storage.h"
#include "engine/net/Http.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace velkars {

namespace {

constexpr char kPictureFolder[] = "OptionTmpImg";
constexpr float kTimeoutSeconds = 15;

bool Show(Image& image, const std::string& bytes) {
  return Guard("the notice's picture", [&] {
    image.SetSprite(Sprite::FromTexture(Texture::FromEncoded(bytes)));
    image.SetNativeSize();
    image.SetVisible(true);
  });
}

}  // namespace

Routine ShowNoticePicture(Ref<Image> image, std::string imgurl, int attempts, std::function<void()> onFailure) {
  image->SetVisible(false);
  if (imgurl.empty()) co_return;
  // The name comes from the server, and must not lead out of the folder.
  const std::string name = imgurl.substr(imgurl.rfind('/') + 1);
  // An address without a slash is taken whole, as npos + 1 wraps to 0. A name that isn't plain
  // still downloads, but the cache is neither read nor written.
  const bool isCached = Files::IsPlainName(name);
  const std::string folder = Storage::PersistentPath(kPictureFolder);
  if (isCached) {
    const auto kept = Files::TryRead(Files::Join(folder, name));
    if (kept && Show(*image, *kept)) co_return;
  }
  const std::vector<std::string>& bases = GameInitCommand::OSSURL;
  // A reference to the shared index, so the next picture starts with the base that worked last.
  int& base = GameInitCommand::OSSINDEX;
  for (int attempt = 0; attempt < attempts && !bases.empty(); ++attempt) {
    // The first attempt keeps the current base; later ones move on and wrap, with three bases from
    // 2 to 0.
    if (attempt > 0) base = (base + 1) % std::ssize(bases);
    const auto request = WebRequest::Send(HttpRequest::Get(bases.at(base) + imgurl, kTimeoutSeconds));
    co_await Until([&] { return request->IsDone(); });
    // A reply that arrives but can't be shown as a picture costs an attempt, just like a failed
    // request.
    if (!request->Response().Succeeded() || !Show(*image, request->Response().body)) continue;
    if (isCached) {
      Files::MakeDirectories(folder);
      Files::WriteAtomically(Files::Join(folder, name), request->Response().body);
    }
    co_return;
  }
  // Also reached when there are no bases or no attempts, but not for an empty address.
  if (onFailure) onFailure();
}

}  // namespace velkars
