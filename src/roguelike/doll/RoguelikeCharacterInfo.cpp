/*
 * Shows the detail of one doll in a run and offers its upgrades, skills, arms and equipment. The
 * doll is kept only as an id, ShowCharID, and Doll() looks it up afresh for each use, so a handler
 * must cope with null. Init has to run before OpenView, because it saves the button material and
 * builds the tweens that UpdateCharInfo relies on. Taps on the upgrade buttons lead to a
 * confirmation panel, whose confirm button sends a notification and changes no value here.
 * UpdateCharInfo redraws the numbers afterwards, while ShowLevelUp and ShowStackUp animate the one
 * that rose.
 */
#include "roguelike/doll/RoguelikeCharacterInfo.h"

#include "app/Game.h"
#include "app/GameManager.h"
#include "app/KeltoHelper.h"
#include "app/UnitLabels.h"
#include "app/popup/GeneralPopups.h"
#include "engine/anim/SkeletonView.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "engine/world/ParticleEmitter.h"
#include "model/doll/Arms.h"
#include "model/roguelike/OutDollInfo.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "model/skill/Job.h"
#include "model/skill/Skill.h"
#include "roguelike/base/RoguelikeBaseProject.h"
#include "roguelike/doll/RoguelikeCharacterEquip.h"
#include "roguelike/doll/RoguelikeDollRules.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/team/RoguelikeChoices.h"
#include "roguelike/team/RoguelikeTeamInfo.h"
#include "ui/dolls/PopSkillDesController.h"
#include "ui/items/PopItemDesController.h"
#include "ui/scroll/ScrollHints.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_CharacterInfo);
REGISTER_COMPONENT(Roguelike_CharacterInfo_SkillInfo);
REGISTER_COMPONENT(Roguelike_CharacterInfo_SkillButton);
REGISTER_COMPONENT(Roguelike_CharacterInfo_PopUp);
REGISTER_COMPONENT(Roguelike_CharacterInfo_PopUp_Item);
REGISTER_COMPONENT(Roguelike_CharacterInfo_ShowUpStack);
REGISTER_COMPONENT(Roguelike_CharacterInfo_MoveInput);

namespace {

// The picture leaves by kSwapDistance to one side and comes in from the same distance on the
// other. kPictureY is the frame's resting height, which OpenView and ChangeDoll must both use or
// the picture would jump.
constexpr float kSwapDistance = 200, kPictureY = 170;
// The anti-ground row stands under the anti-air row, or in its place when that row is hidden.
const Vec2 kAntiGroundBeside(0, -21), kAntiGroundAlone(0, 0);

// Does nothing without a map control. Whoever raises the mask must also lower it, either in the
// tween's completion or where that tween is killed.
void EventMask(bool shown) {
  if (RogueMapControl::Instance) RogueMapControl::Instance->EventMask->SetActive(shown);
}

std::string Percent(int value) { return fmt::format("{}%", value); }

// Positions of the blocks by screen shape: wide first, then narrow.
struct Place {
  Vec2 wide, narrow;
};
// Init picks one of the two positions for each block, once, from the screen's aspect ratio.
constexpr Place kDollImage{{-84.2f, -49.6f}, {-9.9f, 4.2f}}, kLevel{{840.3f, 0}, {741.11f, 26.9f}},
    kStackUp{{234, -355}, {378, -673}}, kInfo{{3.92f, -12.64999f}, {29, -69.55f}}, kButton{{-233.2f, 0}, {-332, 26.9f}},
    kName{{277.9f, 121}, {179.2f, 149.1f}}, kEquip{{-18, -323}, {-50.41f, -332.45f}};
// Listed in the order of Root_EquipButton; Init pairs them by index.
constexpr Place kEquipButtons[] = {{{465.5f, -79.5f}, {490.7f, -79.5f}},
                                   {{509.3f, -203.48f}, {540.07f, -203.48f}},
                                   {{477.8f, -327.46f}, {569.6f, -327.46f}}};

}  // namespace

// The skill button.

void Roguelike_CharacterInfo_SkillButton::Bind(Binder& bind) {
  BIND(bind, Skill_Icon, Skill_BG, Skill_Name, OnBtnSkillClick);
}

// The two ids must be stored along with the skill, because OnBtnSkillClick chooses its popup by
// whether ArmsID is empty.
void Roguelike_CharacterInfo_SkillButton::SetSkillData(const Skill& skill, const std::string& armsId,
                                                       const std::string& skinId) {
  ArmsID = armsId;
  SkinID = skinId;
  SetSkillData(skill);
}

void Roguelike_CharacterInfo_SkillButton::SetSkillData(const Skill& skill) {
  // Only the address is kept, so the skill has to outlive this button or be replaced by another
  // call first.
  SetSkill = &skill;
  Skill_Name->SetText(skill.Name);
  const auto parts = skill.IconParts();
  // An icon without parts still gets its name changed above, but both images stay as they were.
  if (!parts) return;
  Skill_BG->SetSprite(ResMgr::GetIconOther(parts->first));
  Skill_Icon->SetSprite(ResMgr::GetIconOther(parts->second));
  Skill_BG->GetNode()->SetAsFirstSibling();
}

void Roguelike_CharacterInfo_SkillButton::OnBtnSkillClick() {
  if (!SetSkill) return;
  // Without an arms id there is nothing to open the full skill popup for, so the plain name and
  // description are shown.
  if (ArmsID.empty()) return PopItemDesController::Shared()->OpenView(SetSkill->Name, SetSkill->Dec);
  PopSkillDesController::Shared()->OpenView(*SetSkill, ArmsID, 170, 5, SkinID);
}

// The skill page.

void Roguelike_CharacterInfo_SkillInfo::Bind(Binder& bind) {
  BIND(bind, Skill_A, Skill_B, Skill_BeiDong, SkillTitle_A, SkillTitle_B, UseSprite, SkillCard);
  BIND_OPTIONAL(bind, MyArrowRoot);
}

