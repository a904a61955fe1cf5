/*
 * Shows one doll and takes it up its command levels a step at a time, with the gates, the costs
 * and the stack counts before and after. The scene root hands a doll id or a flag to the view,
 * which builds the doll's card, sets the gate flags, then the counts, then the button row and cost
 * cards, and animates them. A press on the active button sends the upgrade; success comes back
 * through UpReturnCB and a refusal through RefreshData. The view's parts share tmpDoll, the three
 * "enough" flags and the list of cost cards. The gate flags have to be set before the button row
 * is drawn, because the row picks its button from them.
 */
#include "character/stackup/StackUpScene.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/topbar/TopBarManager.h"
#include "character/breakthrough/BreakCards.h"
#include "character/stackup/PopStackSelect.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "model/BaseDataLibrary.h"
#include "model/campaign/CampaignEvent.h"
#include "model/config/GameConfig.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/StackUpRule.h"
#include "model/doll/TempDollWithArms.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "resources/audio/AudioManager.h"
#include "ui/dolls/CharacterCard.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PoplItemSourceController.h"

namespace velkars {

namespace {

constexpr char kView[] = "StackUpView";
constexpr char kCountsWrong[] = "-----堆叠升级次数配置有误-----";
// With more cost cards than this, UpdateAnim gives them no spread and they shrink where they are.
constexpr int kFlyingCards = 4;
constexpr float kSmallSlide = 25;

const GameConfig& Config() { return *BaseDataLibrary::Instance().GameConfig; }

void ShowStackUpTopBar() {
  TopBarManager::Instance().UpdateTopBar();
  TopBarManager::Instance().ShowTopBar();
}

// The stack count: command value by units a stack, each division cut on its own.
int Stacks(int value, int foodNeed) { return foodNeed == 0 ? 0 : value / foodNeed; }

}  // namespace

REGISTER_COMPONENT(StackUpSceneController);
REGISTER_COMPONENT(StackUpCostCard);
REGISTER_COMPONENT(StackUpView);

// The root.

void StackUpSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, TrfNormalCanvasRoot, TrfPopCanvasRoot);
}

// Other panels stop at the base class. For the view, an empty body means "show again what is
// there", a flag picks the bool overload and other text is taken as a doll id.
void StackUpSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name != kView) return;
  const Notification note(name, values);
  if (values.empty()) return ScpStackUpView()->OpenView(false);
  // Flags travel as "1" and "0", which no doll id is.
  const std::string& first = note.Text(0);
  // Has to come before the id overload, which would look "1" up as a doll and log a warning.
  if (first == "1" || first == "0") return ScpStackUpView()->OpenView(first == "1");
  ScpStackUpView()->OpenView(first);
}

StackUpView* StackUpSceneController::ScpStackUpView() { return Panel<StackUpView>(kView); }

PopStackSelect* StackUpSceneController::ScpPopStackSelect() {
  return scpPopStackSelect.Under(TrfPopCanvasRoot, [](PopStackSelect& pop) { pop.Init(); });
}

void StackUpSceneController::OnExitScene() {
  SceneRoot::OnExitScene();
  // Found rather than fetched through ScpStackUpView, so leaving without a view in place just
  // skips this.
  if (auto* view = FindPanel<StackUpView>(kView)) view->GetNode()->Destroy();
  scpPopStackSelect.Destroy();
}

// A cost card.

void StackUpCostCard::Bind(Binder& bind) { BIND(bind, TxtCostNum, TrfBoxRoot); }

// First half of both Generate methods. It adds a box without clearing an earlier one, so a card is
// meant to be filled once; GenerateCostCard makes new cards for each rebuild.
void StackUpCostCard::MakeBox() {
  TrfBoxRoot->SetAnchoredPosition({0, 0});
  TrfBoxRoot->SetLocalScale(Vec3(1, 0, 1));  // Folded flat until it shows.
  ItemCost = Instantiate("Prefabs/General/ItemSmallBox", TrfBoxRoot.Get())->Require<ItemSmallBox>();
  ItemCost->GetNode()->SetAnchoredPosition({0, 0});
  ItemCost->GetNode()->SetLocalScale(0.8f);
}

