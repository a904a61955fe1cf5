#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/scene/Template.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class ScrollView;
class Text;
struct Quest;
struct QuestSimpleData;
struct Sprite;
struct UserRank;

// One row of the ranking.
class RankPlayerBar : public Component {
 public:
  void SetData(const UserRank& rankdata);
  void SetSelect(bool b);
  void Bind(Binder& bind) override;

  Ref<Node> SelectRoot;
  Ref<Text> TxtRank, TxtPlayerName, TxtPlayerScore;
  Color PlayerNameColor;
};

// One reward class: a score milestone, its rewards and the button that receives them.
class RankClassGroup : public Component {
 public:
  void SetData(int index);
  void OnBtnCard();
  void Bind(Binder& bind) override;

  Ref<Node> RewardRoot, MaskRoot;
  Ref<Image> ImgBG, ImgBtn;
  Ref<Text> TxtRankNum, BtnText;
  Template ItemBoxObj;
  std::vector<Color> TxtColor;
  std::vector<std::shared_ptr<Sprite>> BGSprites, BtnSprites;
  std::shared_ptr<QuestSimpleData> qsimpledata;
  const Quest* questdata = nullptr;
};

// The ranking, the best score and the reward classes.
class BossRushRankPanel : public UIPanel {
 public:
  void LoadPanel();
  void RefreshRankList();
  void UpdateRewardData();
  void OnPanelClose() override;
  void Bind(Binder& bind) override;

  // Where the list scrolls to show the own row: 1 is the top.
  static float ScrollFor(double playerrank, int rows);

  Ref<Node> Root, RankRoot, ContentRoot;
  Ref<CanvasGroup> RootCG;
  Template RankObj, RewardObj;
  Ref<Text> TxtScore;
  Ref<ScrollView> SRectRank, SRectReward;
  std::map<int, Ref<RankClassGroup>> CardDic;
  double playerrank = -1;
  bool firstload = true;
};

}  // namespace velkars
