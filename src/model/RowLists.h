#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/RowGroups.h"

// Members of a row that hold a comma-separated list. An empty text is an empty list; a failure names the key.
namespace velkars::row {

std::vector<std::string> TextList(const Json& json, std::string_view key);
std::vector<int> IntList(const Json& json, std::string_view key);
std::vector<float> FloatList(const Json& json, std::string_view key);
CountMap PairList(const Json& json, std::string_view key);

// In these an empty item, and so an empty text, is a 0.
std::vector<int> SparseInts(std::string_view text);
std::vector<int> SparseIntList(const Json& json, std::string_view key);
// Groups separated by "|".
std::vector<std::vector<int>> SparseIntGroups(const Json& json, std::string_view key);
std::vector<std::vector<float>> SparseFloatGroups(const Json& json, std::string_view key);

// An id, with the empty text read as "NONE".
std::string IdOrNone(std::string_view text);

}  // namespace velkars::row
