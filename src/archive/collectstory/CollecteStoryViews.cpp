/*
 * Shows the story collections: a list to choose from, then one collection with its stories,
 * battles and reward pool as three pages. The id of the chosen collection passes from the list to
 * the second view through GameDataCache, which also brings the player back to the same entry
 * later. Items read their state from the proxies when their SetData runs and find their view or
 * popup through the hosting scene, so a press does nothing while that scene is not shown.
 * Unlocking a story and drawing from a pool go out as notes and come back through the hooks
 * registered here, which refresh the page. Locked items open a popup that lists the same
 * conditions that their SetData tested.
 */
#include "archive/collectstory/CollecteStoryViews.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/StoryHooks.h"
#include "engine/core/DateTime.h"
#include "favor/FavorableSceneController.h"
#include "model/GameDataCache.h"
#include "model/activity/Gachabox.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CampaignEvent.h"
#include "model/campaign/CollecteStoryDataProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/UpGradeDataProxy.h"
#include "model/favor/FavoriteProxy.h"
#include "model/favor/UserFavorite.h"
#include "model/items/Item.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/story/StoryLibrary.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

namespace {

constexpr char kCollecteStoryBundle[] = "collectestory";
// Each view has its own tween id, so one can finish and drop its running animation without
// touching the other's.
constexpr char kListTweens[] = "CollecteStoryView", kViewTweens[] = "StoryBattleView";
constexpr int kListHelp = 23;
// How far to the side a reward page starts or ends when SlideTo changes the box.
constexpr float kPageShift = 617.14f;
const Color kNameColour(0.4627451f, 0.4627451f, 0.4627451f, 1);
const Color kMet(0.05882353f, 1, 0.8352941f, 1), kUnmet(0.68235296f, 0.68235296f, 0.68235296f, 1);

CollecteStoryDataProxy& CollecteStoryStories() { return *Model().CollecteStoryDataProxy(); }
// The hosting scene's, and its panels and popups; none while it is not shown.
FavorableSceneController* Favor() { return GameMediator::Shown<FavorableSceneController>(); }
CollecteStoryView* List() {
  FavorableSceneController* root = Favor();
  return root ? root->PanelAt<CollecteStoryView>(CollecteStoryView::kName) : nullptr;
}
CollecteStoryBattleView* View() {
  FavorableSceneController* root = Favor();
  return root ? root->PanelAt<CollecteStoryBattleView>(CollecteStoryBattleView::kName) : nullptr;
}
template <class Pop>
Pop* PopOf(const char* name) {
  FavorableSceneController* root = Favor();
  return root ? root->PanelAt<Pop>(name, true) : nullptr;
}
CollecteStoryLockConditionPop* LockPop() {
  return PopOf<CollecteStoryLockConditionPop>("CollecteStoryLockConditionPop");
}

bool IsRead(const std::string& avgId) { return std::ranges::count(CollecteStoryStories().ReadedAVGList, avgId) > 0; }

bool IsCleared(const std::string& eventId) { return Model().CampaignData()->IsCleared(eventId); }
std::string EventName(const std::string& eventId) { return Model().CampaignData()->EventNameOf(eventId); }

// An unknown story shows its id instead of a name.
std::string StoryName(const std::string& avgId) {
  const PlayBackData* story = StoryLibrary::Instance().GetCollecteStory(avgId);
  return story ? story->Name : avgId;
}

std::string ItemIcon(const std::string& itemId) {
  const Item* item = Model().ItemData()->GetItem(itemId);
  return item ? "Icon_Item_" + item->Icon : "";
}

// The counts may be shorter than the list of rewards; a reward without a count has not been drawn.
int Drawn(const STGachabox& box, size_t reward) {
  return reward < box.NowRewardCount.size() ? box.NowRewardCount[reward] : 0;
}

// GetLockState answers true for a box that is open. A locked box counts in full: rewards of 5 and
// 10 with 2 and 4 drawn leave 9 when it is open and 15 when it is locked.
int Remaining(const STGachabox& box) {
  int left = 0;
  for (size_t i = 0; i < box.GachaboxRewards.size(); ++i) {
    left += box.GachaboxRewards[i]->DrawCount - (box.GetLockState() ? Drawn(box, i) : 0);
  }
  return left;
}

// True as soon as one goal reward has been drawn as often as it can be; the other rewards of the
// box do not matter.
bool GoalWon(const STGachabox& box) {
  for (size_t i = 0; i < box.GachaboxRewards.size(); ++i) {
    const GachaboxReward& reward = *box.GachaboxRewards[i];
    if (reward.Goal == 1 && Drawn(box, i) == reward.DrawCount) return true;
  }
  return false;
}

// "2026/7/1 12:0", in the device's time zone.
std::string OpenDate(int64_t milliseconds) {
  const DateTime time = DateTime::LocalFromUnixMs(milliseconds);
  return CodeText("CollecteStoryLockTip", time.year, time.month, time.day, time.hour, time.minute);
}

// Sets the picture through a callback that is tied to the owner. Without base arms for the doll
// the image keeps what it had.
void LoadHead(const Ref<Image>& image, const std::string& dollId, const Component* owner) {
  const Arms* arms = Model().DollData()->GetBaseArms(dollId);
  if (!arms) return;
  Image* target = image.Get();
  ResMgr::GetArmResource(arms->Skinid(), ArmResourceType::Avatar_C,
                         {owner, [target](std::shared_ptr<Sprite> sprite) { target->SetSprite(std::move(sprite)); }});
}

// The arms of the doll whose rank tree holds the node, first in her list, and that node.
const UpGrade* UpgradeNode(const Doll& doll, const std::string& nodeId, const Arms** owner = nullptr) {
  for (const std::string& armsId : doll.ArmsIdList) {
    auto* nodes = Model().UpgradeData()->GetArmsUpGradeDic(armsId);
    if (!nodes) continue;
    if (auto found = nodes->find(nodeId); found != nodes->end()) {
      if (owner) *owner = Model().DollData()->GetArmsData(armsId);
      // Points into the proxy's own tree and is not a copy. The owner is written only when the
      // node is found, so callers set it to null first.
      return &found->second;
    }
  }
  return nullptr;
}

// The last item of a reward, which the slot shows.
const std::pair<const std::string, int>& LastItem(const CountMap& items) {
  // Needs at least one entry, since the pointer is followed without a test. Both callers check for
  // an empty reward before they call.
  const std::pair<const std::string, int>* last = nullptr;
  for (const auto& entry : items) last = &entry;
  return *last;
}

bool FavorReaches(const std::string& dollId, int level) {
  const auto mine = Model().FavoriteData()->FindUserFavorite(dollId);
  // A doll without a favour record does not reach any level.
  return mine && mine->FavoriteLevel >= level;
}

}  // namespace

bool InDoubleWindow() {
  const CollecteStoryConfig& config = CollecteStoryStories().CollecteStoryConfig;
  // Both ends are exclusive and the server's clock decides. Inside the window stories drop their
  // battle condition, while battles keep all of theirs.
  return config.DoubleOpenTime < ServerTime() && ServerTime() < config.DoubleCloseTime;
}

REGISTER_COMPONENT(CollecteStoryItem);
REGISTER_COMPONENT(CollecteStoryNewItem);
REGISTER_COMPONENT(CollecteStoryView);
REGISTER_COMPONENT(CollecteStroyAVGItem);
REGISTER_COMPONENT(CollecteStroyEventItem);
REGISTER_COMPONENT(CSChapterBall);
REGISTER_COMPONENT(CSRwdItem);
REGISTER_COMPONENT(CollecteStoryBattleView);
REGISTER_COMPONENT(CollecteStoryLockConditionPop);
REGISTER_COMPONENT(CollecteStoryBattlePopView);
REGISTER_COMPONENT(CSPopUnlockNextBox);

REGISTER_FAVORABLE_PANEL(CollecteStoryView::kName, [](FavorableSceneController& root, const Body&) {
  root.PanelAt<CollecteStoryView>(CollecteStoryView::kName)->OpenView();
});
REGISTER_FAVORABLE_PANEL(CollecteStoryBattleView::kName, [](FavorableSceneController& root, const Body&) {
  root.PanelAt<CollecteStoryBattleView>(CollecteStoryBattleView::kName)->OpenView();
});

// Runs while the program starts and fills in the hooks; the constant exists only so that the
// lambda has a place to run. Through these hooks the scene reports an unlocked story or a finished
// draw to the battle view.
[[maybe_unused]] const bool kHooked = [] {
  auto& hooks = FavorableSceneController::CollectionHooks();
  hooks.StoryUnlocked = [](FavorableSceneController& root, const std::string& avgId) {
    root.PanelAt<CollecteStoryBattleView>(CollecteStoryBattleView::kName)->UnLockAvgBack(avgId);
  };
  hooks.GachaDrawn = [](FavorableSceneController& root) {
    root.PanelAt<CollecteStoryBattleView>(CollecteStoryBattleView::kName)->UpdateGacha();
  };
  return true;
}();

// The list.

void CollecteStoryItem::Bind(Binder& bind) {
  BIND(bind, TrfGeted, TrfClear, RectRoot, TrfLight, TrfLock, ImageState1, ImageState2, ImageItemIcon, ImageFill,
       TextName, TextPre, OnBtnItemClick);
}

