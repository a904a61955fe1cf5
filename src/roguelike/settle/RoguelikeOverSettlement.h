#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "roguelike/hud/RoguelikePanel.h"

namespace velkars {

class CanvasGroup;
class Image;
class ImageNumber;
class ScrollView;
struct RoguelikeScore;
struct Settlement;
struct Sprite;

// One line of the score column, as the settlement fills it.
struct RoguelikeScoreLine {
  int background = 0;  // Index into the panel's pictures.
  int icon = -1;       // Run resource icon, -1 for none.
  std::string name;
  int score = 0;
  float nameX = -45;
};

// The end of a run: the score lines slide in, then the total, the grade and the rewards. Closing it leaves the run
// for the lobby.
class Roguelike_OverSettlement : public Roguelike_Panel {
 public:
  Roguelike_OverSettlement() : Roguelike_Panel(Behind::Blur) {}
  // The lines for a score, in their order: resources, random start or added dolls, the boss, the wonder.
  static std::vector<RoguelikeScoreLine> ScoreLines(const RoguelikeScore& score, bool isQiGuan, int mapLevel,
                                                    const std::string& addedOf, int wonderScore);
  // The picture of a grade: 1 and below, 2, 3 and above.
  static int GradeSprite(int rank);

  void Bind(Binder& bind) override;
  void Init();
  void OpenView(Callback<> Before, const std::vector<std::shared_ptr<Settlement>>& ItemList2,
                const RoguelikeScore& ScoreData, bool isQiGuan);
  void CloseView();
  void SetCurPanel() override;

  Ref<Node> CloseButton;
  Ref<Image> CloseEffect;
  Ref<CanvasGroup> ScoresBox;
  Ref<CanvasGroup> ItemBox;
  Ref<Image> BackGround_ScoresBox;
  Ref<Image> BackGround_ItemBox;
  Ref<Image> Title_Name;
  Ref<Image> Title_Effect;
  Ref<ScrollView> ScoresList;
  std::vector<Ref<Node>> PointLabelList;
  Ref<ImageNumber> TotalScores;
  Ref<Image> PingJia;
  Ref<Node> ItemRoot;
  std::vector<std::shared_ptr<Sprite>> UseSprite;

 private:
  void SetPointLabel(int index, const RoguelikeScoreLine& line);
  void PlayerSound(float start, int count, float gap, std::string sound);
  void AddRewards(const std::vector<std::shared_ptr<Settlement>>& settlements);

  Tween Anim_Show;
  Tween Anim_CloseEffect;
  RoutineHandle sounds_[4];
  int soundCount_ = 0;
};

}  // namespace velkars
