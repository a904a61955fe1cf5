/*
 * Shows a doll's base arms and its variants as a row of cards and lets the player switch between
 * them. The panel collects one node per card into listTmp, fills the cards from it and draws the
 * lines; each card then sets its look from whether its arms is worn and from its node's state. A
 * pull or a button press on a usable card goes to the panel, which lowers the worn card, and that
 * card sends the ChangeArms notification. CharacterSceneState carries the indexes of a just
 * changed or just unlocked card across refills, so that the right card plays its effect once.
 */
#include "character/remodel/CharacterRemodelController.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "app/UnitLabels.h"
#include "character/CharacterSceneController.h"
#include "character/CharacterSceneMed.h"
#include "character/ranks/PopUnlockRemodel.h"
#include "engine/anim/SkeletonView.h"
#include "engine/ui/Canvas.h"
#include "engine/world/ParticleEmitter.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/UpGrade.h"
#include "model/skill/Skill.h"
#include "resources/ResMgr.h"

namespace velkars {

namespace {

using State = CharacterSceneState;

constexpr char kCharacterRemodelPath[] = "CharacterRemodelPanel/RemodelPanel";
constexpr char kRemodelCardPath[] = "Prefabs/CharacterScene/CharacterRemodelPanel/RemodelCard";
constexpr char kBallPath[] = "Prefabs/CharacterScene/CharacterRemodelPanel/RankBall";
constexpr Color kWornName{1, 0.8235294f, 0, 1};
constexpr char kStillModelTint[] = "D6D6D6FF";
// The top of a pull is 49.1, a little past kRaised, so a pull or tween that ends there passes the
// height test in OnScrollRectValueChanged.
constexpr float kPullTop = CharacterRemodelCard::kRaised + 0.1f, kPullSeconds = 0.1f;
// Card n stands at 130.5 + 266 * n, so card 2 is at 662.5. FillCards and PlayOpening both use this
// and must agree, or the cards would jump after the opening.
constexpr float kCardStep = 266, kFirstCardX = 130.5f;

bool IsFirstVariant(const std::string& point) { return point == "10-1" || point == "11-1"; }
bool IsSecondVariant(const std::string& point) { return point == "10-2" || point == "11-2"; }

// The arms that a variant card's node unlocks, found among the card's own nodes by point.
const Arms* UnlockedAt(const std::vector<UpgradeDataEx>& nodes, std::string_view point) {
  // The first node with the point decides. Null means that no node has it, and the caller then
  // leaves the lock text empty.
  for (const UpgradeDataEx& node : nodes) {
    if (node.UpData->Point == point) return Model().DollData()->GetArmsData(node.UpData->UnLockArmsID);
  }
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(CharacterRemodelController);
REGISTER_COMPONENT(CharacterRemodelCard);
REGISTER_COMPONENT(CharacterRemodelCard_Assist);
REGISTER_COMPONENT(CharacterRemodel_RankBall);

REGISTER_CHARACTER_PANEL(CharacterRemodelController::kName, [](CharacterSceneController& root, const Body&) {
  root.PanelAt<CharacterRemodelController>(CharacterRemodelController::kName, kCharacterRemodelPath)
      ->OpenView(root.CharId);
});

// --- a rank ball ---

void CharacterRemodel_RankBall::Bind(Binder& bind) { BIND(bind, ImgBtm, TxtNum, SptBtms); }

// A tree in state None keeps the sprite and colour of the prefab and gets only its number. The
// sprite list is checked first, so a short list leaves the image as it is.
void CharacterRemodel_RankBall::SetData(const RankTree& tree) {
  if (tree.State == RankTreeState::Locked) {
    if (!SptBtms.empty()) ImgBtm->SetSprite(SptBtms[0]);
    TxtNum->SetColor(Color::Hex(hexGray));
  } else if (tree.State != RankTreeState::None) {
    if (SptBtms.size() > 1) ImgBtm->SetSprite(SptBtms[1]);
    TxtNum->SetColor(Color::White());
  }
  TxtNum->SetText(std::to_string(tree.RankLevel));
}

// --- a card's scroll area ---

void CharacterRemodelCard_Assist::SetContentPosition(Vec2 position) {
  // The part moves on the vertical axis only, so x is forced to 0 whatever the drag gives.
  ScrollView::SetContentPosition({0, std::clamp(position.y, 0.f, kPullTop)});
}

void CharacterRemodelCard_Assist::OnEndDrag(PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  // The scroll's own movement is stopped before the height is read, so that it does not work
  // against the tween started below.
  StopMovement();
  const float y = content->AnchoredPosition().y;
  // A release at 10 or at exactly 15 falls back to 0, and one at 16 goes on to 49.1. At 0, or at
  // 49 and above, the part already rests where it belongs and no tween starts.
  if (y > 0 && y <= CharacterRemodelCard::kPullHalfway) DoMoveRoot(0);
  if (y > CharacterRemodelCard::kPullHalfway && y < CharacterRemodelCard::kRaised) DoMoveRoot(kPullTop);
}

void CharacterRemodelCard_Assist::DoMoveRoot(float targetY) { Tween::AnchorPosY(content, targetY, kPullSeconds); }

// --- a card ---

void CharacterRemodelCard::Bind(Binder& bind) {
  BIND(bind, ImgBg, ImgRemodelType, ImgMask, ImgBtmType, ImgFingerUp, ImgFingerDown, ImgMoveBg, ImgBtmSelected_Breath,
       ImgDoll, ImgVariant, ImgType, ImgPlaceholder, SptBgs, SptRemodelTypes, SptMasks, SptBtmTypes, SptFingerUps,
       SptFingerDowns, SptMoveBgs, SptPlaceholders, TxtArmsName, TxtLockInfo, BtnLock, BtnUnlock, BtnRemodel,
       Btn2UpgradeView, RtfMoveRoot, TrfShowRoot, TrfRankBallRoot, TrfModelRoot, ScrollRectDoll, ModelGraphic, CvgRoot,
       BtnInfo, BtnInfoClose, TrfPopInfo, CvgPopInfo, ImgBgDecTitle, TxtBgDec, TxtSkillDec, ListObjAttCard,
       Par_UnlockArms, Par_ChangeArms);
}

// An index past the end of the list keeps the image's present sprite.
void CharacterRemodelCard::Sprite(Image& image, const std::vector<std::string>& sprites, size_t at) {
  if (at < sprites.size()) image.SetSprite(sprites[at]);
}

void CharacterRemodelCard::SetBaseData(const UpgradeDataEx* data, int cardIndex, CharacterRemodelController* owner) {
  Fill(data, cardIndex, true, owner);
}

void CharacterRemodelCard::SetData(const UpgradeDataEx* data, int cardIndex, CharacterRemodelController* owner) {
  Fill(data, cardIndex, false, owner);
}

// Runs on every refill, also for a card that already showed something, so each part that depends
// on the data has to be set again here or in ApplyState.
void CharacterRemodelCard::Fill(const UpgradeDataEx* data, int cardIndex, bool base,
                                CharacterRemodelController* owner) {
  owner_ = owner;
  index = cardIndex;
  isBase = base;
  // A slot without a node shows only its background. Clearing armsID keeps the card from naming
  // the arms that it held before.
  if (!data) {
    Sprite(*ImgBg, SptBgs, 0);
    TrfShowRoot->SetActive(false);
    armsID.clear();
    return;
  }
  charID = data->DollData ? data->DollData->CharID : "";
  // The base card takes its arms from the doll, since its node is merely the first of the base
  // arms' own nodes. A variant card takes the arms that its node unlocks.
  armsID = base ? (data->DollData ? data->DollData->BaseArmsID : "") : data->UpData->UnLockArmsID;
  list = GetArmsUpgradeData(armsID);
  TrfShowRoot->SetActive(true);
  const Arms* arms = Model().DollData()->GetArmsData(armsID);
  if (!arms) {
    Log::Error("No arms {} for a remodel card", armsID);
    TrfShowRoot->SetActive(false);
    return;
  }
  // The picture stays hidden until its sprite has arrived, so a refilled card does not show the
  // former arms under the new name.
  ImgDoll->SetVisible(false);
  Image* picture = ImgDoll.Get();
  ResMgr::GetArmResource(arms->InitialSkinid, ArmResourceType::Battle,
                         {this,
                          [picture](std::shared_ptr<velkars::Sprite> sprite) {
                            KeltoHelper::ChangeImageSize(picture, std::move(sprite), true);
                            picture->SetVisible(true);
                          }},
                         false);
  ImgVariant->SetSprite(ResMgr::GetIcon(ChangeUnitWeightforIconName(arms->Variant)));
  ImgType->SetSprite(ResMgr::GetIcon(ChangeUnitTypeforIconName(arms->CharClass)));
  TxtArmsName->SetText(KeltoHelper::ReplaceSpace(arms->ArmsName));
  MakeRankBalls();
  ApplyState(*data);
}

// The old balls are destroyed first, because a refill would otherwise add a second row of them
// beside the first.
void CharacterRemodelCard::MakeRankBalls() {
  for (const auto& ball : listRankBall) {
    if (ball) ball->DestroyNow();
  }
  listRankBall.clear();
  for (const RankTree& tree : GetArmsRankTreeData(armsID)) {
    Node* ball = Instantiate(kBallPath, TrfRankBallRoot.Get());
    ball->Require<CharacterRemodel_RankBall>()->SetData(tree);
    listRankBall.emplace_back(ball);
  }
}

// Resets the card to a neutral state, then takes one of three ways: the worn arms, the base arms
// when it is not worn, or a variant by its node's state. The first two return early, so the lock
// text and the switch below concern variants that are not worn.
void CharacterRemodelCard::ApplyState(const UpgradeDataEx& data) {
  BtnRemodel->Clicked.Set(this, &CharacterRemodelCard::OnBtnRemodelClick);
  Btn2UpgradeView->Clicked.Set(this, &CharacterRemodelCard::OnBtn2UpgradeViewClick);
  Btn2UpgradeView->SetInteractable(true);
  // The card keeps a copy, because `data` refers to an entry of the panel's listTmp, which Collect
  // clears on the next refresh while the buttons can still be clicked later.
  shown_.emplace(data);
  BtnInfo->Clicked.Set(this, [this] {
    if (shown_) ShowInfo(*shown_);
  });
  // Only once the upgrade panel is there.
  Btn2UpgradeView->SetVisible(CharacterSceneController::HasPanel("UpgradePanel"));
  BtnRemodel->SetVisible(false);
  BtnLock->SetVisible(false);
  BtnUnlock->SetVisible(false);
  BtnUnlock->Clicked.Set(this, &CharacterRemodelCard::OnBtnUnlockClick);
  TxtLockInfo->SetVisible(false);
  TrfModelRoot->SetActive(false);
  // The handlers are cleared before connecting, so that a refill does not leave the card with two
  // and ask twice for one pull.
  ScrollRectDoll->Changed.Clear();
  ScrollRectDoll->Changed.Connect(this, &CharacterRemodelCard::OnScrollRectValueChanged);
  // Scrolling is turned off before the part is put back to 0. It comes on again only in usable(),
  // so worn, locked and not yet unlocked cards cannot be pulled.
  ScrollRectDoll->vertical = false;
  ScrollRectDoll->StopMovement();
  RtfMoveRoot->SetAnchoredPosition({0, 0});
  if (!isBase) BtnLock->Clicked.Set(this, &CharacterRemodelCard::OnBtnLockClick);
  const Doll* doll = Model().DollData()->GetDollData(charID);
  const bool worn = doll && doll->NowArmsID == armsID;
  const std::string& point = data.UpData->Point;
  // The plain look of a card that is not worn. It undoes what the worn branch sets, which matters
  // when the same card is refilled after a switch.
  const auto shownAsOther = [&] {
    TxtArmsName->SetColor(Color::White());
    Sprite(*ImgBg, SptBgs, 1);
    Sprite(*ImgMoveBg, SptMoveBgs, 0);
    Sprite(*ImgFingerUp, SptFingerUps, 0);
    Sprite(*ImgFingerDown, SptFingerDowns, 0);
    ImgBtmSelected_Breath->SetVisible(false);
    ImgBtmType->SetVisible(false);
  };
  // Opens both ways to switch, the pull and the button, and shows the still figure. It has to run
  // after the reset above, which turns these parts off.
  const auto usable = [&] {
    ScrollRectDoll->vertical = true;
    BtnRemodel->SetVisible(true);
    ImgPlaceholder->SetVisible(false);
    ImgMask->SetVisible(false);
    ShowModel(false);
  };
  if (worn) {
    // The flag and index are cleared as soon as the matching card takes them, so the change effect
    // plays once and not again on the next refresh.
    if (State::IsRemodelCardChange && State::RemodelCardChangeIndex == index) {
      State::IsRemodelCardChange = false;
      State::RemodelCardChangeIndex = -1;
      Par_ChangeArms->Play();
    }
    // The panel needs to know the worn card, since that is the one it lowers when another card
    // asks for the switch.
    if (owner_) owner_->CurRemodelCard = this;
    // Put up after the reset to 0, so the worn card stands raised without a tween.
    RtfMoveRoot->SetAnchoredPosition({0, kRaised});
    TxtArmsName->SetColor(kWornName);
    ImgMask->SetVisible(false);
    Sprite(*ImgBg, SptBgs, 2);
    Sprite(*ImgFingerUp, SptFingerUps, 1);
    Sprite(*ImgFingerDown, SptFingerDowns, 1);
    ImgBtmSelected_Breath->SetVisible(true);
    ImgPlaceholder->SetVisible(false);
    ShowModel(true);
    ImgBtmType->SetVisible(true);
    Sprite(*ImgBtmType, SptBtmTypes, 1);
    Sprite(*ImgMoveBg, SptMoveBgs, 1);
    // The sprites come in pairs, plain then worn: 0 and 1 for the base, 2 and 3 for a first
    // variant, 4 and 5 for a second. A worn card at "11-2" thus takes 5, and the same card not
    // worn takes 4.
    Sprite(*ImgRemodelType, SptRemodelTypes, isBase ? 1 : IsFirstVariant(point) ? 3 : IsSecondVariant(point) ? 5 : 1);
    return;
  }
  // The base arms has no unlock step here, so its node's state is not looked at and it can be
  // switched to at once.
  if (isBase) {
    shownAsOther();
    usable();
    Sprite(*ImgRemodelType, SptRemodelTypes, 0);
    return;
  }
  // The arms that the lock text names as the one before this variant: the doll's base arms for a
  // first variant, and for a second the arms unlocked at the first one's point. A card at "10-2"
  // looks up "10-1" in its own node list.
  const Arms* named = nullptr;
  if (IsFirstVariant(point)) {
    named = doll ? Model().DollData()->GetArmsData(doll->BaseArmsID) : nullptr;
    Sprite(*ImgRemodelType, SptRemodelTypes, 2);
  } else if (IsSecondVariant(point)) {
    named = UnlockedAt(list, point == "10-2" ? "10-1" : "11-1");
    Sprite(*ImgRemodelType, SptRemodelTypes, 4);
  } else {
    Sprite(*ImgRemodelType, SptRemodelTypes, 0);
  }
  if (State::IsRemodelCardUnLock && State::RemodelCardUnLockIndex == index) PlayUnlock();
  // The stored text writes its line break as the two characters "\n".
  TxtLockInfo->SetText(
      named ? Replace(CodeText("tarmeln_0089", KeltoHelper::ReplaceSpace(named->ArmsName)), "\\n", "\n") : "");
  shownAsOther();
  ImgPlaceholder->SetVisible(true);
  // shownAsOther() and the placeholder come first, since the cases only change what differs.
  // Complete hides the placeholder again through usable().
  switch (data.State) {
    case UpgradeState::Complete:
      usable();
      break;
    case UpgradeState::Upable:
      ImgMask->SetVisible(true);
      BtnUnlock->SetVisible(true);
      Sprite(*ImgMask, SptMasks, 1);
      Sprite(*ImgPlaceholder, SptPlaceholders, 1);
      ImgBtmType->SetVisible(true);
      Sprite(*ImgBtmType, SptBtmTypes, 0);
      break;
    case UpgradeState::Locked:
      ImgMask->SetVisible(true);
      Sprite(*ImgMask, SptMasks, 0);
      BtnLock->SetVisible(true);
      TxtLockInfo->SetVisible(true);
      Sprite(*ImgPlaceholder, SptPlaceholders, 0);
      break;
  }
}

void CharacterRemodelCard::ShowModel(bool live) {
  const Arms* arms = Model().DollData()->GetArmsData(armsID);
  if (!arms) return;
  TrfModelRoot->SetActive(true);
  // Each request takes a new number, and the callback compares it with the latest. If request 1
  // arrives after request 2 was made, 1 != 2 and it is dropped, so a late figure cannot replace
  // the newer one.
  const int load = ++modelLoad_;
  ResMgr::GetArmSkeleton(arms->InitialSkinid,
                         {this, [this, load, live](std::shared_ptr<SkeletonData> data) {
                            if (load != modelLoad_ || !data) return;
                            ModelGraphic->SetData(std::move(data));
                            if (ModelGraphic->HasAnimation("march")) ModelGraphic->Play(0, "march", Repeat::Loop);
                            ModelGraphic->SetColor(live ? Color::White() : Color::Hex(kStillModelTint));
                            // A time scale of 0 holds the animation still, so both kinds of card
                            // can share the same Play call above.
                            ModelGraphic->SetTimeScale(live ? 1 : 0);
                          }});
}

// A usable card pulled to the top asks for the switch, as its button does.
void CharacterRemodelCard::OnScrollRectValueChanged(Vec2) {
  // Changes go on arriving while the part moves, so `vertical` also serves as a latch: it is
  // turned off below, and later calls return here instead of asking again.
  if (!ScrollRectDoll->vertical || RtfMoveRoot->AnchoredPosition().y < kRaised) return;
  Sprite(*ImgFingerUp, SptFingerUps, 1);
  Sprite(*ImgFingerDown, SptFingerDowns, 1);
  State::IsRemodelCardUnLock = false;
  State::CharId = charID;
  BtnRemodel->SetVisible(false);
  ScrollRectDoll->vertical = false;
  // The index is stored before the panel is asked, so that the card can recognise itself as the
  // changed one when it is refilled as worn.
  State::RemodelCardChangeIndex = index;
  if (owner_) owner_->CancelRemodelCardArmed(*this, armsID);
}

// The same request as a pull, but the card is raised by a tween first and the panel is asked when
// that ends. The scroll is off and its handler cleared beforehand, so reaching kRaised does not
// also count as a pull.
void CharacterRemodelCard::OnBtnRemodelClick() {
  State::IsRemodelCardUnLock = false;
  State::CharId = charID;
  BtnRemodel->SetVisible(false);
  ScrollRectDoll->vertical = false;
  ScrollRectDoll->Changed.Clear();
  Btn2UpgradeView->SetInteractable(false);
  Tween::AnchorPosY(RtfMoveRoot, kRaised, 0.1f).Ease(Ease::Linear).OnComplete(this, [this] {
    State::RemodelCardChangeIndex = index;
    if (owner_) owner_->CancelRemodelCardArmed(*this, armsID);
  });
}

// Runs on the card worn until now, while `armsid` names the arms to change to. The notification
// waits for the end of the tween, so the old card is down before the switch is sent.
void CharacterRemodelCard::CancelCardArmed(const std::string& armsid) {
  Tween::AnchorPosY(RtfMoveRoot, 0, 0.1f).Ease(Ease::Linear).OnComplete(this, [armsid] {
    NotificationHandler::Send("ChangeArms", {armsid});
  });
}

void CharacterRemodelCard::PlayUnlock() {
  // The index in the id keeps the cards' animations apart, so starting one does not stop that of
  // another card.
  const std::string id = fmt::format("RemodelCardUnLockAnim{}", index);
  Tween::KillId(id);
  Node* area = ScrollRectDoll->GetNode();
  CanvasGroup* fade = area->Require<CanvasGroup>();
  fade->SetAlpha(0);
  area->SetLocalScale({0.7f, 0.7f, 1});
  // The fade runs from 0.5 to 0.7 s and the growth from 0.55 to 0.7 s. The flag is cleared only at
  // the end, so a refill in between kills this sequence and starts it anew instead of leaving the
  // card faded out.
  Tween::Sequence(this)
      .Id(id)
      .Insert(0.5f, Tween::Fade(fade, 1, 0.2f))
      .Insert(0.55f, Tween::Scale(area, 1.f, 0.15f))
      .OnComplete(this, [this] {
        State::IsRemodelCardUnLock = false;
        State::RemodelCardUnLockIndex = -1;
        Par_UnlockArms->Play();
      });
}

void CharacterRemodelCard::OnBtnUnlockClick() {
  auto* root = GameMediator::Shown<CharacterSceneController>();
  if (root && shown_) PopUnlockRemodel::Of(*root)->OpenPopRemodel(*shown_, charID, index);
}

void CharacterRemodelCard::OnBtnLockClick() {
  Tween::KillId("TxtLockAnim");
  Node* text = TxtLockInfo->GetNode();
  // The text is put back to its rest position first, so quick clicks do not shift it further each
  // time. It then goes up to -35, down to -55 and back to -45 within 0.35 s.
  text->SetLocalPosition({5, -45, 0});
  Tween::Sequence(this)
      .Id("TxtLockAnim")
      .Insert(0, Tween::LocalMoveY(text, -35, 0.05f))
      .Insert(0.05f, Tween::LocalMoveY(text, -55, 0.1f))
      .Insert(0.15f, Tween::LocalMoveY(text, -45, 0.2f));
}

void CharacterRemodelCard::OnBtn2UpgradeViewClick() {
  auto* root = GameMediator::Shown<CharacterSceneController>();
  if (!root || !CharacterSceneController::HasPanel("UpgradePanel")) return;
  // The scene state is filled in before LoadPanel, so the arms and the way of opening are already
  // set when the upgrade panel loads.
  State::OpenUpState = OpenUpgradeState::NormalIn;
  if (owner_) owner_->SetVisible(false);
  State::CurArmsID = armsID;
  root->LoadPanel("UpgradePanel");
}

// The attributes that the card's arms gains with every node at its top level, its skills and the node's story.
void CharacterRemodelCard::ShowInfo(const UpgradeDataEx& data) {
  BtnInfoClose->Clicked.Set(this, &CharacterRemodelCard::OnBtnInfoClose);
  struct Row {
    const char* name;
    int (UpgradeTable::*value)(int) const;
    bool isPercent;
  };
  // Each row joins a label to the getter that supplies its value, and its place here is its place
  // in ListObjAttCard. A new row therefore also needs a card at the same position, as the loop
  // stops at the shorter of the two.
  static constexpr Row kRows[] = {
      {"261", &UpgradeTable::GetMaxHpOnLv, false},   {"263", &UpgradeTable::GetAGPowerOnLv, false},
      {"264", &UpgradeTable::GetAAPowerOnLv, false}, {"269", &UpgradeTable::GetArmorOnLv, false},
      {"262", &UpgradeTable::GetDodgeOnLv, false},   {"266", &UpgradeTable::GetHitOnLv, false},
      {"268", &UpgradeTable::GetATArmorOnLv, false}, {"265", &UpgradeTable::GetLuckOnLv, false},
      {"271", &UpgradeTable::GetCriticalOnLv, true}, {"272", &UpgradeTable::GetCritDamageOnLv, true},
  };
  for (size_t row = 0; row < std::size(kRows) && row < ListObjAttCard.size(); ++row) {
    int sum = 0;
    // The sum takes each node at MaxLv, not at its present level: nodes worth 10 and 15 at their
    // tops show 25 even if neither has been raised.
    for (const UpgradeDataEx& node : list) sum += (node.UpData->*kRows[row].value)(node.UpData->MaxLv);
    ListObjAttCard[row]->SetData(CodeText(kRows[row].name), sum, kRows[row].isPercent);
    ListObjAttCard[row]->SetVisible(true);
  }
  std::string skills;
  std::vector<std::string> seen;
  for (const UpgradeDataEx& node : list) {
    // Nodes that raise one skill step by step describe it once, at its top level.
    if (!node.SkillData || std::ranges::count(seen, node.SkillData->ID) > 0) continue;
    seen.push_back(node.SkillData->ID);
    // A skill without a record is left out of the text, though its ID stays in `seen`.
    if (const Skill* skill = data.GetMaxLevelSkill(node.SkillData->ID, node.SkillData->LevelMax)) {
      skills += "<color=#FFB400FF>" + skill->Name + "</color>\n" + skill->Dec + "\n";
    }
  }
  TxtSkillDec->SetText(skills);
  // Without a story the title is hidden along with the text, so no heading stands over an empty
  // space.
  const bool hasStory = !data.UpData->Dec.empty();
  TxtBgDec->SetText(data.UpData->Dec);
  TxtBgDec->SetVisible(hasStory);
  ImgBgDecTitle->SetVisible(hasStory);
  Tween::KillId("Remodel_ShowPopInfoAnim");
  // The starting pose is set before the node becomes active, so the popup does not flash at full
  // size before it fades in and grows.
  CvgPopInfo->SetAlpha(0);
  TrfPopInfo->SetLocalPosition({0, 0, 0});
  TrfPopInfo->SetLocalScale({0.7f, 0.7f, 1});
  TrfPopInfo->SetActive(true);
  Tween::Sequence(this)
      .Id("Remodel_ShowPopInfoAnim")
      .Insert(0, Tween::Fade(CvgPopInfo, 1, 0.2f))
      .Insert(0.05f, Tween::Scale(TrfPopInfo, 1, 0.15f));
}

void CharacterRemodelCard::OnBtnInfoClose() {
  Tween::KillId("Remodel_ClosePopInfoAnim");
  Tween::Sequence(this)
      .Id("Remodel_ClosePopInfoAnim")
      .Insert(0, Tween::Fade(CvgPopInfo, 0, 0.2f))
      .Insert(0, Tween::LocalMoveY(TrfPopInfo, 20, 0.2f))
      .AppendCallback(this, [this] {
        CvgPopInfo->SetAlpha(0);
        TrfPopInfo->SetLocalPosition({0, 0, 0});
        TrfPopInfo->SetLocalScale({0.7f, 0.7f, 1});
        TrfPopInfo->SetActive(false);
      });
}

// --- the panel ---

void CharacterRemodelController::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, TrfLine, ImgLine, ImgLine_Breath, TrfCardRoot, CvgRoot, ImgMask);
}

// Entry 0 stands for the base arms through the first of its nodes, and the variants' nodes follow.
// FillCards and SetLine rely on this order, as they treat index 0 as the base.
void CharacterRemodelController::Collect(const std::string& armsid) {
  listTmp.clear();
  std::vector<UpgradeDataEx> nodes = GetArmsUpgradeData(armsid);
  if (!nodes.empty()) listTmp.push_back(nodes.front());
  for (UpgradeDataEx& node : GetArmsRemodelData(armsid)) listTmp.push_back(node);
}

void CharacterRemodelController::FillCards() {
  // Cleared before the cards are filled, because the worn card enters itself here again during the
  // fill. Clearing it afterwards would lose the new worn card.
  CurRemodelCard = nullptr;
  // There are at least kCards cards: with three entries a fourth card is still made and filled
  // with null, which shows it as empty. Cards beyond the entries are not removed but emptied in
  // the same way.
  const size_t count = std::max<size_t>(kCards, listTmp.size());
  while (listRemodelCard.size() < count) {
    listRemodelCard.emplace_back(Instantiate(kRemodelCardPath, TrfCardRoot.Get())->Require<CharacterRemodelCard>());
  }
  for (size_t at = 0; at < listRemodelCard.size(); ++at) {
    CharacterRemodelCard& card = *listRemodelCard[at];
    const UpgradeDataEx* data = at < listTmp.size() ? &listTmp[at] : nullptr;
    if (at == 0) {
      card.SetBaseData(data, 0, this);
    } else {
      card.SetData(data, static_cast<int>(at), this);
    }
    // The position is set on each fill, which also undoes the offset that an unfinished opening
    // may have left.
    card.GetNode()->SetAnchoredPosition({kFirstCardX + kCardStep * static_cast<float>(at), 0});
  }
}

void CharacterRemodelController::SetLine() {
  // Everything is hidden first, so a line from an earlier fill does not stay on. The three lists
  // are read with one index and must be equally long.
  for (size_t at = 0; at < TrfLine.size(); ++at) {
    TrfLine[at]->SetActive(false);
    ImgLine[at]->SetVisible(false);
    ImgLine_Breath[at]->SetVisible(false);
  }
  const auto complete = [&](size_t at) { return listTmp[at].State == UpgradeState::Complete; };
  for (size_t at = 0; at < listTmp.size() && at < TrfLine.size(); ++at) {
    TrfLine[at]->SetActive(true);
    if (at == 0) {
      ImgLine[0]->SetVisible(true);
    } else if (complete(at - 1)) {
      ImgLine[at]->SetVisible(complete(at));
      ImgLine_Breath[at]->SetVisible(!complete(at));
    } else {
      ImgLine_Breath[at]->SetVisible(true);
    }
  }
}

void CharacterRemodelController::OpenView(const std::string& charid) {
  // The mask stays up while the panel is rebuilt and until the last step of PlayOpening hides it,
  // so it has to be shown before that animation starts.
  ImgMask->SetVisible(true);
  CvgRoot->SetAlpha(0);
  DestroyNodesNow(listRemodelCard);
  charId_ = charid;
  const Doll* doll = Model().DollData()->GetDollData(charid);
  // A doll that is not found gives an empty arms id, the same as in RefreshView.
  Collect(doll ? doll->BaseArmsID : "");
  FillCards();
  SetLine();
  SetVisible(true);
  ReportLoaded();
  PlayOpening();
}

// Fills the cards again in place, without the opening animation or the mask. It leaves charId_
// alone, so UpdatePanel goes on refreshing the doll given to OpenView.
void CharacterRemodelController::RefreshView(const std::string& charid) {
  const Doll* doll = Model().DollData()->GetDollData(charid);
  Collect(doll ? doll->BaseArmsID : "");
  FillCards();
  SetLine();
}

void CharacterRemodelController::UpdatePanel() {
  UIPanel::UpdatePanel();
  RefreshView(charId_);
}

void CharacterRemodelController::OnPanelClose() {
  UIPanel::OnPanelClose();
  isClosing = false;
  SetVisible(false);
}

// `card` is the one asking and `armsid` its arms. With no worn card known, it is only remembered
// and nothing is sent. Otherwise the worn card goes down and sends the change, and CurRemodelCard
// moves on at the next FillCards.
void CharacterRemodelController::CancelRemodelCardArmed(CharacterRemodelCard& card, const std::string& armsid) {
  if (!CurRemodelCard) {
    CurRemodelCard = &card;
    return;
  }
  if (CurRemodelCard.Get() != &card) CurRemodelCard->CancelCardArmed(armsid);
}

void CharacterRemodelController::PlayOpening() {
  // An opening still running is killed first, so two sequences do not move the same cards.
  Tween::KillId("RemodelPanelAnim");
  auto sequence = Tween::Sequence(this).Id("RemodelPanelAnim");
  sequence.Insert(0.2f, Tween::Fade(CvgRoot, 1, 0.3f));
  for (size_t at = 0; at < listRemodelCard.size(); ++at) {
    CharacterRemodelCard& card = *listRemodelCard[at];
    const float x = kFirstCardX + kCardStep * static_cast<float>(at);
    card.CvgRoot->SetAlpha(0);
    card.GetNode()->SetAnchoredPosition({x + 50, -20});
    // Cards 0 to 3 start at 0.35, 0.45, 0.55 and 0.65 s, and any further card at 0.75 s, so a long
    // row does not stretch the opening. Each slides in from 50 to the right and 20 below its
    // place.
    const float at_time = at < 4 ? 0.35f + 0.1f * static_cast<float>(at) : 0.75f;
    sequence.Insert(at_time, Tween::Fade(card.CvgRoot, 1, 0.2f));
    sequence.Insert(at_time, Tween::AnchorPos(card.GetNode(), {x, 0}, 0.2f));
  }
  // Appended after the inserts, so the mask goes once the last card has arrived: with four cards
  // at 0.65 + 0.2 = 0.85 s.
  sequence.AppendCallback(this, [this] { ImgMask->SetVisible(false); });
}

}  // namespace velkars
