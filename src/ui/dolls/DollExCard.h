#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Tween.h"
#include "model/doll/DollSimpleData.h"

namespace velkars {

class CanvasGroup;
class Image;
class QCardController;
class Text;
struct BattleCharInfo;
struct NpcBaseInfo;
struct Settlement;

// A doll's card on a result screen: what the battle cost her, then her experience and favour.
// Its template is "Prefabs/Battle/DollExCard". Fill it before the settlement is applied.
class DollExCard : public Component {
 public:
  void SetDollData(const DollSimpleData& gained, const BattleCharInfo& unit);
  void SetDollData(const NpcBaseInfo& npc);
  // After a mop-up, which costs no stack.
  void SetDollDataAlt(const DollSimpleData& gained);
  // After a train expedition, without the stack.
  void SetDollData(const DollSimpleData& gained);
  void SetEmpty(bool isEmpty);

  // Both serve filled and empty cards.
  void cardAnimation(float startTime, int index = 0);
  void cardAnimation_Train(float startTime, int index = 0);
  void CompleteAllAnimation();
  void CompleteStackAnimation() { seqStack.Complete(); }

  // Applies the rewards for the favour step, and answers the settlement that the card shows.
  std::function<const Settlement&()> ApplySettlement;
  bool isComplete = false;

 private:
  // What the card says about its unit.
  struct Face {
    std::string skinId, name;
    int baseRare, rare, backgroundRare, weight, type, level, gainedExp;
  };

  void Bind(Binder& bind) override;
  void ShowFace(const Face& face);
  void ShowStack(const std::string& skinId, int before, int after);
  void ShowLevel(int level);
  void StackAnim();
  void ShowInfo();
  void imgExBarAnimation();
  void SetBar(float fraction);
  void lvUpAnimation();
  void FavorAnim();
  void ShowFavorMark(int look, float scale);

  Ref<QCardController> scpQCardCtr;
  Ref<Image> ImgChar, imgRare, ImgVariant, ImgType, ImgExBar, ImgLvUpBg, ImgDollCard_Bg, imgExBg01, ImgFavor;
  Ref<Text> TxtEx, TxtLv, TxtName, txtStack, txtCost, TxtFavor;
  Ref<Node> Empty, Full, ExLightTrans, trfInfo, trfStack, imgFull, TrfFavorRoot;
  Ref<CanvasGroup> cg, cvgCost, ImgLvUp, FavorMark;
  std::vector<Color> RarityColors, FavorColors;
  std::vector<std::string> FavorLabels;
  Color LevelUpColor;

  Tween seqCard, seqStack, seqExBar, seqLvUp;
  DollSimpleData dsdata;
  int tmpExp = 0, tmpUpExp = 0, tmpLv = 0;
  int favorNum = 0, favorLevel = 0;
  bool isNpc = false;
};

// Lays the cards of a result screen out in a row.
class DollExController : public Component {
 public:
  static constexpr int kPlaces = 6;

  void InitDollCard(const std::shared_ptr<Settlement>& settlement, const std::function<void()>& applySettlement);
  // The last filled card decides. False without one.
  bool IsComplete() const;
  void CompleteAll();
  void DestroyAllDollCard();

 private:
  DollExCard* InstantObj();

  std::vector<Ref<DollExCard>> DollExCardScriptList;
  std::size_t dollCount_ = 0;
};

}  // namespace velkars
