/*
 * Feeds fuzz input to the text layout and two text components, either directly or as the message
 * of a parsed chat frame. The chat target wraps the text target, so both run the same steps.
 */
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/HyperlinkText.h"
#include "social/chat/ChatInfo.h"
#include "tests/support/model/SampleModel.h"
#include "tools/fuzz/Fuzzer.h"
#include "ui/text/EmojiText.h"

namespace velkars {
namespace {

// The input's length chooses the style.
void LayOut(std::string_view input) {
  // An input of 35 bytes, for instance, gets no wrapping (35 % 5 is 0), overflow value 2 and a
  // minimum size of 16.
  const TextStyle style{.wrap = input.size() % 5 != 0,
                        .overflow = static_cast<TextOverflow>(input.size() % 3),
                        .minSize = input.size() % 7 == 0 ? 16.0f : 0.0f};
  TextLayout layout;
  layout.Build(input, style, {0, 0, 120, 60});
  layout.CaretAt(layout.OffsetAt({60, 30}));
  TextLayout::StripTags(input);
}

FuzzTarget PrepareText(const std::string&) {
  Node* root = Template::Parse(R"(<Canvas><Text id="Links" script="HyperlinkText" size="200 60"/>
    <Text id="Faces" script="EmojiText" size="200 60"/></Canvas>)")
                   .Instantiate(nullptr);
  // The two components are built once and shared by all inputs, so each run starts from what the
  // last one left in them.
  return [links = root->Require("Links")->Require<HyperlinkText>(),
          faces = root->Require("Faces")->Require<EmojiText>()](std::string_view input) {
    LayOut(input);
    links->SetContent(input);
    links->Links();
    faces->SetText(std::string(input));
    faces->Emoji();
  };
}

FuzzTarget PrepareChat(const std::string&) {
  LoadSampleModel();
  return [show = PrepareText("")](std::string_view frame) {
    const auto line = ChatInfo::Parse(frame);
    if (!line) return;
    show(line->Value);
    // No name may style the line around it.
    for (const StyledCharacter& character : ReadRichText(EscapeMarkup(line->Name), {})) {
      // Aborts rather than throws, since the fuzzer's entry point takes a standard exception for
      // refused input and carries on.
      if (character.bold || character.italic || character.hasOwnColor) std::abort();
    }
  };
}

[[maybe_unused]] const bool kRegistered = AddFuzzTarget("text", PrepareText) && AddFuzzTarget("chat", PrepareChat);

}  // namespace
}  // namespace velkars