// Reuses the group's children as a pool: it clones SkillCard only when children run out and hides
// the surplus. With 3 children and 5 skills it adds two; a later call with 2 skills hides the last
// three. Nothing is destroyed.
void Roguelike_CharacterInfo_SkillInfo::Fill(Node& group, const std::vector<const Skill*>& skills,
                                             const std::string& armsId, const std::string& skinId) {
  for (size_t i = 0; i < skills.size(); ++i) {
    if (static_cast<int>(i) >= group.ChildCount()) Clone(SkillCard, &group);
    auto* button = group.Child(static_cast<int>(i))->Require<Roguelike_CharacterInfo_SkillButton>();
    button->GetNode()->SetActive(true);
    button->SetSkillData(*skills[i], armsId, skinId);
  }
  // Starts at the first child without a skill, so an empty list hides them all.
  for (int spare = static_cast<int>(skills.size()); spare < group.ChildCount(); ++spare) {
    group.Child(spare)->SetActive(false);
  }
  // Each group stands with its title.
  group.Parent()->SetActive(!skills.empty());
}

// Unlike the overload below, this one also returns the list to its start, and so does each
// UpdateCharInfo that reaches it.
void Roguelike_CharacterInfo_SkillInfo::UpdateSkillList(const RoguelikeDollInfo& doll) {
  if (ScrollView* scroll = Skill_A->GetInParents<ScrollView>()) scroll->ScrollToStart();
  Show(doll.JobSkills, doll.SkillIdList, doll.CharType, doll.ArmsId, doll.SkinID);
}

void Roguelike_CharacterInfo_SkillInfo::UpdateSkillList(const OutDollInfo& doll) {
  Show(doll.JobSkills, doll.SkillIdList, doll.CharType, doll.ArmsId, doll.SkinID);
}

// Both public overloads end here, since the two doll types share no base but carry the same five
// values.
void Roguelike_CharacterInfo_SkillInfo::Show(const std::vector<const Skill*>& jobSkills,
                                             const OrderedMap<std::string, int>& skillIdList, int charType,
                                             const std::string& armsId, const std::string& skinId) {
  const bool ground = charType == 1;
  // UseSprite holds the titles in pairs: 0 and 1 for charType 1, 2 and 3 for any other value.
  SkillTitle_A->SetSprite(rogue_base::SpriteAt(UseSprite, ground ? 0 : 2));
  SkillTitle_B->SetSprite(rogue_base::SpriteAt(UseSprite, ground ? 1 : 3));
  const rogue_doll::SkillPage page = rogue_doll::SortSkills(jobSkills, skillIdList);
  Fill(*Skill_A, page.groupA, armsId, skinId);
  Fill(*Skill_B, page.groupB, armsId, skinId);
  Fill(*Skill_BeiDong, page.passive, armsId, skinId);
  // The arrows are an optional binding, so a layout without them stops here.
  if (!MyArrowRoot) return;
  MyArrowRoot->OnValueChanged();
  // Counts one row for each filled group plus the passive rows. Both groups with one passive row
  // make 3 and keep the arrows; one group with one passive row makes 2 and hides them.
  MyArrowRoot->HideArrows((page.groupA.empty() ? 0 : 1) + (page.groupB.empty() ? 0 : 1) + page.PassiveRows() < 3);
}

// A gain card.

void Roguelike_CharacterInfo_PopUp_Item::Bind(Binder& bind) { BIND(bind, ItemIcon, Avatar, AvatarImage, MyButton); }

// Cards are reused between gains, so each overload sets both the icon and the avatar node,
// whichever was shown last.
void Roguelike_CharacterInfo_PopUp_Item::SetItem(const Job& job) {
  ItemIcon->GetNode()->SetActive(true);
  Avatar->SetActive(false);
  ItemIcon->SetSprite(ResMgr::GetIcon(RoguelikeJobIconName(job.Jobid)));
  ItemIcon->SetNativeSize();
  // The handler holds a reference to the job, not a copy, so the job must live as long as the card
  // can be tapped.
  MyButton->Clicked.Set(this, [&job] { PopItemDesController::Shared()->OpenView(job.JobName, job.Description); });
}

void Roguelike_CharacterInfo_PopUp_Item::SetItem(const RoguelikeEquipment& equipment) {
  ItemIcon->GetNode()->SetActive(true);
  Avatar->SetActive(false);
  ItemIcon->SetSprite(rogue_base::RunIcon(equipment.Icon));
  ItemIcon->SetNativeSize();
  MyButton->Clicked.Set(this,
                        [&equipment] { PopItemDesController::Shared()->OpenView(equipment.Name, equipment.Desc); });
}

// Arms have an avatar instead of an icon, so here the two nodes swap roles. The popup pairs the
// arms' name with one shared description.
void Roguelike_CharacterInfo_PopUp_Item::SetItem(const RoguelikeArmsBaseData& arms) {
  ItemIcon->GetNode()->SetActive(false);
  Avatar->SetActive(true);
  ResMgr::ShowArmPicture(AvatarImage.Get(), arms.InitialSkinid, ArmResourceType::Avatar_Battle);
  AvatarImage->SetNativeSize();
  MyButton->Clicked.Set(this, [&arms] {
    PopItemDesController::Shared()->OpenView(arms.ArmsName, ResMgr::GetCodeTxt("provak_RLM_80", "额外的角色改型。"));
  });
}

// The level-up confirmation.

void Roguelike_CharacterInfo_PopUp::Bind(Binder& bind) {
  BIND(bind, Title, InfoTextList, ItemRoot, ItemNullTip, OnClickConfirm, OnClickCancel);
}

// InfoList gives the captions by position, so its order has to match the value arrays in
// OpenWindows.
void Roguelike_CharacterInfo_PopUp::Init() {
  GetNode()->SetActive(false);
  InfoList = SplitList(ResMgr::GetCodeTxt("provak_RLM_78"));
  InfoFormat = ResMgr::GetCodeTxt("provak_RLM_79");
}

