#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Json.h"

namespace velkars::standin {

// Removes, retypes, empties, inflates or falsifies one value of a document, chosen by the seed. Says what it did.
std::string Mangle(Json& document, uint64_t seed);

}  // namespace velkars::standin
