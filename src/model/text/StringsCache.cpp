/*
 * Looks up the text of voice lines and chooses which line answers a touch. BuildCVNavigationTable
 * works out beforehand whose voice set answers for each arms and voice type, and the text lookups
 * follow that table. It therefore has to run after the dolls, the voice types and StringsDic are
 * filled; arms already in the table are not worked out again.
 */
#include "model/text/StringsCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "model/GameMainModel.h"
#include "model/RowReading.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/favor/Favorite.h"
#include "model/favor/FavoriteProxy.h"
#include "model/favor/UserFavorite.h"

namespace velkars {

namespace {

// Upper limit of the numbered touch lines: draws 0 to 4 become the suffixes 1 to 5.
constexpr int kTouchLines = 5;

void ReadLines(const Json& rows, StringsCache::Lines& lines) {
  ForEachRow(rows, [&](const Json& json) {
    // The first row of a voice type wins; later duplicates are ignored.
    if (!lines.contains(json.Text("CVType"))) lines.Add(json.Text("CVType"), json.Text("CVDetail"));
  });
}

const std::string* FindLine(const StringsCache::LineSets& sets, const std::string& id, const std::string& type) {
  const StringsCache::Lines* lines = sets.Find(id);
  return lines ? lines->Find(type) : nullptr;
}

// Tries the arms' own set, then its prototype's, then the base arms'. Arms without a set go
// straight to the base. When the arms have a set without this line and the prototype has no set at
// all, the search ends empty and the base is not asked.
std::string VoiceSource(const StringsCache::LineSets& sets, const Arms& arms, const std::string& baseArmsId,
                        const std::string& type) {
  if (sets.contains(arms.ArmsID)) {
    if (FindLine(sets, arms.ArmsID, type)) return arms.ArmsID;
    if (!sets.contains(arms.PrototypeID)) return {};
    if (FindLine(sets, arms.PrototypeID, type)) return arms.PrototypeID;
  }
  return FindLine(sets, baseArmsId, type) ? baseArmsId : "";
}

}  // namespace

StringsCache& StringsCache::Instance() {
  static StringsCache instance;
  return instance;
}

void StringsCache::ReadVoiceTypes(const Json& rows) { ReadLines(rows, CVDetailDic); }

void StringsCache::ReadLineSets(const Json& rows, LineSets& sets) {
  ForEachRow(rows, [&](const Json& json) {
    if (!sets.contains(json.Text("ARMSID"))) ReadLines(json["CVDesArray"], sets[json.Text("ARMSID")]);
  });
}

void StringsCache::BuildCVNavigationTable() {
  DollsDataProxy& dolls = *GameMainModel::Instance().DollData();
  for (const auto& [armsId, arms] : dolls.ArmsDic) {
    // The base arms id comes from the doll, so arms without one get no entry.
    const auto doll = dolls.GetDollData(arms->CharID);
    if (!doll || CVNavigationCache.contains(armsId)) continue;
    Lines& sources = CVNavigationCache[armsId];
    for (const auto& [type, description] : CVDetailDic)
      sources.Add(type, VoiceSource(StringsDic, *arms, doll->BaseArmsID, type));
  }
}

std::string StringsCache::GetCVContentText(const std::string& armsId, const std::string& type) const {
  const auto arms = GameMainModel::Instance().DollData()->GetArmsData(armsId);
  return GetCVContentTextSkin(armsId, type, arms ? arms->Skinid() : "");
}

std::string StringsCache::GetCVContentTextSkin(const std::string& armsId, const std::string& type,
                                               const std::string& skinId) const {
  // A line of the skin's own goes before the navigation table. When neither leads to a text, the
  // gap is logged and the caller gets an empty string.
  if (const std::string* text = FindLine(SkinStringsDic, skinId, type)) return *text;
  const std::string* source = FindLine(CVNavigationCache, armsId, type);
  if (const std::string* text = source ? FindLine(StringsDic, *source, type) : nullptr) return *text;
  Log::Info("单位:{}的{}语音文本缺失", armsId, type);
  return {};
}

std::string StringsCache::GetBodyTapCVType() const { return "TapBody" + std::to_string(Random::Shared().Range(1, 4)); }

std::string StringsCache::TouchType(const std::string& armsId, const std::string& marker) const {
  const GameMainModel& model = GameMainModel::Instance();
  const auto arms = model.DollData()->GetArmsData(armsId);
  const auto doll = arms ? model.DollData()->GetDollData(arms->CharID) : nullptr;
  const auto favorite = doll ? model.FavoriteData()->FindFavorite(arms->CharID) : nullptr;
  // Without arms, doll or favorite data there is nothing to count, so the first line answers.
  if (!favorite) return marker + "1";
  const auto state = model.FavoriteData()->FindUserFavorite(arms->CharID);
  const int favorLevel = state ? state->FavoriteLevel : 0;

  // Counts the lines gained beyond the first: one for marriage, and one for each voice type with
  // this marker at a favor level already reached. With favor level 4 and 3 such lines, the draw
  // below is 2 or 3, giving suffix 3 or 4.
  int unlocked = doll->IsMarried ? 1 : 0;
  for (const auto& [level, types] : favorite->CvCondition) {
    if (level <= 0 || level > favorLevel) continue;
    for (const std::string& type : Split(types, '|')) unlocked += Contains(type, marker);
  }
  // High favor with few lines would leave the range empty: the newest line answers then.
  const int draw = Random::Shared().Range(std::clamp(favorLevel - 2, 0, unlocked), unlocked + 1);
  // A draw past the last numbered line yields an empty type instead of a name beyond the limit.
  return draw < kTouchLines ? marker + std::to_string(draw + 1) : "";
}

}  // namespace velkars
