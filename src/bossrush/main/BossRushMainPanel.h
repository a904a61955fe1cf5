#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "model/bossrush/BossRushDataProxy.h"

namespace velkars {

class BossrushMilestoneCard;
class ArchiveBinder;
class Button;
class CanvasGroup;
class Image;
class MovieView;
class ScrollView;
class Text;
struct QuestSimpleData;
struct Sprite;

// The season's background movie; the mode asks for its run once the movie plays or cannot be bound.
class BossRushBGPlayer : public Component {
 public:
  void LoadResource(Callback<> callBack);
  void Bind(Binder& bind) override;

  Ref<MovieView> Player;
  Callback<> CB;

 private:
  void OnFrame() override;
  void OnBound(ArchiveBinder* binder);
};

// One score milestone with its reward.
class BossrushMilestoneCard : public Component {
 public:
  void LoadData(int rankid);
  void ShowArr(bool b);
  void OnBtnCard();
  void Bind(Binder& bind) override;

  Ref<Image> ImgBG, ImgIcon, ImgArr;
  Ref<Text> TxtScore;
  Ref<Node> ArrRoot, GetRoot;
  std::vector<std::shared_ptr<Sprite>> BGSprites, ArrSprites;
  std::shared_ptr<QuestSimpleData> questdata;
  bool available = false;
};

// The mode's home: best score, stage previews, rank, milestones, and the buttons that start, go on with, wipe or
// end a run.
class BossRushMainPanel : public UIPanel {
 public:
  void LoadPanel();
  void OnResLoadEnd();
  void LoadData();
  void LoadPlayerData();
  void LoadRankData();
  void UpdateMileStone();
  void SetBtnState();
  // False only from 00:00 to 05:59 of a Monday of the server's time, while the week is closed.
  static bool CheckTime(int64_t serverMilliseconds);
  bool CheckTime() const;

  void OnBtnGo();
  void OnBtnRush();
  void OnBtnReatreat();
  void OnBtnQuest();
  void OnBtnInfo();
  void OnBtnRank();

  void Bind(Binder& bind) override;

  Ref<Node> Root, ContentRoot, BGMask;
  std::vector<Ref<Image>> ImgPreview;
  Ref<Text> TxtLv, TxtHiScore, TxtRank, TxtPt, TxtTimeTip;
  Ref<Button> BtnRush, BtnGo;
  std::vector<std::shared_ptr<Sprite>> BtnRushSprites, BtnGoSprites;
  std::shared_ptr<Sprite> PreviewEmpty;
  Template MilestoneCardObj;
  Ref<ScrollView> SRect;
  Ref<BossRushBGPlayer> BGPlayer;
  std::map<int, Ref<BossrushMilestoneCard>> CardDic;
  BossRushState state = BossRushState::GAME_NONE;

 private:
  void ShowWipeUsable(bool usable);
};

}  // namespace velkars
