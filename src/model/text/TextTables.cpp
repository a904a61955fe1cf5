/*
 * Keeps three groups of texts by id and answers lookups in them. Code texts go before client texts
 * in FindText, and string tables are read from the folder on first request and then kept. Start
 * needs to run before string tables are asked for; it replaces the code texts only if the folder
 * has its own, so those set earlier by InitCodeTxt otherwise remain.
 */
#include "model/text/TextTables.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/RowReading.h"
#include "model/StaticDataSteps.h"

namespace velkars {

TextTables& TextTables::Instance() {
  static TextTables instance;
  return instance;
}

TextTables::Table TextTables::ReadTable(const Json& rows) {
  Table table;
  // The first row of an id wins, since try_emplace leaves an existing entry alone.
  ForEachRow(rows, [&](const Json& json) { table.try_emplace(json.Text("Id"), json.TextOr("Value")); });
  return table;
}

void TextTables::InitCodeTxt(const Json& rows) { codeTxtDic_ = ReadTable(rows); }

void TextTables::InitClientTxt(const Json& rows) { clientTxt_ = ReadTable(rows); }

void TextTables::Start(const std::string& resourceFolder) {
  folder_ = resourceFolder;
  // Tables cached from the former folder would otherwise go on answering.
  stringTables_.clear();
  DataFiles(folder_).ReadOptional("CODETXT", [this](const Json& rows) { InitCodeTxt(rows); });
}

const std::string* TextTables::FindCodeTxt(std::string_view id) const {
  const auto found = codeTxtDic_.find(std::string(id));
  return found == codeTxtDic_.end() ? nullptr : &found->second;
}

const std::string* TextTables::FindText(std::string_view id) const {
  if (const std::string* text = FindCodeTxt(id)) return text;
  const auto found = clientTxt_.find(std::string(id));
  return found == clientTxt_.end() ? nullptr : &found->second;
}

// The fallback serves unknown ids only; a known id with an empty text returns that empty text.
std::string TextTables::GetCodeTxt(std::string_view id, std::string_view fallback) const {
  const std::string* text = FindCodeTxt(id);
  return text ? *text : std::string(fallback);
}

bool TextTables::InitStringTable(const std::string& tableId) {
  return DataFiles(folder_).ReadOptional(
      "ST_" + tableId, [&](const Json& rows) { stringTables_.try_emplace(tableId, ReadTable(rows)); });
}

std::string TextTables::GetStringTable(const std::string& tableId, std::string_view id) {
  // A failed reading leaves no entry, so the next request tries the file again.
  if (!stringTables_.contains(tableId) && !InitStringTable(tableId)) {
    Log::Error("缺少文本配置文件:{}", tableId);
    return {};
  }
  const Table& table = stringTables_.at(tableId);
  const auto found = table.find(std::string(id));
  return found == table.end() ? "" : Replace(found->second, "//n", "/n");
}

}  // namespace velkars