// Answers whether the collection is open, which OpenView uses to choose the first selection. A
// missing showcase item also answers false.
bool CollecteStoryItem::SetData(const CollecteStoryMainData& collection) {
  // Only the address is kept, so the entry in the proxy must outlive this item.
  data = &collection;
  GetNode()->SetName("Collection" + collection.StoryCollectionId);
  TextName->SetText(collection.StoryName);
  TextName->SetColor(kNameColour);
  const auto* stories = CollecteStoryStories().CollecteStoryAvgDataDic.Find(collection.StoryCollectionId);
  const size_t total = stories ? stories->size() : 0;
  const size_t read =
      stories ? std::ranges::count_if(*stories, [](const auto& story) { return IsRead(story.AvgId); }) : 0;
  // A collection without stories shows 0 and is never divided by zero, nor does it count as
  // complete.
  const float share = total ? static_cast<float>(read) / static_cast<float>(total) : 0;
  ImageFill->SetFillAmount(share);
  // In whole numbers: the float share reads 53 of 100 as 52%.
  TextPre->SetText(fmt::format("{}%", total ? read * 100 / total : 0));
  // Comparing a float with 1 is exact here, because a number divided by itself gives exactly 1.
  TrfClear->SetActive(share == 1);
  // Only the last box of the collection is looked at, so the mark means that its goal is won,
  // whatever is left in the earlier boxes.
  const STGachabox* last = collection.ShowItemGachaBoxIds.empty()
                               ? nullptr
                               : CollecteStoryStories().GetGachabox(collection.ShowItemGachaBoxIds.back());
  TrfGeted->SetActive(last && GoalWon(*last));
  ImageState1->SetSprite(ResMgr::GetIconOther(collection.StoryBanner, kCollecteStoryBundle));
  ImageState2->SetSprite(ResMgr::GetIconOther(collection.StoryBanner + "Active", kCollecteStoryBundle));
  const Item* item = Model().ItemData()->GetItem(collection.ShowItemID);
  if (!item) {
    Log::Error("the showcase item {} of {} is missing", collection.ShowItemID, collection.StoryCollectionId);
    return false;
  }
  ImageItemIcon->SetSprite(ResMgr::GetIcon("Icon_Item_" + item->Icon));
  // Open from the very millisecond of OpenTime on; the click handlers use the same test.
  const bool open = ServerTime() >= collection.OpenTime;
  TrfLock->SetActive(!open);
  return open;
}

void CollecteStoryItem::SetInOrOut(bool rootOut) {
  ImageState1->SetVisible(!rootOut);
  ImageState2->SetVisible(rootOut);
  TrfLight->SetActive(rootOut);
  // Drops a slide that is still running, so quick changes of selection do not leave two tweens on
  // one position. A selected item rests 50 to the left.
  Tween::KillAll(RectRoot.Get());
  Tween::AnchorPosX(RectRoot, rootOut ? -50 : 0, 0.4f);
}

void CollecteStoryItem::OnBtnItemClick() {
  // The clock is read again on the press, since a collection may open while the list is on screen.
  if (ServerTime() >= data->OpenTime) {
    if (CollecteStoryView* list = List()) list->SetCurrCollecteStoryItem(*this, true, false);
    return;
  }
  Toast(OpenDate(data->OpenTime));
}

void CollecteStoryNewItem::Bind(Binder& bind) { BIND(bind, ImageIcon, OnBtnClick); }

void CollecteStoryNewItem::SetData(const CollecteStoryMainData& collection) {
  data = &collection;
  GetNode()->SetName("Fast" + collection.StoryCollectionId);
  // The data is set before this lookup, so an icon without arms still answers presses. The picture
  // uses the doll's initial skin, unlike LoadHead, which takes the skin that her arms report.
  const Arms* arms = Model().DollData()->GetBaseArms(collection.DollsId);
  if (!arms) return;
  Image* icon = ImageIcon.Get();
  ResMgr::GetArmResource(arms->InitialSkinid, ArmResourceType::Avatar_C,
                         {this, [icon](std::shared_ptr<Sprite> sprite) { icon->SetSprite(std::move(sprite)); }});
}

void CollecteStoryNewItem::OnBtnClick() {
  if (ServerTime() >= data->OpenTime) {
    if (CollecteStoryView* list = List()) list->OnBtnFastClick(data->StoryCollectionId);
    return;
  }
  Toast(OpenDate(data->OpenTime));
}

void CollecteStoryView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, BtnEnter, RectRight, RectLeft, TrfItemRoot, TrfNewItemRoot, CGRootRight, CGRootLeft, ImageBg, ImageTitle,
       CollecteStoryItemPre, CollecteStoryNewItemPre, OnBtnEnterClick);
}

void CollecteStoryView::Init() {
  CollecteStoryItemList.clear();
  CollecteStoryNewItemList.clear();
}

void CollecteStoryView::OpenView() {
  // The list is emptied before its nodes are destroyed, so nothing can find an item that is going
  // away. The current item pointed to one of them and is cleared below.
  for (const Ref<CollecteStoryItem>& item : std::exchange(CollecteStoryItemList, {})) item->GetNode()->DestroyNow();
  for (const Ref<CollecteStoryNewItem>& item : std::exchange(CollecteStoryNewItemList, {}))
    item->GetNode()->DestroyNow();
  CurrCollecteStoryItem = nullptr;
  // A running animation is brought to its end and dropped before the start values are set;
  // otherwise it would overwrite them.
  Tween::CompleteId(kListTweens);
  Tween::KillId(kListTweens);
  // From here to the right column are the start values of the sequence at the end of this method:
  // everything transparent, the background enlarged and both sides moved outwards.
  ImageTitle->SetColor(Color(1, 1, 1, 0));
  ImageBg->SetColor(Color(1, 1, 1, 0));
  ImageBg->GetNode()->SetLocalScale({1.2f, 1.2f, 1});
  RectLeft->SetAnchoredPosition({-450, -274});
  CGRootLeft->SetAlpha(0);
  RectRight->SetAnchoredPosition({500, 0});
  CGRootRight->SetAlpha(0);
  std::vector<const CollecteStoryMainData*> collections;
  for (const auto& [id, collection] : CollecteStoryStories().CollecteStoryMainDataDic)
    collections.push_back(collection.get());
  // The highest OrderId comes first, and equal ones keep the order of the dictionary.
  std::ranges::stable_sort(collections, std::greater(), &CollecteStoryMainData::OrderId);
  // A copy, because SetCurrCollecteStoryItem writes the cache inside the loop below.
  const std::string cached = GameDataCache::Instance().StoryCollectionId;
  for (const CollecteStoryMainData* collection : collections) {
    CollecteStoryItem* item = Clone(CollecteStoryItemPre.Get(), TrfItemRoot);
    const bool open = item->SetData(*collection);
    // A remembered collection is selected even if it is not open; its enter button is then hidden.
    if (!cached.empty() && collection->StoryCollectionId == cached) SetCurrCollecteStoryItem(*item, open, true);
    // With nothing remembered, the first open collection in the order wins. Selecting it fills the
    // cache, so this test fails for the rest: with 3 closed and 2 and 1 open, 2 is selected.
    if (GameDataCache::Instance().StoryCollectionId.empty() && open) SetCurrCollecteStoryItem(*item, true, true);
    item->SetVisible(true);
    CollecteStoryItemList.emplace_back(item);
  }
  const CollecteStoryConfig& config = CollecteStoryStories().CollecteStoryConfig;
  // The quick icons have a time window of their own, exclusive at both ends. An id in the
  // configuration without a collection is logged and skipped, and the others still appear.
  if (config.FastEntryOpenTime < ServerTime() && ServerTime() < config.FastEntryCloseTime) {
    for (const std::string& id : config.FastEntryStoryId) {
      const auto* collection = CollecteStoryStories().CollecteStoryMainDataDic.Find(id);
      if (!collection) {
        Log::Error("no story collection {} for a fast entry", id);
        continue;
      }
      CollecteStoryNewItem* icon = Clone(CollecteStoryNewItemPre.Get(), TrfNewItemRoot);
      icon->SetData(**collection);
      icon->SetVisible(true);
      CollecteStoryNewItemList.emplace_back(icon);
    }
  }
  SetVisible(true);
  // Started after the loop, because each selection there drops the tweens with this id. The last
  // parts end after 1.2 seconds, and only then is the panel reported as loaded.
  Tween::Sequence(this)
      .Id(kListTweens)
      .Insert(0, Tween::Fade(ImageBg, 0, 0.2f))
      .Insert(0.2f, Tween::Fade(ImageBg, 1, 0.7f))
      .Insert(0.2f, Tween::Scale(ImageBg->GetNode(), 1, 1))
      .Insert(0.4f, Tween::Fade(ImageTitle, 1, 0.7f))
      .Insert(0.4f, Tween::Fade(CGRootRight, 1, 0.7f))
      .Insert(0.4f, Tween::LocalMoveX(RectRight, 431, 0.7f))
      .Insert(0.7f, Tween::LocalMoveX(RectLeft, -394, 0.5f))
      .Insert(0.7f, Tween::Fade(CGRootLeft, 1, 0.5f))
      .OnComplete(this, [this] { ReportLoaded(); });
  Story().FirstInScene(kListHelp);
}