// Grows the row by copying its first card until the index exists, so ItemRoot must start with at
// least one.
Roguelike_CharacterInfo_PopUp_Item& Roguelike_CharacterInfo_PopUp::GetItemBox(int index) {
  while (ItemRoot->ChildCount() <= index) ItemRoot->Child(0)->Clone(ItemRoot.Get());
  return *ItemRoot->Child(index)->Require<Roguelike_CharacterInfo_PopUp_Item>();
}

// Builds the doll's values at the next level and lists only those that differ from today's. Either
// of confirm and cancel may be empty, as both are tested before they are called.
void Roguelike_CharacterInfo_PopUp::OpenWindows(const RoguelikeDollInfo& doll, Callback<> confirm, Callback<> cancel,
                                                Callback<> close) {
  Action_Confirm = std::move(confirm);
  Action_Cancel = std::move(cancel);
  OpenFrom(std::move(close));
  const int next = doll.Level + 1;
  const auto after = RoguelikeDollInfo::GetRoguelikeDollInfo(doll.charid, next);
  Title->SetText(
      FormatText(ResMgr::GetCodeTxt("provak_RLM_49", "确认将该DOLLS升级至<color=#ff9600>LV.{0}</color>?"), next));
  // This order is shared with the array of later values and with InfoList; moving an entry in one
  // means moving it in all three.
  const int now[] = {doll.Hp, doll.Armor,    doll.Dodge,      doll.PowerAG, doll.PowerAA, doll.Hit,
                     doll.AP, doll.Critical, doll.CritDamage, doll.Luck,    doll.Reac};
  int row = 0;
  // With no info for the next level, row stays 0 and all the value lines are hidden below.
  if (after) {
    const int then[] = {after->Hp, after->Armor,    after->Dodge,      after->PowerAG, after->PowerAA, after->Hit,
                        after->AP, after->Critical, after->CritDamage, after->Luck,    after->Reac};
    // Stops early once the text lines are used up, so further changed values are not listed.
    for (int i = 0; i < 11 && row < std::ssize(InfoTextList); ++i) {
      if (now[i] == then[i]) continue;
      // Entries 7 and 8 are Critical and CritDamage, which the detail also shows as percentages.
      const bool percent = i == 7 || i == 8;
      // row advances only for a changed value, so the visible lines stay packed from the top.
      Node& line = *InfoTextList[row++];
      // A caption missing from InfoList leaves the line with a blank name instead of reading past
      // the end.
      line.Child(0)->Require<Text>()->SetText(i < std::ssize(InfoList) ? InfoList[i] : std::string());
      line.Child(1)->Require<Text>()->SetText(FormatText(InfoFormat, percent ? Percent(now[i]) : std::to_string(now[i]),
                                                         percent ? Percent(then[i]) : std::to_string(then[i])));
    }
  }
  for (int i = 0; i < std::ssize(InfoTextList); ++i) InfoTextList[i]->SetActive(i < row);
  // Gains are indexed from level 2, the first that can be reached: a doll at level 3 has next 4
  // and reads index 2. The clamp keeps the index within 0 to 4.
  const rogue_doll::Gains gains = rogue_doll::GainsAt(*doll.CharBaseData, std::clamp(next - 2, 0, 4));
  int cards = 0;
  // The card number rises only for a gain that exists, so a doll that gets just a piece and arms
  // fills cards 0 and 1.
  if (gains.job) GetItemBox(cards++).SetItem(*gains.job);
  if (gains.equipment) GetItemBox(cards++).SetItem(*gains.equipment);
  if (gains.arms) GetItemBox(cards++).SetItem(*gains.arms);
  for (int i = 0; i < ItemRoot->ChildCount(); ++i) ItemRoot->Child(i)->SetActive(i < cards);
  ItemNullTip->SetActive(cards == 0);
}

void Roguelike_CharacterInfo_PopUp::OnClickConfirm() {
  // The callback runs while the window is still open; closing comes second.
  if (Action_Confirm) Action_Confirm();
  Close();
}

void Roguelike_CharacterInfo_PopUp::OnClickCancel() {
  if (Action_Cancel) Action_Cancel();
  Close();
}

void Roguelike_CharacterInfo_PopUp::SetCurPanel() {
  // Leaving through the top bar is treated as a cancel, so Action_Cancel runs there as well.
  ShowOnTop(RogueLikeTopBar::CharInfo, {this, &Roguelike_CharacterInfo_PopUp::OnClickCancel});
}

void Roguelike_CharacterInfo_PopUp::Close() { CloseToBefore(); }

// The command-level confirmation.

void Roguelike_CharacterInfo_ShowUpStack::Bind(Binder& bind) {
  BIND(bind, Arrow, Now_Q, Up_Q, Now_Count, Up_Count, IconRes, ShowNeedRes, ConfrimButton, UseSprite, ConfirmUpStack,
       CloseView);
}

// Builds the arrow's loop once and leaves it paused; ShowUpStack restarts it and CloseView pauses
// it again.
void Roguelike_CharacterInfo_ShowUpStack::Init(Roguelike_CharacterInfo& detail) {
  detail_ = &detail;
  GetNode()->SetActive(false);
  // The loop runs from x 4.7 to 14.7 and back in one second, so starting at 4.7 makes the repeats
  // join without a jump.
  Arrow->SetAnchoredPosition(Vec2(4.7f, 78.7f));
  Anim_Arrow = Tween::Sequence(this)
                   .Insert(0, Tween::AnchorPosX(Arrow.Get(), 14.7f, 0.5f))
                   .Insert(0.5f, Tween::AnchorPosX(Arrow.Get(), 4.7f, 0.5f))
                   .Loops(-1)
                   .KeepAlive()
                   .Pause();
}

