#pragma once

#include <memory>

#include "app/popup/PopupWindow.h"

namespace velkars {

class ItemGet;
struct Settlement;

// The plainer window for rewards, which lists them all at once.
class RewardWin : public PopupWindow {
 public:
  static RewardWin* Shared();

  void OpenView(std::shared_ptr<Settlement> settlement);
  void CloseView() { Dismiss(); }

  void Bind(Binder& bind) override;

 private:
  ItemGet& GenerateSlot();
  void ShowDoll(const std::string& dollId);
  void OnBtn();

  Ref<Node> Content;
  Ref<ItemGet> SlotObj;
  std::shared_ptr<Settlement> settlement_;
};

}  // namespace velkars
