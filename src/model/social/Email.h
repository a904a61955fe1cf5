#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/RowFormats.h"

namespace velkars {

class Json;

// One mail of the box, as the list reply carries it.
struct Email {
  void SetDataFromJson(const Json& row);
  // Resources, items or a doll.
  bool HasReward() const;
  bool HasDoll() const;
  // Whole hours from `now` to the end of the mail's stay, negative when it is past. Only for a mail that expires.
  int64_t HoursLeft(int64_t now) const;
  bool Expires() const { return validdatenum >= 1; }

  // Unread first, newest first among equals.
  static void Sort(std::vector<Email>& mails);

  std::string emailid, title, description, emailFrom, emailDate, charid;
  int type = 0, readFlag = 0, useFlag = 0, validdatenum = 0;
  ResourceAmounts priceReward{};
  CountMap itemReward;
  int64_t accepttime = 0, createDate = 0;
};

// One claim of the history.
struct EmailRecord {
  void SetDataFromJson(const Json& row);
  bool HasDoll() const;

  // Oldest first: the server's date text sorts as its time.
  static void Sort(std::vector<EmailRecord>& records);

  std::string readtime, charid;
  ResourceAmounts priceReward{};
  CountMap itemReward;
};

}  // namespace velkars