// Makes an item the current one and shows its pictures. isOpen decides only whether the enter
// button is there; firstOpen leaves out the slide of the left side, which the opening sequence
// does itself.
void CollecteStoryView::SetCurrCollecteStoryItem(CollecteStoryItem& item, bool isOpen, bool firstOpen) {
  Tween::CompleteId(kListTweens);
  Tween::KillId(kListTweens);
  BtnEnter->SetVisible(isOpen);
  // The old item is released before the new one is lit, so pressing the current item again leaves
  // it selected.
  if (CurrCollecteStoryItem) CurrCollecteStoryItem->SetInOrOut(false);
  CurrCollecteStoryItem = &item;
  item.SetInOrOut(true);
  // Remembered for the next OpenView and for the battle view, which finds its collection by this
  // id.
  GameDataCache::Instance().StoryCollectionId = item.data->StoryCollectionId;
  RectLeft->SetAnchoredPosition({-450, -274});
  CGRootLeft->SetAlpha(0);
  ImageBg->SetSprite(ResMgr::GetIconOther(item.data->StoryBg, kCollecteStoryBundle));
  ImageTitle->SetSprite(ResMgr::GetIconOther(item.data->StoryTitle, kCollecteStoryBundle));
  if (firstOpen) return;
  Tween::Sequence(this)
      .Id(kListTweens)
      .Insert(0, Tween::Fade(CGRootLeft, 1, 0.3f))
      .Insert(0, Tween::LocalMoveX(RectLeft, -394, 0.3f));
}

void CollecteStoryView::Enter(const std::string& storyCollectionId) {
  FavorableSceneController* root = Favor();
  // Tested before the list is hidden, so a press without the hosting scene leaves the list in
  // place.
  if (!root) return;
  SetVisible(false);
  // Both the cached id and FromMainView must be set before LoadPanel, as the battle view reads
  // them when it opens: the id picks the collection and the flag makes it start on the stories.
  GameDataCache::Instance().StoryCollectionId = storyCollectionId;
  root->FromMainView = true;
  root->LoadPanel(CollecteStoryBattleView::kName);
}

void CollecteStoryView::OnBtnEnterClick() {
  // Needs a selected item, and tests the time again even though the button is hidden for a closed
  // collection.
  if (!CurrCollecteStoryItem || ServerTime() < CurrCollecteStoryItem->data->OpenTime) return;
  Enter(CurrCollecteStoryItem->data->StoryCollectionId);
}

void CollecteStoryView::OnBtnFastClick(const std::string& storyCollectionId) {
  // The quick icon only knows an id, so the entry is looked up in the list. An id without an entry
  // is logged and goes nowhere; a collection that is not open yet becomes the current one but is
  // not entered.
  const auto found = std::ranges::find_if(CollecteStoryItemList, [&](const Ref<CollecteStoryItem>& item) {
    return item->data->StoryCollectionId == storyCollectionId;
  });
  if (found == CollecteStoryItemList.end()) return Log::Error("no story collection {} in the list", storyCollectionId);
  CurrCollecteStoryItem = *found;
  if (ServerTime() < (*found)->data->OpenTime) return;
  Enter(storyCollectionId);
}

void CollecteStoryView::OnPanelClose() {
  UIPanel::OnPanelClose();
  SetVisible(false);
  // The panel is hidden and not destroyed, so the flag is cleared for its next use.
  isClosing = false;
}

// Stories and battles of a collection.

void CollecteStroyAVGItem::Bind(Binder& bind) {
  BIND(bind, ImageSkin, TextAvgName, TrfPlay, TrfLock, TrfNew, OnBtnClick);
}

// The lock node itself holds the state, so the answer is right only after SetData has run.
bool CollecteStroyAVGItem::IsLocked() const { return TrfLock->IsActive(); }

void CollecteStroyAVGItem::SetData(const CollecteStoryAvgData& story, const PlayBackData& entry) {
  csa = &story;
  GetNode()->SetName("Story" + story.AvgId);
  ImageSkin->SetSprite(ResMgr::GetRes_AVG(entry.CoverIcon));
  TextAvgName->SetText(entry.Name);
  // Starts out locked and unlocks only after both conditions have passed, so each early return
  // below leaves the lock on.
  TrfPlay->SetActive(false);
  TrfLock->SetActive(true);
  TrfNew->SetActive(false);
  // A story that must be read first is required even inside the double window.
  if (!story.AvgCondition.empty() && !IsRead(story.AvgCondition)) return;
  const bool isDouble = InDoubleWindow();
  // The battle condition falls away inside the double window.
  if (!isDouble && !story.EventCondition.empty() && !IsCleared(story.EventCondition)) return;
  TrfPlay->SetActive(true);
  TrfLock->SetActive(false);
  // The mark for an unread story is set outside the double window only; inside it stays off, as
  // set above.
  if (!isDouble) TrfNew->SetActive(!IsRead(entry.EventId));
}

void CollecteStroyAVGItem::OnBtnClick() {
  if (!csa) return;
  if (!IsLocked()) {
    if (CollecteStoryBattleView* view = View()) view->OnBtnAvgClick(*this);
    return;
  }
  if (CollecteStoryLockConditionPop* pop = LockPop()) pop->OpenPop(*csa);
}

void CollecteStroyEventItem::Bind(Binder& bind) {
  BIND(bind, TrfLight, TrfSelected, TrfLock, ImageEnemy, ImageEventState, TextEventName, SpriteArray, OnBtnClick);
}

bool CollecteStroyEventItem::IsLocked() const { return TrfLock->IsActive(); }

void CollecteStroyEventItem::SetData(CampaignCollecteStoryEvent& event) {
  EventData = &event;
  GetNode()->SetName("Battle" + event.EventID);
  TextEventName->SetText(event.EventName);
  if (!event.MobDataArray.empty()) ImageEnemy->SetSprite(ResMgr::GetIcon("Icon_Emy_" + event.MobDataArray[0].SkinID));
  ImageEnemy->SetVisible(true);
  SetSelected(false);
  // A battle with grade 1 or 2 is shown as open without a look at its conditions. Grade 2 takes
  // the first state picture and grade 1 the second.
  if (event.GradeId == 2 || event.GradeId == 1) {
    TrfLock->SetActive(false);
    ImageEventState->SetVisible(true);
    ImageEventState->SetSprite(SpriteArray.at(event.GradeId == 2 ? 0 : 1));
    return;
  }
  // Locked until each condition below has been passed; the popup opened by OnBtnClick lists them
  // in the same order.
  TrfLock->SetActive(true);
  ImageEventState->SetVisible(false);
  if (!event.AVGCondition.empty() && !IsRead(event.AVGCondition)) return;
  if (!event.EventCondition.empty() && !IsCleared(event.EventCondition)) return;
  const Doll* doll = Model().DollData()->GetDollData(event.DollId);
  if (doll && doll->Lv < event.LevelCondition) return;
  if (doll && !event.UpgradeLevelCondition.empty()) {
    const UpGrade* node = UpgradeNode(*doll, event.UpgradeLevelCondition);
    // A node that is not in the rank tree of any of her arms does not lock the battle, and the
    // popup leaves out its line too.
    if (node && !node->IsLvMax()) return;
  }
  // A level of 0 or less means that there is no such condition.
  if (event.FavoriteLevelCondition > 0 && !FavorReaches(event.DollId, event.FavoriteLevelCondition)) return;
  // The flag is text, and only "1" asks for marriage. A doll that the player does not have fails
  // it.
  if (event.IsMarried == "1" && !(doll && doll->IsMarried)) return;
  TrfLock->SetActive(false);
}

void CollecteStroyEventItem::SetSelected(bool selected) {
  TrfLight->SetActive(selected);
  TrfSelected->SetActive(selected);
}

void CollecteStroyEventItem::OnBtnClick() {
  if (!EventData) return;
  if (IsLocked()) {
    // A locked battle does not become selected; the press only explains what it still needs.
    if (CollecteStoryLockConditionPop* pop = LockPop()) pop->OpenPop(*EventData);
    return;
  }
  CollecteStoryBattleView* view = View();
  if (!view) return;
  SetSelected(true);
  view->OpenDownEventInfo(*this);
}

void CollecteStoryBattleView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, TrfDouble, TrfTopDouble, TrfTopRes, TrfAVG, TrfEvent, TrfGacha, ImgResIcon, ImageLeftSkin, ImageBg,
       ImageDoubleItemIcon, ImageAVG, ImageEvent, ImageGacha, ImageAVGBg, TextResCount, SpriteArray, CGRootItemRoot,
       CGRootEventTopRoot, CGRootEventRoot, CGDownRoot, CollecteStroyAVGItemArray, CollecteStroyEventItemArray,
       RectEventTop, TrfUpChar1, TrfUpChar2, RectDownRoot, TrfFirstGet, TrfBtnLeft, TrfBtnRight, ImageUpCharHead1,
       ImageUpCharHead2, ImageUpFav1, ImageUpFav2, ImageUpItem1, ImageUpItem2, TextEventDes, ItemSmallBoxArray);
  BIND(bind, CGRootGachaTopRoot, CGRootGachaCenterRoot, CGRootGachaDownRoot, RectGachaRoot, RtfBallRoot, RectBallRoot,
       TrfLeftGacha, TrfRightGacha, TrfBallLeftGacha, TrfBallRightGacha, RectRwd0, RectRwd1, TrfBtnRoot, TrfLockRoot,
       TrfGetAll, ObjChapterBall, TextRound, TextBigRewardHasCount, TxtRwdTotalRemain, TextLockCondition, TxtNum_BtnOne,
       TxtNum_BtnTen, TxtNum_BtnMost, CSRwdItemArray1, CSRwdItemArray2, BigItemSmallBox, BtnOne, BtnTen, BtnMost,
       ImgResIcon_BtnOne, ImgResIcon_BtnTen, ImgResIcon_BtnMost);
  BIND(bind, OnBtnAVGClick, OnBtnEventClick, OnBtnGachaClick);
  BIND(bind, OnBtnClickLeft, OnBtnClickRight, OnBtnToBattleClick, OnBtnUpInfoClick, OnBtnLeftGachaClick,
       OnBtnRightGachaClick, OnBtnOneClick, OnBtnTenClick, OnBtnMostClick);
}

