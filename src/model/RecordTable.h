/*
 * Helpers for tables that share ownership of their records and for lists without duplicates.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/mvc/Notification.h"

namespace velkars {

// Records by id, in the order in which they were read.
template <class Record, class Key = std::string>
using RecordTable = OrderedMap<Key, std::shared_ptr<Record>>;

// Answers none for an unknown id.
template <class Record, class Key>
Record* Lookup(const RecordTable<Record, Key>& table, const std::type_identity_t<Key>& id) {
  // The id's type is not deduced, so a string literal converts to the table's key.
  const auto* record = table.Find(id);
  return record ? record->get() : nullptr;
}

template <class Record, class Key, class Predicate>
std::vector<Record*> Select(const RecordTable<Record, Key>& table, Predicate wanted) {
  // Borrowed pointers in table order, valid while the table keeps the records.
  std::vector<Record*> records;
  for (const auto& [id, record] : table) {
    if (wanted(*record)) records.push_back(record.get());
  }
  return records;
}

template <class Value>
void AppendOnce(std::vector<Value>& values, const Value& value) {
  // Searches the whole list each time, which suits short ones.
  if (std::ranges::find(values, value) == values.end()) values.push_back(value);
}

}  // namespace velkars
