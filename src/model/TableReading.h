#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "model/RecordTable.h"
#include "model/RowReading.h"

namespace velkars {

class Json;

// What becomes of a row whose key the table already holds.
enum class OnRepeat { Refuse, KeepFirst, Replace };

// The rows under a key that may be absent or blank.
const Json& OptionalRows(const Json& object, std::string_view key);

template <class Record>
Record ReadRecord(const Json& row, void (Record::*read)(const Json&)) {
  Record record;
  (record.*read)(row);
  return record;
}

template <class Record>
std::vector<std::shared_ptr<Record>> ReadSharedRows(const Json& rows, void (Record::*read)(const Json&)) {
  std::vector<std::shared_ptr<Record>> records;
  if (!rows.IsBlank()) ForEachRow(rows, [&](const Json& row) { records.push_back(ReadShared(row, read)); });
  return records;
}

// `key` is a field or a method of the record.
template <class Record, class Key, class KeyOf>
void AddRows(RecordTable<Record, Key>& table, const Json& rows, void (Record::*read)(const Json&), KeyOf key,
             OnRepeat onRepeat = OnRepeat::Refuse) {
  if (rows.IsBlank()) return;
  ForEachRow(rows, [&](const Json& row) {
    const auto record = ReadShared(row, read);
    const Key& id = std::invoke(key, *record);
    if (onRepeat == OnRepeat::Refuse)
      table.Add(id, record);
    else if (onRepeat == OnRepeat::Replace || !table.contains(id))
      table.Set(id, record);
  });
}

template <class Record, class KeyOf>
auto ReadTable(const Json& rows, void (Record::*read)(const Json&), KeyOf key, OnRepeat onRepeat = OnRepeat::Refuse) {
  RecordTable<Record, std::remove_cvref_t<std::invoke_result_t<KeyOf, Record&>>> table;
  AddRows(table, rows, read, key, onRepeat);
  return table;
}

}  // namespace velkars
