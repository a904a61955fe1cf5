#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "roguelike/hud/RoguelikePanel.h"

namespace velkars {

class Button;
class Image;
class Roguelike_CharView;
class ScrollView;
class Text;
struct Sprite;

// The in-run doll list's filter and sort: it edits copies of the list's settings and hands them back on confirm.
class Roguelike_CharView_SortPop : public Roguelike_Panel {
 public:
  Roguelike_CharView_SortPop() : Roguelike_Panel(Behind::Map) {}
  static constexpr int kFilterPage = 1;
  static constexpr int kSortPage = 2;

  void Init();
  void OpenView(int OpenType, int CurrType, Callback<> Before);
  void SetCurPanel() override;
  void OnBtnTypeClick(int option);
  void OnBtnWeightClick(int option);
  void OnBtnJobClick(int option);
  void OnBtnSchoolClick(int option);
  void OnBtnSortClick(int key);
  void OnBtnResetClick();
  void OnBtnEnterClick();
  void OnBtnCloseClick();
  void CloseView();

  // One option of a group chosen: "all" (0) empties a group that holds it, else becomes the group; another option
  // replaces "all", leaves, or joins, and a group that then holds every option becomes "all".
  static void Choose(std::vector<int>& group, int option, int optionCount);

  void Bind(Binder& bind) override;

  std::vector<std::shared_ptr<Sprite>> SpriteArray;  // Unchosen, chosen.
  Ref<ScrollView> TrfScrollRect1, TrfScrollRect2;
  std::vector<Ref<Image>> ImageType, ImageWeight, ImageSchoolType, ImageSortType;
  std::vector<Ref<Text>> TextSchoolNameArray;
  Template BtnJobItem;
  Ref<Node> TrfJobRoot;
  std::vector<Ref<Image>> ImageJob;
  std::vector<int> SortTypeList, SortWeightList, SortJobList, SortSchoolList;
  int SortType = 1;
  int OpenType = kFilterPage;
  int CurrType = 0;

 private:
  void UpdateGroup(const std::vector<Ref<Image>>& options, const std::vector<int>& chosen);
  void UpdateTypeShow();
  void UpdateWeightShow();
  void UpdateJobShow();
  void UpdateSchoolTypeShow();
  void UpdateSort();
  int ClassCount() const;

  int firstGroupJobs_ = 0;
};

}  // namespace velkars
