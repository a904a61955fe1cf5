#include "engine/scene/Theme.h"
#include "engine/ui/Text.h"
#include "home/TrainPanel.h"
#include "model/base/TrainExpedition.h"
#include "model/base/TrainExpeditionDataProxy.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using TrainPanelTest = ScreenTest;

// A track that the client still marks as running gets no card once the server counts no train out.
TEST_F(TrainPanelTest, OnlyTrainsTheServerCountsOutGetACard) {
  TrainExpeditionDataProxy& trains = *model.TrainExpeditionData();
  trains.ExpeditionRegionDic.clear();
  trains.ExpeditionTrackDic.clear();
  trains.TrainNum = 2;
  auto region = std::make_shared<ExpeditionRegion>();
  region->RegionID = "RG1";
  auto track = std::make_shared<ExpeditionTrack>();
  track->TrackID = "TR1";
  track->RegionID = "RG1";
  track->TimeReq = 3600;
  track->State = 2;
  region->ExpeditionTrack.push_back(track);
  trains.ExpeditionRegionDic.Add("RG1", region);
  trains.ExpeditionTrackDic.Add("TR1", track);

  auto& panel = *Open("Prefabs/MainScene/TrainPanel")->Require<TrainPanel>();
  const auto cards = [&] {
    panel.OpenPanel();
    Step();
    int shown = 0;
    for (Node* card : panel.GetNode()->FindDeep("Content")->Children()) shown += card->IsActive();
    return shown;
  };
  const auto& count = *panel.GetNode()->FindDeep("TxtTrain")->Require<Text>();
  EXPECT_EQ(cards(), 1);  // the free train only
  EXPECT_EQ(count.GetText(), "0/2");
  EXPECT_EQ(count.ShownColor(), Theme::GetColor("white"));
  track->RelState = 1;
  EXPECT_EQ(cards(), 2);
  EXPECT_EQ(count.GetText(), "1/2");
  // The last train out leaves no free card, and the count turns red.
  trains.TrainNum = 1;
  EXPECT_EQ(cards(), 1);
  EXPECT_EQ(count.GetText(), "1/1");
  EXPECT_EQ(count.ShownColor(), Theme::GetColor("bad"));
  EXPECT_EQ(panel.GetNode()->FindDeep("Content")->Children().front()->Name(), "CardObj");
}

}  // namespace
}  // namespace velkars
