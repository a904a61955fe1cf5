#pragma once

#include <string>

#include "app/popup/PopupWindow.h"

namespace velkars {

class HyperlinkText;

// The server's maintenance message. Closing it logs the player out.
class MaintainceWinController : public PopupWindow {
 public:
  void OpenView(const std::string& content);
  void CloseView();
  void OnHyperClick(const std::string& url);

  void Bind(Binder& bind) override;

 private:
  Ref<HyperlinkText> Content;
};

}  // namespace velkars