void CollecteStoryBattleView::Init() {}

void CollecteStoryBattleView::OpenView() {
  SetVisible(true);
  const auto* collection =
      CollecteStoryStories().CollecteStoryMainDataDic.Find(GameDataCache::Instance().StoryCollectionId);
  if (!collection) {
    Log::Error("no story collection {}", GameDataCache::Instance().StoryCollectionId);
    // The load is reported here as well, so whoever waits for the panel is not kept waiting by an
    // unknown collection.
    return ReportLoaded();
  }
  data = collection->get();
  ImageLeftSkin->SetSprite(ResMgr::GetIconOther(data->StoryHead, kCollecteStoryBundle));
  ImageBg->SetSprite(ResMgr::GetIconOther(data->StoryMaskBg, kCollecteStoryBundle));
  // The window is judged once, on opening; ChangePanel copies this mark for the battles page.
  TrfDouble->SetActive(InDoubleWindow());
  ImageDoubleItemIcon->SetSprite(ResMgr::GetIcon(ItemIcon(data->StoryItemId)));
  ImgResIcon->SetSprite(ResMgr::GetIcon(ItemIcon(data->StoryItemId)));
  FavorableSceneController* root = Favor();
  // The flag is taken and cleared in one step, so only the opening that came from the list starts
  // over.
  const bool fromMainView = root && std::exchange(root->FromMainView, false);
  // From the list the page is 0, the stories. Otherwise the last page comes back, so leaving from
  // page 2 returns to page 2; an index of -1 means no page was chosen yet and gives the battles.
  const int page = fromMainView ? 0 : index == -1 ? 1 : index;
  ChangePanel(page, true);
}

// Changing a tab also ends here, but only the opening of the panel may report a load.
void CollecteStoryBattleView::Loaded(bool firstOpen) {
  if (firstOpen) ReportLoaded();
}

void CollecteStoryBattleView::ChangePanel(int page, bool firstOpen) {
  index = page;
  for (const Ref<Node>& root : {TrfAVG, TrfEvent, TrfGacha}) root->SetActive(false);
  // The running animation is finished and dropped before the new page gets its start values, which
  // it would otherwise overwrite.
  Tween::CompleteId(kViewTweens);
  Tween::KillId(kViewTweens);
  // Each tab has two neighbouring pictures, the even one for resting and the odd one for chosen: 0
  // and 1 for stories, 2 and 3 for battles, 4 and 5 for the pool.
  const std::array<int, 3> sprites = page == 0   ? std::array{1, 2, 4}
                                     : page == 1 ? std::array{0, 3, 4}
                                                 : std::array{0, 2, 5};
  ImageAVG->SetSprite(SpriteArray.at(sprites[0]));
  ImageEvent->SetSprite(SpriteArray.at(sprites[1]));
  ImageGacha->SetSprite(SpriteArray.at(sprites[2]));
  Tween sequence = Tween::Sequence(this).Id(kViewTweens);
  if (page == 0) {
    TrfTopDouble->SetActive(false);
    TrfTopRes->SetActive(false);
    ImageAVGBg->GetNode()->SetLocalScale({0.8f, 0.8f, 1});
    ImageAVGBg->SetColor(Color(1, 1, 1, 0));
    CGRootItemRoot->SetAlpha(0);
    CGRootItemRoot->GetNode()->SetLocalScale({1.2f, 1.2f, 1});
    TrfAVG->SetActive(true);
    ShowStories();
    sequence.Insert(0, Tween::Fade(ImageAVGBg, 0, 0.2f))
        .Insert(0.2f, Tween::Fade(ImageAVGBg, 1, 0.8f))
        .Insert(0.2f, Tween::Scale(ImageAVGBg->GetNode(), 1, 0.5f))
        .Insert(0.3f, Tween::Fade(CGRootItemRoot, 1, 0.8f))
        .Insert(0.3f, Tween::Scale(CGRootItemRoot->GetNode(), 1, 0.5f));
  } else if (page == 1) {
    // The reward panel belongs to a chosen battle, so it stays closed until one is pressed.
    CGDownRoot->GetNode()->SetActive(false);
    TrfTopDouble->SetActive(TrfDouble->IsActive());
    TrfTopRes->SetActive(true);
    UpdateTopRes(data->StoryItemId);
    RectEventTop->SetAnchoredPosition({-136, -144.1f});
    CGRootEventTopRoot->SetAlpha(0);
    CGRootEventRoot->GetNode()->SetLocalScale({1.2f, 1.2f, 1});
    CGRootEventRoot->SetAlpha(0);
    TrfEvent->SetActive(true);
    ShowEvents();
    sequence.Insert(0, Tween::Fade(CGRootEventRoot, 0, 0.2f))
        .Insert(0.2f, Tween::Fade(CGRootEventRoot, 1, 0.8f))
        .Insert(0.2f, Tween::Scale(CGRootEventRoot->GetNode(), 1, 0.5f))
        .Insert(0.6f, Tween::Fade(CGRootEventTopRoot, 1, 0.8f))
        .Insert(0.6f, Tween::LocalMoveX(RectEventTop, -183.8f, 0.5f));
  } else if (page == 2) {
    // ShowPool also sets the groups transparent and the pool to its start position, so it must run
    // before the sequence is filled.
    ShowPool();
    sequence.Insert(0, Tween::Fade(CGRootGachaCenterRoot, 0, 0.2f))
        .Insert(0.2f, Tween::Fade(CGRootGachaTopRoot, 1, 0.5f))
        .Insert(0.2f, Tween::Fade(CGRootGachaDownRoot, 1, 0.5f))
        .Insert(0.6f, Tween::Fade(CGRootGachaCenterRoot, 1, 0.5f))
        .Insert(0.6f, Tween::LocalMoveX(RectGachaRoot, 100.7f, 0.5f));
  } else {
    // A page outside 0 to 2 has nothing to animate, so the load is reported at once.
    return Loaded(firstOpen);
  }
  sequence.OnComplete(this, [this, firstOpen] { Loaded(firstOpen); });
}

void CollecteStoryBattleView::ShowStories() {
  // The slots stay between collections, so the ones that this collection does not use must be
  // hidden.
  for (const Ref<CollecteStroyAVGItem>& slot : CollecteStroyAVGItemArray) slot->SetVisible(false);
  const auto* stories = CollecteStoryStories().CollecteStoryAvgDataDic.Find(data->StoryCollectionId);
  if (!stories) return;
  std::vector<const CollecteStoryAvgData*> sorted;
  for (const CollecteStoryAvgData& story : *stories) sorted.push_back(&story);
  std::ranges::stable_sort(sorted, std::greater(), &CollecteStoryAvgData::OrderId);
  for (const CollecteStoryAvgData* story : sorted) {
    const PlayBackData* entry = StoryLibrary::Instance().GetCollecteStory(story->AvgId);
    // The place follows from the order and not from the position in the list: OrderId 3 goes to
    // slot 2. An order of 0 turns into a huge number through the cast and fails the range test
    // below.
    const size_t slot = static_cast<size_t>(story->OrderId - 1);
    if (!entry) {
      Log::Error("the story {} has no entry", story->AvgId);
      continue;
    }
    // Tested before the slot is used; a story without a slot is left out. If two stories have the
    // same order, the later one in the list is what the slot shows.
    if (slot >= CollecteStroyAVGItemArray.size()) continue;
    CollecteStroyAVGItemArray[slot]->SetData(*story, *entry);
    CollecteStroyAVGItemArray[slot]->SetVisible(true);
  }
}

void CollecteStoryBattleView::ShowUpDoll(const std::string& dollId, const Ref<Node>& root, const Ref<Image>& head,
                                         const Ref<Image>& fav, const Ref<Image>& item) {
  root->SetActive(!dollId.empty());
  if (dollId.empty()) return;
  LoadHead(head, dollId, this);
  const std::vector<std::string>& ids = data->ItemIds;
  // "favorite" as the first id stands for favour and not for an item. Then an item may follow in
  // second place: {"favorite", "X"} shows the favour mark and X, {"X"} shows only X, and
  // {"favorite"} only the mark.
  const bool favor = !ids.empty() && ids[0] == "favorite";
  fav->SetVisible(favor);
  const std::string raised = favor ? (ids.size() >= 2 ? ids[1] : "") : (ids.empty() ? "" : ids[0]);
  item->SetVisible(!raised.empty());
  if (!raised.empty()) item->SetSprite(ResMgr::GetIcon(ItemIcon(raised)));
}

void CollecteStoryBattleView::ShowEvents() {
  for (const Ref<CollecteStroyEventItem>& slot : CollecteStroyEventItemArray) slot->SetVisible(false);
  // A battle's slot is its position in the list, so an unknown event leaves its slot hidden and
  // the others do not move up. Events beyond the slots are not shown.
  for (size_t i = 0; i < data->EventList.size() && i < CollecteStroyEventItemArray.size(); ++i) {
    CampaignCollecteStoryEvent* event = CollecteStoryStories().GetEvent(data->EventList[i]);
    if (!event) continue;
    CollecteStroyEventItemArray[i]->SetVisible(true);
    CollecteStroyEventItemArray[i]->SetData(*event);
  }
  ShowUpDoll(data->DollsIdA, TrfUpChar1, ImageUpCharHead1, ImageUpFav1, ImageUpItem1);
  ShowUpDoll(data->DollsIdB, TrfUpChar2, ImageUpCharHead2, ImageUpFav2, ImageUpItem2);
}

