#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class ItemSmallBox;
class RecyclingList;
class RoguelikeRank;
class Text;
struct RoguelikeMap;
struct RoguelikeMapRankReward;
struct RoguelikeZon;
struct Sprite;
struct UserRank;
struct UserRankAll;

// The mode's reward tiers, lowest bound first.
std::vector<const RoguelikeMapRankReward*> RogueRankTiers(const RoguelikeMap& map, int mode);
// Whether the player's row (from 0, -1 when absent) falls inside a tier; both bounds are left out.
bool InRogueRankTier(const RoguelikeMapRankReward& tier, int ownIndex);
// The row of the player in a ranking: the last one with her id, or -1.
int OwnRogueRankRow(const std::vector<UserRank>& entries, const std::string& userId);
// Days, hours and minutes from one instant to another, none below zero.
std::array<int64_t, 3> RogueRankCountdown(int64_t now, int64_t end);

// A zone-and-mode button of the ranking's column.
class RoguelikeRank_SelectButton : public Component {
 public:
  void SetButton(RoguelikeRank* panel, const std::string& zoneSize, int zoneIndex, int mode);
  void SetSelect(bool selected);
  void ButtonClick();

  void Bind(Binder& bind) override;

  int index = 0, mode = 0;

 private:
  Ref<Image> ButtonImage, ArrowTip;
  Ref<Text> ButtonAreaText;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  Ref<RoguelikeRank> MyRoguelikeRank;
  Tween Anim_Arrow;
};

// One row of the ranking.
class RoguelikeRank_Ranking_Label : public Component {
 public:
  Ref<Image> Set(bool isOwn, const UserRank* entry);

  void Bind(Binder& bind) override;

  Ref<Image> BackGround;
  Ref<Text> Text_Rank, Text_Name, Text_Score;
};

// The ranking's rows, which recycle, and the player's own place under them.
class RoguelikeRank_Ranking : public Component {
 public:
  int SetList(bool isCurrent, const UserRank* own, const std::vector<UserRank>& entries);
  void CheckListPost(int index, bool isCurrent, int count);

  void Bind(Binder& bind) override;

  Ref<RecyclingList> ListMask;
  Ref<Text> Text_MyRank;
  Ref<Node> TmpNull;

 private:
  std::vector<UserRank> entries_;
  int own_ = -1;
  Tween Anim_Arrow;
};

// A reward tier: its title and cards, with the mark of the player's tier.
class RoguelikeRank_RankAward : public Component {
 public:
  void SetRankAward(const RoguelikeMapRankReward* tier, int index, bool isPlayersTier, bool isOld);
  ItemSmallBox* GetSetItemBox(bool isOld);

  void Bind(Binder& bind) override;

 private:
  Ref<Node> Object_Null, Object_Label, ItemRoot, Buffer_Item;
  Ref<Image> SetTip, TitleImage;
  Tween Anim_Arrow;
};

// The ranking of one zone and mode, this period's or the last one's, with the mode's reward tiers.
class RoguelikeRank : public UIPanel {
 public:
  static constexpr float RankUpdateTime = 3;
  static constexpr char NullRankKey[] = "Null";

  void Init();
  void OpenView(int zoneIndex, int mode);
  void ChangeRank(int zoneIndex, int mode, bool animated);
  void ChangeOld(bool isOld, bool animated);
  void ChangeCurrent() { ChangeOld(false, true); }
  void ChangePrevious() { ChangeOld(true, true); }
  // A ranking that a reply has just brought is shown as it came; otherwise a stale one is asked for.
  void UpRankData(bool animated, bool justArrived = false);
  void OnPanelClose() override;

  void Bind(Binder& bind) override;

  std::string RankKey = NullRankKey;
  bool isCurRank = true;
  int m_MapIndex = 0, m_SetMode = 0;

 private:
  void OnFixedStep() override;

  Ref<Node> NullRank;
  Ref<CanvasGroup> CG_ButtonList, CG_Ranking, CG_Award;
  std::vector<Ref<RoguelikeRank_SelectButton>> ButtonList;
  Ref<RoguelikeRank_Ranking> MyRanking;
  std::vector<Ref<RoguelikeRank_RankAward>> MyRankAwardList;
  Ref<Text> RankName, ShowUpdateTime, OverTimeText, CurrentLabel, PreviousLabel;
  std::vector<Ref<Button>> ButtonList_CurOld;
  Ref<Image> OverTimeLabel;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  std::vector<const RoguelikeZon*> ZonList;
  RoguelikeMap* CurMapData = nullptr;
  std::string TimeFormat;
  std::vector<std::string> NameList;
  bool ShowOverTime = false;
  float CurNextUp = 0;
  Tween Anim_ShowView, Anim_ChangeCurOld, Anim_UpRank;
};

}  // namespace velkars
