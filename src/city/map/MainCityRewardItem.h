#pragma once

#include <functional>
#include <optional>

#include "city/Production.h"
#include "engine/scene/Component.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class MainCityBuildItem;
class Text;

// The bubble that follows a building: its stored output, to be tapped, or the time left of its work.
class MainCityRewardItem : public Component {
 public:
  // Without a production it is the countdown.
  void Init(Node* target, MainCityBuildItem& item, const std::optional<Production>& production);
  // A count above 0 also shows the bubble.
  void SetCount(int64_t count);
  void SetTime(const std::string& text);
  // Flies off. The action runs even when the bubble is destroyed on the way.
  void Show(std::function<void()> action);
  // Tells the player, and answers true, when the shown count would take them over a holding limit.
  bool WarnOfOverflow() const;

  void Bind(Binder& bind) override;

 private:
  void OnLateFrame() override;
  void OnBtnClick();
  // How much more the player may hold; none without a limit.
  std::optional<int64_t> Room() const;

  Ref<CanvasGroup> CGResRoot;
  Ref<Node> Body, TrfRes, TrfTime, RectEventRight, RectEventLeft;
  Ref<Image> ImageIcon;
  Ref<Button> BtnClick;
  Ref<Text> TextValue, TextTime;
  Ref<Node> m_Target;
  Ref<MainCityBuildItem> ActiveuildItem;
  float Step = 0, CurrStep = 0;
  bool IsUp = false;
  std::optional<Currency> currency_;
  int64_t count_ = 0;
};

}  // namespace velkars