void CollecteStoryBattleView::UpdateTopRes(const std::string& itemid) {
  TextResCount->SetText(std::to_string(Model().ItemData()->Spendable(itemid)));
  ImgResIcon->SetSprite(ResMgr::GetIcon(ItemIcon(itemid)));
}

void CollecteStoryBattleView::OnBtnAvgClick(CollecteStroyAVGItem& item) {
  // A story that was read before plays at once. An unread one is unlocked by the server first and
  // plays when UnLockAvgBack is called.
  if (IsRead(item.csa->AvgId)) return Story().PlayStory(item.csa->AvgId, nullptr);
  NotificationHandler::Send("UnlockStoryAvg", {item.csa->StoryCollectionId, item.csa->AvgId});
}

void CollecteStoryBattleView::UnLockAvgBack(const std::string& avgId) {
  // The slots of the whole collection are set again, because the story that was just unlocked may
  // be the condition of another one. Without an open collection only the story is played.
  if (const auto* stories =
          data ? CollecteStoryStories().CollecteStoryAvgDataDic.Find(data->StoryCollectionId) : nullptr) {
    for (const CollecteStoryAvgData& story : *stories) {
      const PlayBackData* entry = StoryLibrary::Instance().GetCollecteStory(story.AvgId);
      const size_t slot = static_cast<size_t>(story.OrderId - 1);
      if (!entry) {
        Log::Error("the story {} has no entry", story.AvgId);
        continue;
      }
      if (slot < CollecteStroyAVGItemArray.size()) CollecteStroyAVGItemArray[slot]->SetData(story, *entry);
    }
  }
  Story().PlayStory(avgId, nullptr);
}

void CollecteStoryBattleView::OpenDownEventInfo(CollecteStroyEventItem& item) {
  CGDownRoot->SetAlpha(0);
  RectDownRoot->SetAnchoredPosition({0, -155});
  CGDownRoot->GetNode()->SetActive(true);
  // Only a different item is released, so pressing the same battle again keeps its mark.
  if (currItem && currItem.Get() != &item) currItem->SetSelected(false);
  currItem = &item;
  item.SetSelected(true);
  // Spaces become no-break spaces, so a line is not broken at a space, and a written backslash
  // with n becomes a real line break.
  TextEventDes->SetText(Replace(Replace(item.EventData->EventTypeCN, " ", "\u00A0"), "\\n", "\n"));
  // The page must go back to 0 before SetDownItem, or a new battle would open on the page of the
  // last one.
  DownRewardIndex = 0;
  DownRewardCount = 0;
  SetDownItem();
  CheckDownBtnState();
  Tween::Fade(CGDownRoot, 1, 0.3f);
  Tween::AnchorPosY(RectDownRoot, 0, 0.3f);
}

// The first-clear tokens take the first box of page 0 and count as the first reward, so that no entry is left out.
void CollecteStoryBattleView::SetDownItem() {
  for (const Ref<ItemSmallBox>& box : ItemSmallBoxArray) box->SetVisible(false);
  DownRewardCount = 0;
  const CampaignCollecteStoryEvent& event = *currItem->EventData;
  // The tokens are offered only until the battle is cleared, and only if there is at least one.
  const bool hasTokens = event.FirstTokenReward >= 1 && event.State != CampaignEvent::kCleared;
  // The next box to fill; the entries start at box 1 when the tokens have taken box 0.
  size_t free = 0;
  if (DownRewardIndex == 0 && hasTokens) {
    ItemSmallBox& box = *ItemSmallBoxArray.at(0);
    box.SetVisible(true);
    box.SetRes(5, event.FirstTokenReward, 0.8f);
    box.BtnCard->Clicked.Set(this, [] { PopItemDesController::Shared()->OpenRes(5); });
    free = 1;
  }
  TrfFirstGet->SetActive(DownRewardIndex == 0 && hasTokens);
  // Without a list of entries the tokens still stand in their box, but the count stays 0 and
  // CheckDownBtnState hides the arrows.
  if (event.Describe.empty()) return;
  const std::vector<std::string> entries = Split(event.Describe, ',');
  DownRewardCount = static_cast<int>(entries.size()) + (hasTokens ? 1 : 0);
  // Page p after the first starts at entry 3p - 1 while the tokens are shown.
  const int first = DownRewardIndex * 3 - (hasTokens && DownRewardIndex > 0 ? 1 : 0);
  if (first >= static_cast<int>(entries.size())) return;
  // Stops at the last entry or the last box, so a last page that is not full leaves the remaining
  // boxes hidden.
  for (size_t entry = static_cast<size_t>(first); entry < entries.size() && free < ItemSmallBoxArray.size(); ++entry) {
    ItemSmallBox& box = *ItemSmallBoxArray[free++];
    const std::string& id = entries[entry];
    if (Contains(id, "Res")) {
      static const std::map<std::string, int> kRewardResources{{"Res0", 0}, {"Res2", 2}, {"Res3", 3},
                                                               {"Res4", 4}, {"Res5", 5}, {"Res6", 6}};
      const auto resource = kRewardResources.find(id);
      // An id that contains "Res" but is not in the table is passed over, and the box taken for it
      // stays hidden.
      if (resource == kRewardResources.end()) continue;
      box.SetVisible(true);
      box.SetRes(resource->second, 0, 0.8f);
      // The amounts of the listed rewards are not shown, for resources and items alike; only the
      // tokens have a number.
      box.SetCountString("");
      // Resource 6 has its own picture here but opens the description of resource 5.
      const int shown = resource->second == 6 ? 5 : resource->second;
      box.BtnCard->Clicked.Set(this, [shown] { PopItemDesController::Shared()->OpenRes(shown); });
      continue;
    }
    box.SetVisible(true);
    box.SetItemData(id);
    box.SetCountString("");
    // The id is copied into the handler, because the split list ends with this call and the press
    // comes later.
    box.BtnCard->Clicked.Set(this, [id] { PopItemDesController::Shared()->OpenView(id); });
  }
}

void CollecteStoryBattleView::CheckDownBtnState() {
  // A page holds three rewards, so up to three need no arrows.
  if (DownRewardCount < 4) {
    TrfBtnLeft->SetActive(false);
    TrfBtnRight->SetActive(false);
    return;
  }
  TrfBtnLeft->SetActive(DownRewardIndex > 0);
  // Tests for a reward after this page: with 7 rewards the arrow shows on pages 0 and 1 (3 and 6
  // are below 7) and is gone on page 2.
  TrfBtnRight->SetActive(DownRewardIndex * 3 + 3 < DownRewardCount);
}

void CollecteStoryBattleView::OnBtnClickLeft() {
  // The page is not checked here or in OnBtnClickRight: the arrows are hidden at both ends.
  // SetDownItem comes before CheckDownBtnState because it counts the rewards that the arrows
  // depend on.
  --DownRewardIndex;
  SetDownItem();
  CheckDownBtnState();
}

void CollecteStoryBattleView::OnBtnClickRight() {
  ++DownRewardIndex;
  SetDownItem();
  CheckDownBtnState();
}

void CollecteStoryBattleView::OnBtnToBattleClick() {
  if (!currItem || !currItem->EventData) return;
  // Must be set before the command is sent, since the request itself does not name the battle.
  Model().ActiveStageData()->ActiveEventID = currItem->EventData->EventID;
  NotificationHandler::Send("UnlockUserStoryCollectionCampaignEvents");
}

void CollecteStoryBattleView::OnBtnUpInfoClick() {
  if (!data) return;
  if (auto* pop = PopOf<CollecteStoryBattlePopView>("CollecteStoryBattlePopView")) pop->OpenPop(*data);
}

void CollecteStoryBattleView::OnPanelClose() {
  UIPanel::OnPanelClose();
  SetVisible(false);
  isClosing = false;
}

// The reward pool.

void CSChapterBall::Bind(Binder& bind) { BIND(bind, TrfCheck, ImgState, TxtIndex, SptState, OnBtnClick); }

// The position counts from 0 and is what OnBallClick uses, while the name and the label count from
// 1.
void CSChapterBall::RefreshData(const STGachabox& box, int position) {
  Index = position;
  GetNode()->SetName(fmt::format("Round{}", position + 1));
  TxtIndex->SetText(std::to_string(position + 1));
  RefreshBtm(box);
}

// Picture 0 is for a locked box, 1 for an open one with rewards left and 2 for one that is drawn
// empty. With an AllCount of 20, 19 draws give 1 and 20 give 2.
void CSChapterBall::RefreshBtm(const STGachabox& box) {
  int drawn = 0;
  for (size_t i = 0; i < box.GachaboxRewards.size(); ++i) drawn += Drawn(box, i);
  ImgState->SetSprite(SptState.at(!box.GetLockState() ? 0 : drawn < box.AllCount ? 1 : 2));
}

void CSChapterBall::OnBtnClick() {
  if (CollecteStoryBattleView* view = View()) view->OnBallClick(*this);
}

void CSRwdItem::Bind(Binder& bind) {
  BIND(bind, ImgDown, ImgUp, ImgIcon, ImgGoal, ImgEmpty, TxtRemainNum, TxtNum, TrfRemain, ObjItemSmallBox, TrfBoxRoot,
       CvgBoxRoot, OnBtnDecClick);
}

