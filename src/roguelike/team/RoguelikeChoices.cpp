/*
 * Runs three choices made during a run: a role to take, a doll to learn a job and a skin to wear.
 * Each panel's OpenView fills its cards and clears the last choice; a tapped card reports to its
 * panel, which moves the highlight and sets the confirm button. Confirming sends a request that
 * leads with the map's id, and the sending methods do not close the panel themselves. Job and skin
 * cards are kept and reused between openings, with the spare ones hidden, so each opening has to
 * reset whatever a card showed before.
 */
#include "roguelike/team/RoguelikeChoices.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "app/UnitLabels.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "model/skill/Job.h"
#include "model/skill/Skill.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/lobby/RoguelikeOutCharInfo.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/room/RogueBlur.h"
#include "roguelike/team/RoguelikeCard.h"
#include "roguelike/team/RoguelikeTeamRules.h"
#include "ui/dolls/CharacterSkillItem.h"
#include "ui/items/PopItemDesController.h"
#include "ui/scroll/ScrollHints.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_SelectChar_Card);
REGISTER_COMPONENT(Roguelike_SelectChar);
REGISTER_COMPONENT(Roguelike_SelectJob_Card);
REGISTER_COMPONENT(Roguelike_SelectJob_ShowJob);
REGISTER_COMPONENT(Roguelike_SelectJob);
REGISTER_COMPONENT(Roguelike_SelectSkin_Card);
REGISTER_COMPONENT(Roguelike_SelectSkin);

namespace {

// Needs a selected map, since the pointer is followed without a check.
const std::string& MapId() { return RogueMap().SelectMap()->MapID; }

constexpr float kRoguelikeChoicesHoldFires = 1;
constexpr float kBreath = 1;
constexpr float kJobBreath = 0.5f;
constexpr int kSkillCells = 3;
constexpr int kCardsBeforeArrows = 6;
constexpr int kSkinsBeforeArrows = 4;

// The role and job choices leave only through the top bar: the back key does nothing while they are on top.
Callback<> Nothing(const Object* owner) {
  return Callback<>(owner, [] {});
}

// Fades to half and back, taking the given seconds each way: 1 makes a two-second cycle, 0.5 a
// one-second cycle. It is returned paused, so a card breathes only once its selection restarts it.
Tween Breathe(const Object* owner, const Ref<Image>& image, float half) {
  return Tween::Sequence(owner)
      .Insert(0, Tween::Fade(image, 0.5f, half))
      .Insert(half, Tween::Fade(image, 1, half))
      .Loops(-1)
      .KeepAlive()
      .Pause();
}

}  // namespace

// --- Role choice ---

void Roguelike_SelectChar_Card::Bind(Binder& bind) {
  BIND(bind, CardImage, DollType, DollWeight, SelectEffect, ImageRound, Text_Name, OnBtnCard);
}

// Looks the doll up by id, then its arms by the doll's Armsid; if either is missing it logs and
// leaves the picture and texts alone. The ring and highlight are reset in both cases, as the panel
// calls ChangeSelect next.
void Roguelike_SelectChar_Card::SetItemData(const std::string& charid) {
  charId_ = charid;
  const RoguelikeCharBaseData* doll = Lookup(RogueData().RoguelikeCharBaseDataDic, charid);
  const RoguelikeArmsBaseData* arms = doll ? Lookup(RogueData().RoguelikeArmsBaseDataDic, doll->Armsid) : nullptr;
  if (!arms) {
    Log::Error("no roguelike doll {} to offer", charid);
  } else {
    ResMgr::GetArmResource(arms->InitialSkinid, ArmResourceType::Avatar_A,
                           {this, &Roguelike_SelectChar_Card::OnPortrait});
    Text_Name->SetText(arms->ArmsName);
    DollType->SetSprite(ResMgr::GetIcon(ChangeUnitTypeforIconName(arms->CharClass)));
    const std::string weight = ChangeUnitWeightforIconName(arms->ClassVariant);
    // An empty name means there is no weight icon; the image is switched off so that a reused card
    // does not keep the icon of its last doll.
    DollWeight->SetEnabled(!weight.empty());
    if (!weight.empty()) DollWeight->SetSprite(ResMgr::GetIcon(weight));
  }
  ImageRound->GetNode()->Parent()->SetActive(false);
  // Built once per card, as this method runs again for each new offer.
  if (!Anim_Select) {
    // Opaque in the colour that the template gives the highlight, as the skin card's, which the fade then breathes.
    SelectEffect->SetColor(SelectEffect->GetColor().WithAlpha(1));
    Anim_Select = Breathe(this, SelectEffect, kBreath);
  }
  SelectEffect->GetNode()->SetActive(false);
  Anim_Select.Pause();
}

