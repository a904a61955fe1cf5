/*
 * Checks the birthday choice as plain data, with the current month fixed, and then through the
 * popup that edits it. The steppers change the year and month within their bounds, and the result
 * leaves as a six-digit text of year and month.
 */
#include <gtest/gtest.h>

#include "tests/support/game/ScreenTest.h"
#include "ui/popup/ShopSetBirthdayPop.h"

namespace velkars {
namespace {

// Fixes the current month at July 2025, so the ages below do not depend on the clock.
BirthdayChoice InJuly2025(int year, int month) {
  return {.MaxYear = 2025, .MaxMonth = 7, .CurrrYear = year, .CurrMonth = month};
}

TEST(Birthday, AgeDecidesTheRuleAndTheCurrentMonthIsRefused) {
  // July 2005 is exactly twenty years back and already gets rule 255, while August 2005 is a month
  // short and gets 256. July 2025 itself is refused.
  const std::tuple<int, int, bool, const char*> cases[] = {
      {2005, 6, true, "255"}, {2005, 7, true, "255"}, {2005, 8, true, "256"},
      {2025, 6, true, "256"}, {2025, 7, false, ""},   {2025, 9, false, ""},
  };
  for (const auto& [year, month, isValid, rule] : cases) {
    const BirthdayChoice choice = InJuly2025(year, month);
    EXPECT_EQ(choice.IsValid(), isValid) << year << "/" << month;
    if (isValid) EXPECT_EQ(choice.RuleKey(), rule) << year << "/" << month;
  }
  EXPECT_EQ(InJuly2025(1900, 1).RequestText(), "190001");
  EXPECT_EQ(InJuly2025(1995, 12).RequestText(), "199512");
}

TEST(Birthday, SteppersWrapMonthsAndStopAtTheBounds) {
  BirthdayChoice choice = InJuly2025(2024, 12);
  choice.AddMonth();
  EXPECT_EQ(choice.CurrMonth, 1);
  choice.SubMonth();
  EXPECT_EQ(choice.CurrMonth, 12);
  choice.AddYear();  // Into the current year: no month past the current one.
  EXPECT_EQ(choice.CurrrYear, 2025);
  EXPECT_EQ(choice.CurrMonth, 7);
  // At the upper bound both steps change nothing: the month stays at 7 instead of wrapping to 1.
  choice.AddYear();
  choice.AddMonth();
  EXPECT_EQ(choice.CurrrYear, 2025);
  EXPECT_EQ(choice.CurrMonth, 7);

  choice = InJuly2025(1900, 3);
  choice.SubYear();
  EXPECT_EQ(choice.CurrrYear, 1900);
}

using BirthdayPop = ScreenTest;

// The battle pass has its own popup, away from the store: its steppers act on the popup that holds them.
TEST_F(BirthdayPop, StepsActOnThePopupThatHoldsThem) {
  auto& popup = Open<ShopSetBirthdayPop>("Prefabs/StoreScene/ShopSetBirthdayPop");
  popup.Init();
  popup.GetNode()->SetActive(true);
  Step();
  Tap("BtnSubY");
  Tap("BtnAddM");
  Tap("BtnAddM");
  EXPECT_EQ(popup.Choice().RequestText(), "199403");
  // The choice is sent after two taps, enter and then agree, and must go out once.
  Tap("BtnEnter");
  Tap("BtnAgree");
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::tuple(sent[0].Name(), sent[0].Text()), std::tuple("SetBirthday", "199403"));
}

}  // namespace
}  // namespace velkars