void CSRwdItem::SetData(const GachaboxReward& rwd, int remain, int total, bool anim) {
  showAnim = anim;
  // A slot that showed 5 left and now shows 3 has paid out. A previous value of 0 means nothing
  // was shown or left, so it does not count. Going to another box also changes the number, and for
  // that case callers pass anim as false.
  isCost = tmpRemain != 0 && remain != tmpRemain;
  reward = &rwd;
  // The slot may have shown another kind of reward before, so its parts are hidden and
  // RefreshState shows the ones it needs.
  ImgIcon->SetVisible(false);
  TrfBoxRoot->SetActive(false);
  TxtNum->SetVisible(false);
  ImgGoal->SetActive(false);
  RefreshState(remain, total);
}

// Finds the first resource with an amount, and keeps its index for the description that a press
// opens. The pictures count from 1: an amount at index 2 uses "Icon_Res_3". Without resources the
// amount is 0 and there is no picture.
std::shared_ptr<Sprite> CSRwdItem::CheckPriceRwd(int& amount) {
  amount = 0;
  for (size_t i = 0; i < reward->PriceReward.size(); ++i) {
    if (reward->PriceReward[i] == 0) continue;
    resIndex = static_cast<int>(i);
    amount = reward->PriceReward[i];
    return ResMgr::GetIcon(fmt::format("Icon_Res_{}", resIndex + 1));
  }
  return nullptr;
}

void CSRwdItem::RefreshState(int remain, int total) {
  isPrice = false;
  itemData = nullptr;
  const std::shared_ptr<Sprite> resourceIcon = CheckPriceRwd(priceNum);
  GetNode()->SetName(reward->RewardID.empty() ? "Reward" : "Reward" + reward->RewardID);
  bool shown = true;
  // A resource goes before an item, so a reward that has both shows the resource.
  if (priceNum != 0) {
    isPrice = true;
    if (!resourceIcon) {
      Log::Error("no picture of resource {}", resIndex);
      // Without a picture the colours are left alone below, but the remaining count is still
      // written and remembered.
      shown = false;
    } else {
      ImgIcon->GetNode()->SetLocalScale({0.9f, 0.9f, 1});
      ImgIcon->SetSprite(resourceIcon);
      ImgIcon->SetNativeSize();
      SetResNum(priceNum);
      ImgIcon->SetVisible(true);
    }
  } else if (!reward->ItemReward.empty()) {
    const auto& [itemId, count] = LastItem(reward->ItemReward);
    itemData = Model().ItemData()->GetItem(itemId);
    // Skins are looked up apart from the other items, so an id that the first lookup does not know
    // is tried there.
    if (!itemData) itemData = Model().ItemData()->GetItemSkin(itemId);
    if (!itemData) {
      Log::Error("no item {} for a reward", itemId);
      shown = false;
    } else {
      const ItemMaterial* material = Model().ItemData()->GetMaterial(itemId);
      // Skins and materials with a BlueType of 4 are drawn in an item box, and everything else as
      // a plain icon.
      if (itemData->ItemType == ItemType::Item_Skin || (material && material->BlueType == 4)) {
        // The box is made on first need and then kept, so the slot does not collect a new one with
        // each refresh.
        if (!tmpItemBox) tmpItemBox = Clone(ObjItemSmallBox.Get(), TrfBoxRoot);
        tmpItemBox->SetVisible(true);
        tmpItemBox->SetItemData(itemData);
        tmpItemBox->SetCount(0);
        SetResNum(count);
        ImgIcon->SetVisible(false);
        TrfBoxRoot->SetActive(true);
        // The colouring below does not reach the item box, so an exhausted one is dimmed through
        // its group.
        CvgBoxRoot->SetAlpha(remain != 0 ? 1 : 0.4f);
      } else {
        ImgIcon->GetNode()->SetLocalScale({0.8f, 0.8f, 1});
        ImgIcon->SetSprite(ResMgr::GetIcon("Icon_Item_" + itemData->Icon));
        ImgIcon->SetNativeSize();
        SetResNum(count);
        ImgIcon->SetVisible(true);
        TrfBoxRoot->SetActive(false);
      }
    }
  }
  if (shown) {
    // Frames, icon and number change colour together when nothing is left.
    const Color& colour = remain != 0 ? activeColor : inactiveColor;
    for (Graphic* graphic : {static_cast<Graphic*>(ImgUp.Get()), static_cast<Graphic*>(ImgDown.Get()),
                             static_cast<Graphic*>(ImgIcon.Get()), static_cast<Graphic*>(TxtNum.Get())}) {
      graphic->SetColor(colour);
    }
    ImgEmpty->SetVisible(remain == 0);
  }
  TxtRemainNum->SetText(fmt::format("{}/{}", remain, total));
  ImgGoal->SetActive(reward->Goal == 1);
  if (isCost && showAnim) CostAnim();
  // Kept for the next SetData, which compares against it to see whether something was drawn.
  tmpRemain = remain;
}

// A single piece shows no number. The text is then left as it was, so a reader must look at the
// visibility as well.
void CSRwdItem::SetResNum(int num) {
  TxtNum->SetVisible(num != 1);
  if (num != 1) TxtNum->SetText(fmt::format("X{}", num));
}

void CSRwdItem::CostAnim() {
  Tween::KillAll(ImgUp.Get());
  Tween::KillAll(ImgDown.Get());
  // Two shakes of 0.2 seconds each, one after the other, with both frames turning together. Each
  // ends at angle 0, so a shake that was cut off above does not leave a frame tilted.
  Tween shake = Tween::Sequence(this);
  for (const float start : {0.0f, 0.2f}) {
    for (Node* frame : {ImgUp->GetNode(), ImgDown->GetNode()}) {
      shake.Insert(start, Tween::LocalRotate(frame, {0, 0, -20}, 0.05f))
          .Insert(start + 0.05f, Tween::LocalRotate(frame, {0, 0, 30}, 0.1f))
          .Insert(start + 0.15f, Tween::LocalRotate(frame, {0, 0, 0}, 0.05f));
    }
  }
}

void CSRwdItem::OnBtnDecClick() {
  if (isPrice) return PopItemDesController::Shared()->OpenRes(resIndex);
  // An item that was not found left this pointer null, and a press then does nothing.
  if (itemData) PopItemDesController::Shared()->OpenView(*itemData);
}

// Two pages of slots take turns so that one can slide out while the other slides in. PreIndex
// names the one in front: 0 goes with CSRwdItemArray1 and RectRwd0, 1 with CSRwdItemArray2 and
// RectRwd1.
std::vector<Ref<CSRwdItem>>& CollecteStoryBattleView::FrontSlots() {
  return PreIndex != 0 ? CSRwdItemArray2 : CSRwdItemArray1;
}

void CollecteStoryBattleView::ShowPool() {
  TrfTopRes->SetActive(true);
  TrfTopDouble->SetActive(false);
  UpdateTopRes(data->StoryItemId);
  // Centred in height: raised, its round tabs would reach the pool's tab above.
  RectGachaRoot->SetAnchoredPosition({196, 0});
  for (const Ref<CanvasGroup>& group : {CGRootGachaTopRoot, CGRootGachaCenterRoot, CGRootGachaDownRoot}) {
    group->SetAlpha(0);
  }
  TrfGacha->SetActive(true);
  ListGaChaBox.clear();
  for (const std::string& id : data->ShowItemGachaBoxIds) {
    // Unknown boxes are dropped, so from here on an index counts in ListGaChaBox and not in the
    // ids of the collection.
    if (STGachabox* box = CollecteStoryStories().GetGachabox(id)) ListGaChaBox.push_back(box);
  }
  // Picks the box before the first locked one. Open, open, locked gives 1, and with no locked box
  // it is the last. If the first one is locked the result is -1, which is raised to 0.
  int current = static_cast<int>(ListGaChaBox.size()) - 1;
  for (size_t i = 0; i < ListGaChaBox.size(); ++i) {
    if (!ListGaChaBox[i]->GetLockState()) {
      current = static_cast<int>(i) - 1;
      break;
    }
  }
  CurIndex = std::max(current, 0);
  // Puts the first reward page in front at its resting place. This must agree with PreIndex being
  // 0, since GenerateRwdCtr fills the slots that PreIndex names.
  RectRwd0->SetActive(true);
  RectRwd0->SetAnchoredPosition({0, 0});
  RectRwd1->SetActive(false);
  PreIndex = 0;
  // The calls below index the list, so an empty one has to stop here.
  if (ListGaChaBox.empty()) return;
  GenerateChapterBall(CurIndex);
  SetItemReq(*ListGaChaBox[CurIndex]);
  GenerateRwdCtr(CurIndex, false);
  SetTopBallPos(CurIndex, true);
}

void CollecteStoryBattleView::GenerateChapterBall(int current) {
  // Round tabs are made anew for each opening, one per box and in the same order, so an index into
  // one list fits the other.
  for (const Ref<CSChapterBall>& ball : std::exchange(ListScpChapterBall, {})) ball->GetNode()->DestroyNow();
  for (size_t i = 0; i < ListGaChaBox.size(); ++i) {
    CSChapterBall* ball = Clone(ObjChapterBall.Get(), RtfBallRoot);
    ball->RefreshData(*ListGaChaBox[i], static_cast<int>(i));
    ball->TrfCheck->SetActive(false);
    ball->SetVisible(true);
    ListScpChapterBall.emplace_back(ball);
  }
  SetTopBallPos(current, true);
}

