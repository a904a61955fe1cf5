/*
 * Edits one piece of text and draws it with a caret. Input hands keyboard events to the field that
 * the shared focused Ref names, and HandleKeyboard routes them to the composition, to Insert or to
 * HandleKey. Typing, pasting and SetText go through Insert, which filters and limits them. cursor_
 * is a byte offset into text_. An edit marks the node dirty, and Arrange then rebuilds the shown
 * line from text_, composition_ and cursor_.
 */
#include "engine/ui/InputField.h"

#include <cmath>
#include "engine/core/Unicode.h"
#include "engine/core/Utf8.h"
#include "engine/device/Device.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Theme.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace velkars {

template <>
struct AttributeParser<InputContent> {
  static InputContent Parse(std::string_view text) {
    using enum InputContent;
    return ParseChoice<InputContent>(text, {{"any", Any},
                                            {"integer", Integer},
                                            {"decimal", Decimal},
                                            {"alphanumeric", Alphanumeric},
                                            {"password", Password}});
  }
};

namespace {

Ref<InputField> focused;

Text* AddLine(Node& parent, const char* name, const char* color) {
  Text* text = Node::Create(name, parent)->Add<Text>();
  text->GetNode()->Fill();
  text->SetColor(Theme::GetColor(color));
  text->SetFontSize(Theme::GetSize("label"));
  text->EditStyle().richText = false;
  return text;
}

// The mask on View clips the line when it slides; the caret is a child of the line, so it slides
// along. It stays clear until OnFrame colours it.
void BuildInput(Node& node) {
  InputField* field = node.GetOrAdd<InputField>();
  Node* view = Node::Create("View", node);
  view->Fill();
  view->SetOffsets({14, 6}, {-14, -6});
  view->Add<RectMask>();
  field->tints = false;
  field->placeholder = AddLine(*view, "Placeholder", "disabled");
  field->display = AddLine(*view, "Value", "text");
  field->caret = Node::Create("Caret", field->display)->Add<Image>();
  field->caret->SetColor(Color::Clear());
}

const auto kInputField =
    RegisterComponent<InputField>("InputField")
        .Property("limit", &InputField::characterLimit)
        .Property("content", &InputField::content)
        .Property("multiline", &InputField::multiline)
        .Property("text", &InputField::GetText, &InputField::SetTextWithoutNotify)
        .Attribute<std::string>("placeholder",
                                [](InputField& self, std::string text) { self.placeholder->SetText(std::move(text)); })
        .Reference("display-node", &InputField::display)
        .Reference("placeholder-node", &InputField::placeholder)
        .Reference("caret-node", &InputField::caret)
        .Event("change", &InputField::Changed)
        .Event("end-edit", &InputField::EditEnded)
        .Event("submit", &InputField::Submitted)
        .Finish([](InputField& self) {
          for (Text* text : {self.display.Get(), self.placeholder.Get()}) {
            if (!text) continue;
            text->SetFontSize(self.captionFont);
            text->EditStyle().wrap = self.multiline;
            text->EditStyle().verticalAlign = self.multiline ? TextVerticalAlign::Top : TextVerticalAlign::Middle;
          }
        });
const bool kTag = TemplateRegistry::AddTag("Input", BuildInput) && TemplateRegistry::AddTag("InputField", BuildInput);

}  // namespace

InputField* InputField::Focused() { return focused.Get(); }

void InputField::SetText(std::string_view text) {
  const std::string before = text_;
  SetTextWithoutNotify(text);
  if (text_ != before) Changed(text_);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  // The view may point into text_ itself, as with SetText(GetText()), and clearing text_ would
  // spoil it.
  const std::string copy(text);
  text_.clear();
  cursor_ = 0;
  Insert(copy);
}

bool InputField::Accepts(char32_t character, std::string_view before) const {
  if ((character < ' ' && !(multiline && character == '\n')) || (filter && !filter(character))) return false;
  const bool digit = character >= '0' && character <= '9';
  // A minus is taken only at the very start, and only if the text doesn't begin with one already.
  const bool number = digit || (character == '-' && before.empty() && !text_.starts_with('-'));
  switch (content) {
    case InputContent::Integer:
      return number;
    case InputContent::Decimal:
      return number || (character == '.' && text_.find('.') == text_.npos);
    case InputContent::Alphanumeric:
      return character < 128 && std::isalnum(static_cast<int>(character));
    default:
      return true;
  }
}

