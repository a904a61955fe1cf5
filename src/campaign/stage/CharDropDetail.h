#pragma once

#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"

namespace velkars {

class Image;
class ScrollView;
class Text;

// The dolls that a stage can drop, and the details of the one tapped.
class CharDropDetail : public PopupWindow {
 public:
  void OpenView(const std::vector<std::string>& dollIds, const std::vector<std::string>& raisedRateIds);
  void CloseView() { Dismiss(); }
  void Bind(Binder& bind) override;

 private:
  void OnCharDetail(const std::string& dollId);

  Ref<Node> DropContent, CharCard, DetailRoot;
  Ref<ScrollView> SRectDrop;
  Ref<Text> TxtName, TxtDesc, TxtNowCount;
  Ref<Image> imgDoll, imgType, imgVariant, imgRare;
};

}  // namespace velkars
