/*
 * Keeps an account's mails as rows in its "mails" member, keyed by mail id, and the history of
 * claims apart in "mailRecords", so that a claim stays listed after its mail is gone. Mails come
 * in through Deliver, from the samples at seeding or from another module's "mail" event. A visit
 * drops those past their term. The routes then list, mark, claim or delete what is left, and two
 * flags on the row steer them: readFlag for seen and useFlag for claimed. HasReward decides
 * whether a mail can be claimed and, with useFlag, whether it may be deleted.
 */
#include <algorithm>
#include <map>

#include "sample/server/Module.h"

// The mailbox: mails with or without rewards, their claims, and the history of what was claimed.
namespace velkars::standin {
namespace {

constexpr char kMailGone[] = "102";  // Unknown, or already deleted.
constexpr char kNothingToClaim[] = "101";
constexpr char kUnclaimed[] = "103";  // Rewards still wait in it.

std::string ZoneTime(int64_t instant, std::string_view pattern) {
  return DateTime::FromUnixMs(instant, kZoneOffsetMs).Format(pattern);
}

// Whoever is not a veteran counts as a novice here, so MailSeed must sort out the other kinds of
// account before it asks.
bool IsFor(const Json& row, const Account& account) {
  const std::string kind = account.Is(AccountKind::Veteran) ? "veteran" : "novice";
  const std::vector<std::string> kinds = SplitList(row.Text("kinds"));
  return std::ranges::find(kinds, kind) != kinds.end();
}

// True if one amount of the price is positive, if items are named, or if the trimmed charid is
// longer than three characters. Claim uses the same length test for the doll; the two must agree,
// or a mail could count as claimable and grant nothing.
bool HasReward(const Json& mail) {
  for (const int amount : ParsePrice(mail.Text("priceRewardStr"))) {
    if (amount > 0) return true;
  }
  return !mail.Text("itemReward").empty() || Trim(mail.Text("charid")).size() > 3;
}

// A term below one day means that the mail never expires. Otherwise it ends to the millisecond,
// not at midnight: with a validdatenum of 7 the mail is gone once seven full days have passed
// since its receipt.
bool IsExpired(const Json& mail) {
  const int days = mail.Int("validdatenum");
  return days >= 1 && Now() >= mail.Long("accepttimeT") + days * kDayMs;
}

// Turns a member that is not yet an object into an empty one, so that callers can look up and loop
// without a check of their own.
Json& Box(Account& account) {
  Json& box = account["mails"];
  if (!box.IsObject()) box = Json::Object();
  return box;
}

// The id joins the uid and a serial padded to four digits: for uid 7 the first mail is M70001. The
// serial only grows, so the id of a deleted mail is not given out again.
void Deliver(Account& account, const Json& sample, int64_t received) {
  const std::string id = fmt::format("M{}{:04}", account.Uid(), Increase(account["mailSerial"], "next"));
  Json mail = Json::Object({{"emailid", id},
                            {"accepttimeT", received},
                            {"createDateT", received},
                            {"emailDate", ZoneTime(received, "yyyy/MM/dd HH:mm")}});
  // Only these fields are copied, which keeps a sample's "kinds" and "hoursAgo" out of the
  // mailbox.
  for (const char* key : {"title", "type", "description", "emailFrom", "readFlag", "useFlag", "priceRewardStr",
                          "charid", "itemReward", "validdatenum"}) {
    mail[key] = sample[key];
  }
  Box(account)[id] = mail;
}

void MailSeed(Account& account) {
  if (account.Is(AccountKind::New) || account.Is(AccountKind::Other)) return;
  for (const Json& sample : Table("MailSampleSet").Items()) {
    // Samples are dated back, and their term counts from that earlier time: one with 24 hoursAgo
    // and a validdatenum of 1 is dropped at the next visit.
    if (IsFor(sample, account)) Deliver(account, sample, Now() - sample.Int("hoursAgo") * kHourMs);
  }
  for (const Json& record : Table("MailRecordSampleSet").Items()) {
    if (!IsFor(record, account)) continue;
    // The row is copied because "kinds" serves the choice above and has no place in the history.
    Json kept = record;
    kept.Erase("kinds");
    account["mailRecords"].Append(kept);
  }
}

void DropExpired(Account& account) {
  auto& mails = Box(account).Members();
  // Ids are gathered first, so that the box does not change while the loop walks it.
  std::vector<std::string> gone;
  for (const auto& [id, mail] : mails) {
    if (IsExpired(mail)) gone.push_back(id);
  }
  for (const std::string& id : gone) Box(account).Erase(id);
}

Json& MailOf(Request& request) {
  Json& box = Box(request.Player());
  // Must come before the lookup by index, which can add a member to the box for an id that it does
  // not hold.
  Require(box.Has(request.Text("i")), kMailGone);
  return box[request.Text("i")];
}

Json MailList(Request& request) {
  Json rows = Rows(Box(request.Player()));
  std::map<std::string, int> counts;
  // Counts by type whether read or not; a type without mails gets no row.
  for (const Json& mail : rows.Items()) ++counts[mail.Text("type")];
  Json countRows = Json::Array();
  for (const auto& [type, count] : counts) countRows.Append(Json::Object({{"type", type}, {"num", count}}));
  return Json::Object({{"useremails", rows}, {"useremailcounts", countRows}});
}

Json Read(Request& request) {
  MailOf(request)["readFlag"] = 1;
  return {};
}

// Grants one mail's rewards into the reward and writes the claim into the history.
void Claim(Account& account, Json& mail, Reward& reward) {
  const Price price = ParsePrice(mail.Text("priceRewardStr"));
  reward.Resources(price).Items(ParseItems(mail.Text("itemReward")));
  const std::string doll = std::string(Trim(mail.Text("charid")));
  if (doll.size() > 3) reward.Doll(doll);
  mail["useFlag"] = 1;
  // A claimed mail counts as read too: it leaves the unread number and can be swept by DeleteRead.
  mail["readFlag"] = 1;
  account["mailRecords"].Append(Json::Object({{"readtime", ZoneTime(Now(), "yyyy-MM-dd HH:mm:ss")},
                                              {"pricereward", Join(std::vector<int>(price.begin(), price.end()))},
                                              {"itemreward", mail.Text("itemReward")},
                                              {"charid", mail.Text("charid")}}));
}

Json ClaimOne(Request& request) {
  Account& account = request.Player();
  Json& mail = MailOf(request);
  Require(HasReward(mail) && mail.Int("useFlag") != 1, kNothingToClaim);
  Reward reward(account);
  Claim(account, mail, reward);
  return Json::Object({{"settlement", reward.Settlement()}});
}

Json ClaimAll(Request& request) {
  Account& account = request.Player();
  // One Reward gathers the grants of all the mails, so the reply carries a single settlement.
  Reward reward(account);
  bool any = false;
  for (auto& [id, mail] : Box(account).Members()) {
    if (!HasReward(mail) || mail.Int("useFlag") == 1) continue;
    Claim(account, mail, reward);
    any = true;
  }
  Require(any, kNothingToClaim);
  return Json::Object({{"settlement", reward.Settlement()}});
}

// A mail without rewards can go at once, even unread; one with rewards must be claimed first.
bool CanDelete(const Json& mail) { return !HasReward(mail) || mail.Int("useFlag") == 1; }

Json DeleteOne(Request& request) {
  Require(CanDelete(MailOf(request)), kUnclaimed);
  Box(request.Player()).Erase(request.Text("i"));
  return {};
}

Json DeleteSome(Request& request) {
  Json& box = Box(request.Player());
  for (const std::string& id : request.List("i")) {
    Require(box.Has(id), kMailGone);
    Require(CanDelete(box[id]), kUnclaimed);
    box.Erase(id);
  }
  return {};
}

Json DeleteRead(Request& request) {
  Json& box = Box(request.Player());
  std::vector<std::string> gone;
  for (const auto& [id, mail] : box.Members()) {
    // A mail that was read but still holds rewards stays in the box.
    if (mail.Int("readFlag") != 0 && CanDelete(mail)) gone.push_back(id);
  }
  for (const std::string& id : gone) box.Erase(id);
  return {};
}

Json History(Request& request) {
  const Json& records = request.Player()["mailRecords"];
  // An account without records has no array yet, and the client then gets an empty list.
  return Json::Object({{"returnlist", records.IsArray() ? records : Json::Array()}});
}

// The home screen marks the box, and the secretary mentions it, while a mail waits unread.
void MailAddToRefresh(Account& account, Json& reply) {
  int unread = 0;
  for (const auto& [id, mail] : Box(account).Members()) unread += mail.Int("readFlag") == 0 ? 1 : 0;
  reply["playerstate"]["emailNumber"] = unread;
}

// After the dolls, which a claim may add to.
const Module kMail = ModuleBuilder("mail", 20)
                         .OnSeed(MailSeed)
                         .OnVisit(DropExpired)
                         .OnRefresh(MailAddToRefresh)
                         // Another module posts a mail of its own with the fields of a sample.
                         .OnEvent("mail", [](Account& account, const Json& mail) { Deliver(account, mail, Now()); })
                         .Route("VelkarsServer/email/emailData", MailList)
                         .Route("VelkarsServer/email/readEmail", Read)
                         .Route("VelkarsServer/email/submitEmail", ClaimOne)
                         .Route("VelkarsServer/email/submitEmails", ClaimAll)
                         .Route("VelkarsServer/email/delSingleEmail", DeleteOne)
                         .Route("VelkarsServer/email/delEmail", DeleteSome)
                         .Route("VelkarsServer/email/delReadEmails", DeleteRead)
                         .Route("VelkarsServer/email/submitEmailRecords", History);

}  // namespace
}  // namespace velkars::standin
