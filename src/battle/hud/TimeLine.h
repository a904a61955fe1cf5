#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Tween.h"

namespace velkars {

class BattleScene;
class CanvasGroup;
class Image;
class Piece;
class Text;

// One unit's portrait on the time line.
class TimeLine_Point : public Component {
 public:
  void SetPoint(Piece* piece);
  void UpdatePointRes();
  // Puts it back on the strip, whatever it was doing.
  void Restore();

  Ref<Piece> MyPiece;
  Tween Motion;

 private:
  void Bind(Binder& bind) override;
  void LoadPortrait();

  Ref<Image> Portrait, Frame;
  Color DollColor, EnemyColor;
  std::string skinId_;
};

// The order in which the units act, with the round counter and the battle's name.
class TimeLine : public Component {
 public:
  // The layouts of ChangeMode.
  static constexpr int kFieldView = 0, kCloseUp = 1, kUnitSelected = 2, kSimpleReplay = 3;

  void initialization(BattleScene* scene, const std::string& eventName);
  void CreateTimeLine(bool isPlayerFirst);
  // Starts a round: puts every living unit back on the strip.
  void CreateTimeLine();
  void StartInEffect();
  // Takes the server's order for a side.
  void TimeLineCheck(const std::vector<int>& tags, bool isPlayer);
  // Drops the dead.
  void TimeLineCheck();
  void ChangePhase(bool isPlayer);
  void RectSetIndex();
  // Walks the strip up to the unit of that tag, or with -1 to the end of the side.
  void SetCurStatus(bool isPlayer, int tag, Callback<> callback);
  void ChangeMode(int mode, Callback<> callback = {});
  void ChangeUpdate();

 private:
  using Points = std::vector<Ref<TimeLine_Point>>;

  void Bind(Binder& bind) override;
  Points& Side(bool isPlayer) { return sides_[isPlayer]; }
  void FillShown(bool isPlayer);
  void LayOut(bool isAnim);
  void NextPoint();
  void BringToFront(Ref<TimeLine_Point> point);
  void Dismiss(float seconds, std::function<void()> then);
  void FinishWalk();
  void ShowSide();

  Ref<CanvasGroup> Strip, BackGround, RunEffect, AttackFrame, RoundTip;
  Ref<Node> PointListRoot, Pattern;
  Ref<Image> SidePlate;
  Ref<Text> RoundText, EventName, SideText;
  Color DollColor, EnemyColor;

  Ref<BattleScene> director_;
  // The enemy's, then the player's.
  std::array<Points, 2> sides_;
  Points shown_;
  Ref<TimeLine_Point> current_;
  int round_ = 0;
  int currentTag_ = -1;
  float spacing_ = 0;
  bool isPlayerFirst_ = true;
  bool isPlayerTurn_ = true;
  Callback<> onReached_;
  Tween layout_, slide_;
};

}  // namespace velkars