void Roguelike_SelectChar_Card::OnPortrait(std::shared_ptr<Sprite> sprite) { CardImage->SetSprite(std::move(sprite)); }

void Roguelike_SelectChar_Card::ChangeSelect(bool isSelect) {
  // A hidden card is left alone, so OpenView has to activate a card before it resets the
  // highlight.
  if (!GetNode()->IsActive()) return;
  SelectEffect->GetNode()->SetActive(isSelect);
  if (isSelect) {
    // Restarted rather than resumed, so the fade begins from its start at each selection.
    Anim_Select.Restart();
  } else {
    Anim_Select.Pause();
  }
}

void Roguelike_SelectChar_Card::OnBtnCard() {
  isDown = false;
  ImageRound->GetNode()->Parent()->SetActive(false);
  // A hold that has fired cleared isClick, so the release that ends it does not select the card as
  // well.
  if (isClick) RogueUI().MySelectChar()->SelectCard(this);
}

void Roguelike_SelectChar_Card::OnPointerDown(PointerEvent&) {
  ImageRound->SetFillAmount(0);
  Node& ring = *ImageRound->GetNode()->Parent();
  ring.SetSiblingIndex(GetNode()->ChildCount() - 1);
  ring.SetActive(true);
  isDown = true;
  isClick = true;
  lastIsDownTime = 0;
}

void Roguelike_SelectChar_Card::OnPointerUp(PointerEvent& event) {
  // Withdraws the click after a fired hold, before the button can act on the release.
  if (!isClick) event.eligibleForClick = false;
  isDown = false;
  ImageRound->GetNode()->Parent()->SetActive(false);
}

// A second's hold shows the doll outside the run; the role choice comes back through its SetCurPanel.
void Roguelike_SelectChar_Card::OnFrame() {
  if (!isDown) return;
  lastIsDownTime += Time::Delta();
  // The hold fires at one second, so the seconds held serve directly as the fill: 0.4 seconds fill
  // 0.4 of the ring.
  ImageRound->SetFillAmount(lastIsDownTime);
  if (lastIsDownTime <= kRoguelikeChoicesHoldFires) return;
  ImageRound->GetNode()->Parent()->SetActive(false);
  isDown = false;
  // Cleared before the checks below, so a hold of full length is no tap even when the details do
  // not open.
  isClick = false;
  RoguelikeSceneController* root = GameMediator::Shown<RoguelikeSceneController>();
  if (!Input::PointerHeld() || !root) return;
  Ref<Roguelike_SelectChar> choice = RogueUI().MySelectChar();
  root->OutCharInfo()->OpenView(charId_, [choice] {
    // The choice may be gone by the time the details close, so the reference is tested when the
    // callback runs.
    if (choice) choice->SetCurPanel();
  });
}

void Roguelike_SelectChar::Bind(Binder& bind) { BIND(bind, OverButton, CardLsit, UseSprite, SelectSend, CloseView); }

