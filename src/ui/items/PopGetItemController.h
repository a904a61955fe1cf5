#pragma once

#include <memory>

#include "ui/popup/PopupWindow.h"

namespace velkars {

struct Settlement;

// Shows the rewards of a settlement.
class PopGetItemController : public PopupWindow {
 public:
  static PopGetItemController* Shared();

  // `onClose` runs at once when there is nothing to show.
  void OpenView(std::shared_ptr<Settlement> settlement, Callback<> onClose = {}, bool byBattle = false);
};

}  // namespace velkars
