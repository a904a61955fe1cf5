#pragma once

#include <functional>
#include <string>

#include "app/popup/PopupWindow.h"

namespace velkars {

class HyperlinkText;
class Image;
class Text;
struct Notice;

// The notice that comes with the server's status. Its banner is downloaded once and kept on the device.
class PopLoginNoticeController : public PopupWindow {
 public:
  void OpenPop(const Notice& notice, std::function<void()> onClose);
  void ClosePop();

  void Bind(Binder& bind) override;

 private:
  void OnHyperClick(const std::string& url);

  Ref<Text> TxtTitle, TxtAuthor;
  Ref<HyperlinkText> TxtContent;
  Ref<Image> ImgBanner;
  std::function<void()> onClose_;
};

}  // namespace velkars
