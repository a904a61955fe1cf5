#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/dolls/WorkshopSortWindow.h"

namespace velkars {
namespace {

using WorkshopSortWindowTest = ScreenTest;

constexpr uint32_t Mask(uint32_t nations, uint32_t variants, uint32_t classes) {
  return nations | variants << 8 | classes << 16;
}

TEST_F(WorkshopSortWindowTest, GroupsToggleFromAllToOneAndBack) {
  auto& window = Open<WorkshopSortWindow>("Prefabs/Common/WorkshopSortWindow");
  window.Init({});
  EXPECT_EQ(window.InfoSortMask, 16715583u);
  EXPECT_EQ(window.JobSortMask, WorkshopSortWindow::kJobAll);
  window.OnBtnTypeClick(1);
  EXPECT_EQ(window.InfoSortMask, Mask(63, 15, 2));
  window.OnBtnTypeClick(1);
  EXPECT_EQ(window.InfoSortMask, Mask(63, 15, 0));
  // Every class picked one by one leaves the all bit off.
  for (int type = 1; type <= 7; ++type) window.OnBtnTypeClick(type);
  EXPECT_EQ(window.InfoSortMask, Mask(63, 15, 254));
  window.OnBtnTypeClick(0);
  EXPECT_EQ(window.InfoSortMask, Mask(63, 15, 255));
  window.OnBtnTypeClick(0);
  EXPECT_EQ(window.InfoSortMask, Mask(63, 15, 0));
  window.OnBtnJobClick(3);
  EXPECT_EQ(window.JobSortMask, 8u);
  window.OnBtnJobClick(0);
  EXPECT_EQ(window.JobSortMask, WorkshopSortWindow::kJobAll);
  window.OnBtnSortClick(2);
  EXPECT_EQ(window.SortType, 2);
  window.OnBtnSortClick(2);
  EXPECT_EQ(window.SortType, 0);
}

// Whatever was scrolled to last time, a page opens at its top.
TEST_F(WorkshopSortWindowTest, APageOpensAtItsTop) {
  auto& window = Open<WorkshopSortWindow>("Prefabs/Common/WorkshopSortWindow");
  window.Init({});
  auto& page = *window.GetNode()->FindDeep("TrfScrollRect1")->Get<ScrollView>();
  // The sample's rows fit the page whole: a shorter view makes them run past it, as a longer job list does.
  page.GetNode()->SetOffsetMin(page.GetNode()->OffsetMin() + Vec2(0, 200));
  window.OpenView(1);
  Step();
  const float top = page.VerticalPosition();
  page.SetVerticalPosition(0);
  Step();
  ASSERT_NE(page.VerticalPosition(), top);
  window.CloseView();
  window.OpenView(1);
  Step();
  EXPECT_FLOAT_EQ(page.VerticalPosition(), top);
}

// Each arrival of the scene sets the window up again; a tap on enter still closes it and reaches the list once.
TEST_F(WorkshopSortWindowTest, EnterReachesTheListOnceAfterReentering) {
  auto& window = Open<WorkshopSortWindow>("Prefabs/Common/WorkshopSortWindow");
  int entered = 0;
  for (int arrival = 0; arrival < 3; ++arrival) window.Init({&window, [&entered] { ++entered; }});
  window.OpenView(2);
  Step();
  Tap("BtnEnter");
  EXPECT_EQ(entered, 1);
  EXPECT_FALSE(window.GetNode()->IsActive());
}

// The window opens over the workshop's dispatch window and the dorm's doll panel: a shade over the whole screen keeps
// their edges from reading as part of it.
TEST_F(WorkshopSortWindowTest, ItShadesWhatItOpensOver) {
  auto& window = Open<WorkshopSortWindow>("Prefabs/Common/WorkshopSortWindow");
  window.Init({});
  window.OpenView(0);
  StepFor(1);
  const Rect screen = Canvas::ScreenRect(*window.GetNode());
  bool shaded = false;
  for (const Node* child : window.GetNode()->Children()) {
    const Image* shade = child->IsActive() ? child->Get<Image>() : nullptr;
    const Rect covered = Canvas::ScreenRect(*child);
    shaded |= shade && shade->Alpha() >= 0.5f && covered.width >= screen.width && covered.height >= screen.height;
  }
  EXPECT_TRUE(shaded);
}

}  // namespace
}  // namespace velkars
