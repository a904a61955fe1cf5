#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"

namespace velkars {

struct CampaignMopup;
class Image;
struct SkeletonData;
struct Sprite;
class Text;

// How many of a mop-up's runs are over.
int RunsDone(const CampaignMopup& mopup);

// A doll's small animated figure, beside a <Skeleton>.
class MapFigure : public Component {
 public:
  void Show(const std::string& dollId);

 private:
  void OnSkeleton(std::shared_ptr<SkeletonData> data);
};

// The countdown of a mop-up, on its stage's spot.
class WipeUIRoot : public Component {
 public:
  void SetData(const std::string& eventId);
  void Bind(Binder& bind) override;

 private:
  void OnFrame() override { UpdateData(); }
  void UpdateData();
  void SetTime(int seconds);

  Ref<MapFigure> Figure;
  Ref<Image> WipeProgress, WipeIcon;
  Ref<Node> CompleteIcon;
  Ref<Text> TxtRound;
  std::vector<Ref<Text>> TxtTime;
  // The runs while running, the runs when done, and the digits when done.
  std::vector<Color> Colors;
  std::vector<std::shared_ptr<Sprite>> IconSprites;
  std::string eventId_;
  int shownSeconds_ = -1;
};

// Asks before a mop-up is recalled or repeated. It stays open until the reply closes it.
class MopInfoWindow : public PopupWindow {
 public:
  void OpenView(const std::string& content, std::function<void()> onConfirm);
  void CloseVeiw() { Dismiss(); }
  void Bind(Binder& bind) override;

 private:
  void OnBtnConfirm();
  void OnHidden() override;

  Ref<Text> TxtContent;
  std::function<void()> onConfirm_;
};

}  // namespace velkars