// Inserts at the cursor, replacing the text if all of it is selected. With an empty argument it
// just deletes the selection, which HandleKey relies on.
void InputField::Insert(std::string_view text) {
  if (std::exchange(allSelected_, false)) {
    text_.clear();
    cursor_ = 0;
  }
  // A character as the player sees it goes in whole or not at all: refusing one of its code points refuses all of
  // them, and the limit never cuts one in two.
  const std::vector<std::size_t> bounds = Unicode::ClusterBounds(text);
  for (std::size_t index = 0; index + 1 < bounds.size(); ++index) {
    const std::string_view cluster = text.substr(bounds[index], bounds[index + 1] - bounds[index]);
    std::string bytes;
    bool accepted = true;
    for (const char32_t character : Utf8::Decode(cluster)) {
      accepted = accepted && Accepts(character, text_.substr(0, cursor_) + bytes);
      Utf8::Append(bytes, character);
    }
    // A refused cluster is skipped, but the limit ends the loop: pasting 1a2 into an Integer field
    // gives 12, while with a limit of 5 an emoji of two UTF-16 units after abcd is dropped
    // together with all that follows it.
    if (!accepted) continue;
    if (characterLimit > 0 && std::cmp_greater(Utf8::Utf16Length(text_ + bytes), characterLimit)) break;
    text_.insert(cursor_, bytes);
    cursor_ += bytes.size();
  }
  Layout::MarkDirty(*GetNode());
}

// Finds the cluster bound next to the cursor. For a one-byte and then a two-byte character the
// bounds are 0, 1 and 3: a step left from 3 gives 1, a step right from 1 gives 3. At either end
// the cursor stays.
std::size_t InputField::Neighbour(int direction) const {
  const std::vector<std::size_t> bounds = Unicode::ClusterBounds(text_);
  if (direction < 0) {
    const auto before = std::ranges::lower_bound(bounds, cursor_);
    return before == bounds.begin() ? 0 : *std::prev(before);
  }
  const auto after = std::ranges::upper_bound(bounds, cursor_);
  return after == bounds.end() ? text_.size() : *after;
}

std::size_t InputField::ClusterStart(std::size_t offset) const {
  const std::vector<std::size_t> bounds = Unicode::ClusterBounds(text_);
  return *std::prev(std::ranges::upper_bound(bounds, std::min(offset, text_.size())));
}

std::string InputField::Masked(std::string_view text) const {
  return content == InputContent::Password ? std::string(Utf8::Length(text), '*') : std::string(text);
}

void InputField::Focus() {
  if (IsFocused() || !IsActiveAndEnabled() || !IsInteractable()) return;
  if (focused) focused->Blur();
  focused = this;
  cursor_ = text_.size();
  Window::StartTextInput(Canvas::ScreenRect(*GetNode()));
  Layout::MarkDirty(*GetNode());
}

void InputField::Blur() {
  if (!IsFocused()) return;
  // State is reset before EditEnded is raised, so a handler finds the field unfocused, and a Blur
  // from it returns at once. An unfinished composition is dropped, not inserted.
  focused = nullptr;
  composition_.clear();
  allSelected_ = false;
  Window::StopTextInput();
  Layout::MarkDirty(*GetNode());
  EditEnded(text_);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  Blur();
}

void InputField::OnPointerDown(PointerEvent& event) {
  // The first press only takes the focus, with the cursor at the end; a later one moves the
  // cursor. While composing, or in a password, offsets in the shown line need not match bytes of
  // text_, so the cursor stays.
  if (!IsFocused()) return Focus();
  const auto local = Canvas::ScreenToLocal(*display->GetNode(), event.position);
  if (!local || !composition_.empty() || content == InputContent::Password) return;
  cursor_ = ClusterStart(display->GetLayout().OffsetAt(*local));
  allSelected_ = false;
  Layout::MarkDirty(*GetNode());
}