// The itemData kept here marks the card as an item card: OpenView(false) picks the text to refresh
// by it, and OnClick opens the item's sources from it.
void StackUpCostCard::GenerateItemBox(const std::string& itemid, int num) {
  MakeBox();
  ItemCost->BtnCard->Clicked.Clear();
  ItemCost->BtnCard->Clicked.Connect(this, &StackUpCostCard::OnClick);
  itemData = Model().ItemData()->GetItem(itemid);
  ItemCost->SetItemData(itemData);
  ItemCost->SetCount(0);
  // SetItemCostTxt reads costNum, so it is stored first.
  costNum = num;
  SetItemCostTxt();
}

// Leaves itemData null, which makes OnClick do nothing and sends later refreshes to SetResCostTxt.
// The need goes into count, not costNum.
void StackUpCostCard::GenerateResBox(int resIndex, int num) {
  MakeBox();
  ItemCost->SetRes(resIndex, 0, 0.8f);
  count = num;
  SetResCostTxt();
}

namespace {

// Colours the held part alone. Held 3 of 5 gives a red 3 followed by /5; held 5 of 5 gives a white
// 5, since an exact match is enough.
std::string HeldOverNeeded(int held, int needed) {
  return fmt::format("<color=#{}>{}</color>/{}", held < needed ? "FF0000FF" : "FFFFFFFF", held, needed);
}

}  // namespace

// An unknown item counts as none held, so the card then passes only if nothing is needed.
void StackUpCostCard::SetItemCostTxt() {
  const int held = itemData ? itemData->Spendable() : 0;
  TxtCostNum->SetText(HeldOverNeeded(held, costNum));
  IsEnough = held >= costNum;
}

void StackUpCostCard::SetResCostTxt() {
  const int held = Model().PlayerData()->GoldCount;
  TxtCostNum->SetText(HeldOverNeeded(held, count));
  IsEnough = held >= count;
}

void StackUpCostCard::OnClick() {
  if (itemData) PoplItemSourceController::Shared()->OpenView(*itemData, {}, 0);
}

// Unfolds the height that MakeBox set to zero; the width is left alone.
void StackUpCostCard::ShowAnim() {
  TrfBoxRoot->SetAnchoredPosition({0, 0});
  Tween::ScaleY(TrfBoxRoot, 1, 0.1f);
}

// Flies to Move2Vec, which UpdateAnim has to fill first. The shrink starts 0.1 s into the flight
// and ends 0.1 s after it.
void StackUpCostCard::UpAnim() {
  Tween::Sequence(this)
      .Insert(0, Tween::AnchorPos(TrfBoxRoot, {Move2Vec.x, Move2Vec.y}, 0.3f))
      .Insert(0.1f, Tween::Scale(TrfBoxRoot, 0, 0.3f));
}

// The view.

void StackUpView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, TrfDollRoot, TrfDollEmpty, TrfDollCard, TrfBtnState, TrfDownState, TrfCostRoot, TrfQRoot, TrfQEmpty,
       TrfLevelTitle, TrfCurQ, TrfNextQ, TrfGear, TrfSmallQRoot, BtnAddDoll, BtnInActive, BtnActive, ImgLVSign01,
       ImgLVSign02, ImgLVSign03, ImgDownMaxLv, ImgLevel, ImgArrow, ImgBtnLight, SprLVSign01, SprLVSign02, SprLVSign03,
       ParDollCard, ParBgUp, CvgRoot, CvgSmallQRoot, CvgQRoot, ObjCostCard, ScpQCardCtr, SptLevelNum);
}

// Takes the rest position before ResetAllState first shifts the node; the later slides are
// measured from it.
void StackUpView::OnWake() { smallX_ = TrfSmallQRoot->AnchoredPosition().x; }

// Tells the root that the panel has finished loading. The doll paths call it at once, while the
// empty slot calls it when OpenAnim ends. Without a shown root it does nothing.
void StackUpView::Report() {
  if (auto* root = GameMediator::Shown<StackUpSceneController>()) root->LoadComplete(this);
}

// With false and a doll chosen, this refreshes in place: the cost cards stay and only their held
// amounts are read again.
void StackUpView::OpenView(bool isnormal) {
  SetVisible(true);
  // Loaded again without a doll to show: the empty slot, as on a first entry.
  if (isnormal || !tmpDoll) return InitAllState();
  for (const auto& card : ObjCostCardList) {
    if (!card) continue;
    card->itemData ? card->SetItemCostTxt() : card->SetResCostTxt();
  }
  // The cards' texts update their own IsEnough but not the view's flag, so it is worked out again
  // before the button row reads it.
  SetCostLimit();
  ShowBtnUpState(false);
  Report();
}

