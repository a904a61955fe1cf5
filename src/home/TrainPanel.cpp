/*
 * Lists the trains that are out as cards and leads from a card to the train scene. OpenPanel
 * rebuilds the cards from the expedition data, each running card then updates its own countdown
 * every frame, and a tap ends in GoToRegion with the region's id, or an empty one for the idle
 * card.
 */
#include "home/TrainPanel.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/scene/Theme.h"
#include "home/HomeViewController.h"
#include "home/MainSceneController.h"
#include "model/base/TrainExpeditionDataProxy.h"

namespace velkars {

namespace {

constexpr int kRunning = 2;

class RegionCard_Main : public Component {
 public:
  void SetData(const ExpeditionRegion& region, const ExpeditionTrack& track) {
    // A pointer, not a copy: the card reads the track afresh each frame, so the track must outlive
    // the card.
    TrackData = &track;
    TxtRegionName->SetText(region.RegionName);
    OnFrame();
  }

  void Bind(Binder& bind) override { BIND(bind, RunRoot, ArriveRoot, ImgLgt, TxtRegionName, TimeTxt); }

 private:
  void OnFrame() override {
    if (!TrackData) return;
    const int left = std::max(0, TrackData->TimeReq - TrackData->GetSecond());
    RunRoot->SetActive(left > 0);
    ArriveRoot->SetActive(left == 0);
    ImgLgt->SetColor(Theme::GetColor(left > 0 ? "link" : "good"));
    // Seconds are dropped: with 5700 left it reads 01:35, and with 59 left 00:00, though the train
    // still counts as running.
    TimeTxt->SetText(fmt::format("{:02}:{:02}", left / 3600, left % 3600 / 60));
  }

  Ref<Node> RunRoot, ArriveRoot;
  Ref<Image> ImgLgt;
  Ref<Text> TxtRegionName, TimeTxt;
  const ExpeditionTrack* TrackData = nullptr;
};

}  // namespace

REGISTER_COMPONENT(RegionCard_Main);
REGISTER_COMPONENT(TrainPanel);

void TrainPanel::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, Content, CardObj, EmptyObj, TxtTrain, ClosePanel);
}

void TrainPanel::OpenPanel() {
  Present({this, &TrainPanel::ClosePanel});
  Content->DestroyChildren();
  const auto addCard = [this](const Ref<Button>& pattern, const std::string& regionId) {
    Button* card = Clone(pattern, Content);
    card->SetVisible(true);
    card->Clicked.Connect(this, [this, regionId] { GoToRegion(regionId); });
    return card;
  };
  const TrainExpeditionDataProxy& trains = *Model().TrainExpeditionData();
  // The server's count of trains out decides; a track marked running without it is stale.
  const int used = trains.getCurrentUsedTrainNum();
  for (const auto& [id, region] : trains.ExpeditionRegionDic) {
    for (const auto& track : region->ExpeditionTrack) {
      if (used > 0 && track->State == kRunning) addCard(CardObj, id)->Get<RegionCard_Main>()->SetData(*region, *track);
    }
  }
  // One idle card stands for however many trains are free: with 1 of 3 out there is one, with 3 of
  // 3 none.
  if (used < trains.TrainNum) addCard(EmptyObj, "");
  TxtTrain->SetText(fmt::format("{}/{}", used, trains.TrainNum));
  TxtTrain->SetColor(Theme::GetColor(used < trains.TrainNum ? "white" : "bad"));
}

void TrainPanel::GoToRegion(const std::string& regionId) {
  HideNow();
  if (auto* root = GameMediator::Shown<MainSceneController>(); root && !regionId.empty())
    root->HomeController().HidePanel();
  // Set before the request goes out. The idle card's empty id also replaces a region left from an
  // earlier tap.
  Model().TrainExpeditionData()->AutoRegionID = regionId;
  NotificationHandler::Send("ChangeTrainScene");
}

}  // namespace velkars