// Shows one card for each offered id, up to the number of bound cards; with five cards and three
// ids the last two are hidden. The order within the loop matters: activate, fill, then clear the
// highlight.
void Roguelike_SelectChar::OpenView(Callback<> Before, const std::string& SeverValue) {
  OpenFrom(std::move(Before));
  const rogue_team::RoleOffer offer = rogue_team::ParseRoleOffer(SeverValue);
  SelectCount = offer.Count;
  for (size_t i = 0; i < CardLsit.size(); ++i) {
    Roguelike_SelectChar_Card& card = *CardLsit[i];
    card.GetNode()->SetActive(i < offer.Ids.size());
    if (i >= offer.Ids.size()) continue;
    card.SetItemData(offer.Ids[i]);
    card.ChangeSelect(false);
  }
  CurSelect = nullptr;
  CheckButtonStatus();
}

void Roguelike_SelectChar::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::SelectJob, {this, &Roguelike_SelectChar::CloseView}, Nothing(this));
}

// A second tap on the chosen card keeps it chosen and restarts its highlight, unlike the job
// choice, where it takes the choice back.
void Roguelike_SelectChar::SelectCard(Roguelike_SelectChar_Card* card) {
  if (CurSelect && CurSelect != card) CurSelect->ChangeSelect(false);
  CurSelect = card;
  card->ChangeSelect(true);
  CheckButtonStatus();
}

void Roguelike_SelectChar::CheckButtonStatus() {
  OverButton->SetInteractable(CurSelect != nullptr);
  // Sprite 0 is the usable look and 1 the disabled one; both follow CurSelect, so call this after
  // each change of it.
  OverButton->Background()->SetSprite(UseSprite.at(CurSelect ? 0 : 1));
}

void Roguelike_SelectChar::SelectSend() {
  if (!CurSelect) return;
  NotificationHandler::Send("RoguelikeChooseRole", {MapId(), CurSelect->CharId()});
}

void Roguelike_SelectChar::CloseView() { CloseToBefore(); }

// --- Job choice ---

void Roguelike_SelectJob_Card::Bind(Binder& bind) { BIND(bind, CG_Root, SelectEffect, CardHolder, ButtonClick); }

// Gives the card the panel that ButtonClick reports to, so it must run before the card can be
// tapped. Running it again keeps the highlight tween that already exists.
void Roguelike_SelectJob_Card::Init(Roguelike_SelectJob* owner) {
  ListScript = owner;
  if (!Anim_SelectEffect) Anim_SelectEffect = Breathe(this, SelectEffect, kJobBreath);
}

Roguelike_Card* Roguelike_SelectJob_Card::MyCard() {
  return m_Roguelike_Card.Under(CardHolder, [](Roguelike_Card& made) { made.GetNode()->SetAsFirstSibling(); });
}

// The index is the job's place in the panel's JobList, not a job id; SetData sends it back in the
// answer. If the run has no such doll, the ids are stored but no card is drawn.
void Roguelike_SelectJob_Card::SetCard(const std::string& charid, int jobIndex) {
  CharID = charid;
  JobIndex = jobIndex;
  if (const auto* doll = RogueMap().RogueDollDic.Find(charid)) MyCard()->CreateCard(*doll, 0, RogueCardMode::Normal);
}

void Roguelike_SelectJob_Card::SetStatus(int status) {
  CG_Root->SetAlpha(status == kDimmed ? 0.5f : 1);
  SelectEffect->GetNode()->SetActive(status == kSelected);
  if (status == kSelected) {
    Anim_SelectEffect.Restart();
  } else {
    Anim_SelectEffect.Pause();
  }
}

void Roguelike_SelectJob_Card::ButtonClick() { ListScript->SelectCard(this); }

void Roguelike_SelectJob_ShowJob::Bind(Binder& bind) {
  BIND(bind, JobIcon, SkillTitle_A, SkillTitle_B, JobName, Job_Dec, ArrowScript, Attribute, SkillList, UseSprite,
       CloseJobInfo);
}

