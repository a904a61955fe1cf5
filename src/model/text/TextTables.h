#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace velkars {

class Json;

// The code texts, the client's own texts and the per-feature string tables.
class TextTables {
 public:
  static TextTables& Instance();

  // Replaces the code texts with the built-in ones, rows of "Id" and "Value".
  void InitCodeTxt(const Json& rows);
  // The texts that the client words itself. A downloaded "CODETXT" leaves them, and holds none of their keys.
  void InitClientTxt(const Json& rows);
  // Names the folder of the string tables. Its "CODETXT", when there is one, replaces the code texts.
  void Start(const std::string& resourceFolder);

  // Null for an unknown id.
  const std::string* FindCodeTxt(std::string_view id) const;
  // The code text, else the client's own text; null for neither.
  const std::string* FindText(std::string_view id) const;
  std::string GetCodeTxt(std::string_view id, std::string_view fallback = {}) const;
  std::string GetStringTable(const std::string& tableId, std::string_view id);
  bool InitStringTable(const std::string& tableId);

 private:
  using Table = std::unordered_map<std::string, std::string>;

  static Table ReadTable(const Json& rows);

  Table codeTxtDic_;
  Table clientTxt_;
  std::unordered_map<std::string, Table> stringTables_;
  std::string folder_;
};

}  // namespace velkars
