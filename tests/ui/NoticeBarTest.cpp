/*
 * Hands lists of stage ids to a group of notice bars and checks which bar shows which stage, what
 * its round text says and whether its opening animation runs. The bars keep their state from one
 * update to the next, so the updates form a sequence and each expectation rests on the lists given
 * before it.
 */
#include "engine/scene/Tween.h"
#include "engine/ui/Text.h"
#include "model/campaign/CampaignCounts.h"
#include "model/campaign/CampaignDataProxy.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/NoticeBar.h"

namespace velkars {
namespace {

class NoticeBars : public ScreenTest {
 protected:
  NoticeBars() : group(Open<NoticeBarGroup>("Prefabs/Common/NoticeBars")) {
    // The counts run from 1 to 4 in the order of the ids, so a round text tells the stages apart:
    // "3/3" belongs to EVE0101104.
    int count = 1;
    for (const char* id : {"EVE0101101", "EVE0101102", "EVE0101104", "EVE0101106"}) {
      auto& mopUp = model.CampaignData()->CampaignMopupDic[id] = std::make_shared<CampaignMopup>();
      mopUp->Count = count++;
    }
  }

  // One entry per bar in the group's order, with "-" for a bar that is not shown.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const Ref<NoticeBarItem>& bar : group.BarList) shown.push_back(bar->isShown ? bar->EventID : "-");
    return shown;
  }

  NoticeBarGroup& group;
};

// Only three bars: a fourth mop-up waits; a bar that keeps its stage does not open again, one given another does.
TEST_F(NoticeBars, ThreeBarsFollowTheListAndOnlyAChangedBarOpensAgain) {
  group.UpdateNoticeBar({"EVE0101101", "EVE0101102", "EVE0101104", "EVE0101106"});
  EXPECT_EQ(Shown(), (std::vector<std::string>{"EVE0101101", "EVE0101102", "EVE0101104"}));
  StepFor(0.5f);
  NoticeBarItem& first = *group.BarList[0];
  EXPECT_EQ(first.GetNode()->FindDeep("TxtRound")->Require<Text>()->GetText(), "1/1");
  EXPECT_EQ(group.BarList[2]->GetNode()->FindDeep("TxtRound")->Require<Text>()->GetText(), "3/3");

  group.UpdateNoticeBar({"EVE0101101"});
  EXPECT_EQ(Shown(), (std::vector<std::string>{"EVE0101101", "-", "-"}));
  // Read with no step after the update, when an opening begun again would still be running.
  EXPECT_FALSE(Tween::IsTweening(first.GetNode()->FindDeep("BtnNotice").Get()));
  EXPECT_FLOAT_EQ(first.GetNode()->FindDeep("BtnNotice")->LocalScale().y, 1);
  EXPECT_FLOAT_EQ(group.BarList[1]->GetNode()->FindDeep("BtnNotice")->LocalScale().y, 0);

  group.UpdateNoticeBar({"EVE0101106"});
  EXPECT_EQ(Shown(), (std::vector<std::string>{"EVE0101106", "-", "-"}));
  EXPECT_EQ(first.GetNode()->FindDeep("TxtRound")->Require<Text>()->GetText(), "4/4");
  // The bar now has another stage, so its opening starts below full height and is done within half
  // a second.
  EXPECT_LT(first.GetNode()->FindDeep("BtnNotice")->LocalScale().y, 1);
  StepFor(0.5f);
  EXPECT_FLOAT_EQ(first.GetNode()->FindDeep("BtnNotice")->LocalScale().y, 1);

  group.UpdateNoticeBar({});
  EXPECT_EQ(Shown(), (std::vector<std::string>{"-", "-", "-"}));
}

}  // namespace
}  // namespace velkars