// Compares the squad size of today with the one after the next command level, and prices that
// step. A null doll leaves the panel closed.
void Roguelike_CharacterInfo_ShowUpStack::ShowUpStack(std::shared_ptr<RoguelikeDollInfo> doll) {
  DollData = std::move(doll);
  if (!DollData) return;
  OpenFrom({detail_.Get(), &Roguelike_CharacterInfo::SetCurPanel});
  Anim_Arrow.Restart();
  const int now = rogue_doll::SquadSize(DollData->CmdValue, DollData->FoodNeed);
  Now_Q->SetData(DollData->SkinID, now);
  Now_Count->SetNumber(now);
  const int cmdLevel = DollData->CharData->CmdLevel;
  const std::vector<int>& steps = DollData->CharBaseData->CmdValue;
  // The current level is also the index of the next step, so level 1 reads steps[1]. If the arms
  // give 10 and that step is 5, raised is 15; past the last step only the arms' 10 remain.
  const int raised = DollData->ArmsBaseData->CmdValue + (cmdLevel < std::ssize(steps) ? steps[cmdLevel] : 0);
  const int after = rogue_doll::SquadSize(raised, DollData->FoodNeed);
  Up_Q->SetData(DollData->SkinID, after);
  Up_Count->SetNumber(after);
  const auto& rows = DollData->CharBaseData->CmdBaseResourceCost;
  // A level beyond the cost table yields an empty row, not a read out of range.
  const RunPrice price = RunPrice::FirstOf(cmdLevel < std::ssize(rows) ? rows[cmdLevel] : std::vector<int>{});
  rogue_base::ShowPrice(price, *IconRes, *ShowNeedRes);
  ConfrimButton->Background()->SetSprite(rogue_base::SpriteAt(UseSprite, price.Short() ? 1 : 0));
  rogue_base::GreyOwnCaption(*ConfrimButton);
  // Here a doll short of the price cannot press at all, unlike the level button of the detail,
  // which answers the tap with a toast.
  ConfrimButton->SetInteractable(!price.Short());
}

// Sends the request and leaves the panel open; the squad values are not touched here.
void Roguelike_CharacterInfo_ShowUpStack::ConfirmUpStack() {
  if (!DollData) return;
  NotificationHandler::Send("RoguelikeCharCmdUp", {rogue_base::MapId(), DollData->charid});
}

void Roguelike_CharacterInfo_ShowUpStack::CloseView() {
  // A repeated call on a closed panel must not run CloseToBefore a second time.
  if (!GetNode()->IsActive()) return;
  Anim_Arrow.Pause();
  CloseToBefore();
}

void Roguelike_CharacterInfo_ShowUpStack::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::CharInfo, {this, &Roguelike_CharacterInfo_ShowUpStack::CloseView});
}

// The swipe.

void Roguelike_CharacterInfo_MoveInput::Bind(Binder& bind) { BIND(bind, ChangeDistance); }

void Roguelike_CharacterInfo_MoveInput::OnBeginDrag(PointerEvent& event) {
  // Cleared at the start of a drag, which is why OnEndDrag has nothing to do.
  isChange = false;
  InPosition = event.position;
}

// Swaps at most once per drag, however far the finger goes. With a ChangeDistance of 100 and a
// start at x 500, passing 600 calls ChangeDoll(true) and passing 400 calls ChangeDoll(false);
// exactly 100 does nothing yet.
void Roguelike_CharacterInfo_MoveInput::OnDrag(PointerEvent& event) {
  if (isChange || !MyCharacterInfo) return;
  const float moved = event.position.x - InPosition.x;
  if (moved < -ChangeDistance) {
    isChange = true;
    MyCharacterInfo->ChangeDoll(false);
  } else if (moved > ChangeDistance) {
    isChange = true;
    MyCharacterInfo->ChangeDoll(true);
  }
}

void Roguelike_CharacterInfo_MoveInput::OnEndDrag(PointerEvent&) {}

// The detail.

void Roguelike_CharacterInfo::Bind(Binder& bind) {
  // Optional, as a layout may lack these blocks; Init then simply has none to place.
  BIND_OPTIONAL(bind, Root_EquipList);
  BIND(bind, Root_DollImage, Root_Level, Root_StackUp, Root_Info, Root_Button, Root_Name, Root_EquipButton, MyUpStack,
       MySkillInfo, MyEquipList, MyMoveInput, MyPopUp, MyInfoRoot, DollImage, DollImage_Show, DollAnimModel, DollName,
       DollCV, ChangeButton_DollImage, ShowDollImage, ShowDollImage_BG, Button_ChangePanel, PanelInfo, LevelUpGroup,
       LevelUpEffect, UseSprite, Button_Improvement, Text_HP, Text_ZhuangJia, Text_JiDong, Text_DuiKong, Text_DuiDi,
       Text_MingZhong, Text_GuanTong, Text_BaoJi, Text_BaoShang, Text_XinYun, Text_FanYing, Text_TeamCount,
       Level_BackGround, Level_Count, LevelUp_Button, LevelUpText, LevelUp_UseCount, LevelUP_Icon, LevelUpMax,
       TeamCountUp_Button, TeamCountUp_Text, ChangePanelMode, ClickLevelUp, ClickTeamCountUp, ChangeArms,
       ShowSkinSelect, OpenDollImage, CloseView, Close_ShowDollImage);
}