// Needs both the doll and its current arms. If either is missing it falls back to the empty slot,
// where OpenAnim does the reporting, so there is no Report on that branch.
void StackUpView::OpenView(const std::string& charId) {
  SetVisible(true);
  Doll* doll = Model().DollData()->GetDollData(charId);
  Arms* arms = doll ? Model().DollData()->GetArmsData(doll->NowArmsID) : nullptr;
  if (!doll || !arms) {
    Log::Warning("no owned doll \"{}\" to stack up", charId);
    return InitAllState();
  }
  // Of the second argument only its not being empty counts: it makes InstSingleDollCard bind the
  // buttons, which InitAllState has not done on this path.
  InstSingleDollCard(std::make_shared<TempDollWithArms>(doll, arms), "charactescene");
  Report();
}

// Clears before connecting because it runs again on later openings; otherwise one press would run
// its handler several times.
void StackUpView::BindButtons() {
  BtnAddDoll->Clicked.Clear();
  BtnActive->Clicked.Clear();
  BtnInActive->Clicked.Clear();
  BtnAddDoll->Clicked.Connect(this, &StackUpView::OnBtnAddDollClick);
  BtnActive->Clicked.Connect(this, &StackUpView::OnBtnActiveClick);
  BtnInActive->Clicked.Connect(this, &StackUpView::OnBtnInActiveClick);
}

void StackUpView::InitAllState() {
  ShowStackUpTopBar();
  ShowDollCard(false);
  TrfDownState->SetActive(true);
  TrfQEmpty->SetActive(true);
  TrfBtnState->SetActive(false);
  TrfCostRoot->SetActive(false);
  TrfQRoot->SetActive(false);
  BindButtons();
  OpenAnim();
}

// Replaces the shown doll. The old card is destroyed at once, and the new one starts at zero scale
// because SelectedAnim, reached through RefreshData, grows it to full size.
void StackUpView::InstSingleDollCard(std::shared_ptr<TempDollWithArms> tmp, const std::string& camefrom) {
  tmpDoll = std::move(tmp);
  if (ScpDollCard) ScpDollCard->GetNode()->DestroyNow();
  Node* node = Instantiate("Prefabs/Common/CharacterCard", TrfDollCard.Get());
  node->SetAnchoredPosition({0, 0});
  node->SetLocalScale(0);
  ScpDollCard = node->Require<CharacterCard>();
  ScpDollCard->Init(tmpDoll, 1, 1);
  ScpDollCard->TrfUnitType->SetActive(false);
  ScpDollCard->TrfJobType->SetActive(false);
  ScpDollCard->BtnCard->Clicked.Connect(this, &StackUpView::OnBtnCardClick);
  if (!camefrom.empty()) BindButtons();
  RefreshData();
}

void StackUpView::ShowDollCard(bool isshow) {
  TrfDollEmpty->SetActive(!isshow);
  TrfDollCard->SetActive(isshow);
}

// Redraws everything for the chosen doll. The two gates come before ShowBtnUpState, which reads
// their flags, and the cost cards are rebuilt before SelectedAnim unfolds them. After a refused
// step this also brings back the button row that the press had hidden.
void StackUpView::RefreshData() {
  ShowStackUpTopBar();
  if (!tmpDoll) return;
  ShowDollCard(true);
  ShowUpStep(false);
  SetCamLimit();
  SetDollLvLimit();
  SetQCard();
  ShowBtnUpState(true);
  SelectedAnim();
}

// After a successful step, the gates and counts are redone now, but the level marks, costs and
// button row wait for the end of UpdateAnim, because the old cost cards are still needed for the
// flight.
void StackUpView::UpReturnCB() {
  if (!tmpDoll) return;
  ShowDollCard(true);
  SetCamLimit();
  SetDollLvLimit();
  SetQCard();
  UpdateAnim();
}

void StackUpView::UpdatePanel() {
  UIPanel::UpdatePanel();
  if (tmpDoll) return RefreshData();
  ShowStackUpTopBar();
}

