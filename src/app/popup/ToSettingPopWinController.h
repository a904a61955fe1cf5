#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class Text;

// Sends the player to the system's settings. It comes before the game has started, so without blur or back key.
class ToSettingPopWinController : public Component {
 public:
  static ToSettingPopWinController* Shared();

  // Each button shows only when it has an action.
  void OpenView(const std::string& title, const std::string& content, std::function<void()> onconfirm,
                std::function<void()> oncancel = nullptr);
  void OnConfirmClick() { Close(OnConfirm); }
  void OnCancelClick() { Close(OnCancel); }

  void Bind(Binder& bind) override;

 private:
  void Close(std::function<void()> afterwards);
  void Fade(float opacity, std::function<void()> afterwards);

  Ref<Node> TrfConfirm, TrfCancel;
  Ref<Text> Title, Content;
  std::function<void()> OnConfirm, OnCancel;
};

}  // namespace velkars