// Prepares the sub-panels, places the blocks for the screen and keeps what later updates need. It
// leaves the view hidden.
void Roguelike_CharacterInfo::Init() {
  MyUpStack->Init(*this);
  MyEquipList->Init(*this);
  MyPopUp->Init();
  MyMoveInput->Init(*this);
  isOpen = false;
  GetNode()->SetActive(false);
  // The casts keep the fraction that integer division would drop, and the max avoids dividing by a
  // zero height. 1920 by 1080 gives 1.78 and counts as wide; 1024 by 768 gives 1.33 and counts as
  // narrow.
  const bool wide = static_cast<float>(Screen::Width()) / static_cast<float>(std::max(Screen::Height(), 1)) > 1.35f;
  const auto place = [wide](Node& node, const Place& where) {
    node.SetAnchoredPosition(wide ? where.wide : where.narrow);
  };
  place(*Root_DollImage, kDollImage);
  place(*Root_Level, kLevel);
  place(*Root_StackUp, kStackUp);
  place(*Root_Info, kInfo);
  place(*Root_Button, kButton);
  place(*Root_Name, kName);
  for (const Ref<Node>& block : Root_EquipList) place(*block, kEquip);
  // Both bounds are needed: the table has three entries and the layout may bind fewer buttons.
  for (int i = 0; i < 3 && i < std::ssize(Root_EquipButton); ++i) place(*Root_EquipButton[i], kEquipButtons[i]);
  // Saved because UpdateCharInfo clears the material from the button and needs it again once a
  // level can be paid for.
  ShanGuang = LevelUp_Button->Background()->material;
  TeamCountUp_Effect = TeamCountUp_Button->GetNode()->Child(0)->Require<Image>();
  // Fades to half and back in two seconds, endlessly. It waits paused until UpdateCharInfo finds
  // the command upgrade open.
  Anim_CountUp = Tween::Sequence(this)
                     .Insert(0, Tween::Fade(TeamCountUp_Effect.Get(), 0.5f, 1))
                     .Insert(1, Tween::Fade(TeamCountUp_Effect.Get(), 1, 1))
                     .Loops(-1)
                     .KeepAlive()
                     .Pause();
}

// Yields null when there is no map control, so callers test the result before using it.
std::shared_ptr<RoguelikeDollInfo> Roguelike_CharacterInfo::Doll() const {
  if (!RogueMapControl::Instance) return nullptr;
  return RogueMapControl::Instance->RogueDollDic.ValueOr(ShowCharID);
}

// CharList names the dolls that a swipe steps through; without it, or with fewer than two,
// ChangeDoll refuses.
void Roguelike_CharacterInfo::OpenView(Callback<> Before, const std::string& charid,
                                       std::optional<std::vector<std::string>> CharList) {
  // Has to be read before the blur is ended on the next line; CloseView uses it to bring the blur
  // back.
  OldBlur = GameManager::Instance->BGBlured();
  GameManager::Instance->EndBlurEffect();
  OpenFrom(std::move(Before));
  // Must be set before the two updates at the end, which return at once while the view counts as
  // closed.
  isOpen = true;
  ShowDollImage->SetActive(false);
  ShowDollImage_BG->SetColor(Color::Clear());
  ChangeCharList = std::move(CharList);
  // CloseView can cut a swap short with the picture shifted and faded, so the resting position and
  // full opacity are restored here.
  MyInfoRoot->SetAlpha(1);
  DollImage->GetNode()->Parent()->SetAnchoredPosition(Vec2(0, kPictureY));
  DollImage->SetColor(Color::White());
  ShowCharID = charid;
  SetPanelMode(false, false);
  UpdateCharShowRes();
  UpdateCharInfo(0);
}

void Roguelike_CharacterInfo::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::CharInfo, {this, &Roguelike_CharacterInfo::CloseView});
}

// PanelInfo[0] is the values page and PanelInfo[1] the skill page. The hidden page has alpha 0 and
// stands at x -80, the shown one at x 0.
void Roguelike_CharacterInfo::SetPanelMode(bool isSkill, bool isAnim) {
  // A fade still running would go on writing the alphas and positions set below.
  Anim_ChangePanelInfo.Kill();
  PanelMode = isSkill;
  Button_ChangePanel->SetSprite(rogue_base::SpriteAt(UseSprite, PanelMode ? 1 : 0));
  if (PanelInfo.size() < 2) return;
  CanvasGroup& values = *PanelInfo[0];
  CanvasGroup& skills = *PanelInfo[1];
  // Input switches at once, even when the fade is animated, so the page that is fading out takes
  // no more taps.
  values.blocksRaycasts = !isSkill;
  skills.blocksRaycasts = isSkill;
  const float valuesAlpha = isSkill ? 0 : 1, valuesX = isSkill ? -80 : 0, skillsX = isSkill ? 0 : -80;
  if (isAnim) {
    Anim_ChangePanelInfo = Tween::Sequence(this)
                               .Insert(0, Tween::Fade(&values, valuesAlpha, 0.25f))
                               .Insert(0, Tween::Fade(&skills, 1 - valuesAlpha, 0.25f))
                               .Insert(0, Tween::AnchorPosX(values.GetNode(), valuesX, 0.25f))
                               .Insert(0, Tween::AnchorPosX(skills.GetNode(), skillsX, 0.25f));
    return;
  }
  // Without animation the height is written too; the tweens above move only x.
  values.SetAlpha(valuesAlpha);
  skills.SetAlpha(1 - valuesAlpha);
  values.GetNode()->SetAnchoredPosition(Vec2(valuesX, -22.35f));
  skills.GetNode()->SetAnchoredPosition(Vec2(skillsX, -22.35f));
}

void Roguelike_CharacterInfo::ChangePanelMode() { SetPanelMode(!PanelMode, true); }

// Asks for picture, model and avatar by the doll's skin; each is put in place by its own callback.
void Roguelike_CharacterInfo::UpdateCharShowRes() {
  if (!isOpen) return;
  const auto doll = Doll();
  if (!doll) return;
  ResMgr::GetArmResource(doll->SkinID, ArmResourceType::Battle, {this, &Roguelike_CharacterInfo::OnPicture}, false);
  ResMgr::GetArmSkeleton(doll->SkinID, {this, &Roguelike_CharacterInfo::OnModel}, false);
  ResMgr::GetArmResource(doll->SkinID, ArmResourceType::Avatar_Battle, {this, &Roguelike_CharacterInfo::OnAvatar},
                         false);
  DollName->SetText(doll->ArmsName);
  const Arms* arms = doll->GetArmsData();
  // Writes an empty text when there is no arms data, so the previous doll's entry does not remain.
  DollCV->SetText(arms ? arms->FileData.CV : std::string());
}

