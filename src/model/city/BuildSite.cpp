/*
 * Reads construction sites from reply rows and keeps each site's countdown as a remainder plus the
 * clock reading taken when it was stored. The time left is worked out on request, so nothing has
 * to tick.
 */
#include "model/city/BuildSite.h"

#include <algorithm>

#include "model/RowReading.h"
#include "model/RunClock.h"

namespace velkars {

void BuildSiteSimpleData::SetData(const Json& json) {
  SiteId = json.Int("constructionid");
  State = json.Int("state");
  Sec = json.Int("readyendsecond");
  FullSec = json.Int("constructionsecond");
  ItemId = json.Text("itemid");
  Res = {json.Int("expectiona"), json.Int("expectionb"), json.Int("expectionc"), json.Int("expectiond")};
}

std::vector<BuildSiteSimpleData> BuildSiteSimpleData::GetDataArrayFromJson(const Json& rows) {
  return ReadRecords<BuildSiteSimpleData>(rows);
}

// The assignment puts every field back to its default, so the id must be written after it.
void BuildSite::InstBuildSite(int siteId) {
  *this = {};
  SiteId = siteId;
}

void BuildSite::ReSetBuildData(int state, int seconds, int fullSeconds, SiteResources resources,
                               std::string blueprintId) {
  BuildState = state;
  RemainTime = seconds;
  FullTime = fullSeconds;
  SavePreSetData(resources, std::move(blueprintId));
  // Stamped together with RemainTime, because the remainder counts from this moment.
  SignedTime = RunClock::Seconds();
}

void BuildSite::SavePreSetData(SiteResources resources, std::string blueprintId) {
  ResArray = resources;
  Blueid = std::move(blueprintId);
}

// With RemainTime 90, 30 elapsed seconds give 60 and 100 give 0 instead of -10; RemainTime itself
// stays 90.
int BuildSite::GetLastBuildTime() const { return std::max(0, RemainTime - RunClock::WholeSecondsSince(SignedTime)); }

}  // namespace velkars
