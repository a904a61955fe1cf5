#pragma once

#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"

namespace velkars {

class SkillRangeView;
class SkillSheet;
class TagList;
struct Skill;

// Explains one skill of an arms; for most skills with a picture of the cells that it reaches.
class PopSkillDesController : public PopupWindow {
 public:
  static PopSkillDesController* Shared();
  // Promoted jobs become their base job, and each job is kept once.
  static std::vector<int> CheckJobList(const std::vector<int>& jobIds);

  // The position (0, 0) stands for the layout's own.
  void OpenView(const Skill& skill, const std::string& armsId, float posX = 0, float posY = 0,
                const std::string& RoguelikeSkinID = {});
  void CloseView() { Dismiss(); }
  void OnBtnSkillTagClick();

  void Bind(Binder& bind) override;

 private:
  void OnHidden() override;

  Ref<SkillSheet> TrfTweenRoot, TrfNormalRoot;  // With the picture, and without.
  Ref<SkillRangeView> Range;
  Ref<velkars::TagList> TagList;
  const Skill* skillClass = nullptr;
};

}  // namespace velkars
