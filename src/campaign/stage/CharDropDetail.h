#pragma once

#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"
#include "ui/items/DollDropCard.h"

namespace velkars {

class ScrollView;
class Text;

// The large card of the doll tapped.
class CharDropDetailCard : public DollDropCard {};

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
  Ref<CharDropDetailCard> DetailCard;
};

}  // namespace velkars