void StackUpView::OnPanelClose() {
  UIPanel::OnPanelClose();
  CloseView();
}

// Drops the card but keeps tmpDoll. The cleared handle is what both animations test before they
// scale the card.
void StackUpView::CloseView() {
  if (ScpDollCard) ScpDollCard->GetNode()->DestroyNow();
  ScpDollCard = nullptr;
}

void StackUpView::OnBtnAddDollClick() {
  if (auto* root = GameMediator::Shown<StackUpSceneController>()) root->ScpPopStackSelect()->OpenView(0);
}

void StackUpView::OnBtnActiveClick() {
  if (!tmpDoll) return;
  if (!isCostEnough) return Toast(CodeText("stackup.short"));
  // Hiding the row prevents a second request while the first is out. ShowBtnUpState shows it
  // again, after the success animation or on a refusal.
  TrfBtnState->SetActive(false);
  NotificationHandler::Send("CharcmdUpgrade", {tmpDoll->Doll->CharID});
}

// Explains one unmet gate at a time, the campaign event before the doll's level. The messages name
// the level aimed for: at command level 0 they speak of level 1.
void StackUpView::OnBtnInActiveClick() {
  if (!tmpDoll) return;
  const int level = tmpDoll->Doll->CmdLevel;
  if (!isCamLvEnough) {
    return Toast(CodeText("tarmeln_0086", cam ? cam->EventName : camid, level + 1));
  }
  if (!isLVEnough) Toast(CodeText("tarmeln_0087", StackUpRule::GateLevel(*tmpDoll->Doll), level + 1));
}

void StackUpView::OnFixedStep() {
  if (Input::KeyDown(Key::B)) SendNotification("BackToPrevScene");
}

// Gates.

void StackUpView::SetCamLimit() {
  const Doll& doll = *tmpDoll->Doll;
  if (doll.CmdLevel == StackUpRule::kTopLevel) return;
  if (doll.CmdLevel != 0 && doll.CmdLevel != 1) return Log::Info(kCountsWrong);
  if (Config().CharCmdCampaigneventReq.empty()) return Log::Info("-----堆叠关卡限制配置有误-----");
  const std::string* id = StackUpRule::GateEventId(doll);
  // A missing id becomes empty text; camid is what the toast shows when the event itself is not
  // found.
  camid = id ? *id : std::string();
  cam = StackUpRule::GateEvent(doll);
  isCamLvEnough = StackUpRule::IsEventCleared(doll);
}

void StackUpView::SetDollLvLimit() {
  const Doll& doll = *tmpDoll->Doll;
  if (doll.CmdLevel == StackUpRule::kTopLevel) return;
  if (doll.CmdLevel != 0 && doll.CmdLevel != 1) return Log::Info(kCountsWrong);
  if (Config().CharCmdLevelReq.empty()) return Log::Info("-----堆叠等级限制配置有误-----");
  isLVEnough = StackUpRule::IsLevelMet(doll);
}

// Asks the rule directly, for refreshes that keep the cards. On a rebuild GenerateCostCard derives
// the same flag from the cards.
void StackUpView::SetCostLimit() { isCostEnough = StackUpRule::IsCostMet(*tmpDoll->Doll); }

// Builds one card for the resource and one for each item of the next level, so it is called only
// below the maximum level. The flag starts from the resource card and stays true only while each
// item card has enough too. With no item list the resource decides alone.
void StackUpView::GenerateCostCard() {
  TrfCostRoot->SetActive(true);
  DestroyNodesNow(ObjCostCardList);
  const Doll& doll = *tmpDoll->Doll;
  const StackUpRule::Price price = StackUpRule::NextPrice(doll);
  auto* resource = ObjCostCard.Instantiate(TrfCostRoot.Get())->Require<StackUpCostCard>();
  resource->GenerateResBox(price.slot, price.amount);
  isCostEnough = resource->IsEnough;
  ObjCostCardList.push_back(resource);
  if (const auto* items = doll.CharCmd.GetItemReq(doll.CmdLevel + 1)) {
    for (const auto& [itemId, needed] : *items) {
      auto* card = ObjCostCard.Instantiate(TrfCostRoot.Get())->Require<StackUpCostCard>();
      card->GenerateItemBox(itemId, needed);
      isCostEnough = isCostEnough && card->IsEnough;
      ObjCostCardList.push_back(card);
    }
  }
}

