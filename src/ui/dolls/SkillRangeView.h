#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

struct Arms;
class Image;
struct SkeletonData;
class SkeletonView;
struct Skill;
struct Sprite;

// A small battlefield: an arms' model on cell 1, and a mark on each cell that its skill reaches.
class SkillRangeView : public Component {
 public:
  void Show(const Skill& skill, const Arms& arms, const std::string& skinId);
  void Clear();

  void Bind(Binder& bind) override;

 private:
  void PlaceRows(bool showsSky, bool showsGround);
  void ShowMarks(const Skill& skill);
  void OnModel(std::shared_ptr<SkeletonData> data);

  Ref<Node> RectSkyRoot, RectGroundRoot;
  Ref<SkeletonView> SGRoot;
  std::vector<std::shared_ptr<Sprite>> SpriteArray;
  bool isGround_ = false;
  bool isHolding_ = false;
};

}  // namespace velkars