void CollecteStoryBattleView::SetTopBallPos(int position, bool movePos) {
  // CurIndex must still hold the old round here, so that its check mark can be removed. The range
  // test is needed because the tabs may have been rebuilt with fewer rounds.
  if (CurIndex >= 0 && CurIndex < static_cast<int>(ListScpChapterBall.size())) {
    ListScpChapterBall[CurIndex]->TrfCheck->SetActive(false);
  }
  CurIndex = position;
  if (CurIndex < static_cast<int>(ListScpChapterBall.size())) ListScpChapterBall[CurIndex]->TrfCheck->SetActive(true);
  // The row stays in place up to position 7 and then moves 40 for each further round: position 8
  // gives 280 - 320 = -40, position 10 gives -120.
  if (movePos) RectBallRoot->SetAnchoredPosition({position <= 7 ? 0.0f : 280 - 40.0f * position, 0});
  TextRound->SetText(CodeText("CollecteStoryGachaRound", position + 1, ListScpChapterBall.size()));
}

// Sets the price, the buttons and the remaining count for one box, and also works out mostNum. It
// must therefore run after each change of box or of the amount held, or OnBtnMostClick would send
// an old count.
void CollecteStoryBattleView::SetItemReq(const STGachabox& box) {
  TrfTopRes->SetActive(true);
  const int have = Model().ItemData()->Spendable(box.ItemReqID);
  const std::shared_ptr<Sprite> icon = ResMgr::GetIcon(ItemIcon(box.ItemReqID));
  for (const Ref<Image>& image : {ImgResIcon, ImgResIcon_BtnOne, ImgResIcon_BtnTen, ImgResIcon_BtnMost}) {
    image->SetSprite(icon);
  }
  TextResCount->SetText(std::to_string(have));
  const int remaining = Remaining(box);
  // True means open: the draw buttons show while rewards are left, and the sign for an empty box
  // takes their place when none are.
  if (box.GetLockState()) {
    TrfBtnRoot->SetActive(remaining != 0);
    TrfGetAll->SetActive(remaining == 0);
    TrfLockRoot->SetActive(false);
  } else {
    TrfBtnRoot->SetActive(false);
    TrfGetAll->SetActive(false);
    TrfLockRoot->SetActive(true);
    // The second text names the event that still has to be cleared. The first is used when no
    // event stands in the way.
    TextLockCondition->SetText(box.EventCondition.empty() || IsCleared(box.EventCondition)
                                   ? CodeText("CollecteStoryGachaLockCondition1")
                                   : CodeText("CollecteStoryGachaLockCondition2", EventName(box.EventCondition)));
  }
  const int cost = box.ItemReqNum;
  BtnOne->SetInteractable(have >= cost);
  TxtNum_BtnOne->SetText(std::to_string(cost));
  // Ten draws need ten rewards in the box as well as ten times the price, so with 9 left the
  // button is off however much is held.
  BtnTen->SetInteractable(have >= 10 * cost && remaining > 9);
  TxtNum_BtnTen->SetText(std::to_string(10 * cost));
  int shown = cost;
  // With 12 left at 5 each, holding 70 allows all 12 for 60, and holding 23 allows 23 / 5 = 4 for
  // 20. Holding 3 allows none: the button is off and shows the price of one. Testing cost > 0
  // protects the division.
  if (have >= remaining * cost) {
    mostNum = remaining;
    shown = remaining * cost;
  } else if (have > 0 && cost > 0 && have >= cost) {
    mostNum = have / cost;
    shown = mostNum * cost;
  }
  BtnMost->SetInteractable(have >= cost);
  TxtNum_BtnMost->SetText(std::to_string(shown));
  TxtRwdTotalRemain->SetText(fmt::format("{}  {}/{}", CodeText("tarmeln_0080"), remaining, box.AllCount));
}

void CollecteStoryBattleView::GenerateRwdCtr(int indexGacha, bool anim) {
  // The first box keeps its right arrows even when it is the only one.
  const bool isFirst = indexGacha == 0;
  const bool showRight = isFirst || indexGacha + 1 < static_cast<int>(ListGaChaBox.size());
  TrfLeftGacha->SetActive(!isFirst);
  TrfBallLeftGacha->SetActive(!isFirst);
  TrfRightGacha->SetActive(showRight);
  TrfBallRightGacha->SetActive(showRight);
  // Taken after any change of PreIndex, so the rewards go into the page that is or comes in front.
  // Slots without a reward in this box are hidden first.
  std::vector<Ref<CSRwdItem>>& slots = FrontSlots();
  for (const Ref<CSRwdItem>& slot : slots) slot->SetVisible(false);
  const STGachabox& box = *ListGaChaBox.at(indexGacha);
  for (size_t i = 0; i < box.GachaboxRewards.size() && i < slots.size(); ++i) {
    const GachaboxReward& reward = *box.GachaboxRewards[i];
    CSRwdItem& slot = *slots[i];
    slot.SetVisible(true);
    // What is left is the reward's total minus what was drawn: 10 with 4 drawn shows "6/10".
    slot.SetData(reward, reward.DrawCount - Drawn(box, i), reward.DrawCount, anim);
    // The goal reward is repeated in the large box. That part reads from the slot, so it must come
    // after the slot's SetData.
    if (reward.Goal != 1) continue;
    if (slot.isPrice) {
      BigItemSmallBox->ImageIcon->SetSprite(slot.ImgIcon->GetSprite());
    } else if (!reward.ItemReward.empty()) {
      BigItemSmallBox->SetItemData(LastItem(reward.ItemReward).first);
    }
    BigItemSmallBox->SetCountString(slot.TxtNum->GetText());
    // For a single piece the slot's number is hidden but keeps an earlier text, so the visibility
    // has to be copied along with it.
    if (BigItemSmallBox->TextCount) BigItemSmallBox->TextCount->SetVisible(slot.TxtNum->IsVisible());
    TextBigRewardHasCount->SetText(CodeText("tarmeln_0080") + slot.TxtRemainNum->GetText());
  }
}

void CollecteStoryBattleView::OnBallClick(CSChapterBall& ball) {
  // The tab that was pressed is already in view, so the row is not moved. This call sets CurIndex,
  // which the next two lines use.
  SetTopBallPos(ball.Index, false);
  GenerateRwdCtr(CurIndex, false);
  SetItemReq(*ListGaChaBox.at(CurIndex));
}

void CollecteStoryBattleView::SlideTo(int box, bool fromRight) {
  // A slide ends by hiding the page that left, and that page may be the one to come in now. So a
  // running slide is finished and dropped first, or it would hide the new page later.
  Tween::CompleteId(kViewTweens);
  Tween::KillId(kViewTweens);
  SetTopBallPos(box, true);
  // The page that leaves is read before PreIndex changes and the one that comes in after it.
  // GenerateRwdCtr then fills the new one, while the old one keeps its rewards as it slides out.
  const Ref<Node>& outgoing = PreIndex != 0 ? RectRwd1 : RectRwd0;
  PreIndex = PreIndex != 0 ? 0 : 1;
  const Ref<Node>& incoming = PreIndex != 0 ? RectRwd1 : RectRwd0;
  incoming->SetActive(true);
  // Coming from the right, the new page starts at 617.14 and the old one ends at -617.14; from the
  // left the signs are reversed.
  incoming->SetAnchoredPosition({fromRight ? kPageShift : -kPageShift, 0});
  GenerateRwdCtr(CurIndex, false);
  SetItemReq(*ListGaChaBox.at(CurIndex));
  Tween::AnchorPosX(incoming, 0, 0.3f);
  Node* leaving = outgoing.Get();
  Tween::AnchorPosX(outgoing, fromRight ? -kPageShift : kPageShift, 0.3f).Id(kViewTweens).OnComplete(this, [leaving] {
    leaving->SetActive(false);
  });
}

void CollecteStoryBattleView::OnBtnLeftGachaClick() {
  if (CurIndex > 0) SlideTo(CurIndex - 1, false);
}

void CollecteStoryBattleView::OnBtnRightGachaClick() {
  // The right arrow also shows when the first box is the only one, and this test makes that press
  // do nothing.
  if (CurIndex + 1 < static_cast<int>(ListGaChaBox.size())) SlideTo(CurIndex + 1, true);
}

void CollecteStoryBattleView::Draw(int count) {
  // Fails for an empty list too, where CurIndex is 0. The command reads the box id at 0 and the
  // count at 1, so the order of the two values matters.
  if (CurIndex < static_cast<int>(ListGaChaBox.size())) {
    NotificationHandler::Send("CSGachaboxSubmit", {ListGaChaBox[CurIndex]->GachaID, count});
  }
}

void CollecteStoryBattleView::OnBtnOneClick() { Draw(1); }
void CollecteStoryBattleView::OnBtnTenClick() { Draw(10); }
void CollecteStoryBattleView::OnBtnMostClick() { Draw(mostNum); }

