#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/scene/Template.h"

namespace velkars {

class BossRushEnemyCardLoader;
class CanvasGroup;
class Image;
struct Sprite;

// The four area tabs of the info panel.
class BussRushInfoButtonGroup : public Component {
 public:
  void ActivateBtn(int index);
  void OnBtnClick(int index);
  // The tabs' x positions with that one active.
  std::array<float, 4> Positions(int index) const;
  void Bind(Binder& bind) override;

  int ActiveBtnIndex = 0;
  std::vector<Ref<Image>> BtnObjects;
  Ref<Image> ImgTitle;
  std::vector<std::shared_ptr<Sprite>> BtnSprites, TitleSprites;
  float offset1 = 125.5f, offset2 = 74.5f, posx1 = -115, posx2 = -159.5f, posy1 = -0.5f, posy2 = -9.2f;
};

// What the mode is: the enemies of each area, the five items and every word.
class BossRushInfoPanel : public UIPanel {
 public:
  void LoadPanel();
  void LoadInfo();
  void OnSelectArea(int area);
  void LoadEnemy(int area);
  void OnBtnExpand();
  void OnPanelClose() override;
  void Bind(Binder& bind) override;

  Ref<Node> Root, ContentRoot;
  Ref<CanvasGroup> RootCG;
  Ref<BossRushEnemyCardLoader> EnemyLoader;
  Ref<BussRushInfoButtonGroup> BtnGroup;
  Template ItemObj, ItemCardObj, GainWordObj, FoldBtnObj, ExpandObj, BadWordObj, WordCardObj;
  int SelectedArea = 0;
  Ref<Node> ExpandRoot;
};

}  // namespace velkars
