#pragma once

#include <string>
#include <string_view>

#include "sample/server/core/Account.h"

// The account's "login" member holds its "key", its bindings, and of its passwords only salted hashes.
namespace velkars::standin {

// Also ends the sign-in of devices that came by a binding.
void SetPassword(Account& account, std::string_view password);
// None for an unknown key or a wrong password.
Account* FindByCredentials(std::string_view key, std::string_view password);
// The account, unless it has been deleted, whose "login" holds that value.
Account* FindByLogin(std::string_view member, std::string_view value);

}  // namespace velkars::standin