// Looks the doll up again for the offset, so it follows ShowCharID as it is when the picture
// arrives. The large view gets the same size and offset, which lets the two line up.
void Roguelike_CharacterInfo::OnPicture(std::shared_ptr<Sprite> sprite) {
  const auto doll = Doll();
  const Vec2 offset = doll ? ResMgr::GetTextureOffest(doll->SkinID) : Vec2(0);
  for (Image* image : {DollImage.Get(), DollImage_Show.Get()}) {
    KeltoHelper::ChangeImageSize(image, sprite, true);
    image->GetNode()->SetAnchoredPosition(offset);
  }
}

void Roguelike_CharacterInfo::OnModel(std::shared_ptr<SkeletonData> data) {
  // Without data the model shown before stays.
  if (!data) return;
  KeltoHelper::BindSkeleton(*DollAnimModel, std::move(data), true);
}

void Roguelike_CharacterInfo::OnAvatar(std::shared_ptr<Sprite> sprite) {
  ChangeButton_DollImage->SetSprite(std::move(sprite));
  ChangeButton_DollImage->SetNativeSize();
}

void Roguelike_CharacterInfo::ShowLevelBadge(int level) {
  // Levels up to 3 use sprite 14, levels 4 and 5 use 15, and higher ones 16.
  Level_BackGround->SetSprite(rogue_base::SpriteAt(UseSprite, level < 4 ? 14 : level < 6 ? 15 : 16));
  // The number sprites start at index 8 for level 1, so level 5 reads 12. A level below 1 is drawn
  // as 1.
  Level_Count->SetSprite(rogue_base::SpriteAt(UseSprite, static_cast<size_t>(std::max(level, 1) + 7)));
}

// Redraws everything but the picture. UpMask 1 leaves the level badge at its old value and 2
// leaves the squad number, so that ShowLevelUp or ShowStackUp can animate the change; 0 redraws
// both.
void Roguelike_CharacterInfo::UpdateCharInfo(int UpMask) {
  if (!isOpen) return;
  const auto doll = Doll();
  if (!doll) return;
  MyEquipList->UpdateCharEquipList(doll);
  const auto improvements = doll->GetArmsImprovement();
  for (size_t k = 0; k < Button_Improvement.size(); ++k) {
    // Buttons beyond the doll's improvements get null and are hidden.
    const RoguelikeArmsImprovement* part = k < improvements.size() ? improvements[k] : nullptr;
    Button& button = *Button_Improvement[k];
    button.GetNode()->SetActive(part != nullptr);
    if (!part) continue;
    button.Background()->SetSprite(ResMgr::GetIcon(part->Icon));
    button.Clicked.Set(this, [part] { PopItemDesController::Shared()->OpenView(part->Name, part->Description); });
  }
  Text_HP->SetNumber(doll->Hp);
  Text_ZhuangJia->SetNumber(doll->Armor);
  Text_JiDong->SetNumber(doll->Dodge);
  Text_MingZhong->SetNumber(doll->Hit);
  Text_GuanTong->SetNumber(doll->AP);
  Text_BaoJi->SetText(Percent(doll->Critical));
  Text_BaoShang->SetText(Percent(doll->CritDamage));
  Text_XinYun->SetNumber(doll->Luck);
  Text_FanYing->SetNumber(doll->Reac);
  // The two power rows are hidden as a whole at zero, caption included.
  Text_DuiKong->GetNode()->Parent()->SetActive(doll->PowerAA > 0);
  Text_DuiKong->SetNumber(doll->PowerAA);
  Text_DuiDi->GetNode()->Parent()->SetActive(doll->PowerAG > 0);
  Text_DuiDi->SetNumber(doll->PowerAG);
  Text_DuiDi->GetNode()->Parent()->SetAnchoredPosition(doll->PowerAA >= 1 ? kAntiGroundBeside : kAntiGroundAlone);
  if (UpMask != 1) ShowLevelBadge(doll->Level);

  const RoguelikeCharBaseData& base = *doll->CharBaseData;
  const bool canLevel = doll->Level < base.GetMaxLevel();
  // Its caption and price are its own texts, dark on the lit face; they grey with the face.
  LevelUp_Button->GreyWithLook(*LevelUpText);
  LevelUp_Button->GreyWithLook(*LevelUp_UseCount);
  LevelUp_Button->SetInteractable(canLevel);
  for (const Ref<Node>& shown : LevelUpGroup) shown->SetActive(canLevel);
  LevelUpMax->SetActive(!canLevel);
  Image& levelFace = *LevelUp_Button->Background();
  if (canLevel) {
    const RunPrice price = RunPrice::FirstOf(rogue_doll::LevelPrice(base, doll->Level));
    rogue_base::ShowPrice(price, *LevelUP_Icon, *LevelUp_UseCount);
    // Besides choosing the sprite, levelFace_ is the state that ClickLevelUp reads: 2 is
    // affordable, 3 is short of the price, 4 is the highest level.
    levelFace_ = price.Short() ? 3 : 2;
    levelFace.material = price.Short() ? nullptr : ShanGuang;
    // Short of the price, it still takes the tap that says so.
    LevelUp_Button->SetLooksUnavailable(price.Short());
  } else {
    levelFace_ = 4;
    levelFace.material = nullptr;
  }
  levelFace.SetSprite(rogue_base::SpriteAt(UseSprite, levelFace_));

  if (UpMask != 2) Text_TeamCount->SetNumber(rogue_doll::SquadSize(doll->CmdValue, doll->FoodNeed));
  const int cmdLevel = doll->CharData->CmdLevel;
  const bool canCommand = cmdLevel < base.GetMaxCmdLevel();
  TeamCountUp_Button->GreyWithLook(*TeamCountUp_Text);
  TeamCountUp_Button->SetInteractable(canCommand);
  // An empty gate means that this command level needs no research.
  const std::string gate = rogue_doll::CommandResearch(cmdLevel);
  const RoguelikeMap* map = rogue_base::MapInPlay();
  // With a gate but no map in play the upgrade counts as locked.
  const bool open = canCommand && (gate.empty() || (map && map->IsBaseProjectUnlock(gate)));
  // 7 is the highest command level, 5 is open and 6 still waits for its research.
  TeamCountUp_Button->Background()->SetSprite(rogue_base::SpriteAt(UseSprite, !canCommand ? 7 : open ? 5 : 6));
  // Before its research it still takes the tap that names it.
  TeamCountUp_Button->SetLooksUnavailable(canCommand && !open);
  TeamCountUp_Effect->GetNode()->SetActive(open);
  // The loop would otherwise go on fading an image that is hidden.
  if (open) {
    Anim_CountUp.Play();
  } else {
    Anim_CountUp.Pause();
  }
  MySkillInfo->UpdateSkillList(*doll);
}

