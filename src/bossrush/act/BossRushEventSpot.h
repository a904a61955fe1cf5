#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class Image;
struct BossRushNode;
struct Sprite;

// One node of the map: its base picture, its event, and the marks for reachable, start choice and pending battle.
class BossRushEventSpot : public Component {
 public:
  void SetData(BossRushNode& node);
  void InitNode();
  void SetNodeWord();
  void SetNodeBattle();
  void SetNodeRandom();
  void SetIconWord();
  void SetIconBattle();
  void SetIconRandom();
  void UpdateNode();
  void SetAvailable(bool b);
  void ZoomOut(bool b);
  void SetSelect();
  void SetNormal();
  void OnBtnSpot();
  void ShowHalt(bool shown);

  void Bind(Binder& bind) override;

  Ref<Node> Root, BtnSpot, UIRoot, RandomRoot, HaltRoot, InfoRoot, AvailRoot, SelectRoot, PlayerRoot;
  Ref<Image> ImgBase, ImgLeader, ImgWord;
  std::vector<Ref<Image>> ImgType;
  std::vector<std::shared_ptr<Sprite>> TypeSprites;
  bool available = false;
  // The node shown, looked up afresh: a new stage map replaces the nodes.
  BossRushNode* NodeData() const;
  int NodeFloor = 0, NodePos = 0;

 private:
  void SetType(int image, int sprite);
};

}  // namespace velkars
