#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace velkars::standin {

class Account;

// Codes for refusals that the client has no text of its own for.
inline constexpr char kBadRequest[] = "901";
inline constexpr char kUnknownId[] = "902";
inline constexpr char kNotEnough[] = "903";
inline constexpr char kNotAllowed[] = "904";

// Ends a request with a result code, and undoes all that it has changed.
struct Refusal : std::runtime_error {
  explicit Refusal(const std::string& code, Json members = {})
      : std::runtime_error("refused with code " + code), reply(std::move(members)) {
    reply["code"] = code;
  }
  Json reply;
};

[[noreturn]] void Refuse(const std::string& code = kNotAllowed, Json members = {});
void Require(bool condition, const std::string& code = kNotAllowed);

// A deciphered form. A missing or malformed field refuses the request.
class Request {
 public:
  // Of a repeated key, the first counts.
  explicit Request(std::string_view formText);

  bool Has(std::string_view key) const { return form_.Has(key); }
  const std::string& Text(std::string_view key) const;
  std::string TextOr(std::string_view key, std::string_view fallback = {}) const { return form_.TextOr(key, fallback); }
  int Int(std::string_view key) const;
  // An amount from 1 to `most`.
  int Count(std::string_view key, int most = 9999) const;
  std::vector<std::string> List(std::string_view key, char separator = ',') const;
  std::vector<int> Ints(std::string_view key, char separator = ',') const;
  const Json& Form() const { return form_; }

  // The signed-in account that asks.
  Account& Player() const;

 private:
  Json form_;
};

}  // namespace velkars::standin