// Slides and fades the old doll out, switches the id while nothing is visible, then slides the new
// one in from the other side. Returns false, with nothing started, if there are no two dolls to
// swap between.
bool Roguelike_CharacterInfo::ChangeDoll(bool isRight) {
  if (!ChangeCharList || ChangeCharList->size() < 2) return false;
  const auto& list = *ChangeCharList;
  const int count = static_cast<int>(list.size());
  // An id that is not in the list gives at equal to count; the wrapping below then leads to the
  // first doll going right and the last going left.
  const int at = static_cast<int>(std::ranges::find(list, ShowCharID) - list.begin());
  int next = at + (isRight ? 1 : -1);
  // Wraps at both ends: among three dolls, left from 0 gives -1 and becomes 2, and right from 2
  // gives 3 and becomes 0.
  if (next < 0) next = count - 1;
  if (next >= count) next = 0;
  // Copied, so the completion handler does not depend on the list staying as it is.
  const std::string id = list[next];
  AnimChange.Kill();
  // Stays up through both halves of the swap; the inner completion lowers it.
  EventMask(true);
  Node* frame = DollImage->GetNode()->Parent();
  AnimChange = Tween::Sequence(this)
                   .Insert(0, Tween::AnchorPosX(frame, isRight ? kSwapDistance : -kSwapDistance, 0.2f))
                   .Insert(0, Tween::Fade(DollImage.Get(), 0, 0.2f))
                   .Insert(0.15f, Tween::Fade(MyInfoRoot.Get(), 0, 0.05f))
                   .OnComplete(this, [this, id, isRight, frame] {
                     // Changes before the updates, which find their doll through it.
                     ShowCharID = id;
                     SetPanelMode(false, false);
                     UpdateCharShowRes();
                     UpdateCharInfo(0);
                     frame->SetAnchoredPosition(Vec2(isRight ? -kSwapDistance : kSwapDistance, kPictureY));
                     AnimChange = Tween::Sequence(this)
                                      .Insert(0, Tween::AnchorPosX(frame, 0, 0.2f))
                                      .Insert(0, Tween::Fade(DollImage.Get(), 1, 0.2f))
                                      .Insert(0, Tween::Fade(MyInfoRoot.Get(), 1, 0.05f))
                                      .OnComplete(this, [this] {
                                        // An empty AnimChange tells CloseView that no swap is
                                        // under way.
                                        AnimChange = {};
                                        EventMask(false);
                                      });
                   });
  return true;
}

void Roguelike_CharacterInfo::ClickLevelUp() {
  // Only this face has a tap to refuse; at the highest level the button is not interactable. The
  // state is that of the last UpdateCharInfo.
  if (levelFace_ == 3) {
    return Toast(ResMgr::GetCodeTxt("provak_RLM_47", "需要的资源不足，无法提升角色等级。"));
  }
  const auto doll = Doll();
  if (!doll) return;
  // The id is fixed now, so the confirmation levels the doll it was opened for.
  const std::string id = doll->charid;
  MyPopUp->OpenWindows(
      *doll, Callback<>(this, [id] { NotificationHandler::Send("RoguelikeCharLevelUp", {rogue_base::MapId(), id}); }),
      {}, {this, &Roguelike_CharacterInfo::SetCurPanel});
}

// Expects doll->Level to hold the new level already. The old badge shrinks to nothing, is
// exchanged at that point and returns at full size.
void Roguelike_CharacterInfo::ShowLevelUp() {
  const auto doll = Doll();
  if (!doll) return;
  Anim_LevelUp.Kill();
  EventMask(true);
  LevelUpEffect->Play();
  Toast(
      FormatText(ResMgr::GetCodeTxt("provak_RLM_50", "DOLLS等级以提升至<color=#FFC000>LV.{0}</color>。"), doll->Level));
  const int level = doll->Level;
  Anim_LevelUp = Tween::Scale(Level_Count->GetNode(), 0, 0.25f).OnComplete(this, [this, level] {
    ShowLevelBadge(level);
    Level_Count->GetNode()->SetLocalScale(1);
    EventMask(false);
  });
  // Ends the toasts of an earlier level first, so two sequences do not mix.
  levelUp_.Stop();
  levelUp_ = StartRoutine(LevelUpToasts(doll));
}

void Roguelike_CharacterInfo::EndLevelUpToasts() {
  levelUp_.Stop();
  GameManager::Instance->GeneralTipPopWin->CloseAll();
}