void InputField::HandleKeyboard(const WindowEvent& event) {
  const std::string before = text_;
  if (event.type == WindowEvent::Type::Composition) {
    composition_ = event.text;
  } else if (event.type == WindowEvent::Type::Text) {
    composition_.clear();
    Insert(event.text);
  } else if (composition_.empty()) {
    // While a composition is open, keys belong to the input method; a Backspace let through here
    // would delete text that is already entered.
    HandleKey(event);
  }
  // A handler of EditEnded or Submitted, called from HandleKey, may have destroyed the field.
  if (!IsAlive()) return;
  Layout::MarkDirty(*GetNode());
  // Those handlers run once the focus is gone. If one calls SetText, that raises Changed itself,
  // and the focus test keeps it from being raised twice.
  if (text_ != before && IsFocused()) Changed(text_);
}

void InputField::HandleKey(const WindowEvent& event) {
  const Key key = event.key;
  if (event.control) {
    if (key == Key::A) allSelected_ = true;
    if (key == Key::V) Insert(Device::Clipboard());
    if ((key == Key::C || key == Key::X) && allSelected_ && content != InputContent::Password)
      Device::SetClipboard(text_);
    if (key == Key::X) Insert("");
  } else if (key == Key::Backspace || key == Key::Delete) {
    // Deletes a selection if there is one; text_ is then empty and the erase below removes
    // nothing. Otherwise, with abc and the cursor at 2, Backspace finds 1 and erases b, and Delete
    // finds 3 and erases c.
    Insert("");
    const std::size_t other = Neighbour(key == Key::Backspace ? -1 : 1);
    const std::size_t end = std::max(other, cursor_);
    cursor_ = std::min(other, cursor_);
    text_.erase(cursor_, end - cursor_);
  } else if (key == Key::Left || key == Key::Right || key == Key::Home || key == Key::End) {
    cursor_ = key == Key::Home ? 0 : key == Key::End ? text_.size() : Neighbour(key == Key::Left ? -1 : 1);
    allSelected_ = false;
  } else if (key == Key::Enter && multiline) {
    Insert("\n");
  } else if (key == Key::Enter || key == Key::Escape) {
    // EditEnded is therefore raised before Submitted.
    Blur();
    if (key == Key::Enter) Submitted(text_);
  }
}

void InputField::Arrange() {
  if (!display || !caret) return;
  // The composition is shown at the cursor though it isn't in text_ yet, and the caret goes after
  // it. Masking comes before head.size() is taken, since the caret's offset counts bytes of the
  // shown line.
  const std::string head = Masked(text_.substr(0, cursor_) + composition_);
  display->SetText(head + Masked(text_.substr(cursor_)));
  if (placeholder) placeholder->SetVisible(display->GetText().empty());
  Node& line = *display->GetNode();
  const Rect box = line.LocalRect();
  const Rect mark = display->GetLayout().CaretAt(head.size());
  // The text slides so that the caret stays in view.
  const float past = multiline ? box.y - mark.y : mark.x + 2 - box.Max().x;
  // For a single line the limits are the least and the greatest slide that keep the caret, 2 wide,
  // in view. With a box from 0 to 100 and the caret at 130 they are 32 and 130, so a slide of 0
  // becomes 32; with the caret back at 20 they are 0 and 20, and 32 becomes 20.
  scroll_ = IsFocused() ? Clamp(scroll_, std::max(past, 0.0f), multiline ? 0 : mark.x - box.x) : 0;
  line.SetAnchoredPosition(multiline ? Vec2(0, scroll_) : Vec2(-scroll_, 0));
  // The caret image doubles as the highlight, stretched over the text when all is selected.
  const Rect shown =
      allSelected_ ? Rect{box.x, mark.y, display->PreferredWidth(), mark.height} : Rect{mark.x, mark.y, 2, mark.height};
  caret->GetNode()->SetSize(shown.Size());
  caret->GetNode()->SetLocalPosition(Vec3(shown.Center(), 0));
}

void InputField::OnFrame() {
  if (!caret) return;
  const float blink = std::fmod(Time::Unscaled(), 1.0) < 0.6 ? 1 : 0;
  caret->SetColor(IsFocused() ? Theme::GetColor("accent").WithAlpha(allSelected_ ? 0.3f : blink) : Color::Clear());
}

}  // namespace velkars
