/*
 * Loads mails and mail history records from JSON and checks their rewards, their order and the
 * time they have left. A helper starts from a complete default row and overrides the members a
 * test names, so each case shows just what matters to it. List mails and history records are read
 * by different types, with different rules for the amounts and opposite sort directions.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "model/social/Email.h"
#include "tests/support/model/ModelTest.h"

namespace velkars {
namespace {

// A list row with `members` in place of the defaults.
Email Mail(std::string_view members) {
  Json row = ParseRow(
      "{'emailid': 'M', 'title': 'T', 'type': '1', 'description': '', 'emailFrom': 'F', 'emailDate': 'D', "
      "'readFlag': '0', 'useFlag': '0', 'priceRewardStr': '', 'charid': '', 'itemReward': '', 'validdatenum': '0', "
      "'accepttimeT': '0'}");
  // The outer doubled braces become the literal braces of an object, so `members` is written as
  // bare pairs with single quotes. The loop after it replaces defaults and also adds keys they
  // lack, such as `createDateT`.
  const Json changed = ParseRow(fmt::format("{{{}}}", members));
  for (const auto& [key, value] : changed.Members()) row[key] = value;
  Email mail;
  mail.SetDataFromJson(row);
  return mail;
}

TEST(EmailTest, ReadsRewardsAndTellsWhetherThereAreAny) {
  const Email resources = Mail("'priceRewardStr': '0,0,500', 'itemReward': 'IM1,3|IM2,1'");
  // Three amounts are padded with zeros to seven. Items are separated by "|", and each one's id
  // from its count by a comma.
  EXPECT_EQ(resources.priceReward, (ResourceAmounts{0, 0, 500, 0, 0, 0, 0}));
  ASSERT_EQ(resources.itemReward.size(), 2u);
  EXPECT_EQ(resources.itemReward.at("IM1"), 3);
  EXPECT_EQ(resources.itemReward.at("IM2"), 1);
  EXPECT_TRUE(resources.HasReward());

  // "DOL" with nothing after it names no doll, with or without spaces around it. Each text carries
  // its own quotes because it is pasted into the row as it stands.
  const std::pair<const char*, bool> dolls[] = {{"''", false}, {"'DOL'", false}, {"' DOL '", false}, {"'DOL1'", true}};
  for (const auto& [charid, hasDoll] : dolls) {
    const Email mail = Mail(fmt::format("'charid': {}", charid));
    EXPECT_EQ(mail.HasDoll(), hasDoll) << charid;
    EXPECT_EQ(mail.HasReward(), hasDoll) << charid;
  }
  EXPECT_TRUE(Mail("'priceRewardStr': '0,100'").HasReward());
  // Amounts that are all zero count as no reward, so having the text is not enough.
  EXPECT_FALSE(Mail("'priceRewardStr': '0,0,0,0,0,0,0'").HasReward());
}

TEST(EmailTest, PutsUnreadFirstThenNewestAndTakesAMissingCreationAsZero) {
  std::vector<Email> mails = {Mail("'emailid': 'a', 'readFlag': '1', 'createDateT': '300'"),
                              Mail("'emailid': 'b', 'createDateT': '100'"), Mail("'emailid': 'c'"),
                              Mail("'emailid': 'd', 'createDateT': '200'")};
  Email::Sort(mails);
  std::vector<std::string> order;
  for (const Email& mail : mails) order.push_back(mail.emailid);
  // "a" has the latest creation time, 300, but is already read and goes last. Among the unread,
  // "d" (200) precedes "b" (100), and "c" without a time counts as 0.
  EXPECT_EQ(order, (std::vector<std::string>{"d", "b", "c", "a"}));
}

TEST(EmailTest, CountsWholeHoursToTheEndOfItsStay) {
  const int64_t received = 1000 * kDayMs;
  const Email threeDays = Mail(fmt::format("'validdatenum': '3', 'accepttimeT': '{}'", received));
  // Three days are 72 hours, and one has passed.
  EXPECT_EQ(threeDays.HoursLeft(received + kHourMs), 71);
  // 97.5 hours have passed, which leaves -25.5; the result is cut towards zero to -25, not rounded
  // down to -26.
  EXPECT_EQ(threeDays.HoursLeft(received + 4 * kDayMs + 90 * kMinuteMs), -25);
  EXPECT_TRUE(threeDays.Expires());
  EXPECT_FALSE(Mail("'validdatenum': '0'").Expires());
}

TEST(EmailTest, HistoryNeedsSevenAmountsAndSortsOldestFirst) {
  std::vector<EmailRecord> records(2);
  records[0].SetDataFromJson(ParseRow(
      "{'readtime': '2026-12-01 10:00:00', 'pricereward': '0,0,200,0,0,0,0', 'itemreward': 'IM1,2', 'charid': ''}"));
  records[1].SetDataFromJson(ParseRow(
      "{'readtime': '2026-11-30 23:59:59', 'pricereward': '1,0,0,0,0,0,0', 'itemreward': '', 'charid': 'DOL1'}"));
  EmailRecord::Sort(records);
  EXPECT_EQ(records[0].readtime, "2026-11-30 23:59:59");
  EXPECT_TRUE(records[0].HasDoll());
  EXPECT_EQ(records[1].itemReward.at("IM1"), 2);

  EmailRecord shortened;
  // A history record refuses a list of three amounts, where a mail in the list would pad it.
  EXPECT_ANY_THROW(shortened.SetDataFromJson(
      ParseRow("{'readtime': 'x', 'pricereward': '0,0,200', 'itemreward': '', 'charid': ''}")));
}

}  // namespace
}  // namespace velkars