// Names the gains one by one, half a second apart. Taking the pointer by value keeps the doll
// alive across the waits.
Routine Roguelike_CharacterInfo::LevelUpToasts(std::shared_ptr<RoguelikeDollInfo> doll) {
  const RoguelikeCharBaseData& base = *doll->CharBaseData;
  // The same row the confirmation showed: going from 2 to 3, that used next - 2 with next 3, and
  // this uses the reached level 3, both giving 1.
  const rogue_doll::Gains gains = rogue_doll::GainsAt(base, doll->Level - 2);
  std::string gained;
  if (gains.job) gained = gains.job->JobName;
  // The separator is added only after a job's name, so a piece on its own stands without it.
  if (gains.equipment) gained += (gained.empty() ? "" : "、") + gains.equipment->Name;
  if (!gained.empty()) {
    co_await Seconds(0.5f);
    Toast(FormatText(ResMgr::GetCodeTxt("provak_RLM_51", "已获得<color=#FFC000>{0}</color>。"), gained));
  }
  if (gains.arms) {
    co_await Seconds(0.5f);
    Toast(FormatText(ResMgr::GetCodeTxt("provak_RLM_52", "已解锁<color=#FFC000>{0}</color>。"), gains.arms->ArmsName));
  }
  if (rogue_doll::NewSlotAt(base, doll->Level)) {
    co_await Seconds(0.5f);
    Toast(ResMgr::GetCodeTxt("provak_RLM_53", "已解锁新的装备栏。"));
  }
}

void Roguelike_CharacterInfo::ClickTeamCountUp() {
  const auto doll = Doll();
  if (!doll) return;
  const std::string gate = rogue_doll::CommandResearch(doll->CharData->CmdLevel);
  const RoguelikeMap* map = rogue_base::MapInPlay();
  // The same condition that UpdateCharInfo uses for the button's face. A locked button still takes
  // taps, so the refusal has to happen here.
  if (!gate.empty() && !(map && map->IsBaseProjectUnlock(gate))) {
    const RoguelikeBaseProject* project = Lookup(Model().RoguelikeData()->RoguelikeBaseProjectDic, gate);
    if (!project) return Log::Debug("没有该升级项目 ：{}", gate);
    return Toast(FormatText(ResMgr::GetCodeTxt("provak_RLM_48", "无法使用，需要解锁<color=#FFC000>{0}</color>升级项。"),
                            project->Name));
  }
  MyUpStack->ShowUpStack(doll);
}

void Roguelike_CharacterInfo::ShowStackUp() {
  // The squad number on screen is still the old one if UpdateCharInfo was called with 2; it is
  // replaced when the text has shrunk to nothing.
  const auto doll = Doll();
  if (!doll) return;
  Anim_StackUp.Kill();
  EventMask(true);
  const int squad = rogue_doll::SquadSize(doll->CmdValue, doll->FoodNeed);
  Toast(FormatText(ResMgr::GetCodeTxt("provak_RLM_54", "DOLLS的小队成员数量以提升至<color=#FFC000>{0}</color>。"),
                   squad));
  Anim_StackUp = Tween::Scale(Text_TeamCount->GetNode(), 0, 0.25f).OnComplete(this, [this, squad] {
    Text_TeamCount->SetNumber(squad);
    Text_TeamCount->GetNode()->SetLocalScale(1);
    EventMask(false);
  });
}

void Roguelike_CharacterInfo::ChangeArms() {
  const auto doll = Doll();
  if (!doll) return;
  const std::string next = rogue_doll::NextArms(doll->GetArmsListCanUse(), doll->ArmsId);
  // No id to change to means the doll has no other usable arms.
  if (next.empty()) return Toast(ResMgr::GetCodeTxt("provak_RLM_55", "当前DOLLS无可用改型。"));
  NotificationHandler::Send("RoguelikeChangeArms", {rogue_base::MapId(), doll->charid, next});
}

// Opens or closes the large picture. The key handler has to follow the state: while the picture is
// open it closes only the picture, afterwards the whole detail again.
void Roguelike_CharacterInfo::Change_ShowDollImage(bool ShowClose) {
  Anim_ShowDollImage.Kill();
  if (Ref<RoguelikeUIControl> ui = MadeRogueUI()) ui->MyTopBar()->Hide(ShowClose);
  key_.GiveBack();
  Node* shown = DollImage_Show->GetNode()->Parent();
  Node* home = DollImage->GetNode()->Parent();
  if (ShowClose) {
    key_.Take({this, &Roguelike_CharacterInfo::Close_ShowDollImage});
    ShowDollImage->SetActive(true);
    // Starts the large picture exactly over the small one, so it seems to move out of its place.
    shown->SetPosition(home->Position());
    ShowDollImage_BG->SetColor(Color::Clear());
    Anim_ShowDollImage = Tween::Sequence(this)
                             .Insert(0, Tween::Tint(ShowDollImage_BG.Get(), Color::Black(), 0.25f))
                             .Insert(0, Tween::LocalMove(shown, Vec3(0, 134, 0), 0.25f));
    return;
  }
  key_.Take({this, &Roguelike_CharacterInfo::CloseView});
  // The overlay is hidden only on arrival; hiding it sooner would cut off the way back.
  Anim_ShowDollImage =
      Tween::Move(shown, home->Position(), 0.25f).OnComplete(this, [this] { ShowDollImage->SetActive(false); });
}

void Roguelike_CharacterInfo::ShowSkinSelect() {
  Ref<RoguelikeUIControl> ui = MadeRogueUI();
  if (!ui) return;
  ui->MySelectSkin()->OpenView({this, &Roguelike_CharacterInfo::SetCurPanel}, ShowCharID);
}

void Roguelike_CharacterInfo::OpenDollImage() { Change_ShowDollImage(true); }

void Roguelike_CharacterInfo::Close_ShowDollImage() { Change_ShowDollImage(false); }

void Roguelike_CharacterInfo::CloseView() {
  // A killed swap does not reach the completion that lowers the mask, so it is lowered here;
  // otherwise input would stay blocked.
  if (AnimChange) {
    AnimChange.Kill();
    EventMask(false);
  }
  levelUp_.Stop();
  CloseToBefore();
  if (OldBlur) GameManager::Instance->StartBlurEffect();
  // From here on UpdateCharShowRes and UpdateCharInfo do nothing until the next OpenView.
  isOpen = false;
}

}  // namespace velkars