void CollecteStoryBattleView::UpdateGacha() {
  // A reply may come when the pool was never opened or the view is hidden; there is nothing to
  // refresh then.
  if (ListGaChaBox.empty() || !GetNode()->IsActive()) return;
  for (size_t i = 0; i < ListScpChapterBall.size(); ++i) ListScpChapterBall[i]->RefreshBtm(*ListGaChaBox[i]);
  // The only refresh that asks for the animation, so slots shake after a draw and not when the
  // player looks through the boxes.
  GenerateRwdCtr(CurIndex, true);
  SetItemReq(*ListGaChaBox[CurIndex]);
  UpdateTopRes(ListGaChaBox[CurIndex]->ItemReqID);
  // The next box is offered only if there is one and the goal of this box has been won. The goal
  // stays won, so the popup comes again after each further draw from this box.
  if (CurIndex + 1 >= static_cast<int>(ListGaChaBox.size()) || !GoalWon(*ListGaChaBox[CurIndex])) return;
  const STGachabox& next = *ListGaChaBox[CurIndex + 1];
  // The popup is held back while the next box still waits for an event to be cleared.
  if (next.EventCondition.empty() || IsCleared(next.EventCondition)) {
    if (auto* pop = PopOf<CSPopUnlockNextBox>("CollecteStoryPopUnLockNextBox")) pop->OpenPop(CurIndex);
  }
}

// Pops.

void CollecteStoryLockConditionPop::Bind(Binder& bind) { BIND(bind, TextConditionArray, ClosePop); }

// The line number is shared with the caller and moves on only when a text was filled, so
// conditions that do not apply leave no gap. Lines beyond the available texts are dropped.
void CollecteStoryLockConditionPop::AddLine(size_t& line, const std::string& text, bool met) {
  if (line >= TextConditionArray.size()) return;
  Text& shown = *TextConditionArray[line++];
  shown.SetVisible(true);
  shown.SetText(text);
  shown.SetColor(met ? kMet : kUnmet);
}

void CollecteStoryLockConditionPop::Show() {
  // While the popup is open the back key closes it; ClosePop gives the key back, so the two must
  // stay paired.
  key_.Take({this, &CollecteStoryLockConditionPop::ClosePop});
  GetNode()->SetActive(true);
}

void CollecteStoryLockConditionPop::OpenPop(const CollecteStoryAvgData& csa) {
  for (const Ref<Text>& line : TextConditionArray) line->SetVisible(false);
  size_t line = 0;
  if (!csa.AvgCondition.empty()) {
    AddLine(line, CodeText("CollecteStoryAVGCondition", StoryName(csa.AvgCondition)), IsRead(csa.AvgCondition));
  }
  // Uses the same exception as the story's own lock test, so the popup does not ask for a battle
  // that the double window waives.
  if (!InDoubleWindow() && !csa.EventCondition.empty()) {
    AddLine(line, CodeText("CollecteStoryEventCondition", EventName(csa.EventCondition)),
            IsCleared(csa.EventCondition));
  }
  Show();
}

// Lists the conditions that the battle sets, those already met as well, and tells them apart by
// colour. A new condition in CollecteStroyEventItem::SetData needs a line here too, or the popup
// would not explain the lock.
void CollecteStoryLockConditionPop::OpenPop(const CampaignCollecteStoryEvent& event) {
  for (const Ref<Text>& line : TextConditionArray) line->SetVisible(false);
  size_t line = 0;
  const Doll* doll = Model().DollData()->GetDollData(event.DollId);
  // A doll that the player does not have is named by her id.
  const std::string name = doll ? doll->CharName : event.DollId;
  if (!event.AVGCondition.empty()) {
    AddLine(line, CodeText("CollecteStoryAVGCondition", StoryName(event.AVGCondition)), IsRead(event.AVGCondition));
  }
  if (!event.EventCondition.empty()) {
    AddLine(line, CodeText("CollecteStoryEventCondition", EventName(event.EventCondition)),
            IsCleared(event.EventCondition));
  }
  if (event.LevelCondition > 0) {
    AddLine(line, CodeText("CollecteStoryLevelCondition", name, event.LevelCondition),
            doll && doll->Lv >= event.LevelCondition);
  }
  if (!event.UpgradeLevelCondition.empty() && doll) {
    const Arms* owner = nullptr;
    // The line names both the arms and the node, so the search also returns whose tree it was.
    // Without a doll or a matching node there is no line.
    if (const UpGrade* node = UpgradeNode(*doll, event.UpgradeLevelCondition, &owner)) {
      AddLine(line, CodeText("CollecteStoryUpGradeLevelCondition", owner ? owner->ArmsName : "", node->Name),
              node->IsLvMax());
    }
  }
  if (event.FavoriteLevelCondition > 0) {
    AddLine(line, CodeText("CollecteStoryFavoriteLevelCondition", name, event.FavoriteLevelCondition),
            FavorReaches(event.DollId, event.FavoriteLevelCondition));
  }
  if (event.IsMarried == "1") {
    AddLine(line, CodeText("CollecteStoryIsMarriedCondition", name), doll && doll->IsMarried);
  }
  Show();
}

void CollecteStoryLockConditionPop::ClosePop() {
  key_.GiveBack();
  GetNode()->SetActive(false);
}

void CollecteStoryBattlePopView::Bind(Binder& bind) {
  BIND(bind, RectDownBg, RectDownDes, RectChar1, RectChar2, ImageCharHead, ImageItems, TextConditions, TextValues,
       TrfFavs, ClosePop);
}

void CollecteStoryBattlePopView::ShowDoll(int which, const std::string& dollId,
                                          const std::vector<std::string>& percents) {
  (which == 0 ? RectChar1 : RectChar2)->SetActive(!dollId.empty());
  if (dollId.empty()) return;
  LoadHead(ImageCharHead.at(which), dollId, this);
  const std::vector<std::string>& ids =
      CollecteStoryStories().CollecteStoryMainDataDic.at(GameDataCache::Instance().StoryCollectionId)->ItemIds;
  const bool favor = !ids.empty() && ids[0] == "favorite";
  // The same reading of the ids as in ShowUpDoll: after "favorite" the item is the second id,
  // otherwise it is the first.
  const std::string raised = favor ? (ids.size() >= 2 ? ids[1] : "") : (ids.empty() ? "" : ids[0]);
  for (size_t step = 0; step < 3; ++step) {
    // Each doll has three neighbouring slots: the first uses 0 to 2 and the second 3 to 5, so step
    // 2 of the second doll is slot 5.
    const size_t slot = static_cast<size_t>(which) * 3 + step;
    TextConditions.at(slot)->SetText(CodeText(fmt::format("CollecteStoryUpCondition{}", step + 1)));
    // A step without a percentage shows only "%UP"; with "12" it shows "12%UP".
    TextValues.at(slot)->SetText((step < percents.size() ? percents[step] : "") + "%UP");
    TrfFavs.at(slot)->SetActive(favor);
    ImageItems.at(slot)->SetVisible(!raised.empty());
    if (!raised.empty()) ImageItems.at(slot)->SetSprite(ResMgr::GetIcon(ItemIcon(raised)));
  }
}

void CollecteStoryBattlePopView::OpenPop(const CollecteStoryMainData& collection) {
  ShowDoll(0, collection.DollsIdA, collection.AddPercentA);
  ShowDoll(1, collection.DollsIdB, collection.AddPercentB);
  const bool both = !collection.DollsIdA.empty() && !collection.DollsIdB.empty();
  // The frame is 340 high for two dolls and 242 for one, and the description below moves with it.
  RectDownBg->SetSize({697, both ? 340.0f : 242.0f});
  RectDownDes->SetAnchoredPosition({0, both ? -141.0f : -36.0f});
  RectDownBg->SetAnchoredPosition({-348.5f, 131});
  key_.Take({this, &CollecteStoryBattlePopView::ClosePop});
  GetNode()->SetActive(true);
}

void CollecteStoryBattlePopView::ClosePop() {
  key_.GiveBack();
  GetNode()->SetActive(false);
}

void CSPopUnlockNextBox::Bind(Binder& bind) {
  BIND(bind, RtfThis, TxtDec, TxtDec01, OnBtnCancelClick, OnBtnConfirmClick);
}

void CSPopUnlockNextBox::OpenPop(int _index) {
  // Ended again in ClosePop once the popup has shrunk, so each way of closing must go through that
  // method.
  GameManager::Instance->StartBlurEffect();
  key_.Take({this, [this] { ClosePop(nullptr); }});
  // The argument is the box that was just played, counted from 0. After box 0 the next index is 1,
  // and the text, which counts from 1, says 2.
  index = _index + 1;
  TxtDec01->SetText(CodeText("tarmeln_0078"));
  TxtDec->SetText(CodeText("tarmeln_0079", index + 1));
  GetNode()->SetActive(true);
  RtfThis->SetLocalScale({0, 0, 1});
  Tween::Scale(RtfThis, 1, 0.2f);
}

void CSPopUnlockNextBox::ClosePop(std::function<void()> callback) {
  key_.GiveBack();
  // Stops the growth from OpenPop if the popup is closed early, so that it does not work against
  // the shrinking.
  Tween::KillAll(RtfThis.Get());
  Tween::Scale(RtfThis, 0, 0.2f).OnComplete(this, [this, callback] {
    // The popup is hidden before the callback runs, so whatever the callback starts does not
    // happen beneath it. The callback is copied, because it is needed after this method has
    // returned.
    GetNode()->SetActive(false);
    if (callback) callback();
    GameManager::Instance->EndBlurEffect();
  });
}

void CSPopUnlockNextBox::OnBtnCancelClick() { ClosePop(nullptr); }

void CSPopUnlockNextBox::OnBtnConfirmClick() {
  ClosePop([] {
    // The view is looked up only when the popup is gone, since the scene may have changed by then.
    // It moves one box to the right, just as its own arrow would.
    if (CollecteStoryBattleView* view = View()) view->OnBtnRightGachaClick();
  });
}

}  // namespace velkars
