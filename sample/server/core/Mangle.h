#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Json.h"

namespace velkars::standin {

// Removes, retypes, empties, inflates, duplicates, marks, moves in time or falsifies one value of a document, chosen by
// the seed. Says what it did.
std::string Mangle(Json& document, uint64_t seed);
// Mangles a reply to the form, leaving its code alone (the other faults cover that) and the credentials it hands a
// device that did not claim them: spoilt, those open no account, and no client can tell them from true ones.
std::string MangleReply(Json& reply, const Json& form, uint64_t seed);
// Sets the first value at the path, written as Mangle reports it (".settlement[].userChars[].charid"). False if none.
bool Replace(Json& document, const std::string& path, const Json& value);

}  // namespace velkars::standin