// The stack counts.

void StackUpView::SetQCard() {
  const int level = tmpDoll->Doll->CmdLevel;
  // A negative level turns into a huge unsigned number and fails this test as well.
  if (static_cast<size_t>(level) < SptLevelNum.size()) ImgLevel->SetSprite(SptLevelNum[level]);
  // For an unexpected level the count rows stay as they were.
  if (level != 0 && level != 1 && level != StackUpRule::kTopLevel) return;
  const bool hasNext = level != StackUpRule::kTopLevel;
  TrfQEmpty->SetActive(false);
  for (const auto& node : {TrfQRoot, TrfLevelTitle, TrfCurQ}) node->SetActive(true);
  TrfNextQ->SetActive(hasNext);
  ImgArrow->SetActive(hasNext);
  SetCurQ();
  if (hasNext) SetNextQ(level);
}

void StackUpView::SetCurQ() {
  const DollInfo info = tmpDoll->Doll->getDollInfo();
  ScpQCardCtr.at(0)->InitQcard(*tmpDoll->Arms, Stacks(info.CmdValue, info.FoodNeed), 0, false);
}

// The table holds a value per level, so the gain is the difference between two entries; level 0
// has nothing to subtract. Say entries 1 and 2 are 10 and 25, the command value is 38 and a stack
// needs 10. From level 1 the gain is 15, the next count is 53 / 10 = 5 and the added figure is 15
// / 10 = 1, beside a current count of 3.
void StackUpView::SetNextQ(int lv) {
  const Doll& doll = *tmpDoll->Doll;
  const DollInfo info = doll.getDollInfo();
  const int delta = doll.CharCmd.GetCmdValue(lv + 1) - (lv >= 1 ? doll.CharCmd.GetCmdValue(lv) : 0);
  const int now = Stacks(info.CmdValue + delta, info.FoodNeed), add = Stacks(delta, info.FoodNeed);
  ScpQCardCtr.at(1)->InitQcard(*tmpDoll->Arms, now, add, true);
}

// Lights the marks up to the level: level 1 shows the first two. With upreturn, the mark of the
// level just reached also flashes and fades out over a second.
void StackUpView::ShowUpStep(bool upreturn) {
  for (const auto& flash : {SprLVSign01, SprLVSign02, SprLVSign03}) flash->SetVisible(false);
  const int level = tmpDoll->Doll->CmdLevel;
  // Also keeps the index into the three flashes below within range.
  if (level < 0 || level > StackUpRule::kTopLevel) return Log::Info(kCountsWrong);
  const std::array marks{ImgLVSign01, ImgLVSign02, ImgLVSign03};
  for (int mark = 0; mark < 3; ++mark) marks[mark]->SetActive(mark <= level);
  if (!upreturn) return;
  Image& flash = *std::array{SprLVSign01, SprLVSign02, SprLVSign03}[level];
  flash.SetColor({1, 1, 1, 1});
  flash.SetVisible(true);
  Tween::Fade(&flash, 0, 1);
}

// Hides every outcome first, then shows one. At the maximum level neither gates nor costs are
// read. With both gates met the active button shows, lit and pressable only if the costs are met;
// otherwise the inactive button shows, and pressing it tells why.
void StackUpView::ShowBtnUpState(bool isReBuild) {
  for (const auto& node : {ImgBtnLight, ImgDownMaxLv, TrfDownState}) node->SetActive(false);
  BtnActive->SetVisible(false);
  BtnInActive->SetVisible(false);
  TrfBtnState->SetActive(true);
  const Doll& doll = *tmpDoll->Doll;
  if (doll.CmdLevel == doll.CharCmd.MaxLevel()) {
    TrfCostRoot->SetActive(false);
    ImgDownMaxLv->SetActive(true);
    return;
  }
  // Comes before the buttons because rebuilding the cards also sets isCostEnough. A caller passing
  // false has to set that flag itself.
  if (isReBuild) GenerateCostCard();
  if (isCamLvEnough && isLVEnough) {
    BtnActive->SetVisible(true);
    ImgBtnLight->SetActive(isCostEnough);
    BtnActive->SetInteractable(isCostEnough);
    return;
  }
  BtnInActive->SetVisible(true);
}

// Animations.

