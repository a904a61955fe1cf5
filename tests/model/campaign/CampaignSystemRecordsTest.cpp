/*
 * Feeds one event row with different itemrewardset texts through SetBaseDataFromJson and checks
 * which item ids the event keeps.
 */
#include <gtest/gtest.h>

#include "model/campaignsystem/CampaignSystem.h"
#include "tests/support/model/ModelTest.h"

namespace velkars {
namespace {

// Only the first bracket group names the rewards; either bracket on each side of "," closes it.
TEST(CampaignSystemRecords, TheRewardSetKeepsTheFirstGroupsItemIds) {
  const struct {
    const char* text;
    std::vector<std::string> ids;
  } cases[] = {{"[a_1,b_2],[c_3]", {"a", "b"}},
               {"", {}},
               {"a_1,_2,,b", {"a", "b"}},
               {"[[a_1],[b_2]]", {"a"}},
               {"a_1],]c_3", {"a"}},
               {"a_1[,[c_3", {"a"}}};
  for (const auto& [text, ids] : cases) {
    Json row = ParseRow(
        "{'eventID': 'CSE9901', 'level': 1, 'eventName': 'n', 'eventType': '1', 'eventTypeCN': '', "
        "'eventCategory': '1', 'campaignid': 'CSC01', 'describe': '', 'eventPoint': '', 'eventidcondition': '', "
        "'type': 1, 'battlefieldlevelcondition': 0, 'timecondition': '', 'firsttokenreward': '', "
        "'itemrewardset': '', 'winFactorId': '', 'landesid': '', 'staminacount': '0', 'itemcost': '', "
        "'npcList': '', 'mobData': '', 'eventbgm': '', 'dollsId': ''}");
    // A part's id ends at its underscore, so "a_1" gives a. A part with no id, such as "_2" or an
    // empty one, is skipped, while "b" stays although it has no count.
    row["itemrewardset"] = text;
    CampaignSystemEvent event;
    event.SetBaseDataFromJson(row);
    EXPECT_EQ(event.ItemRewardSet, ids) << text;
    // The row leaves timecondition and mobData empty, which must read as 0 and as no entries.
    EXPECT_EQ(event.TimeCondition, 0);
    EXPECT_TRUE(event.MobDataArray.empty());
  }
}

}  // namespace
}  // namespace velkars
