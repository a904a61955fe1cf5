#pragma once

#include <cstddef>

namespace velkars {

// How many objects exist, in a scene or not: what a leak makes grow.
std::size_t LiveObjectCount();

}  // namespace velkars
