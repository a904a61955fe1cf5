#pragma once

#include <string>
#include <string_view>

#include "sample/server/core/Account.h"

namespace velkars::standin {

// The account's "login" member holds its "key", and of its password only a salted hash.
void SetPassword(Account& account, std::string_view password);
// None for an unknown key or a wrong password.
Account* FindByCredentials(std::string_view key, std::string_view password);

}  // namespace velkars::standin
