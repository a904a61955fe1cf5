#pragma once

#include <functional>
#include <string>
#include "engine/render/Window.h"
#include "engine/ui/Button.h"

namespace velkars {

enum class InputContent { Any, Integer, Decimal, Alphanumeric, Password };

// Editable text with input-method composition.
class InputField : public Selectable {
 public:
  Signal<std::string> Changed;
  Signal<std::string> EditEnded;
  Signal<std::string> Submitted;

  static InputField* Focused();

  const std::string& GetText() const { return text_; }
  // Filtered and cut like typed text.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  void Focus();
  void Blur();
  bool IsFocused() const { return Focused() == this; }
  void HandleKeyboard(const WindowEvent& event);

  void OnPointerDown(PointerEvent& event) override;
  void Arrange() override;

  // In UTF-16 units, the servers' measure; zero is none. Editing steps over whole characters as a player sees them.
  int characterLimit = 0;
  InputContent content = InputContent::Any;
  bool multiline = false;
  std::function<bool(char32_t)> filter;
  Ref<Text> display;
  Ref<Text> placeholder;
  Ref<Image> caret;

 protected:
  void OnDisable() override;

 private:
  void OnFrame() override;
  bool Accepts(char32_t character, std::string_view before) const;
  void Insert(std::string_view text);
  void HandleKey(const WindowEvent& event);
  std::size_t Neighbour(int direction) const;
  std::size_t ClusterStart(std::size_t offset) const;
  std::string Masked(std::string_view text) const;

  std::string text_;
  std::string composition_;
  std::size_t cursor_ = 0;
  bool allSelected_ = false;
  float scroll_ = 0;
};

}  // namespace velkars
