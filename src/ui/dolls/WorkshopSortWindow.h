#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Ui.h"

namespace velkars {

// The doll filter (class, weight, school, job) and order of a doll list. It only keeps the choice; the list reads
// InfoSortMask, JobSortMask and SortType when the player presses enter, through the callback it gave Init.
class WorkshopSortWindow : public Component {
 public:
  static constexpr uint32_t kClassAll = 255, kVariantAll = 15, kNationAll = 63, kJobAll = 0xFFFFFFFF;

  // Runs at each arrival of its scene: the buttons are set, not added to, so a tap sorts once.
  void Init(OwnedCallback<> entered);
  void ResetValues();
  void OpenView(int type);
  void CloseView();
  void OnBtnResetClick();
  void OnBtnTypeClick(int type);
  void OnBtnWeightClick(int type);
  void OnBtnSchoolClick(int type);
  void OnBtnJobClick(int job);
  void OnBtnSortClick(int type);

  void Bind(Binder& bind) override;

  Ref<Button> BtnClose, BtnReset, BtnEnter;
  uint32_t InfoSortMask = 16715583;
  uint32_t JobSortMask = kJobAll;
  int SortType = 0;

 private:
  static void Toggle(uint32_t& mask, uint32_t all, int bit);
  void UpdateSortMask();
  void UpdateTypeShow();
  void UpdateWeightShow();
  void UpdateSchoolTypeShow();
  void UpdateJobShow();
  void UpdateSort();
  void InitJobBtn();

  Template BtnJobItem;
  Ref<Node> TrfJobRoot, TrfScrollRect1, TrfScrollRect2;
  std::vector<Ref<Button>> ImageType, ImageWeight, ImageSchoolType, ImageSortType;
  std::vector<Ref<Text>> TextSchoolNameArray;
  std::map<int, Ref<Button>> ImageJob;
  uint32_t classmask = kClassAll, variantmask = kVariantAll, nationmask = kNationAll;
  int opentype = 1;
  Callback<> entered_;
  BackKeyHold backKey_{this};
};

}  // namespace velkars
