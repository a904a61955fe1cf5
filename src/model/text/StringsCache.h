#pragma once

#include <string>

#include "engine/core/OrderedMap.h"

namespace velkars {

class Json;

// The text of every voice line, and the choice of a line for a touch.
class StringsCache {
 public:
  using Lines = OrderedMap<std::string, std::string>;
  using LineSets = OrderedMap<std::string, Lines>;

  static StringsCache& Instance();

  void ReadVoiceTypes(const Json& rows);
  static void ReadLineSets(const Json& rows, LineSets& sets);
  void BuildCVNavigationTable();

  std::string GetCVContentText(const std::string& armsId, const std::string& type) const;
  std::string GetCVContentTextSkin(const std::string& armsId, const std::string& type, const std::string& skinId) const;

  std::string GetHeadTapCVType(const std::string& armsId) const { return TouchType(armsId, "TapHead"); }
  std::string GetBreastTapCVType(const std::string& armsId) const { return TouchType(armsId, "TapBodyA"); }
  std::string GetLegTapCVType(const std::string& armsId) const { return TouchType(armsId, "TapBodyB"); }
  std::string GetBodyTapCVType() const;

  LineSets StringsDic, SkinStringsDic;
  Lines CVDetailDic;
  // By arms and voice type, the arms whose voice set answers; empty for none.
  LineSets CVNavigationCache;

 private:
  std::string TouchType(const std::string& armsId, const std::string& marker) const;
};

}  // namespace velkars
