/*
 * Runs the columns of the doll info page: stats and skills, the mode entries, the growth bar and
 * the picture. The columns look the doll up afresh through CurrentDoll instead of keeping it, so
 * opening a column again is what refreshes it. They share the CharacterInfoView given to Init,
 * whose CurrRightState and CurrLeftState say which tab and mode are up, and through it they open
 * and close one another. Entering a side mode hides the picture and the bar, and the back button
 * restores them. The full-screen picture hides the other columns until CloseDrag brings them back.
 */
#include "character/info/CharacterInfoParts.h"

#include <cmath>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "app/UnitLabels.h"
#include "app/popup/GrowingPopup.h"
#include "app/topbar/TopBarController.h"
#include "character/CharacterSceneController.h"
#include "character/info/BtnLockCtrl.h"
#include "character/info/CharacterInfoView.h"
#include "character/info/CharacterMarryPanel.h"
#include "character/info/CustomNationPanel.h"
#include "character/list/CharacterSelectView.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Input.h"
#include "model/BaseDataLibrary.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CollecteStoryDataProxy.h"
#include "model/doll/DollsDataProxy.h"
#include "model/favor/FavoriteProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/skill/Job.h"
#include "model/skill/Skill.h"
#include "ui/RedIconCtrl.h"
#include "ui/dolls/PopSkillDesController.h"
#include "ui/dolls/StackFormation.h"
#include "ui/input/ButtonWithHoldEvent.h"
#include "ui/items/PopItemDesController.h"
#include "ui/scroll/ScrollRectEx.h"

