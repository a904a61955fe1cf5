#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace velkars {

// One link of a text.
struct HrefInfo {
  std::size_t startIndex = 0, endIndex = 0;  // Bytes of the displayed text.
  std::string name;
  std::vector<Rect> boxes;  // One for each line that it lies on.
};

// A text whose <a href=…> links are coloured and can be tapped. In a template, `link="Handler"` gets the address.
class HyperlinkText : public Text, public PointerHandler {
 public:
  void SetContent(std::string_view content) { SetText(Parse(content)); }
  std::string GetOutputText() { return Parse(GetText()); }
  const std::vector<HrefInfo>& Links();

  bool WantsPointer() const override { return !links_.empty(); }
  void OnPointerClick(PointerEvent& event) override;

  Signal<std::string> onHrefClick;

 private:
  std::string Parse(std::string_view content);

  std::vector<HrefInfo> links_;
};

}  // namespace velkars
