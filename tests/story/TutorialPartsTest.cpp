#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "resources/ResMgr.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using TutorialParts = ScreenTest;

// A screen longer than 1.9 : 1 takes the long place, 1.9 : 1 itself the normal one. A text named after a code text
// shows it with no-break spaces, and keeps its own when the key has no text.
TEST_F(TutorialParts, ALongScreenTakesItsLongPlaceAndANamedTextItsCodeText) {
  for (const auto& [width, place] : {std::pair{2000.0f, Vec2(3, 4)}, {1900.0f, Vec2(1, 2)}}) {
    Screen::SetSize(width, 1000);
    Node* node = Build(R"(<Node script="ChangeScenePost" NormalVT="1 2" LongVT="3 4"/>)", root);
    Step();
    EXPECT_EQ(node->AnchoredPosition(), place) << width;
  }
  const std::string code = ResMgr::GetCodeTxt("tarmeln_0022");
  ASSERT_NE(code.find(' '), std::string::npos);
  Node* named = Build(R"(<Text id="tarmeln_0022" script="GetLanguageText" text="own"/>)", root);
  Node* unnamed = Build(R"(<Text id="no_such_key" script="GetLanguageText" text="own"/>)", root);
  Step();
  const std::string shown = named->Require<Text>()->GetText();
  EXPECT_EQ(shown.find(' '), std::string::npos);
  EXPECT_NE(shown.find("\u00A0"), std::string::npos);
  EXPECT_EQ(unnamed->Require<Text>()->GetText(), "own");
}

}  // namespace
}  // namespace velkars