namespace velkars {

namespace {

// The first is an index into Doll::AllState, the second the value looked for there. They happen to
// be equal but do not stand for each other.
constexpr int kBusyEntry = 2, kBusy = 2;
// Compared with NationalityRaw, not with the result of Nationality().
constexpr int kChosenNation = 6;
// The scroll distance taken up by one job; it has to match the layout, or the arrows switch at the
// wrong place.
constexpr float kJobItemWidth = 89;
constexpr int kShownJobs = 5;
// The first caps each of the two pose groups; the second is the row length that the empty cells
// fill up to.
constexpr int kGroupCombatSkills = 3, kCellsPerRow = 4;
constexpr char kFavorEvent[] = "EVE0102110";

CharacterSceneController* CharacterInfoRoot() { return GameMediator::Shown<CharacterSceneController>(); }

// Null when the character scene is not shown or its id finds no doll, so callers test the result
// before use.
Doll* CurrentDoll() {
  auto root = CharacterInfoRoot();
  return root ? Model().DollData()->GetDollData(root->CharId) : nullptr;
}

// Accepts a null doll, so it can be chained onto CurrentDoll with a single check at the end.
Arms* InfoArmsOf(const Doll* doll) { return doll ? Model().DollData()->GetArmsData(doll->NowArmsID) : nullptr; }

bool IsBusy(const Doll& doll) { return doll.AllState[kBusyEntry] == kBusy; }

bool IsFirstClick(FirstClick flag) { return GameManager::Instance->GetFirstClickStatus(flag); }

// Spends the flag once: later presses find it already taken and change nothing.
void TakeFirstClick(FirstClick flag) {
  if (IsFirstClick(flag)) GameManager::Instance->SetFirstClickStatus(flag);
}

// With several events as well the button follows its lock, so that a busy doll's hidden button does not stay so.
void ShowLocked(BtnLockCtrl& lock, Node* button, Node* newMark, FirstClick flag, bool keepButton = false) {
  lock.ShowOver(button, newMark, IsFirstClick(flag), keepButton);
}

// Serves only the toast of a locked job; whether a tap is refused depends on ImageLock. Ids
// without a case, such as 4 and 17, get the default event, so a new job needs a case here for its
// toast to name another one.
std::string JobUnlockEvent(int jobId) {
  switch (jobId) {
    case 1:
    case 3:
    case 13:
      return "EVE0100102";
    case 2:
    case 5:
    case 11:
    case 15:
      return "EVE0100104";
    case 6:
    case 9:
    case 10:
    case 12:
      return "EVE0100105";
    case 7:
    case 8:
    case 14:
    case 16:
      return "EVE0100108";
    default:
      return "EVE0101104";
  }
}

std::string EventName(const std::string& id) { return Model().CampaignData()->EventNameOf(id); }
bool IsEventCleared(const std::string& id) { return Model().CampaignData()->IsCleared(id); }

// Seven significant digits cut off the float's rounding tail, and the g format drops trailing
// zeros: 0.125 gives 12.5 and 0.3 gives 30. The caller adds the plus and the percent sign; a minus
// comes with the number.
std::string RateText(float rate) { return fmt::format("{:.7g}", rate * 100); }

}  // namespace

REGISTER_COMPONENT(CharacterSkillRoot);
REGISTER_COMPONENT(CharacterJobItem);
REGISTER_COMPONENT(CharacterInfoCtrl);
REGISTER_COMPONENT(CharacterLeftlCtrl);
REGISTER_COMPONENT(CharacterDownCtrl);
REGISTER_COMPONENT(CharacterImgCtrl);

// Skill rows.

CharacterSkillItem* CharacterSkillRoot::SkillItem() {
  // AddSkillCell and OnBtnSkillClick both come through here, so the click is connected in the
  // callback for a newly made item. Connecting it outside would add another handler on each call.
  return mCharacterSkillItem.Under(GetNode(), [this](CharacterSkillItem& made) {
    made.BtnClick->Clicked.Connect(this, &CharacterSkillRoot::OnBtnSkillClick);
    made.GetNode()->SetLocalPosition({0, -6, 0});
  });
}

void CharacterSkillRoot::OnBtnSkillClick() {
  const CharacterSkillItem& item = *SkillItem();
  if (!item.skillClass) return;
  // A skill shown without a weapon id opens in the item popup; the skill popup needs the weapon as
  // well.
  if (item.ArmsId.empty()) return PopItemDesController::Shared()->OpenSkillDes(item.skillClass);
  PopSkillDesController::Shared()->OpenView(*item.skillClass, item.ArmsId);
}

// Jobs.

void CharacterJobItem::Bind(Binder& bind) {
  BIND(bind, ImageLock, TrfNewIcon, TrfSelected, TrfSelectedLight, ImageIcon, TextName, BtnClick, OnBtnClick);
}

void CharacterJobItem::SetUI(const Job& shown) {
  // Keeps the address and not a copy, so the job must outlive this item.
  job = &shown;
  ImageIcon->SetSprite(ResMgr::GetIcon(fmt::format("Icon_Job{}", shown.Jobid)));
  TextName->SetText(shown.JobName);
}

void CharacterJobItem::SetSelected(bool selected) {
  IsSelected = selected;
  TrfSelected->SetActive(selected);
  TrfSelectedLight->SetActive(selected);
}

// The order of the checks matters. A tap on the selected job does nothing, and one on a locked job
// only names the event and leaves the new mark in place. Otherwise the mark is spent and the
// change requested. The highlight is not moved here; OpenSkillView sets it from the weapon's
// current job.
void CharacterJobItem::OnBtnClick() {
  if (IsSelected || !job) return;
  if (ImageLock->IsActive()) return Toast(CodeText("196", EventName(JobUnlockEvent(job->Jobid))));
  if (TrfNewIcon->IsActive()) {
    // The flags for jobs 1 to 17 are reached by offset from CharacterJob1, job 5 being four
    // further on, so those enum values must stay consecutive. An id outside the range would land
    // on an unrelated flag; it only loses its mark.
    if (job->Jobid >= 1 && job->Jobid <= 17)
      TakeFirstClick(static_cast<FirstClick>(static_cast<int>(FirstClick::CharacterJob1) + job->Jobid - 1));
    TrfNewIcon->SetActive(false);
  }
  const Doll* doll = CurrentDoll();
  if (doll) NotificationHandler::Send("ChangeArmsJob", {doll->NowArmsID, job->Jobid});
}

// The right column.

void CharacterInfoCtrl::Bind(Binder& bind) {
  BIND(bind, TrfNewDogFoot, TrfJobInfoRoot, TrfJobDesRoot, TrfStar1, TrfStar2, TrfStar3, TrfCanUpLight, TrfNationSelect,
       TrfStar1Array, TrfStar2Array, TrfStar3Array, DogFootLockCtrl, DogFootLockState, RectRoot, CGRoot, CGRootInfo,
       CGRootSkill, ImageType, ImageVariant, ImgNation, ImageNameBG, SliderExp, TextArmsName, TextLv, TextExp, TextHp,
       TextDef, TextSpd, TextGroudPower, TextSkyPower, TextHit, TextAntiPen, TextCritical, TextCriticalBz, TextLuck,
       TextReac, TextCunzai, TextCmdValue, TextAction, TextNp, TextTeamCount, TextNumH, TextNumT, TextNumO, TextJobDes,
       TextMop, TextTypeName, BtnOpenJobInfo, BtnInfo, BtnSkill, BtnEatFood, BtnHelp, BtnArmsTypeHelp, BtnCanUpNum,
       BtnNation, RectGroundPower, RectSkyPower, RectBtnInfo, RectBtnSkill, RectSkillType3, NameBGArray, ImageCharArray,
       NationPanel, spriteIndex, TrfArrowLeft, TrfArrowRight, TrfJobGroup, TrfSkill1Root, TrfSkill2Root, TrfSkill3Root,
       JobScroll, JobItem, SkillRoot, SkillNullRoot, ImageSkillTitle1, ImageSkillTitle2, RectJobBg, ImageBtnSkillIcon,
       ImageBtnInfoIcon);
}

// Must run before the column is opened or tapped, because view_ is used unchecked. It must also
// run only once: a second call would connect the buttons twice and grow JobLines to 22 entries,
// beyond the eleven keys in UpdateJobInfo.
void CharacterInfoCtrl::Init(CharacterInfoView& view) {
  view_ = &view;
  BtnInfo->Clicked.Connect(this, [this] { ShowTab(1); });
  BtnSkill->Clicked.Connect(this, [this] { ShowTab(2); });
  BtnEatFood->Clicked.Connect(this, &CharacterInfoCtrl::OpenEatFoodView);
  BtnHelp->Clicked.Connect(this, &CharacterInfoCtrl::OpenHelpView);
  BtnArmsTypeHelp->Clicked.Connect(this, &CharacterInfoCtrl::OpenArmsTypeHelpView);
  BtnOpenJobInfo->Clicked.Connect(this, &CharacterInfoCtrl::OnBtnOpenJobInfoClick);
  BtnCanUpNum->Clicked.Connect(this, &CharacterInfoCtrl::OnBtnCanUpNumClick);
  // A nationality that cannot be chosen still shows its flag in full colour.
  BtnNation->disabledTint = Color::White();
  BtnNation->Clicked.Connect(this, &CharacterInfoCtrl::OnBtnNationClick);
  JobScroll->stopScrollCallback = [this](Node*) { ScrollRectExStopScrollCallback(); };
  NationPanel->Init(*this);
  // The order ties these lines to their values. UpdateJobInfo fills them by index, five rates
  // first and then six whole numbers, so a line moved here must move there too.
  static const std::array<std::pair<const char*, const char*>, 11> kLines{{{"TrfPowerGroundJob", "263"},
                                                                           {"TrfSkyGroundJob", "264"},
                                                                           {"TrfApJob", "268"},
                                                                           {"TrfArmorJob", "269"},
                                                                           {"TrfHpJob", "261"},
                                                                           {"TrfHitJob", "266"},
                                                                           {"TrfDodgeJob", "262"},
                                                                           {"TrfTargetWeightJob", "270"},
                                                                           {"TrfCriticalJob", "271"},
                                                                           {"TrfCritDamageJob", "272"},
                                                                           {"TrfLuckJob", "265"}}};
  for (const auto& [name, key] : kLines) {
    Node* line = TrfJobInfoRoot->Require(name);
    JobLines.emplace_back(line, line->Require("Text")->Require<Text>());
  }
}

// A tap on the open tab is dropped, so it does not fade out and in again. The state is written
// before OpenView because OpenView reads the tab from it.
void CharacterInfoCtrl::ShowTab(int tab) {
  if (view_->CurrRightState == tab) return;
  view_->CurrRightState = tab;
  OpenView(true);
}

// State 1 is the info tab and any other value is the skill tab. Without the tween the switch and
// the filling happen at once. With it, the filling waits until the old content has faded out, so
// that the text does not change in full view.
void CharacterInfoCtrl::OpenView(bool useTween) {
  SetVisible(true);
  const bool isInfo = view_->CurrRightState == 1;
  Ref<CanvasGroup> shown = isInfo ? CGRootInfo : CGRootSkill;
  Ref<CanvasGroup> hidden = isInfo ? CGRootSkill : CGRootInfo;
  // isInfo is captured by value, so a delayed fill belongs to the tab chosen when the call was
  // made.
  const auto fill = [this, isInfo] { isInfo ? OpenInfoView() : OpenSkillView(); };
  if (!useTween) {
    hidden->SetAlpha(0);
    hidden->SetVisible(false);
    shown->SetVisible(true);
    shown->SetAlpha(1);
    fill();
  } else {
    // If the other tab is not up, this is a refresh of the same tab, which then fades out itself
    // before it is filled and faded in again.
    Ref<CanvasGroup> fading = hidden->IsVisible() ? hidden : shown;
    Tween::Fade(fading, 0, 0.2f).OnComplete(this, [hidden, shown, fill] {
      hidden->SetVisible(false);
      shown->SetVisible(true);
      // The group may still be opaque from its last showing; without this the new content would
      // appear at once and the fade would have nothing to do.
      shown->SetAlpha(0);
      fill();
      Tween::Fade(shown, 1, 0.2f);
    });
  }
  SetDogFootState();
}

// Being busy wins over the event lock: only the busy cover shows and the rest is hidden. Otherwise
// the lock decides between button and cover.
void CharacterInfoCtrl::SetDogFootState() {
  const Doll* doll = CurrentDoll();
  if (!doll) return;
  if (IsBusy(*doll)) {
    BtnEatFood->SetVisible(false);
    DogFootLockCtrl->SetVisible(false);
    TrfNewDogFoot->SetActive(false);
    DogFootLockState->SetActive(true);
    return;
  }
  DogFootLockState->SetActive(false);
  ShowLocked(*DogFootLockCtrl, BtnEatFood->GetNode(), TrfNewDogFoot.Get(), FirstClick::CharacterSceneBtnDogFoot);
  // This test has to follow ShowLocked, which may just have turned the button, cover or mark on.
  if (CharacterSceneController::HasPanel("CharacterEatFoodView")) return;
  // Feeding is not offered before its panel is there.
  BtnEatFood->SetVisible(false);
  DogFootLockCtrl->SetVisible(false);
  TrfNewDogFoot->SetActive(false);
}

void CharacterInfoCtrl::OpenInfoView() {
  Doll* doll = CurrentDoll();
  Arms* arms = InfoArmsOf(doll);
  if (!doll || !arms) return;
  const DollInfo info = doll->getDollInfo();
  view_->CurrRightState = 1;
  ImageBtnInfoIcon->SetVisible(true);
  ImageBtnSkillIcon->SetVisible(false);
  // The chosen tab's button stands 10.2 units apart from the other; OpenSkillView swaps the two
  // positions.
  Tween::AnchorPosX(RectBtnInfo, 258.4f, 0.3f);
  Tween::AnchorPosX(RectBtnSkill, 268.6f, 0.3f);

  const int maxLevel = BaseDataLibrary::Instance().maxCharLevel;
  // A doll at the top level has no next level to fill towards, so the bar stays full. Below it, 30
  // of 120 gives 0.25, and a need of 0 gives an empty bar instead of a division by zero.
  float fill = 1;
  if (doll->Lv < maxLevel)
    fill = std::clamp(doll->UpExp > 0 ? static_cast<float>(doll->Exp) / doll->UpExp : 0.f, 0.f, 1.f);
  SliderExp->SetFillAmount(fill);
  // The cast cuts off the fraction: a fill of 0.999 reads 99%, so 100% appears only on a full bar.
  TextExp->SetText(fmt::format("EXP {}%", static_cast<int>(fill * 100)));

  ImageType->SetSprite(ResMgr::GetIcon(ChangeUnitTypeforIconName(info.ArmsClass)));
  ImageVariant->SetSprite(ResMgr::GetIcon(ChangeUnitWeightforIconName(info.ClassVariant)));
  UpdateNation();
  TextTypeName->SetText(GetArmType(info.ArmsClass, info.ClassVariant, false));
  TextLv->SetNumber(doll->Lv);
  TextArmsName->SetText(info.ArmsName);

  TextHp->SetNumber(info.Hp);
  TextDef->SetNumber(info.Armor);
  TextReac->SetNumber(info.Reac);
  TextSpd->SetNumber(info.Dodge);
  TextMop->SetNumber(info.ReformDegree);
  TextHit->SetNumber(info.Hit);
  TextAntiPen->SetNumber(info.AP);
  TextCritical->SetText(fmt::format("{}%", info.CritDamage));
  TextCriticalBz->SetText(fmt::format("{}%", info.Critical));
  TextLuck->SetNumber(info.Luck);
  TextCunzai->SetNumber(info.TargetWeight);
  TextCmdValue->SetNumber(info.CmdValue);
  TextAction->SetNumber(info.Aprc);
  TextNp->SetNumber(info.Mprc);
  // Whole division: a command value of 25 with a food need of 6 makes 4 figures. A food need of 0
  // makes none, and no squad is drawn.
  const int teamSize = info.FoodNeed != 0 ? info.CmdValue / info.FoodNeed : 0;
  TextTeamCount->SetNumber(teamSize);
  // A stock of 427 is split into 4, 2 and 7. The hundreds are not cut to one digit, so 1234 shows
  // 12, 3 and 4.
  TextNumH->SetNumber(arms->StockCount / 100);
  TextNumT->SetNumber(arms->StockCount / 10 % 10);
  TextNumO->SetNumber(arms->StockCount % 10);

  const int base = doll->BaseRare == 1 || doll->BaseRare == 2 ? doll->BaseRare : 3;
  TrfStar1->SetActive(base == 1);
  TrfStar2->SetActive(base == 2);
  TrfStar3->SetActive(base == 3);
  const auto& extras = base == 1 ? TrfStar1Array : base == 2 ? TrfStar2Array : TrfStar3Array;
  // Up to two extra stars count singly; any other difference lights all three.
  const int extra = doll->Rare() - base;
  // Base 2 with rarity 4 differs by 2 and lights two stars. Base 3 with rarity 6 differs by 3 and
  // lights all, as does a rarity below the base.
  const int lit = extra >= 0 && extra <= 2 ? extra : 3;
  for (int i = 0; i < static_cast<int>(extras.size()); ++i) extras[i]->SetActive(i < lit);

  constexpr Vec2 kFirstBox{-131.4f, 59.8f}, kSecondBox{58.4f, 59.8f};
  // With both powers the ground box comes first and the sky box second. With air power alone, the
  // sky box moves into the first place. With neither, the ground box stays and shows 0.
  const bool both = info.PowerAA != 0 && info.PowerAG != 0;
  const bool airOnly = !both && info.PowerAA != 0;
  RectGroundPower->SetActive(!airOnly);
  RectSkyPower->SetActive(both || airOnly);
  RectGroundPower->SetAnchoredPosition(kFirstBox);
  RectSkyPower->SetAnchoredPosition(both ? kSecondBox : kFirstBox);
  TextGroudPower->SetNumber(info.PowerAG);
  TextSkyPower->SetNumber(info.PowerAA);

  QSpriteArray = ResMgr::GetAnimTextue(arms->Skinid());
  // The previous doll may have had more figures, so the images are hidden before the needed ones
  // are turned on.
  for (const auto& image : ImageCharArray) image->SetVisible(false);
  const std::vector<Vec2>& layout = StackFormation(teamSize);
  // The smallest of the three keeps the index inside both the layout and the image list, and a
  // team larger than either is drawn in part.
  const int figures = std::min({teamSize, static_cast<int>(layout.size()), static_cast<int>(ImageCharArray.size())});
  if (figures > 0) {
    // The squad keeps to its corner beside the firepower boxes: centred there, and shrunk whole when too big for it.
    Vec2 low = layout[0], high = layout[0];
    // Grows the box from the first position until it encloses each figure with half its size on
    // either side.
    for (int i = 0; i < figures; ++i) {
      const Vec2 half = ImageCharArray[i]->GetNode()->Size() / 2.0f;
      low = glm::min(low, layout[i] - half);
      high = glm::max(high, layout[i] + half);
    }
    // The parent of the first image stands for all of them, so the images must share it.
    Node& corner = *ImageCharArray[0]->GetNode()->Parent();
    // The room on each axis as a ratio: a corner of 300 by 200 and a squad of 400 by 200 give 0.75
    // and 1, so the squad is scaled to 0.75. The 1.0 in the minimum keeps a small squad from being
    // enlarged.
    const Vec2 room = corner.Size() / (high - low);
    corner.SetLocalScale(std::min({1.0f, room.x, room.y}));
    for (int i = 0; i < figures; ++i) {
      Image& image = *ImageCharArray[i];
      // Subtracting the middle of the box centres the squad: between -100 and 300 the middle is
      // 100, so a figure at 100 lands on 0.
      image.GetNode()->SetAnchoredPosition(layout[i] - (low + high) / 2.0f);
      image.SetSprite(QSpriteArray[spriteIndex]);
      image.SetVisible(true);
    }
  }

  // The general unlock and the doll's own state must both hold; the button and its light go
  // together.
  const bool canStackUp = RedIconCtrl::GetStackUpSceneLock() && doll->CanStackUp;
  BtnCanUpNum->SetVisible(canStackUp);
  TrfCanUpLight->SetActive(canStackUp);
  SetVisible(true);
}

// Swaps the figures between two neighbouring frames about every half second. Nothing happens while
// the first frame is empty, that is, before OpenInfoView has supplied the pictures.
void CharacterInfoCtrl::OnFixedStep() {
  if (!QSpriteArray[0]) return;
  timer += Time::FixedDelta();
  if (timer < 0.5f) return;
  nowSpriteIndex = nowSpriteIndex == spriteIndex ? spriteIndex + 1 : spriteIndex;
  for (const auto& image : ImageCharArray) {
    if (image->IsVisible()) image->SetSprite(QSpriteArray.at(nowSpriteIndex));
  }
  timer = 0;
}

void CharacterInfoCtrl::UpdateNation() {
  const Arms* arms = InfoArmsOf(CurrentDoll());
  if (!arms) return;
  ImgNation->SetSprite(ResMgr::GetIcon(fmt::format("Icon_Nation_{}", arms->NationalityRaw - 1)));
  const int nation = arms->Nationality();
  // Nations count from 1 and the array from 0. A nation without an entry leaves the previous
  // background in place.
  if (nation >= 1 && nation <= static_cast<int>(NameBGArray.size())) ImageNameBG->SetSprite(NameBGArray[nation - 1]);
  // The raw value tells whether the player may choose; Nationality() is used above for the
  // background.
  const bool canChoose = arms->NationalityRaw == kChosenNation;
  TrfNationSelect->SetActive(canChoose);
  BtnNation->SetInteractable(canChoose);
}

// Removes the job items and the skill cells, with the empty filler cells among them. They go at
// once, because OpenSkillView puts new ones under the same roots straight afterwards.
void CharacterInfoCtrl::ClearItem() {
  for (const auto& node : JobItemList) {
    if (node) node->DestroyNow();
  }
  for (const auto& node : SkillItemList) {
    if (node) node->DestroyNow();
  }
  JobItemList.clear();
  SkillItemList.clear();
}

// Needs a current doll, which OpenSkillView has checked before it calls. The cell is filled before
// it is shown and is recorded so that ClearItem can remove it.
void CharacterInfoCtrl::AddSkillCell(Node* root, const Skill& skill) {
  Node* cell = SkillRoot.Instantiate(root);
  cell->Require<CharacterSkillRoot>()->SkillItem()->SetUI(skill, CurrentDoll()->NowArmsID);
  cell->SetActive(true);
  SkillItemList.push_back(cell);
}

void CharacterInfoCtrl::OpenSkillView() {
  Doll* doll = CurrentDoll();
  Arms* arms = InfoArmsOf(doll);
  if (!doll || !arms) return;
  view_->CurrRightState = 2;
  ImageBtnInfoIcon->SetVisible(false);
  ImageBtnSkillIcon->SetVisible(true);
  Tween::AnchorPosX(RectBtnInfo, 268.6f, 0.3f);
  Tween::AnchorPosX(RectBtnSkill, 258.4f, 0.3f);
  // Cleared only after the doll and weapon were found, so a failed lookup leaves the old list
  // standing. Without it, each opening would add a second set of cells.
  ClearItem();

  const auto& jobs = BaseDataLibrary::Instance().JobDic;
  for (const int jobId : arms->Jobids) {
    // The table is keyed by a string built for the job's current level; a job with no entry under
    // that key is left out of the list.
    const auto found = jobs.find(Model().DollData()->GetCurrJobLevelString(jobId));
    if (found == jobs.end()) continue;
    Node* node = JobItem.Instantiate(TrfJobGroup.Get());
    node->SetName(fmt::format("Job{}", jobId));
    auto* item = node->Require<CharacterJobItem>();
    item->SetUI(*found->second);
    node->SetActive(true);
    item->SetSelected(jobId == arms->Jobid());
    JobItemList.push_back(node);
  }
  // Called after the items are made, because the arrows depend on the length of JobItemList.
  ScrollRectExStopScrollCallback();

  const bool isGround = doll->CharType == Doll::kGround;
  ImageSkillTitle1->SetText(CodeText(isGround ? "character.skills.groundMove" : "character.skills.airMove"));
  ImageSkillTitle2->SetText(CodeText(isGround ? "character.skills.groundStay" : "character.skills.airStay"));

  const DollInfo info = doll->getDollInfo();
  int first = 0, second = 0;
  // A requirement of 0 puts a skill in both groups, 1 in the first only and anything else in the
  // second only. Skills with 0, 1 and 2 thus give two cells in each group. Both groups stop at
  // three, and later skills are passed over.
  for (const Skill* skill : info.JobSkills) {
    const bool toFirst = skill->Posereq == 0 || skill->Posereq == 1;
    const bool toSecond = skill->Posereq != 1;
    if (toFirst && first < kGroupCombatSkills) AddSkillCell(TrfSkill1Root.Get(), *skill), ++first;
    if (toSecond && second < kGroupCombatSkills) AddSkillCell(TrfSkill2Root.Get(), *skill), ++second;
  }
  // One bucket for each passive kind, so the cells follow the order of Skill::kPassiveKinds and,
  // within a kind, the order of the doll's skill list.
  std::array<std::vector<const Skill*>, Skill::kPassiveKinds.size()> passives;
  for (const auto& [id, level] : info.SkillIdList) {
    const Skill* skill = BaseDataLibrary::Instance().GetSkillData(id, level);
    // A skill missing from the data is logged and passed over, and the others still show.
    if (!skill) {
      Log::Error("skillId:{}不存在", id);
      continue;
    }
    // Skills without a passive kind are dropped here; they get no cell in the third group.
    if (const auto kind = skill->PassiveKindIndex()) passives[*kind].push_back(skill);
  }
  int passiveCount = 0;
  for (const auto& kind : passives) {
    for (const Skill* skill : kind) AddSkillCell(TrfSkill3Root.Get(), *skill), ++passiveCount;
  }
  RectSkillType3->SetActive(passiveCount > 0);
  for (const auto& [root, count] :
       {std::pair{TrfSkill1Root, first}, {TrfSkill2Root, second}, {TrfSkill3Root, passiveCount}}) {
    // Fills the last row with empty cells: 5 skills leave 1 in the last row, so 3 are added. A
    // full row, or no skills at all, starts the loop at 4 and adds none.
    for (int i = count % kCellsPerRow == 0 ? kCellsPerRow : count % kCellsPerRow; i < kCellsPerRow; ++i) {
      Node* cell = SkillNullRoot.Instantiate(root.Get());
      cell->SetActive(true);
      SkillItemList.push_back(cell);
    }
  }
  // The open job details may belong to the job or doll shown before, so they are filled again.
  if (TrfJobInfoRoot->IsActive()) UpdateJobInfo();
}

// Up to five jobs fit without scrolling, so neither arrow shows.
void CharacterInfoCtrl::ScrollRectExStopScrollCallback() {
  const int count = static_cast<int>(JobItemList.size());
  if (count <= kShownJobs) {
    TrfArrowLeft->SetActive(false);
    TrfArrowRight->SetActive(false);
    return;
  }
  // The content moves to negative x as the list scrolls, hence the negative width: -178 means two
  // jobs scrolled past.
  const float scrolled = JobScroll->content->AnchoredPosition().x / -kJobItemWidth;
  // The 0.3 of a job is slack for a scroll that does not stop exactly on a job. With 8 jobs, 3 lie
  // beyond the view, and the end counts as reached from about 2.7.
  const bool atEnd = static_cast<float>(count - kShownJobs) - scrolled <= 0.3f;
  TrfArrowLeft->SetActive(atEnd || scrolled > 0.3f);
  TrfArrowRight->SetActive(!atEnd);
}

// Opens or folds the job details. The folded height of 170 and the upright arrow are the state
// that OnDisable restores, so they have to match there.
void CharacterInfoCtrl::OnBtnOpenJobInfoClick() {
  if (TrfJobInfoRoot->IsActive()) {
    Tween::SizeDelta(RectJobBg, {RectJobBg->SizeDelta().x, 170}, 0.1f);
    TrfJobDesRoot->SetActive(false);
    TrfJobInfoRoot->SetActive(false);
    BtnOpenJobInfo->GetNode()->SetLocalEuler({0, 0, 0});
    return;
  }
  TrfJobDesRoot->SetActive(true);
  // Fills the lines and starts the growth of the background before the block is shown, so that no
  // stale lines appear.
  UpdateJobInfo();
  TrfJobInfoRoot->SetActive(true);
  BtnOpenJobInfo->GetNode()->SetLocalEuler({0, 0, 180});
}

void CharacterInfoCtrl::UpdateJobInfo() {
  // Hidden before the lookups, so that a return for want of a weapon or job data leaves no lines
  // of an earlier job.
  for (auto& [line, text] : JobLines) line->SetActive(false);
  const Arms* arms = InfoArmsOf(CurrentDoll());
  if (!arms) return;
  const auto& jobs = BaseDataLibrary::Instance().JobDic;
  const auto found = jobs.find(Model().DollData()->GetCurrJobLevelString(arms->Jobid()));
  if (found == jobs.end()) return;
  const Job& job = *found->second;
  TextJobDes->SetText(job.Description);
  static constexpr std::array<const char*, 11> kKeys{"263", "264", "268", "269", "261", "266",
                                                     "262", "270", "271", "272", "265"};
  const std::array<float, 5> rates{job.PowerAGRate, job.PowerAARate, job.ArmorPenetrationRate, job.ArmorRate,
                                   job.HpRate};
  const std::array<int, 6> wholes{job.Hit, job.Dodge, job.TargetWeight, job.Critical, job.CritDamage, job.Luck};
  int shown = 0;
  for (size_t i = 0; i < JobLines.size(); ++i) {
    std::string value;
    // The first five entries are rates and the rest whole numbers. A zero leaves its line hidden:
    // 0.15 reads +15%, -0.1 reads -10% and 0 takes no line.
    if (i < rates.size()) {
      if (rates[i] == 0) continue;
      value = fmt::format("{}{}%", rates[i] > 0 ? "+" : "", RateText(rates[i]));
    } else {
      const int whole = wholes[i - rates.size()];
      if (whole == 0) continue;
      // Entries 8 and 9 are the fourth and fifth whole numbers, Critical and CritDamage, which are
      // percentages.
      const bool percent = i == 8 || i == 9;
      value = fmt::format("{}{}{}", whole >= 1 ? "+" : "", whole, percent ? "%" : "");
    }
    JobLines[i].first->SetActive(true);
    JobLines[i].second->SetText(CodeText(kKeys[i]) + value);
    ++shown;
  }
  // The height grows by one step after three, six and nine lines: 4 lines need 375, 3 still fit in
  // 335.
  const float height = shown == 0 ? 280 : shown <= 3 ? 335 : shown <= 6 ? 375 : shown <= 9 ? 415 : 455;
  Tween::SizeDelta(RectJobBg, {RectJobBg->SizeDelta().x, height}, 0.1f);
}

void CharacterInfoCtrl::OnDisable() {
  // Unbound when the component is disabled before its parts were set; then there is nothing to
  // fold.
  if (!RectJobBg) return;
  RectJobBg->SetSizeDelta({537, 170});
  TrfJobDesRoot->SetActive(false);
  TrfJobInfoRoot->SetActive(false);
  BtnOpenJobInfo->GetNode()->SetLocalEuler({0, 0, 0});
}

void CharacterInfoCtrl::OpenTwieen() {
  // Filled without the tab fade, so that the entry animation below is the only one running on the
  // column.
  OpenView(false);
  // Completing first puts an interrupted entry at its end values; the new one then starts from
  // alpha 0 and a tilt of 7 degrees.
  Tween::CompleteId("CharacterInfoCtrl");
  Tween::KillId("CharacterInfoCtrl");
  CGRoot->SetAlpha(0);
  RectRoot->SetLocalEuler({0, 0, 7});
  Tween::Sequence(this)
      .Id("CharacterInfoCtrl")
      .Append(Tween::Fade(CGRoot, 1, 0.5f))
      .Insert(0.1f, Tween::LocalRotate(RectRoot, {0, 0, 0}, 0.3f));
}

void CharacterInfoCtrl::CloseView() { SetVisible(false); }

void CharacterInfoCtrl::OpenEatFoodView() {
  TakeFirstClick(FirstClick::CharacterSceneBtnDogFoot);
  auto* root = CharacterInfoRoot();
  if (!root) return;
  // The page's panels close before the new one loads, and only once the scene is known to be
  // there; otherwise the page would be left empty.
  view_->ClosePanelAll();
  root->LoadPanel("CharacterEatFoodView");
}

void CharacterInfoCtrl::OnBtnCanUpNumClick() {
  auto* root = CharacterInfoRoot();
  if (!root) return;
  view_->ClosePanelAll();
  NotificationHandler::Send("ChangeStackUpScene", {root->CharId});
}

void CharacterInfoCtrl::OpenHelpView() {
  if (auto* root = CharacterInfoRoot())
    root->PopupAt<GrowingPopup>("CharaterInfoHelpPop", "CharaterInfoHelpPop")->Open();
}

void CharacterInfoCtrl::OpenArmsTypeHelpView() {
  if (auto* root = CharacterInfoRoot())
    root->PopupAt<GrowingPopup>("CharaterArmsTypeHelpPop", "CharaterArmsTypeHelpPop")->Open();
}

void CharacterInfoCtrl::OnBtnNationClick() { NationPanel->OpenView(); }

// The left column.

void CharacterLeftlCtrl::Bind(Binder& bind) {
  BIND(bind, TrfNewCt, CtLockState, WeaponLockState, TrfLockFavorable, TrfLockCS, MarryRoot, CtLockCtrl, SuitLockCtrl,
       CGRoot, RectBtnWeapon, RectBtnCt, RectBtnSuit, BtnFavorable, BtnCS, BtnMarry, BtnToWeapon, BtnToCt, BtnToSuit,
       BtnBack1, BtnBack2, BtnBack3, BtnBack, ImageFavorable, ImageCS, ImgMarryItem, TextFavorableNum, MarryPanel,
       SpriteArray);
}

// Must run before OpenView, which reads the left state through view_ without a check. The four
// back buttons share one handler, since leaving a mode is the same whichever it was.
void CharacterLeftlCtrl::Init(CharacterInfoView& view) {
  view_ = &view;
  BtnToWeapon->Clicked.Connect(this, &CharacterLeftlCtrl::OnBtnToWeaponOnClick);
  BtnToCt->Clicked.Connect(this, &CharacterLeftlCtrl::OnBtnToCtOnClick);
  BtnToSuit->Clicked.Connect(this, &CharacterLeftlCtrl::OnBtnToSuitOnClick);
  for (const auto& back : {BtnBack, BtnBack1, BtnBack2, BtnBack3})
    back->Clicked.Connect(this, &CharacterLeftlCtrl::OnBtnBackOnClick);
  BtnFavorable->Clicked.Connect(this, &CharacterLeftlCtrl::OnBtnFavorableClick);
  BtnMarry->Clicked.Connect(this, &CharacterLeftlCtrl::OnBtnFavorableClick);
  // Holding shows the marriage panel and letting go closes it, while a plain click on the same
  // button leads to the favour scene.
  BtnMarry->Held.Connect(this, [this] {
    if (const Doll* doll = CurrentDoll()) MarryPanel->OpenView(doll->CharID);
  });
  BtnMarry->Released.Connect(this, [this] { MarryPanel->CloseView(); });
  BtnCS->Clicked.Connect(this, &CharacterLeftlCtrl::OnBtnCSClick);
  BtnBack->SetVisible(false);
}

// Can be called in any mode. On the main state it rebuilds the entries; with equipment or slots
// open it enters that mode again, which closes and reopens the side panel.
void CharacterLeftlCtrl::OpenView() {
  SetVisible(true);
  const Doll* doll = CurrentDoll();
  if (!doll) return;
  const std::string& last = OrvSceneManager::LastScene();
  // After one of these scenes the buttons that lead on to the favour scene are shown but cannot be
  // pressed.
  const bool canLeave = last != "SetTeamScene" && last != "RoguelikeScene" && last != "BossRushDetailScene";
  // The marriage button has a type of its own; the cast gives the list one common type, which the
  // loop needs.
  for (Button* button : {BtnFavorable.Get(), static_cast<Button*>(BtnMarry.Get()), BtnCS.Get()})
    button->SetInteractable(canLeave);
  if (view_->CurrLeftState == CharacterInfoView::kMain) ReMake();
  // The suits keep their own panel; its replies refresh it in place.
  if (view_->CurrLeftState == CharacterInfoView::kEquipment || view_->CurrLeftState == CharacterInfoView::kCtSlots)
    EnterMode(view_->CurrLeftState);

  const FavoriteProxy& favors = *Model().FavoriteData();
  if (view_->CurrLeftState == CharacterInfoView::kMain) {
    // Married dolls show the item of their marriage, others the favour level, or Lv.0 when the
    // player has no record yet. If the marriage item is not found, the earlier picture stays.
    if (doll->IsMarried) {
      const MarryInfo* marry = favors.FindMarryInfo(doll->CharID);
      const Item* item = marry ? Model().ItemData()->GetItem(marry->ItemID) : nullptr;
      if (item) ImgMarryItem->SetSprite(ResMgr::GetIcon("icon_Item_" + item->Icon));
    } else if (favors.FindFavorite(doll->CharID)) {
      const auto state = favors.FindUserFavorite(doll->CharID);
      TextFavorableNum->SetText(fmt::format("Lv.{}", state ? state->FavoriteLevel : 0));
    }
    BtnMarry->SetVisible(doll->IsMarried);
    BtnFavorable->SetVisible(!doll->IsMarried && favors.FindFavorite(doll->CharID));
  }

  const bool busy = IsBusy(*doll);
  WeaponLockState->SetActive(busy);
  CtLockState->SetActive(busy);
  if (busy) {
    RectBtnCt->SetActive(false);
    CtLockCtrl->SetVisible(false);
    TrfNewCt->SetActive(false);
  } else {
    ShowLocked(*CtLockCtrl, RectBtnCt.Get(), TrfNewCt.Get(), FirstClick::CharacterSceneBtnCt);
  }
  // Only the modes whose side panels are there are offered.
  RectBtnWeapon->SetActive(CharacterInfoView::HasSidePanel(CharacterInfoView::kEquipment));
  // Has to follow the lock handling above, which may have turned the entry on.
  if (!CharacterInfoView::HasSidePanel(CharacterInfoView::kCtSlots)) RectBtnCt->SetActive(false);
  // The last character of the weapon id decides about the suits: an id ending in 3 offers them,
  // while one ending in 0, 1 or a letter does not. An empty id counts as 0. Only one digit is
  // read, so 12 counts as 2.
  const char last_char = doll->NowArmsID.empty() ? '0' : doll->NowArmsID.back();
  const int suit = last_char >= '0' && last_char <= '9' ? last_char - '0' : 0;
  // The lock cover shows only for a doll that has suits; the entry itself stays active under it.
  SuitLockCtrl->SetVisible(suit >= 2 && !SuitLockCtrl->IsUnlocked());
  RectBtnSuit->SetActive(suit >= 2 && CharacterInfoView::HasSidePanel(CharacterInfoView::kSuits));

  const bool favorOpen = IsEventCleared(kFavorEvent);
  TrfLockFavorable->SetActive(!favorOpen);
  ImageFavorable->SetAlpha(favorOpen ? 1 : 0.5f);
  // The stories need the favour event cleared and their opening time passed by the server's clock.
  const bool storiesOpen = favorOpen && Model().CollecteStoryDataProxy()->CollecteStoryConfig.OpenTime < ServerTime();
  TrfLockCS->SetActive(!storiesOpen);
  ImageCS->SetAlpha(storiesOpen ? 1 : 0.5f);
}

void CharacterLeftlCtrl::OpenOpaque() {
  // Stops a fade still running, which would otherwise go on changing the alpha set below.
  Tween::KillId("CharacterLeftlCtrl");
  OpenView();
  CGRoot->SetAlpha(1);
}

void CharacterLeftlCtrl::OpenTwieen() {
  Tween::CompleteId("CharacterLeftlCtrl");
  Tween::KillId("CharacterLeftlCtrl");
  CGRoot->SetAlpha(0);
  OpenView();
  Tween::Sequence(this).Id("CharacterLeftlCtrl").Append(Tween::Fade(CGRoot, 1, 0.3f));
}

// Leaves the alpha at 0, which OpenView does not raise, so the column has to come back through
// OpenOpaque or OpenTwieen. The marriage panel is closed too, as the button holding it open
// disappears with the column.
void CharacterLeftlCtrl::CloseView() {
  MarryPanel->CloseView();
  CGRoot->SetAlpha(0);
  SetVisible(false);
}

// Puts the entries back to the main state and records it in CurrLeftState. It closes no side
// panel, so a caller leaving a mode must do that first.
void CharacterLeftlCtrl::ReMake() {
  for (const auto& entry : {RectBtnWeapon, RectBtnCt, RectBtnSuit}) Tween::AnchorPosX(entry, -570.6f, 0.3f);
  for (int entry = 0; entry < 3; ++entry) SetFace(entry, false);
  for (const auto& back : {BtnBack1, BtnBack2, BtnBack3, BtnBack}) back->SetVisible(false);
  for (const auto& entry : {BtnToWeapon, BtnToCt, BtnToSuit}) entry->SetVisible(true);
  const Doll* doll = CurrentDoll();
  const bool married = doll && doll->IsMarried;
  BtnFavorable->SetVisible(!married && doll && Model().FavoriteData()->FindFavorite(doll->CharID));
  BtnMarry->SetVisible(married);
  BtnCS->SetVisible(true);
  SetVisible(true);
  view_->CurrLeftState = CharacterInfoView::kMain;
}

void CharacterLeftlCtrl::CloseOtherView() {
  if (view_->CurrLeftState != CharacterInfoView::kMain) view_->CloseSidePanel(view_->CurrLeftState);
}

// Switches the page to a side mode: the old panel closes, the chosen entry moves out with its back
// button, and the picture and bar make way for the side panel.
void CharacterLeftlCtrl::EnterMode(int state) {
  if (state == CharacterInfoView::kCtSlots && IsFirstClick(FirstClick::CharacterSceneBtnCt)) {
    GameManager::Instance->SetFirstClickStatus(FirstClick::CharacterSceneBtnCt);
    TrfNewCt->SetActive(false);
  }
  if (state == CharacterInfoView::kSuits) TakeFirstClick(FirstClick::CharacterSceneBtnSuit);
  // Must come before the new state is stored, because it closes the panel that CurrLeftState still
  // names.
  CloseOtherView();
  view_->CurrLeftState = state;
  const std::array entries{RectBtnWeapon, RectBtnCt, RectBtnSuit};
  const std::array backs{BtnBack1, BtnBack2, BtnBack3};
  const std::array opens{BtnToWeapon, BtnToCt, BtnToSuit};
  for (int i = 0; i < 3; ++i) {
    // States count from 1 and entries from 0: state 2 picks index 1, RectBtnCt. The order of the
    // three arrays must follow the states.
    const bool active = i == state - 1;
    Tween::AnchorPosX(entries[i], active ? -557.2f : -570.6f, 0.3f);
    SetFace(i, active);
    backs[i]->SetVisible(active);
    opens[i]->SetVisible(!active);
  }
  BtnBack->SetVisible(true);
  for (Button* button : {BtnFavorable.Get(), BtnCS.Get(), static_cast<Button*>(BtnMarry.Get())})
    button->SetVisible(false);
  view_->ImgCtrl->CloseView();
  view_->DownCtrl->CloseView();
  if (state == CharacterInfoView::kSuits) view_->InfoCtrl->CloseView();
  // An open nationality choice would otherwise stay over the equipment.
  if (state == CharacterInfoView::kEquipment && view_->InfoCtrl->NationPanel->IsVisible()) {
    view_->InfoCtrl->NationPanel->CloseView();
  }
  view_->OpenSidePanel(state);
  // The suits close the info column; moving from them to another mode brings it back. If it is
  // already visible, it is not animated again.
  if (state != CharacterInfoView::kSuits && !view_->InfoCtrl->IsVisible()) view_->InfoCtrl->OpenTwieen();
}

void CharacterLeftlCtrl::SetFace(int entry, bool active) {
  const std::array opens{BtnToWeapon, BtnToCt, BtnToSuit};
  const std::array backs{BtnBack1, BtnBack2, BtnBack3};
  // Picture 1 is the active face, 0 the resting one. The open and back buttons replace each other
  // in the same place, so both get it.
  const std::shared_ptr<Sprite>& face = SpriteArray.at(active ? 1 : 0);
  opens.at(entry)->Background()->SetSprite(face);
  backs.at(entry)->Background()->SetSprite(face);
}

void CharacterLeftlCtrl::OnBtnBackOnClick() {
  // The panel is closed before ReMake, which sets the state to main; after that CloseOtherView
  // would find nothing to close.
  CloseOtherView();
  ReMake();
  view_->DownCtrl->OpenView();
  view_->ImgCtrl->OpenView(false, 0);
}

void CharacterLeftlCtrl::OnBtnFavorableClick() {
  // Reads the lock from the mark that OpenView sets, so the column must have been opened first.
  // The marriage button shares this handler.
  if (TrfLockFavorable->IsActive()) return Toast(CodeText("196", EventName(kFavorEvent)));
  auto* root = CharacterInfoRoot();
  if (!root) return;
  view_->ClosePanelAll();
  NotificationHandler::Send("FavorableScene", {root->CharId});
}

void CharacterLeftlCtrl::OnBtnCSClick() {
  if (TrfLockCS->IsActive()) {
    // Two reasons can hold the stories back. Without the favour event its name is shown; with it,
    // only the opening time is left to wait for.
    return Toast(IsEventCleared(kFavorEvent) ? CodeText("PASS_LOCK") : CodeText("196", EventName(kFavorEvent)));
  }
  view_->ClosePanelAll();
  // Sent without a doll id, unlike the favour button's message.
  NotificationHandler::Send("FavorableScene");
}

// The bottom bar.

void CharacterDownCtrl::Bind(Binder& bind) {
  BIND(bind, TrfNewArmsUp, TrfNewDollsUp, TrfArmsUpRedIcon, TrfDollUpRedIcon, BtnLockArmsUpState, BtnLockDollUpState,
       ArmsUpLockCtrl, DollUpLockCtrl, CGRoot, BtnArmsUp, BtnDollUp, BtnShow, BtnSkin);
}

void CharacterDownCtrl::Init(CharacterInfoView& view) {
  view_ = &view;
  BtnArmsUp->Clicked.Connect(this, &CharacterDownCtrl::OnBtnUpgradeClick);
  BtnDollUp->Clicked.Connect(this, &CharacterDownCtrl::OnBtnUpClick);
  BtnShow->Clicked.Connect(this, &CharacterDownCtrl::OnBtnShowClick);
  BtnSkin->Clicked.Connect(this, &CharacterDownCtrl::OnBtnSkinClick);
}

void CharacterDownCtrl::OpenView() {
  SetVisible(true);
  const Doll* doll = CurrentDoll();
  const Arms* arms = InfoArmsOf(doll);
  if (!doll || !arms) return;
  // The red icons are set from the weapon and the doll alone, whether or not the doll is busy.
  TrfArmsUpRedIcon->SetActive(arms->CanUpgradeNewArms);
  TrfDollUpRedIcon->SetActive(doll->CanBreakThrough);
  const bool busy = IsBusy(*doll);
  BtnLockArmsUpState->SetActive(busy);
  BtnLockDollUpState->SetActive(busy);
  // A busy doll shows only the busy covers: buttons, event covers and new marks are hidden, so
  // that two covers do not overlap.
  if (busy) {
    for (const auto& button : {BtnArmsUp, BtnDollUp}) button->SetVisible(false);
    ArmsUpLockCtrl->SetVisible(false);
    DollUpLockCtrl->SetVisible(false);
    TrfNewArmsUp->SetActive(false);
    TrfNewDollsUp->SetActive(false);
  } else {
    // The bar keeps a button locked by several events under its cover.
    ShowLocked(*ArmsUpLockCtrl, BtnArmsUp->GetNode(), TrfNewArmsUp.Get(), FirstClick::CharacterSceneBtnArmsUp, true);
    ShowLocked(*DollUpLockCtrl, BtnDollUp->GetNode(), TrfNewDollsUp.Get(), FirstClick::CharacterSceneBtnDollsUp, true);
  }
  // Growth panels that are not there yet are not offered.
  if (!CharacterSceneController::HasPanel("RemodelPanel")) BtnArmsUp->SetVisible(false);
  if (!CharacterSceneController::HasPanel("BreakThroughView")) BtnDollUp->SetVisible(false);
  // The skin button has no event lock and no busy state; it depends only on its panel.
  BtnSkin->SetVisible(CharacterSceneController::HasPanel("SkinPanel"));
}

void CharacterDownCtrl::OpenTwieen() {
  OpenView();
  Tween::CompleteId("CharacterDownCtrl");
  Tween::KillId("CharacterDownCtrl");
  CGRoot->SetAlpha(0);
  Tween::Sequence(this).Id("CharacterDownCtrl").Append(Tween::Fade(CGRoot, 1, 0.3f));
}

void CharacterDownCtrl::CloseView() { SetVisible(false); }

// The name must be one that LoadPanel knows; OpenView tests the same names to decide which buttons
// to show. The page is closed only when the scene is there to show something instead.
void CharacterDownCtrl::OpenGrowthPanel(const std::string& name) {
  auto* root = CharacterInfoRoot();
  if (!root) return;
  view_->ClosePanelAll();
  root->LoadPanel(name);
}

void CharacterDownCtrl::OnBtnUpgradeClick() {
  TakeFirstClick(FirstClick::CharacterSceneBtnArmsUp);
  OpenGrowthPanel("RemodelPanel");
}

void CharacterDownCtrl::OnBtnUpClick() {
  TakeFirstClick(FirstClick::CharacterSceneBtnDollsUp);
  OpenGrowthPanel("BreakThroughView");
}

void CharacterDownCtrl::OnBtnSkinClick() { OpenGrowthPanel("SkinPanel"); }

// Clears the page around the picture and then hands over to OpenDrag. What is hidden or switched
// off here, CloseDrag brings back, so a change on one side needs its counterpart on the other.
void CharacterDownCtrl::OnBtnShowClick() {
  CloseView();
  // A drag now moves the picture, so it must not also change the doll.
  view_->ImgCtrl->Swipe->SetEnabled(false);
  view_->LeftCtrl->CloseView();
  view_->InfoCtrl->CloseView();
  view_->ImageBg->SetActive(false);
  // A return to the page that is still fading in must not bring the top bar back over the picture.
  Tween::KillAll(view_->CharacterBgPanelCGRoot.Get());
  Tween::Fade(view_->CharacterBgPanelCGRoot, 0, 0.3f).OnComplete(this, [this] {
    view_->CharacterBgPanelCGRoot->SetVisible(false);
  });
  view_->ImgCtrl->OpenDrag();
}

// The doll picture.

void CharacterImgCtrl::Bind(Binder& bind) {
  BIND(bind, Swipe, CGRoot, CGRootTemp, ImageCharacterTemp, ImageCharacter, ImageDrag, ImageDragI, TextCV, BtnBack,
       TrfCVName, TrfTopMask, RectRoot, RectShift, RectDragRoot, RectDragRootTemp);
}

void CharacterImgCtrl::Init(CharacterInfoView& view) {
  view_ = &view;
  BtnBack->Clicked.Connect(this, &CharacterImgCtrl::CloseDrag);
  // Dragging is off on the page itself; OpenDrag turns it on.
  ImageDrag->SetEnabled(false);
}

void CharacterImgCtrl::ShowPicture(const Ref<Image>& image) {
  const Arms* arms = InfoArmsOf(CurrentDoll());
  if (!arms) return;
  const std::string skin = arms->Skinid();
  Image* target = image.Get();
  // The sprite arrives through a callback, while the offset below is set straight away. The
  // callback keeps a plain pointer to the image, which must still exist when it runs.
  ResMgr::GetArmResource(
      skin, ArmResourceType::Battle,
      {this,
       [target](std::shared_ptr<Sprite> sprite) { KeltoHelper::ChangeImageSize(target, std::move(sprite), true); }},
      false);
  target->GetNode()->SetAnchoredPosition(ResMgr::GetTextureOffest(skin));
}

// Without a change of doll both pictures are set and the drag state is reset. With one, the
// temporary picture, still showing the former doll, slides out while the new one slides in; a
// changeType of 1 moves them left, any other value right.
void CharacterImgCtrl::OpenView(bool changeChar, int changeType) {
  const Arms* arms = InfoArmsOf(CurrentDoll());
  if (!arms) return;
  TextCV->SetText(arms->FileData.CV);
  if (!changeChar) {
    Swipe->CanNext = true;
    CGRootTemp->SetVisible(false);
    ShowPicture(ImageCharacter);
    // The temporary picture is loaded too, so that the next change starts with the right doll
    // leaving.
    ShowPicture(ImageCharacterTemp);
    SetVisible(true);
    CloseDrag();
    return;
  }
  SetVisible(true);
  CGRootTemp->SetAlpha(1);
  CGRootTemp->SetVisible(true);
  CGRoot->SetAlpha(0);
  ShowPicture(ImageCharacter);
  const bool next = changeType == 1;
  // The new picture starts 200 units to one side of its resting place at -243 and the old one
  // leaves 200 units to the other.
  RectDragRoot->SetAnchoredPosition({next ? -43.f : -443.f, 140});
  Tween::Sequence(this)
      .Append(Tween::AnchorPosX(RectDragRoot, -243, 0.3f))
      .Join(Tween::AnchorPosX(RectDragRootTemp, next ? -443.f : -43.f, 0.3f))
      .Join(Tween::Fade(CGRootTemp, 0, 0.3f))
      .Join(Tween::Fade(CGRoot, 1, 0.3f))
      .OnComplete(this, [this] {
        CGRootTemp->SetVisible(false);
        // Back at the resting place and loaded with the current doll, the temporary picture is
        // ready for the next change. Only then is another swipe allowed.
        RectDragRootTemp->SetAnchoredPosition({-243, 140});
        ShowPicture(ImageCharacterTemp);
        Swipe->CanNext = true;
      });
}

void CharacterImgCtrl::OpenTwieen() {
  // Runs first because it shows the column and resets the drag; the start values for the entry are
  // set over it.
  OpenView(false, 0);
  Tween::CompleteId("CharacterImgCtrl");
  Tween::KillId("CharacterImgCtrl");
  CGRoot->SetAlpha(0);
  RectDragRoot->SetAnchoredPosition({-336, 140});
  Tween::Sequence(this)
      .Id("CharacterImgCtrl")
      .Append(Tween::Fade(CGRoot, 1, 0.3f))
      .Join(Tween::AnchorPosX(RectDragRoot, -243, 0.3f));
}

void CharacterImgCtrl::CloseView() { SetVisible(false); }

// Gives the picture the whole screen. OnBtnShowClick must have cleared the other columns, and
// CloseDrag undoes both.
void CharacterImgCtrl::OpenDrag() {
  isFullScreen_ = true;
  key_.Take({this, &CharacterImgCtrl::CloseDrag});
  // Relies on the text that OpenView stored; a doll without one shows no empty name plate.
  TrfCVName->SetActive(!TextCV->GetText().empty());
  TrfTopMask->SetActive(false);
  if (GameManager::Instance->TopBar) GameManager::Instance->TopBar->Hide();
  // The picture comes to the middle; its root, the scroll view's content, is left to the drag and the zoom.
  Tween::KillAll(RectShift.Get());
  Tween::AnchorPos(RectShift, {261, 0}, 0.2f).OnComplete(this, [this] { BtnBack->SetVisible(true); });
  ImageDragI->Require<Image>()->SetRaycastTarget(true);
  ImageDrag->SetEnabled(true);
  Input::SetMultiTouch(true);
}

// Ends the full-screen picture, reached from the back button, the key taken in OpenDrag or
// OpenView. It also runs when nothing was full screen, and then only resets the picture.
void CharacterImgCtrl::CloseDrag() {
  key_.GiveBack();
  TrfCVName->SetActive(false);
  TrfTopMask->SetActive(true);
  // Stopped before the tweens start, as leftover scrolling would pull the picture away from its
  // way back to the origin.
  ImageDrag->StopMovement();
  Tween::Scale(RectRoot, 1, 0.2f);
  Tween::AnchorPos(RectRoot, {0, 0}, 0.2f);
  // Left before the picture has reached the middle, its back button must not show up over the page.
  Tween::KillAll(RectShift.Get());
  Tween::AnchorPos(RectShift, {0, 0}, 0.2f);
  ImageDragI->Require<Image>()->SetRaycastTarget(false);
  ImageDrag->SetEnabled(false);
  BtnBack->SetVisible(false);
  Input::SetMultiTouch(false);
  // Reads and clears the flag in one step, so a second call stops here and does not open the other
  // columns again.
  if (!std::exchange(isFullScreen_, false)) return;
  view_->DownCtrl->OpenView();
  Swipe->SetEnabled(true);
  // CloseView left this column at alpha 0, so it must come back through the method that makes it
  // opaque.
  view_->LeftCtrl->OpenOpaque();
  view_->InfoCtrl->OpenView(false);
  view_->ImageBg->SetActive(true);
  view_->CharacterBgPanelCGRoot->SetVisible(true);
  // A fade out still under way would hide the page's backdrop once it ends.
  Tween::KillAll(view_->CharacterBgPanelCGRoot.Get());
  // The top bar returns only once the backdrop is fully in.
  Tween::Fade(view_->CharacterBgPanelCGRoot, 1, 0.3f).OnComplete(this, [] {
    if (GameManager::Instance->TopBar) GameManager::Instance->TopBar->Show();
  });
}

}  // namespace velkars
