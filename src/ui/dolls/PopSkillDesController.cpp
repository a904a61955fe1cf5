/*
 * Fills a popup that explains one skill in one of two layouts, both driven by the same sheet
 * component. OpenView picks the layout from the skill, places it and has its sheet show the texts,
 * job marks and tags; the larger layout also gets the range view. The popup remembers the skill
 * for its tag button, so OpenView has to run before that button is used. Hiding the popup closes
 * the tag list and clears the range.
 */
#include "ui/dolls/PopSkillDesController.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "app/UnitLabels.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/skill/Job.h"
#include "model/skill/Skill.h"
#include "ui/dolls/SkillRangeView.h"
#include "ui/dolls/TagList.h"
#include "ui/scroll/ScrollRectEx.h"

namespace velkars {

namespace {

std::string TypeText(const Skill& skill, const std::string& background) {
  static const std::map<std::string, const char*> kPassives = {
      {"PFA", "359"}, {"PFB", "360"}, {"PFD", "361"}, {"PFE", "362"}};
  if (skill.SkillType == 1) return CodeText(background == "RGB_Spskill" ? "356" : "357");
  if (skill.SkillType == 2) return CodeText("358");
  // A passive skill is told apart by its icon's background; one whose background is not in the
  // table gets no type text.
  return skill.IsPassive() && kPassives.contains(background) ? CodeText(kPassives.at(background)) : "";
}

std::string PoseText(const Skill& skill, const Arms& arms) {
  if (skill.Posereq == 0) return CodeText("363");
  // Classes above 3 are the ground ones, which have their own pair of texts for the same
  // requirement.
  if (arms.CharClass > 3) return CodeText(skill.Posereq == 1 ? "364" : "365");
  return CodeText(skill.Posereq == 1 ? "366" : "367");
}

// Shows that many of a node's children, and fills each.
void ShowChildren(const Ref<Node>& parent, int count, const std::function<void(Node&, int)>& fill = nullptr) {
  // Works with the children already in the layout and creates none: a count of 3 among 5 children
  // shows the first three and hides two, while a count of 7 shows just the 5.
  for (int index = 0; index < parent->ChildCount(); ++index) {
    parent->Child(index)->SetActive(index < count);
    if (fill && index < count) fill(*parent->Child(index), index);
  }
}

}  // namespace

// What both layouts of the popup say about a skill.
class SkillSheet : public Component {
 public:
  void Show(const Skill& skill, const Arms& arms, const std::string& background, const std::string& icon) {
    ImageSkillIconBg->SetSprite(ResMgr::GetIconOther(background));
    ImageSkillIcon->SetSprite(ResMgr::GetIconOther(icon));
    TextSkillName->SetText(skill.Name);
    TextCp->SetText(skill.Mpsreq != 0 ? std::to_string(skill.Mpsreq) : "-");
    TrfApNull->SetActive(skill.Apsreq == 0);
    ShowChildren(TrfApGroup, skill.Apsreq);
    TextSkillType->SetText(TypeText(skill, background));
    TextCharBattleType->SetText(PoseText(skill, arms));
    // The label is bound as optional, so a layout may lack it.
    if (TextSkillPower) {
      const bool hasPower = skill.MaxDamageValue > 0;
      TextSkillPower->SetText(hasPower ? fmt::format("{}%", WholePercent(skill.MaxDamageValue)) : "");
    }
    ShowJobs(PopSkillDesController::CheckJobList(skill.Jobids));
    ShowTags(SplitList(skill.Tag));
    TextSkillDes->SetText(KeltoHelper::ReplaceSpaceAndSlash(skill.Dec));
    // The scroll position is reset before the hints are worked out, because they are read from
    // that position.
    SREx->ScrollToStart();
    UpdateHints();
  }

 private:
  void Bind(Binder& bind) override {
    BIND(bind, ImageSkillIconBg, ImageSkillIcon, TextSkillName, TextCp, TextSkillType, TextCharBattleType, TextSkillDes,
         TrfApNull, TrfApGroup, TrfJobAll, TrfJobGroup, BtnSkillTag, RectTag, SREx, TrfArrowUp, TrfArrowDown);
    BIND_OPTIONAL(bind, TextSkillPower);
  }

  void OnWake() override {
    // Brings the arrows up to date after the player has scrolled, as Show sets them just for the
    // start.
    SREx->stopScrollCallback = [this](Node*) { UpdateHints(); };
  }

