#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/popup/ShopFaAnPop.h"

namespace velkars {
namespace {

using LegalNotice = ScreenTest;

// Type 0 is the funds page and every other type the trade page, each read from its start however the last was left.
TEST_F(LegalNotice, OpensTheAskedPageAtItsStart) {
  auto& notice = Open<ShopFaAnPop>("Prefabs/StoreScene/ShopFaAnPop");
  notice.Init();
  ScrollView& funds = *The<ScrollView>("TrfZiJin");
  ScrollView& trade = *The<ScrollView>("TrfShangfa");
  for (const auto& [type, shown, hidden] :
       {std::tuple(0, &funds, &trade), std::tuple(1, &trade, &funds), std::tuple(5, &trade, &funds)}) {
    notice.OpenView(type);
    StepFor(0.5f);
    EXPECT_TRUE(shown->GetNode()->IsActive()) << type;
    EXPECT_FALSE(hidden->GetNode()->IsActive()) << type;
    // The sample's pages fit their view; a longer one scrolls.
    shown->GetNode()->Child(0)->Require<Text>()->SetText(std::string(40, '\n'));
    shown->SetVerticalPosition(0);
    StepFor(0.2f);
    ASSERT_LT(shown->NormalizedPosition().y, 0.5f) << "the page no longer scrolls";
    notice.CloseView();
    StepFor(0.5f);
    notice.OpenView(type);
    StepFor(0.5f);
    EXPECT_FLOAT_EQ(shown->NormalizedPosition().y, 1) << type;
    notice.CloseView();
    StepFor(0.5f);
  }
}

}  // namespace
}  // namespace velkars
