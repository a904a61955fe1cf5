#pragma once

#include <string>

#include "app/popup/PopupWindow.h"

namespace velkars {

class DollList;
class SupportEditorWin;

// Chooses the doll of one secretary slot. It stays open until the save's reply closes it.
class SupportSelectWin : public PopupWindow {
 public:
  void OpenView(int index);
  void CloseView() { Dismiss(); }
  void Bind(Binder& bind) override;

 private:
  SupportEditorWin& Editor() const;
  bool IsUsed(const std::string& dollId) const;
  void Choose(const std::string& dollId);

  Ref<DollList> Dolls;
  int currIndex_ = 0;
};

}  // namespace velkars