  void ShowJobs(const std::vector<int>& jobs) {
    // A list of exactly one 0 stands for all jobs. The single mark then replaces the group, which
    // is hidden by a count of 0.
    const bool isForAll = jobs == std::vector{0};
    TrfJobAll->SetActive(isForAll);
    ShowChildren(TrfJobGroup, isForAll ? 0 : jobs.size(), [&](Node& mark, int index) {
      mark.GetInChildren<Image>()->SetSprite(ResMgr::GetIcon(JobIconName(jobs[index])));
      mark.GetInChildren<Text>()->SetText(Model().DollData()->GetCurrJob(jobs[index]).JobName);
    });
  }

  void ShowTags(const std::vector<std::string>& tags) {
    BtnSkillTag->SetActive(!tags.empty());
    ShowChildren(RectTag, tags.size(), [&](Node& mark, int index) {
      mark.Require<Image>()->SetSprite(ResMgr::GetIconOther("SkillTag_" + tags[index]));
    });
  }

  void UpdateHints() {
    constexpr float kSlack = 10;
    // The height of the text that does not fit the view. With a content of 300 in a view of 200 it
    // is 100: at position 0 only the down arrow shows, at 50 both do, and from 90 on only the up
    // arrow, as the last 10 count as the end.
    const float hidden = SREx->content->Height() - SREx->GetNode()->Height();
    const float above = SREx->content->AnchoredPosition().y;
    const bool isAtEnd = hidden - above <= kSlack;
    TrfArrowUp->SetActive(hidden > 0 && (isAtEnd || above > kSlack));
    TrfArrowDown->SetActive(hidden > 0 && !isAtEnd);
  }

  Ref<Image> ImageSkillIconBg, ImageSkillIcon;
  Ref<Text> TextSkillName, TextCp, TextSkillType, TextCharBattleType, TextSkillDes, TextSkillPower;
  Ref<Node> TrfApNull, TrfApGroup, TrfJobAll, TrfJobGroup, BtnSkillTag, RectTag, TrfArrowUp, TrfArrowDown;
  Ref<ScrollRectEx> SREx;
};

REGISTER_COMPONENT(SkillSheet);
REGISTER_COMPONENT(PopSkillDesController);

PopSkillDesController* PopSkillDesController::Shared() {
  return GameManager::SharedPopup<PopSkillDesController>("PopSkillPop");
}

void PopSkillDesController::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, TrfTweenRoot, TrfNormalRoot, Range, TagList, CloseView, OnBtnSkillTagClick);
}

std::vector<int> PopSkillDesController::CheckJobList(const std::vector<int>& jobIds) {
  std::vector<int> baseJobs;
  for (const int id : jobIds) {
    // Ids from 101 to 999 are reduced to their last two digits, so 101, 201 and 5 give the jobs 1
    // and 5. Repeats are dropped, and the order of first appearance stays.
    const int base = id >= 101 && id <= 999 ? id % 100 : id;
    if (std::ranges::count(baseJobs, base) == 0) baseJobs.push_back(base);
  }
  return baseJobs;
}

void PopSkillDesController::OpenView(const Skill& skill, const std::string& armsId, float posX, float posY,
                                     const std::string& RoguelikeSkinID) {
  const Arms& arms = Model().DollData()->RequireArms(armsId);
  // Kept as a pointer for the tag button, so the skill has to outlive the opened popup.
  skillClass = &skill;
  Present({this, &PopSkillDesController::CloseView});
  // Passive skills of the kinds 31 to 33 use the compact layout, which has no range view.
  const bool isCompact = skill.IsPassive() && skill.SkilltypeMini >= 31 && skill.SkilltypeMini <= 33;
  TrfNormalRoot->SetVisible(isCompact);
  TrfTweenRoot->SetVisible(!isCompact);
  SkillSheet& sheet = isCompact ? *TrfNormalRoot : *TrfTweenRoot;
  const Vec2 usual = isCompact ? Vec2(-247, -4) : Vec2(-246, -34);
  // A position of 0, 0 means that the caller has no wish, so the layout's usual place is taken;
  // give a small offset to come near the origin itself.
  sheet.GetNode()->SetAnchoredPosition(posX == 0 && posY == 0 ? usual : Vec2(posX, posY));

  const auto pictures = skill.IconParts();
  if (!pictures) return;
  sheet.Show(skill, arms, pictures->first, pictures->second);
  // Without a given skin the range view uses the skin of the arms.
  if (!isCompact) Range->Show(skill, arms, RoguelikeSkinID.empty() ? arms.Skinid() : RoguelikeSkinID);
}

void PopSkillDesController::OnBtnSkillTagClick() {
  // A tap while the tag list is open does nothing, so the list is not filled again.
  if (!TagList->IsVisible()) TagList->ShowTagList(skillClass, 0);
}

void PopSkillDesController::OnHidden() {
  if (TagList) TagList->Close();
  if (Range) Range->Clear();
}

}  // namespace velkars
