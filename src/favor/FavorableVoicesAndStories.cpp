/*
 * Fills the favor scene's voice list and story list for the doll in view, and answers taps on
 * their rows. Both list controllers work alike: SetUI drops the old rows, reads the doll from the
 * shown scene, compares her favor level with the levels in her favor data, and hands each new row
 * its lock state and needed level. The rows keep those values, so a later tap either plays the
 * line or story or shows a toast with what is still needed. Lists don't follow level or marriage
 * changes by themselves; SetUI has to run again.
 */
#include "favor/FavorableVoicesAndStories.h"

#include <array>
#include <map>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "favor/FavorableNormalInfoCtrl.h"
#include "favor/FavorableSceneController.h"
#include "favor/FavorableView.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/TempDollWithArms.h"
#include "model/favor/FavoriteProxy.h"
#include "model/story/StoryLibrary.h"
#include "model/text/StringsCache.h"
#include "story/player/AVGManager.h"

namespace velkars {

namespace {

// Stands in the level's place for a line that marriage opens; being below 1, it makes a locked
// row's tap show the marriage text instead of a level.
constexpr int kMarriageLine = -1;
constexpr std::array kMarriageLines{"TapHead5", "TapBodyA5", "TapBodyB5", "Ready2", "Proposal"};
// Open at any favor level, unless the doll's own conditions name the type, which then takes
// precedence.
constexpr std::array kBasicLines{"TapBodyA1", "TapBodyB1", "TapBody1", "TapBody2", "TapBody3", "TapHead1"};

FavorableSceneController* VoicesRoot() { return GameMediator::Shown<FavorableSceneController>(); }

// None while the scene is not shown.
const TempDollWithArms* Pair() {
  const FavorableSceneController* root = VoicesRoot();
  return root ? root->tempDollWithArms.get() : nullptr;
}

// A doll without a user record counts as level 0, so conditions from level 1 up stay locked.
int FavorLevel(const TempDollWithArms& pair) {
  const auto state = Model().FavoriteData()->FindUserFavorite(pair.Doll->CharID);
  return state ? state->FavoriteLevel : 0;
}

}  // namespace

REGISTER_COMPONENT(FavorableCVItem);
REGISTER_COMPONENT(FavorableCVCtrl);
REGISTER_COMPONENT(FavorableAvgItem);
REGISTER_COMPONENT(FavorableAVGCtrl);

// -- Voices --

void FavorableCVItem::Bind(Binder& bind) {
  BIND(bind, TrfUnLock, TrfLock, TextUnLockValue, TextLockValue, OnBtnCvClick);
}

// The row is made visible before the lookups because a text of "NODATA" hides it again at the end.
// A type without a title stays visible with empty content.
void FavorableCVItem::SetUI(const std::string& arms, const std::string& type, bool locked, int level) {
  armsId = arms;
  cvType = type;
  lockState = locked;
  needLevel = level;
  TrfUnLock->SetActive(!locked);
  TrfLock->SetActive(locked);
  Text& title = locked ? *TextLockValue : *TextUnLockValue;
  SetVisible(true);
  const std::string* named = StringsCache::Instance().CVDetailDic.Find(type);
  if (!named) {
    title.SetText(type + " 未找到");
    content.clear();
    return;
  }
  title.SetText(*named);
  content = StringsCache::Instance().GetCVContentText(armsId, type);
  if (content == "NODATA") SetVisible(false);
}

void FavorableCVItem::OnBtnCvClick() {
  if (!lockState) {
    if (FavorableSceneController* root = VoicesRoot())
      root->View()->NormalInfoCtrl->SetSpeek(content, armsId, cvType, false);
    return;
  }
  if (needLevel < 1) return Toast(ResMgr::GetStringTable("Marry", "5"));
  Toast(CodeText("432", needLevel));
}

void FavorableCVCtrl::Bind(Binder& bind) {
  BIND(bind, CGRoot, CGRootScrollRect, RectRoot, RectScrollRect, RectCVItemRoot, FavorableCVItemPre);
}

void FavorableCVCtrl::SetUI() {
  DestroyNodesNow(ItemList);
  const TempDollWithArms* shown = Pair();
  if (!shown) return;
  const TempDollWithArms& pair = *shown;
  std::map<std::string, int> levels;
  if (const Favorite* favor = Model().FavoriteData()->FindFavorite(pair.Doll->CharID)) {
    for (const auto& [level, types] : favor->CvCondition) {
      // One level can open several types, split at '|'. emplace keeps the first level met for a
      // type: with "A|B" at 3 followed by "B|C" at 5, B stays at 3.
      for (const std::string& type : Split(types, '|')) levels.emplace(type, level);
    }
  }
  const int current = FavorLevel(pair);
  RectCVItemRoot->SetAnchoredPosition(Vec2(8.9f, 0));
  const auto add = [this](const std::string& armsId, const std::string& type, bool locked, int level) {
    Node* node = Instantiate(FavorableCVItemPre, RectCVItemRoot);
    node->SetName(type);
    auto* item = node->Require<FavorableCVItem>();
    item->SetUI(armsId, type, locked, level);
    ItemList.push_back(item);
  };
  const bool married = pair.Doll->IsMarried;
  for (const char* type : kMarriageLines) {
    // The proposal is looked up under the doll's base arms, the other marriage lines under the
    // arms now shown.
    const std::string armsId = std::string_view(type) == "Proposal" ? pair.Doll->BaseArmsID : pair.Arms->ArmsID;
    add(armsId, type, !married, married ? 0 : kMarriageLine);
  }
  // The title table sets the row order, and a conditioned type that has no title there gets no
  // row.
  for (const auto& [type, title] : StringsCache::Instance().CVDetailDic) {
    if (const auto level = levels.find(type); level != levels.end()) {
      // Reaching the level is enough: with 3 needed, level 2 locks the row and passes 3 for the
      // toast, while level 3 opens it and passes 0.
      const bool locked = current < level->second;
      add(pair.Arms->ArmsID, type, locked, locked ? level->second : 0);
    } else if (std::ranges::count(kBasicLines, type)) {
      add(pair.Arms->ArmsID, type, false, 0);
    }
  }
}

// -- Stories --

void FavorableAvgItem::Bind(Binder& bind) {
  BIND(bind, TrfLockMask, TrfRedIcon, ImageCover, TextAVGName, TextNeed, OnBtnClick);
}

void FavorableAvgItem::SetUI(const std::string& id, bool locked, int level, int position) {
  avgId = id;
  lockState = locked;
  needLevel = level;
  index = position;
  // Without a library entry the name and cover stay as the prefab has them, but the lock and level
  // below are still set.
  if (const PlayBackData* story = StoryLibrary::Instance().GetFavorable(id)) {
    TextAVGName->SetText(story->Name);
    ImageCover->SetSprite(ResMgr::GetRes_AVG(story->CoverIcon));
  } else {
    Log::Info("the favor story {} has no entry", id);
  }
  TrfLockMask->SetActive(locked);
  TextNeed->SetText(fmt::format("Lv.{}", level));
  const TempDollWithArms* pair = Pair();
  const auto state = pair ? Model().FavoriteData()->FindUserFavorite(pair->Doll->CharID) : nullptr;
  // The mark shows on an open story whose PlotUnlock entry is "0". The range check comes before
  // at(), since the record may hold fewer entries than there are stories.
  TrfRedIcon->SetActive(!locked && state && index < std::ssize(state->PlotUnlock) &&
                        state->PlotUnlock.at(index) == "0");
}

void FavorableAvgItem::OnBtnClick() {
  if (lockState) return Toast(CodeText("432", needLevel));
  const TempDollWithArms* pair = Pair();
  if (!pair) return;
  // The mark goes out at once, without waiting for an answer to the notification.
  TrfRedIcon->SetActive(false);
  NotificationHandler::Send("FavoritePlotRead", {pair->Doll->CharID, std::to_string(index)});
  AVGManager::Instance->LoadAVG(avgId, nullptr);
}

void FavorableAVGCtrl::Bind(Binder& bind) {
  BIND(bind, RectDian, RectAVGBg, AVGCGRoot, NameCGRoot, ImageLight, ImageName, ImageDian, TextName, ImageSchool,
       TrfRoot, FavorableAvgItemPre);
}

void FavorableAVGCtrl::SetUI() {
  DestroyNodesNow(FavorableAvgItemList);
  FavorableSceneController* root = VoicesRoot();
  if (!root) return;
  const TempDollWithArms& pair = *root->tempDollWithArms;
  TextName->SetText(pair.Arms->ArmsName);
  const auto& pictures = root->View()->NormalInfoCtrl->SpriteArray;
  const int school = pair.Arms->Nationality();
  // Each school uses two pictures, at school - 1 and school + 5, so school 1 takes 0 and 6.
  // Checking the higher index covers both; a school out of range leaves the images unchanged.
  if (school >= 1 && school + 5 < std::ssize(pictures)) {
    ImageSchool->SetSprite(pictures.at(school - 1));
    ImageDian->SetSprite(pictures.at(school + 5));
  }
  const Favorite* favor = Model().FavoriteData()->FindFavorite(pair.Doll->CharID);
  if (!favor) return Log::Info("{}没有好感数据", pair.Doll->CharID);
  const int current = FavorLevel(pair);
  int position = 0;
  for (const auto& [level, story] : favor->PlotCondition) {
    Node* node = Instantiate(FavorableAvgItemPre, TrfRoot);
    node->SetName(story);
    auto* item = node->Require<FavorableAvgItem>();
    // The position counts locked stories too, because it is the index into PlotUnlock and is sent
    // when the story is read. Skipping a row here would shift both.
    item->SetUI(story, current < level, level, position++);
    node->SetActive(true);
    FavorableAvgItemList.push_back(item);
  }
}

}  // namespace velkars
