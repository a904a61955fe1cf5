#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace velkars {

class Image;
class Text;
struct MarryInfo;

// One line of the marriage panel: a stat and what the vow adds to it.
class MarryBuffItem : public Component {
 public:
  void Bind(Binder& bind) override;

  Ref<Text> TxtType, TxtValue;
};

// What a married doll gains from her vow, shown beside the marriage button while it is held.
class CharacterMarryPanel : public Component {
 public:
  static constexpr float kWidth = 232, kBaseHeight = 329, kRowHeight = 30;
  static constexpr int kBaseRows = 6;

  // The stats that the vow raises, in the panel's order, with their added amounts as shown.
  static std::vector<std::pair<std::string, std::string>> BuffsOf(const MarryInfo& marriage);

  void OpenView(const std::string& dollId);
  void CloseView();

  void Bind(Binder& bind) override;

  Ref<Node> ItemRoot;
  Ref<Image> ImgBg;
  Template ItemObj;
};

}  // namespace velkars