// Fills the window from one job: icon and texts, then attributes, then skills in two columns of
// three. Entries beyond the bound slots are dropped, and a slot without content hides its cell and
// shows the empty-slot image of the parent instead, where the parent has one.
void Roguelike_SelectJob_ShowJob::ShowJobInfo(const Job& job) {
  GetNode()->SetActive(true);
  JobIcon->SetSprite(ResMgr::GetIcon(RoguelikeJobIconName(job.Jobid)));
  JobName->SetText(job.JobName);
  Job_Dec->SetText(job.Description);
  const std::vector<std::string> attributes = job.GetAddAttribute();
  for (size_t i = 0; i < Attribute.size(); ++i) {
    const bool shown = i < attributes.size();
    Attribute[i]->GetNode()->SetActive(shown);
    if (shown) Attribute[i]->SetText(attributes[i]);
    if (auto* slot = Attribute[i]->GetNode()->Parent()->Get<Image>()) slot->SetEnabled(!shown);
  }
  const bool firstGroup = job.Groupid == 1;
  SkillTitle_A->SetSprite(UseSprite.at(firstGroup ? 0 : 1));
  SkillTitle_B->SetSprite(UseSprite.at(firstGroup ? 2 : 3));
  // Pose 1 goes to column A, 2 to column B and 0 to both; three cells a column.
  std::vector<const Skill*> columnA, columnB;
  for (const Skill* skill : job.CombatSkillList) {
    // Null entries and skills of other types are skipped before the columns fill, so they take up
    // no cell.
    if (!skill || (skill->SkillType != 1 && skill->SkillType != 2)) continue;
    // Any other pose stands in neither column.
    const bool inA = skill->Posereq == 0 || skill->Posereq == 1, inB = skill->Posereq == 0 || skill->Posereq == 2;
    // Each column keeps its first three matches in list order. Poses 0, 1, 2, 0 give A the first,
    // second and fourth skill, and B the first, third and fourth.
    if (inA && columnA.size() < kSkillCells) columnA.push_back(skill);
    if (inB && columnB.size() < kSkillCells) columnB.push_back(skill);
  }
  for (int i = 0; i < static_cast<int>(SkillList.size()); ++i) {
    // Cells 0 to 2 show column A and the later ones column B, so cell 4 shows the second skill of
    // B.
    const std::vector<const Skill*>& column = i < kSkillCells ? columnA : columnB;
    const int at = i % kSkillCells;
    CharacterSkillItem& cell = *SkillList[i];
    const bool filled = at < static_cast<int>(column.size());
    cell.GetNode()->SetActive(filled);
    if (auto* slot = cell.GetNode()->Parent()->Get<Image>()) slot->SetEnabled(!filled);
    if (!filled) continue;
    cell.SetUI(*column[at]);
    cell.ShowSkillLv(false);
    // Without an arms the tap tells the skill's name and text.
    cell.BtnClick->Clicked.Set(this, [skill = column[at]] { PopItemDesController::Shared()->OpenSkillDes(skill); });
  }
  // Flag and node are reset together, because OnFixedStep touches the arrow only when the flag
  // differs from what it measures.
  ShowArrow = false;
  ArrowScript->SetActive(false);
}

// Shows the arrow while the description's preferred height is over 100; a height of exactly 100
// shows none. The node is switched only when that answer changes.
void Roguelike_SelectJob_ShowJob::OnFixedStep() {
  if (!GetNode()->IsActive()) return;
  const bool tall = Job_Dec->PreferredHeight() > 100;
  if (tall == ShowArrow) return;
  ShowArrow = tall;
  ArrowScript->SetActive(tall);
}

void Roguelike_SelectJob_ShowJob::CloseJobInfo() { GetNode()->SetActive(false); }

void Roguelike_SelectJob::Bind(Binder& bind) {
  BIND(bind, CG_Root, JobIcon, UseSkillTip, CharListNull, JobInfo, JobName, Arrow, ButtonGroup, ListArrow, CardParent,
       Button_Confirm, UseSprite, CardCreate, MyJobInfo, Confirm, Cancel, ShowJobInfo, CloseView);
}

