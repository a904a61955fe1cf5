#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"
#include "engine/core/Math.h"
#include "scout/ScoutRewards.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class ScoutSettle_BoxCard;
class ScoutSettle_ItemCard;
class ScrollView;
class Text;
struct ScoutBoxData;
struct Settlement;
struct SpyMap;

// The end of a run: its title, the five box grades collected, and the rewards. A victory shows the guaranteed and
// success rewards and then opens the boxes; a failure shows what the server's settlement granted. Closing it leaves
// the scene.
class PopScoutSettle : public PopupWindow {
 public:
  static constexpr int kGrades = 5;
  static constexpr int kRowCards = 8;
  // Keys and amounts in the order the keys first came.
  using Table = ScoutRewardTable;

  void Init();
  // The victory form, with the reply's reward tables.
  void OpenView(int outcome, int extra, const ScoutRewardTables& tables);
  // The failure form.
  void OpenView(int outcome, int extra, std::shared_ptr<Settlement> settlement);
  void SetVictory();
  void SetData();
  void OpenAnim();
  void SkipAnim();
  void CloseView();
  void SetScoutInfo();
  void ScoutInfoAnim(float delay);
  void DestroyAll();

  // Which grade a box belongs to by the start of its id, or -1.
  static int GradeOf(const std::string& boxId);
  // Where the grid scrolls to when box content card `index` has come in.
  static float ScrollPositionFor(int index, int guaranteedAndSuccess, int boxContents);
  const std::vector<Ref<ScoutSettle_ItemCard>>& GridCards() const { return gridCards_; }
  std::size_t GuaranteedAndSuccessCount() const { return gtAndScCount_; }

  void Bind(Binder& bind) override;

  Ref<CanvasGroup> RootCG, CvgItemRoot, CvgVicRoot, CvgFailRoot, CvgScoutDegree, CvgScoutBuilding, CvgMeetMonster;
  Ref<Image> ImgVicTitleBtm, ImgVicTitle, ImgFailTitleBtm, ImgFailTitle;
  Ref<Node> RtfScoutDegree, RtfScoutBuilding, RtfMeetMonster, TrfVictory, TrfFail, TrfItemCardRoot;
  Ref<Text> TxtDegreeNum, TxtBuildingNum, TxtMonsterNum;
  Ref<ScrollView> ScrollRect_ItemCard;
  Ref<Button> BtnClose, BtnSkip;
  std::vector<Ref<ScoutSettle_BoxCard>> BoxCards;

  bool IsVictory = false;
  std::shared_ptr<SpyMap> mapData;
  std::array<std::vector<std::pair<const ScoutBoxData*, int>>, kGrades> DicBox;
  std::array<int, kGrades> numBox{};
  int Extra = 0;
  Table DicGItem, DicGRes, DicSItem, DicSRes, DicBItem, DicBRes;
  std::array<Table, kGrades> DicBoxItem, DicBoxRes;
  Table DicGtAndScItem, DicGtAndScRes, DicAllBoxItem, DicAllBoxRes;
  std::map<std::string, Ref<ScoutSettle_ItemCard>> DicShowItemCard;
  std::string pathItemCard = "Prefabs/ScoutScene/ScoutSettle_ItemCard";
  std::shared_ptr<Settlement> settle;
  // Start times of the opening.
  float vic = 0.3f, box = 0.5f, info = 0.8f, gs = 1.1f, openBox = 1.3f, allbox = 1.8f;

 private:
  void Open();
  void ClearTables();
  void DestroyCards();
  ScoutSettle_ItemCard& NewCard();
  // Resources, then items, each a new card of the grid; answers how many it made.
  int PlainCards(const Table& items, const Table& resources);
  void TitleAnim(CanvasGroup& group, Image& lower, Image& title, const char* id);

  std::vector<Ref<ScoutSettle_ItemCard>> gridCards_;
  std::array<Vec2, 3> infoPlaces_{};
  std::size_t gtAndScCount_ = 0;
};

}  // namespace velkars
