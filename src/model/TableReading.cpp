/*
 * Finds optional rows, and answers an absent or blank key with one static empty array, so the
 * returned reference stays valid.
 */
#include "model/TableReading.h"

#include "engine/core/Json.h"

namespace velkars {

const Json& OptionalRows(const Json& object, std::string_view key) {
  static const Json kNoRows = Json::Array();
  const Json* rows = object.FindFilled(key);
  return rows ? *rows : kNoRows;
}

}  // namespace velkars