void Roguelike_SelectJob::Init() {
  GetNode()->SetActive(false);
  for (const auto& card : CardList) card->Init(this);
  // The bob runs from 100 to 90 and back, so the arrow starts at 100 to keep the first cycle from
  // jumping.
  Arrow->SetAnchoredPosition({-10.8f, 100});
  Anim_Arrow = Tween::Sequence(this)
                   .Insert(0, Tween::AnchorPosY(Arrow.Get(), 90, 0.5f))
                   .Insert(0.5f, Tween::AnchorPosY(Arrow.Get(), 100, 0.5f))
                   .Loops(-1);
}

void Roguelike_SelectJob::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::SelectJob, {this, &Roguelike_SelectJob::CloseView}, Nothing(this));
}

// Grows the pool until the index exists and never shrinks it: with five cards, index 7 makes three
// more. New cards get their Init here, since the panel's own Init has already run by then.
Ref<Roguelike_SelectJob_Card> Roguelike_SelectJob::GetDollCard(int index) {
  while (static_cast<int>(CardList.size()) <= index) {
    Node* made = CardCreate.Instantiate(CardParent.Get());
    made->SetName(fmt::format("JobDoll{}", CardList.size()));
    auto* card = made->Require<Roguelike_SelectJob_Card>();
    card->Init(this);
    CardList.emplace_back(card);
  }
  return CardList[index];
}

void Roguelike_SelectJob::OpenView(Callback<> Before, std::vector<int> job) {
  OpenFrom(std::move(Before));
  MyJobInfo->CloseJobInfo();
  JobList = std::move(job);
  // Stops here on an empty list, before its first entry is read below. The title, icon and text
  // show that first job alone, even when the list holds several.
  if (JobList.empty()) return Log::Error("打开职业选着列表出错，没有职业");
  ShowJob = &RogueData().GetRoguelikeJob(JobList.front());
  JobIcon->SetSprite(ResMgr::GetIcon(RoguelikeJobIconName(ShowJob->Jobid)));
  std::string info = FormatText(
      ResMgr::GetCodeTxt("provak_RLM_30",
                         "已获取新的职业<color=#FFb400>{0}</color>，请选择适合的DOLLS进行适应性训练。\n如放弃本次升级，"
                         "该职能将会自动舍弃。"),
      ShowJob->JobName);
  // Turns backslash characters left in the text into slashes; real line breaks are other
  // characters and stay.
  std::ranges::replace(info, '\\', '/');
  JobInfo->SetText(info);
  JobName->SetText(ShowJob->JobName);
  SendData.clear();
  // A new list starts with nothing chosen, whatever the last one left.
  CurSelect = nullptr;
  // With this project unlocked, all listed dolls learn at once: the cards start selected, taps do
  // nothing and confirm needs no choice.
  SetAll = RogueMap().SelectMap()->IsBaseProjectUnlock("SKU017");
  UseSkillTip->GetNode()->SetActive(SetAll);
  ButtonGroup->SetAnchoredPosition({-8.12f, SetAll ? 75.56f : 94.84f});
  CG_Root->blocksRaycasts = false;
  // A slide left from an earlier opening is stopped first, or it would go on moving the window and
  // could turn input on before the new one ends.
  Anim_ShowWindows.Kill();
  CG_Root->SetAlpha(0);
  CG_Root->GetNode()->SetAnchoredPosition({71.5f, -21.4f});
  Anim_ShowWindows = Tween::Sequence(this)
                         .Insert(0, Tween::Fade(CG_Root, 1, 0.5f))
                         .Insert(0, Tween::AnchorPosX(CG_Root->GetNode(), 11.5f, 0.5f))
                         .OnComplete(this, [this] { CG_Root->blocksRaycasts = true; });
  int n = 0;
  for (const auto& [charId, doll] : RogueMap().RogueDollDic) {
    // A doll gets one card at most, for the first offered job found among its locked ones. With
    // two jobs offered, a doll that has only the second locked gets a card with index 1, and a
    // doll with neither gets none.
    const std::vector<int> locked = doll->GetLockJob();
    for (int i = 0; i < static_cast<int>(JobList.size()); ++i) {
      if (std::ranges::find(locked, JobList[i]) == locked.end()) continue;
      GetDollCard(n++)->SetCard(charId, i);
      break;
    }
  }
  shown_ = n;
  ListArrow->HideArrows(n < kCardsBeforeArrows);
  if (auto* scroll = CardParent->GetInParents<ScrollView>()) scroll->ScrollToStart();
  // Called by hand so that the arrows match the start position even if the scroll itself reports
  // no change.
  ListArrow->OnValueChanged({0, 0});
  for (int i = 0; i < static_cast<int>(CardList.size()); ++i) {
    Roguelike_SelectJob_Card& card = *CardList[i];
    card.GetNode()->SetActive(i < n);
    if (i < n) card.SetStatus(SetAll ? Roguelike_SelectJob_Card::kSelected : Roguelike_SelectJob_Card::kNormal);
  }
  // With all dolls learning, confirm is open as soon as there is one doll; otherwise it waits for
  // SelectCard.
  SetConfirm(n > 0 && SetAll);
  CharListNull->GetNode()->SetActive(n == 0);
}

