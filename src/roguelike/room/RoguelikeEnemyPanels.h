#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class CanvasGroup;
class Image;
class Roguelike_Enemy;
class ScrollRectArrow;
class Text;
struct RoguelikeSettlement;

// What destroyed monsters left, shown before their fellows go on with their turn.
class Roguelike_EnemyGet : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init();
  // BackRun, when given, runs after the panel has closed.
  void OpenView(Callback<> Before, Callback<> BackRun, const std::shared_ptr<RoguelikeSettlement>& DeathSettlementList);
  void CloseView();

  Ref<CanvasGroup> Root_CG;
  Ref<Node> ItemBox;
  Ref<Node> ItemRoot;
  Ref<ScrollRectArrow> MyArrowGroup;
  Callback<> BeforeBack;
  Callback<> BackRun;

 private:
  Tween Anim_ShowAnim;
  BackKeyHold key_{this};
};

// A monster standing in a room, on the room panel: its picture and the action points it has left of its round.
class Roguelike_EnemyInfo : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetEnemyData(const Roguelike_Enemy& EnemyData);

  Ref<Image> EnemyImage;
  Ref<Text> MaxPoint;
  std::vector<Ref<Image>> PointList;
  std::vector<Ref<Node>> PointList_Max;
};

}  // namespace velkars