void StackUpView::ResetAllState() {
  CvgRoot->SetAlpha(0);
  TrfGear->SetLocalScale(0);
  TrfDollRoot->SetLocalScale(0);
  // Measured from the stored rest position, so repeated calls do not drift: a rest of 100 gives 75
  // each time.
  TrfSmallQRoot->SetAnchoredPosition({smallX_ - kSmallSlide, TrfSmallQRoot->AnchoredPosition().y});
  CvgSmallQRoot->SetAlpha(0);
}

// The last tweens start at 0.4 s and run 0.3 s, so Report comes about 0.7 s after the call.
void StackUpView::OpenAnim() {
  ResetAllState();
  Tween::Sequence(this)
      .Insert(
          0.2f,
          Tween::Fade(CvgRoot, 1, 0.3f).OnComplete(this, [] { AudioManager::PlayerSoundEffects("Button_unlock_D"); }))
      .Insert(0.3f, Tween::Scale(TrfGear, 1, 0.3f))
      .Insert(0.4f, Tween::Scale(TrfDollRoot, 1, 0.3f))
      .Insert(0.4f, Tween::AnchorPosX(TrfSmallQRoot, smallX_, 0.3f))
      .Insert(0.3f, Tween::Fade(CvgSmallQRoot, 1, 0.3f))
      .OnComplete(this, [this] { Report(); });
}

void StackUpView::SelectedAnim() {
  // The panel shows at once when it opens on a doll.
  CvgRoot->SetAlpha(1);
  TrfGear->SetLocalScale(1);
  TrfDollRoot->SetLocalScale(1);
  CvgSmallQRoot->SetAlpha(1);
  CvgQRoot->SetAlpha(0);
  TrfQRoot->SetAnchoredPosition({-20, 0});
  auto sequence = Tween::Sequence(this);
  if (ScpDollCard) {
    // The callback reads the card list when it fires, not when it is set up, so cards rebuilt in
    // the meantime are the ones unfolded. UpdateAnim relies on this.
    sequence.Insert(0, Tween::Scale(ScpDollCard->GetNode(), 1, 0.2f).OnComplete(this, [this] {
      for (const auto& card : ObjCostCardList) {
        if (card) card->ShowAnim();
      }
    }));
  }
  sequence.Insert(0.1f, Tween::Fade(CvgQRoot, 1, 0.3f)).Insert(0.1f, Tween::AnchorPosX(TrfQRoot, 0, 0.3f));
}

void StackUpView::UpdateAnim() {
  // Switched off first so that it is activated anew even if the last step left it on.
  ParBgUp->SetActive(false);
  ParBgUp->SetActive(true);
  CvgQRoot->SetAlpha(0);
  TrfQRoot->SetAnchoredPosition({-20, 0});
  const int n = static_cast<int>(ObjCostCardList.size());
  for (int i = 0; i < n; ++i) {
    if (ObjCostCardList[i]) {
      // Targets lie 100 apart around zero, the first card furthest right: four cards get 150, 50,
      // -50 and -150, three get 100, 0 and -100, and a single card gets 0.
      ObjCostCardList[i]->Move2Vec = n <= kFlyingCards ? Vec3(50.f * (n - 1) - 100.f * i, 190, 0) : Vec3(0);
    }
  }
  auto sequence = Tween::Sequence(this);
  if (ScpDollCard) {
    sequence.Insert(0, Tween::Scale(ScpDollCard->GetNode(), 1, 0.1f).OnComplete(this, [this] {
      for (const auto& card : ObjCostCardList) {
        if (card) card->UpAnim();
      }
    }));
  }
  // The times depend on one another. SelectedAnim starts at 1.4 s and unfolds the cost cards 0.2 s
  // later; the rebuild at 1.5 s falls in between, so the new cards exist and are still folded by
  // then. Moving the rebuild past 1.6 s would leave them flat.
  sequence
      .InsertCallback(0.3f, this,
                      [this] {
                        ParDollCard->SetActive(false);
                        ParDollCard->SetActive(true);
                        AudioManager::PlayerSoundEffects("Button_check_D");
                      })
      .InsertCallback(1.4f, this, [this] { SelectedAnim(); })
      .InsertCallback(1.5f, this, [this] {
        ShowBtnUpState(true);
        ShowUpStep(true);
      });
}

}  // namespace velkars