void Roguelike_SelectJob::SetConfirm(bool enabled) {
  Button_Confirm->SetInteractable(enabled);
  Button_Confirm->Background()->SetSprite(UseSprite.at(enabled ? 0 : 1));
}

// The cards in use by the current offer. CardList may be longer, as it keeps hidden cards from
// larger offers.
int Roguelike_SelectJob::ShownCards() const { return shown_; }

// A tap chooses a card and dims the others; a tap on the chosen card takes the choice back. In
// that case CurSelect is null, so the loop skips no card and the tapped one returns to normal with
// the rest.
void Roguelike_SelectJob::SelectCard(Roguelike_SelectJob_Card* card) {
  if (SetAll) return;
  if (CurSelect == card) {
    CurSelect = nullptr;
    SetConfirm(false);
  } else {
    CurSelect = card;
    card->SetStatus(Roguelike_SelectJob_Card::kSelected);
    SetConfirm(true);
  }
  for (int i = 0; i < ShownCards(); ++i) {
    Roguelike_SelectJob_Card* other = CardList[i].Get();
    if (other == CurSelect) continue;
    other->SetStatus(CurSelect ? Roguelike_SelectJob_Card::kDimmed : Roguelike_SelectJob_Card::kNormal);
  }
}

void Roguelike_SelectJob::Confirm() { SetData(false); }

void Roguelike_SelectJob::Cancel() { SetData(true); }

// Collects pairs of job index and doll id, then builds the answer from them and the number of jobs
// offered. A cancel sends the same request with no pairs, the learn-all mode one pair per shown
// card, and a single choice one pair.
void Roguelike_SelectJob::SetData(bool isCancel) {
  std::vector<std::pair<int, std::string>> learners;
  if (!isCancel && SetAll) {
    for (int i = 0; i < ShownCards(); ++i) learners.emplace_back(CardList[i]->JobIndex, CardList[i]->CharID);
  } else if (!isCancel) {
    if (CurSelect) {
      learners.emplace_back(CurSelect->JobIndex, CurSelect->CharID);
    } else {
      Log::Error("战术职业选择有问题，当前并没有选择单位！");
    }
  }
  SendData = rogue_team::JobAnswer(static_cast<int>(JobList.size()), learners);
  NotificationHandler::Send("RoguelikeGetJobReward", {MapId(), RogueMap().JobRoom(JobList), SendData});
}

void Roguelike_SelectJob::ShowJobInfo() {
  if (ShowJob) MyJobInfo->ShowJobInfo(*ShowJob);
}

void Roguelike_SelectJob::CloseView() { CloseToBefore(); }

// --- Skin choice ---

void Roguelike_SelectSkin_Card::Bind(Binder& bind) {
  BIND(bind, DollImage, BackGround, Frame, status, Skin_Name, Mask, SelectEffect_Area, SelectEffect_Tip, UseSprite,
       SelectSkin, ShowTip);
}

