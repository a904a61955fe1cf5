#pragma once

#include <string>

#include "app/popup/PopupWindow.h"

namespace velkars {

class Button;
class Text;

// The trains that are out, each with its countdown, and a card for one that is idle.
class TrainPanel : public PopupWindow {
 public:
  void OpenPanel();
  void Bind(Binder& bind) override;

 private:
  void ClosePanel() { Dismiss(); }
  void GoToRegion(const std::string& regionId);

  Ref<Node> Content;
  Ref<Button> CardObj, EmptyObj;
  Ref<Text> TxtTrain;
};

}  // namespace velkars
