#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "model/doll/DollInfo.h"

namespace velkars {

struct Arms;
class CanvasGroup;
struct CharUpGrade;
struct UpgradeTable;
struct Doll;
class Image;
struct Skill;
struct Sprite;
class Text;

// One stat row: a preview of a gain (value, "+gain"), a result (old value, "→new value") or a plain gain ("+gain").
class AttributeCard : public Component {
 public:
  void SetData(const std::string& name, int nowvalue, int addvalue, bool isResult, bool isPercent);
  void SetData(const std::string& name, int nowvalue, bool isPercent);
  void InitShowInfo(glm::vec2 pos);
  void SetTargetInfo(glm::vec2 pos) { VecTarget = pos; }
  void OpenAnim(float interval);
  void Reset2Show();

  void Bind(Binder& bind) override;

  Ref<Text> TxtName, TxtNowValue, TxtAddValue;
  Ref<CanvasGroup> CvgRoot;
  glm::vec2 VecTarget{0, 0};
};

// One skill slot: a card, or the card before and after a raise with an arrow between.
class Break_SkillCard : public Component {
 public:
  void SetData(const Skill* data, bool isUp, bool isResult);
  void InitCvgRoot();
  void Reset2Show();
  Tween OpenAnim();
  void ShowSkillDec(const Skill& data);

  void Bind(Binder& bind) override;

  std::string ObjSkillCard;
  Ref<Image> ImgArrow;
  Ref<CanvasGroup> CvgRoot;
  Ref<Node> objCard1, objCard2;

 private:
  Node* GenerateSkillCard(const Skill& skill, float x);
};

// The eleven stat rows and the two skill slots that a doll's breakthrough reads. Row i is the i-th of kRows.
struct BreakStatRow {
  const char* key;
  int DollInfo::* now;
  int (UpgradeTable::*onLevel)(int) const;
  bool isPercent;
};
extern const std::array<BreakStatRow, 11> kBreakStatRows;
// The gain of a breakthrough level: what it holds over the level before, or all of it at level 1.
int BreakGain(const CharUpGrade& table, const BreakStatRow& row, int level);
// Logs the missing record with the level and id, and answers none then.
const Skill* BreakSkill(const std::string& skillId, int level);

// What the doll's next breakthrough gives: the rows that grow, packed from the top of a slanted column, and its skills.
class BreakCharInfo : public Component {
 public:
  void Setdata(const Doll& doll);
  Tween OpenAnim();
  void Reset2Show();

  void Bind(Binder& bind) override;

  Ref<CanvasGroup> CvgRoot;
  std::vector<Ref<AttributeCard>> ListObjAttCard;
  std::vector<Ref<Break_SkillCard>> ListObjSkillCard;
  std::vector<Ref<AttributeCard>> ListScpShowAttCard;
  int charUpCurLv = 0, TmpLv = 0;
  DollInfo dollInfoData;

 private:
  void SetTxtValue(const Doll& doll);
  void SetSkill(const Doll& doll);
};

// A small running figure of the arms that alternates two frames.
class Break_QCard : public Component {
 public:
  void getSptQ(const Arms& data);
  void OnFixedStep() override;

  void Bind(Binder& bind) override;

  Ref<Image> imgQ;
  std::vector<std::shared_ptr<Sprite>> arrSptQ;
  float curTime = 0;
  int index = 0, curIndex = 0;

 private:
  void Show(int frame);
};

// Up to ten figures of the arms and a count, for command-level values.
class Break_QCardController : public Component {
 public:
  void InitQcard(const Arms& data, int nowvalue, int addvalue, bool isResult);

  void Bind(Binder& bind) override;

  Ref<Text> TxtStack;
  std::vector<Ref<Break_QCard>> ListObjQ;
  Ref<Node> TrfShowRoot, TrfHideRoot;
  int nowValue = 0, addValue = 0;
};

}  // namespace velkars