// A null skin hides the card, which is how the panel puts spare cards away. A skin is covered when
// the doll's current arms is not in its list. Covered wins over current in the status sprite: 8,
// then 7 for the worn skin, else 6.
void Roguelike_SelectSkin_Card::SetCard(Roguelike_SelectSkin* owner, const ItemSkin* skin, const std::string& CurArms,
                                        bool isCur) {
  MySelectSkin = owner;
  SkinData = skin;
  GetNode()->SetActive(skin != nullptr);
  if (!skin) return;
  Skin_Name->SetText(skin->Name);
  ResMgr::GetArmResource(skin->ID, ArmResourceType::Battle, {this, &Roguelike_SelectSkin_Card::OnPicture});
  covered_ = std::ranges::find(skin->Armsids, CurArms) == skin->Armsids.end();
  current_ = isCur;
  Mask->SetActive(covered_);
  status->SetSprite(UseSprite.at(covered_ ? 8 : isCur ? 7 : 6));
  // Comes last, because the unselected sprites depend on covered_, set above.
  ChangeSelect(false);
}

// Skin pictures differ in size, so the image takes the size of each new sprite.
void Roguelike_SelectSkin_Card::OnPicture(std::shared_ptr<Sprite> sprite) {
  DollImage->SetSprite(std::move(sprite));
  DollImage->SetNativeSize();
}

// Builds the highlight tween on the first call, then switches between the two looks. A selected
// card uses sprites 1 and 4 whether covered or not; an unselected one uses 2 and 5 if covered,
// else 0 and 3.
void Roguelike_SelectSkin_Card::ChangeSelect(bool isSelect) {
  if (!SelectEffect) {
    // Tip and frame start where the two-second loop ends, at height 20 and full opacity, so that
    // it repeats without a jump.
    SelectEffect_Tip->SetAnchoredPosition({0, 20});
    // Opaque in the colour that the template gives the frame, which the fade then breathes.
    auto* area = SelectEffect_Area->Get<Image>();
    area->SetColor(area->GetColor().WithAlpha(1));
    SelectEffect = Tween::Sequence(this)
                       .Insert(0, Tween::AnchorPosY(SelectEffect_Tip.Get(), 15, 1))
                       .Insert(1, Tween::AnchorPosY(SelectEffect_Tip.Get(), 20, 1))
                       .Insert(0, Tween::Fade(Ref<Image>(area), 0.5f, 1))
                       .Insert(1, Tween::Fade(Ref<Image>(area), 1, 1))
                       .Loops(-1)
                       .KeepAlive()
                       .Pause();
  }
  SelectEffect_Area->SetActive(isSelect);
  SelectEffect_Tip->SetActive(isSelect);
  if (isSelect) {
    SelectEffect.Restart();
    BackGround->SetSprite(UseSprite.at(1));
    Frame->SetSprite(UseSprite.at(4));
  } else {
    SelectEffect.Pause();
    BackGround->SetSprite(UseSprite.at(covered_ ? 2 : 0));
    Frame->SetSprite(UseSprite.at(covered_ ? 5 : 3));
  }
}

void Roguelike_SelectSkin_Card::SelectSkin() { MySelectSkin->SelectSkin(this); }

void Roguelike_SelectSkin_Card::ShowTip() {
  if (!SkinData) return;
  std::string names;
  for (const std::string& armsId : SkinData->Armsids) {
    // An id without arms data is left out of the list; the others get one line each.
    if (const Arms* arms = Model().DollData()->GetArmsData(armsId))
      names += KeltoHelper::ReplaceSpace(arms->ArmsName) + "\n";
  }
  PopItemDesController::Shared()->OpenView(ResMgr::GetCodeTxt("tarmeln_0092", ""), names);
}

void Roguelike_SelectSkin::Bind(Binder& bind) {
  BIND(bind, CardList, MyArrowGroup, CardParent, SkinScroll, SelectButton, UseSprite, ChangeSkin, CloseView);
}

void Roguelike_SelectSkin::Init() { GetNode()->SetActive(false); }

void Roguelike_SelectSkin::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::CharInfo, {this, &Roguelike_SelectSkin::CloseView});
}

