/*
 * Reads a form into a JSON object and hands out its fields as text, numbers, lists or the account
 * that asks. A failed check ends in Refuse, which throws, so callers need no error branches. The
 * numeric and list getters build on Text, so a missing field refuses with the same code as a
 * malformed one.
 */
#include "sample/server/core/Request.h"

#include "engine/core/Strings.h"
#include "sample/server/core/World.h"

namespace velkars::standin {
namespace {

int RequireInt(std::string_view text) {
  const auto value = TryParseInt(text);
  Require(value.has_value(), kBadRequest);
  return *value;
}

}  // namespace

void Refuse(const std::string& code, Json members) { throw Refusal(code, std::move(members)); }

void Require(bool condition, const std::string& code) {
  if (!condition) Refuse(code);
}

Request::Request(std::string_view formText) : form_(Json::Object()) {
  for (const std::string& pair : SplitList(formText, '&')) {
    const size_t equals = pair.find('=');
    const std::string key = pair.substr(0, equals);
    // A pair without "=" gets an empty value, and a value may hold "=" itself: "a=1=2&b&a=3" gives
    // a "1=2" and b "".
    if (!Has(key)) form_[key] = equals == std::string::npos ? "" : pair.substr(equals + 1);
  }
}

const std::string& Request::Text(std::string_view key) const {
  Require(Has(key), kBadRequest);
  return form_.Text(key);
}

int Request::Int(std::string_view key) const { return RequireInt(Text(key)); }

int Request::Count(std::string_view key, int most) const {
  const int count = Int(key);
  Require(count >= 1 && count <= most, kBadRequest);
  return count;
}

std::vector<std::string> Request::List(std::string_view key, char separator) const {
  return SplitList(Text(key), separator);
}

std::vector<int> Request::Ints(std::string_view key, char separator) const {
  std::vector<int> values;
  for (const std::string& item : List(key, separator)) values.push_back(RequireInt(item));
  return values;
}

// A missing field or malformed uid refuses with kBadRequest, a pair that matches no signed-in
// account with kNotAllowed.
Account& Request::Player() const {
  Account* account = FindSignedIn(Int("uid"), Text("session"));
  Require(account);
  return *account;
}

}  // namespace velkars::standin
