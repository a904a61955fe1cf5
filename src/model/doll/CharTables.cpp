/*
 * Copies rows into the records for level experience, command effects and doll groups, one field
 * per key.
 */
#include "model/doll/CharTables.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/RowFormats.h"

namespace velkars {

void CharLevel::SetDataFromJson(const Json& row) {
  CharLevelType = row.Int("charLevelType");
  Level = row.Int("charLevel");
  CharLevelupExp = row.Int("charLevelupExp");
}

void CmdBuff::SetDataFromJson(const Json& row) {
  ID = row.Int("cmdid");
  CharClass = row.Int("charClass");
  CharVariant = row.Int("charVariant");
  Describe = row.Text("describe");
}

void CharSet::SetBaseDataFromJson(const Json& row) {
  Charsetid = row.Text("charsetid");
  // The ids come as one bracketed text, so the brackets go first, or they would stick to the first
  // and last id.
  CharList = SplitList(row::Unbracket(row.Text("charListStr")));
}

}  // namespace velkars
