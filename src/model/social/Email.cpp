/*
 * Reads mails and the history of claimed ones from JSON, tells whether they carry a reward and
 * puts them in display order. Both kinds share NamesDoll, so the box and the history agree on what
 * counts as a doll id.
 */
#include "model/social/Email.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace velkars {

namespace {

// A doll id is longer than three characters; shorter values stand for none.
bool NamesDoll(const std::string& charid) { return Trim(charid).size() > 3; }

}  // namespace

void Email::SetDataFromJson(const Json& row) {
  emailid = row.Text("emailid");
  title = row.Text("title");
  type = row.Int("type");
  description = row.Text("description");
  emailFrom = row.Text("emailFrom");
  emailDate = row.Text("emailDate");
  readFlag = row.Int("readFlag");
  useFlag = row.Int("useFlag");
  priceReward = row::AmountsOf(row, "priceRewardStr");
  charid = row.Text("charid");
  itemReward = row::PairsOf(row, "itemReward");
  validdatenum = row.Int("validdatenum");
  accepttime = row.Long("accepttimeT");
  // A mail without a creation time gets 0 and so sorts behind the dated ones with the same
  // readFlag.
  createDate = row.LongOr("createDateT", 0);
}

bool Email::HasDoll() const { return NamesDoll(charid); }

bool Email::HasReward() const {
  return std::ranges::any_of(priceReward, [](int amount) { return amount > 0; }) || !itemReward.empty() || HasDoll();
}

int64_t Email::HoursLeft(int64_t now) const {
  // The cast widens the days before they are multiplied, since 25 days in milliseconds already
  // exceed a 32-bit int. Three days of stay with 60 hours gone leave 12; fractions are dropped, so
  // 90 minutes give 1.
  return (accepttime + static_cast<int64_t>(validdatenum) * kDayMs - now) / kHourMs;
}

void Email::Sort(std::vector<Email>& mails) {
  std::ranges::stable_sort(mails, [](const Email& first, const Email& second) {
    if (first.readFlag != second.readFlag) return first.readFlag < second.readFlag;
    return first.createDate > second.createDate;
  });
}

void EmailRecord::SetDataFromJson(const Json& row) {
  readtime = row.Text("readtime");
  priceReward = row::Amounts(row.Text("pricereward"), 7);
  charid = row.Text("charid");
  itemReward = row::PairsOf(row, "itemreward");
}

bool EmailRecord::HasDoll() const { return NamesDoll(charid); }

void EmailRecord::Sort(std::vector<EmailRecord>& records) {
  std::ranges::stable_sort(records, {}, &EmailRecord::readtime);
}

}  // namespace velkars
