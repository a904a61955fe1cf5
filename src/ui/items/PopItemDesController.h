#pragma once

#include <optional>
#include <string>

#include "app/Currency.h"
#include "app/popup/PopupWindow.h"

namespace velkars {

struct Item;
class ScrollView;
struct Skill;
class Text;

// The small note beside the finger that says what a thing is. An unknown thing opens nothing.
class PopItemDesController : public PopupWindow {
 public:
  static PopItemDesController* Shared();

  void OpenView(const Item& item);
  void OpenView(const std::string& itemId);
  void OpenView(const std::string& name, const std::string& description, std::optional<int> owned = {});
  void OpenCurrency(Currency currency);
  void OpenRes(int index);
  void OpenRes(std::string_view key);
  void OpenExp();
  void OpenChar(const std::string& dollId);
  void OpenCharDrop(const std::string& dollId);
  void OpenChar_RogueLike(const std::string& dollId);
  void OpenSkillDes(const std::string& skillId, int level);
  void OpenSkillDes(const Skill* skill);
  void CloseView() { HideNow(); }

  void Bind(Binder& bind) override;

 private:
  void PlaceAtTouch();
  // The description as it is to be shown.
  void Show(const std::string& name, const std::string& description, std::optional<int> owned);

  Ref<Text> TextName, TextDes, TextNum;
  Ref<Node> RectRoot;
  Ref<ScrollView> Scroll;
};

}  // namespace velkars