// Lists the skins that ShownSkins picks for the doll, adding cards when there are too few and
// hiding those left over. A doll that is not in the run is logged and leaves ShowChar null, which
// also stops ChangeSkin.
void Roguelike_SelectSkin::OpenView(Callback<> Before, const std::string& CharID) {
  OpenFrom(std::move(Before));
  const auto* doll = RogueMap().RogueDollDic.Find(CharID);
  ShowChar = doll ? *doll : nullptr;
  if (!ShowChar) return Log::Error("no run doll {} to dress", CharID);
  std::vector<rogue_team::SkinEntry> entries;
  std::vector<ItemSkin*> skins = Model().ItemData()->GetAllItemSkinList(CharID);
  for (const ItemSkin* skin : skins) entries.push_back({skin->ID, skin->IsUnLock()});
  entries = rogue_team::ShownSkins(std::move(entries));
  const auto skinOf = [&skins](const std::string& id) {
    // The search result is followed without a check, so ShownSkins may drop or reorder entries but
    // must not return an id that was not passed in.
    return *std::ranges::find_if(skins, [&id](const ItemSkin* skin) { return skin->ID == id; });
  };
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i >= CardList.size()) {
      // New cards are copies of the first one, so at least one card has to be bound. The copy's
      // leftover content is replaced by SetCard right after.
      Node* copy = CardList.front()->GetNode()->Clone(CardParent.Get());
      copy->SetName("Card_Skin");
      CardList.emplace_back(copy->Require<Roguelike_SelectSkin_Card>());
    }
    CardList[i]->SetCard(this, skinOf(entries[i].Id), ShowChar->ArmsId, entries[i].Id == ShowChar->SkinID);
  }
  for (size_t i = entries.size(); i < CardList.size(); ++i)
    CardList[i]->SetCard(this, nullptr, ShowChar->ArmsId, false);
  // A few skins stand in the middle; more start at the list's left and scroll.
  const bool few = entries.size() < kSkinsBeforeArrows;
  MyArrowGroup->HideArrows(few);
  // The layout has to be rebuilt before the row's size is read below, or the size would still be
  // that of the previous set of cards.
  Layout::Rebuild(CardParent.Get());
  SkinScroll->ScrollToStart();
  MyArrowGroup->OnValueChanged({0, 0});
  const float spare = SkinScroll->GetNode()->SizeDelta().x - CardParent->SizeDelta().x;
  // Half of the spare width centres a short row: a scroll of 1000 and a row of 600 give an x of
  // 200. A row wider than the scroll gives a negative spare, which the maximum turns into 0.
  CardParent->SetAnchoredPosition({few ? std::max(0.0f, spare / 2) : 0, CardParent->AnchoredPosition().y});
  CurSelectCard = nullptr;
  SelectButton->GetNode()->SetActive(false);
}

// The worn skin can be selected but hides the button, as there is nothing to change. A covered
// skin shows the button disabled, and any other skin enables it.
void Roguelike_SelectSkin::SelectSkin(Roguelike_SelectSkin_Card* card) {
  if (CurSelectCard) CurSelectCard->ChangeSelect(false);
  CurSelectCard = card;
  card->ChangeSelect(true);
  const bool other = !card->IsCurrent();
  SelectButton->GetNode()->SetActive(other);
  if (!other) return;
  SelectButton->SetInteractable(!card->IsCovered());
  SelectButton->Background()->SetSprite(UseSprite.at(card->IsCovered() ? 1 : 0));
}

void Roguelike_SelectSkin::ChangeSkin() {
  // Needs a chosen card with a skin and a known doll, as the request is built from all of them.
  if (!CurSelectCard || !CurSelectCard->SkinData || !ShowChar) return;
  NotificationHandler::Send("RoguelikeChangeArmsSkin", {MapId(), ShowChar->ArmsId, CurSelectCard->SkinData->ID});
}

void Roguelike_SelectSkin::CloseView() { CloseToBefore(); }

}  // namespace velkars
