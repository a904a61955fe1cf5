#pragma once

#include <string>
#include <vector>

namespace velkars {

class Json;

// The experience that one level of one curve needs.
struct CharLevel {
  int CharLevelType = 0;
  int Level = 0;
  int CharLevelupExp = 0;

  void SetDataFromJson(const Json& row);
};

// What a command gives units of one class and variant.
struct CmdBuff {
  int ID = 0;
  int CharClass = 0;
  int CharVariant = 0;
  std::string Describe;

  void SetDataFromJson(const Json& row);
};

// A named group of dolls.
struct CharSet {
  std::string Charsetid;
  std::vector<std::string> CharList;

  void SetBaseDataFromJson(const Json& row);
};

}  // namespace velkars
