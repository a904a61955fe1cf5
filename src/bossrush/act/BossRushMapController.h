/*
 * Declares the map controller, whose state and camera tween are public because the spots and the
 * scroll view read them directly.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class BossRushMap;
class Image;
class ScrollView;
class SkeletonView;
struct SkeletonData;

// The node map's camera, zoom, avatar and state.
class BossRushMapController : public Component {
 public:
  // While kHalted, a tap on any spot but the current one gives only a message, and a finished drag
  // returns to the current node.
  enum States { kChoosingStart = 0, kNormal = 1, kHalted = 2 };

  void LoadMap();
  void ResetZoom();
  void HideNode(bool hide);
  void CenterNode(int floor, int pos);
  void CenterNode();
  void MovePlayer();
  void SetPlayer();
  void ZoomOut();
  void ZoomIn();
  void SetStartPoint();
  void EndStartPoint();
  void SetPlayerSpine();
  void CenterMap();
  void OnInterruptTween();
  void SetState(int state);
  void ShowNodeMask(bool shown);
  void SetScrolling(bool on);

  void Bind(Binder& bind) override;

  Ref<Image> ImgBG;
  Ref<ScrollView> SRect;
  Ref<Node> ContentRoot, PlayerRoot, TweenMask, NodeMask, StartRoot;
  Ref<BossRushMap> Map;
  Ref<SkeletonView> SpineRoot;
  // Scales of the content when zoomed out and in.
  float ZoomMin = 0.5f, ZoomNormal = 1;
  std::string mapid;
  int MapState = kNormal;
  // The running camera tween, empty when there is none. The avatar's walk is not kept here.
  Tween Seq;

 private:
  void OnSpine(std::shared_ptr<SkeletonData> data);
  void CompleteSeq();
  std::pair<int, int> Focus() const;
};

}  // namespace velkars
