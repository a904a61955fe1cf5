#pragma once

#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Json.h"

namespace velkars {

// Calls `read` for each row of an array; a blank value, which replies use for none, has no rows.
// A failure is thrown on with the row's number, counted from 1.
template <class Read>
void ForEachRow(const Json& rows, Read&& read) {
  if (rows.IsBlank()) return;
  size_t number = 0;
  for (const Json& json : rows.Items()) {
    ++number;
    try {
      read(json);
    } catch (const std::exception& exception) {
      Fail("row {}: {}", number, exception.what());
    }
  }
}

// The same for the array under a key, which a failure names too.
template <class Read>
void ForEachRowOf(const Json& json, std::string_view key, Read&& read) {
  const Json& rows = json.at(key);
  try {
    ForEachRow(rows, read);
  } catch (const std::exception& exception) {
    Fail("\"{}\" {}", key, exception.what());
  }
}

// Parses a member's text. A failure is thrown on with the key.
template <class Parse>
auto ParseKey(const Json& json, std::string_view key, Parse&& parse) {
  const std::string& text = json.Text(key);
  try {
    return parse(text);
  } catch (const std::exception& exception) {
    Fail("key \"{}\": {}", key, exception.what());
  }
}

// One record for each row of an array.
template <class Record>
std::vector<Record> ReadRecords(const Json& rows, void (Record::*read)(const Json&) = &Record::SetData) {
  std::vector<Record> records;
  ForEachRow(rows, [&](const Json& json) { (records.emplace_back().*read)(json); });
  return records;
}

template <class Record>
std::shared_ptr<Record> ReadShared(const Json& json, void (Record::*read)(const Json&) = &Record::SetBaseDataFromJson) {
  auto record = std::make_shared<Record>();
  (*record.*read)(json);
  return record;
}

}  // namespace velkars
