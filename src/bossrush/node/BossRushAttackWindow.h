#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class Image;
class SkeletonView;
struct SkeletonData;
struct Sprite;

// The outcome of a surprise attack: both numbers, the result and the two sides' figures.
class BossRushAttackWindow : public Component {
 public:
  void OpenView(int result, int num);
  void CloseView();
  void Bind(Binder& bind) override;

  Ref<Node> Root, ButtonRoot;
  std::vector<Ref<Image>> PlayerAttackNum, EnemyAttackNum, AttackResult;
  std::vector<std::shared_ptr<Sprite>> NumberSprites, ResultSprites;
  Ref<SkeletonView> PlayerFigure, EnemyFigure;
  int result = 0, num = 0;

 private:
  void OnPlayer(std::shared_ptr<SkeletonData> data);
  void OnEnemy(std::shared_ptr<SkeletonData> data);
  void ShowNumber(const std::vector<Ref<Image>>& digits, int value);
};

}  // namespace velkars
