#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class Image;
class MainEventSpot;
struct Sprite;

// The line from a spot to the next one.
class CampaignLine : public Component {
 public:
  void SetLine(const Node& target);
  void SetRed();
  void SetGrey();
  void Bind(Binder& bind) override;

 private:
  Ref<Image> ImgLine;
  std::shared_ptr<Sprite> RedSprite, GreySprite;
};

// What stands on an anchor of the campaign map. It takes one of four faces, by its stage's kind and state.
class EventSpot : public Component {
 public:
  void LoadEvent(const std::string& eventId);
  // Only a main stage's face changes in place.
  void UpdateEvent();
  void Bind(Binder& bind) override;

  Ref<CampaignLine> CampLine;

 private:
  Ref<Node> UIRoot;
  Ref<MainEventSpot> MainSpot;
};

}  // namespace velkars
