#pragma once

#include <string>
#include <vector>

namespace velkars {

// Sorts doll ids in ascending order. The id breaks ties, so the input order never matters.
namespace CharComparer {

std::vector<std::string> SortByReform(const std::vector<std::string>& charIds);
std::vector<std::string> SortByLv(const std::vector<std::string>& charIds);
std::vector<std::string> SortByFav(const std::vector<std::string>& charIds);
std::vector<std::string> SortByRare(const std::vector<std::string>& charIds);
std::vector<std::string> SortByStar(const std::vector<std::string>& charIds);

}  // namespace CharComparer

}  // namespace velkars
