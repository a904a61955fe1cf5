/*
 * Fills the level details for the doll that the favor scene holds and sends the claim for its
 * rewards. SetUI hides the rows, reads the doll's favor table and the player's state, and shows
 * one row per level through FillRow. FillRow reuses the entries bound to each row and raises
 * hasReward when a level has something to claim. SetUI therefore clears that flag before the rows
 * and reads it after them to dress the claim button, and the button's handler tests the same flag
 * before it sends anything.
 */
#include "favor/FavorableInfoCtrl.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/render/RenderAttributes.h"
#include "favor/FavorableNormalInfoCtrl.h"
#include "favor/FavorableSceneController.h"
#include "model/BaseDataLibrary.h"
#include "model/doll/Doll.h"
#include "model/doll/TempDollWithArms.h"
#include "model/favor/FavoriteProxy.h"
#include "model/skill/Skill.h"
#include "model/story/StoryLibrary.h"
#include "model/text/StringsCache.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

namespace {

constexpr float kRowWidth = 519.55f, kRowLine = 43;
// kRowShort is the base height for text lines alone, kRowWithRewards the whole height for rewards
// or skills alone, and kRowWithBoth the base when a row has both.
constexpr float kRowShort = 62, kRowWithRewards = 124, kRowWithBoth = 105;
// Indexes into SpriteArray, so the bound order matters: the face for a due claim first, the spent
// one second.
enum ClaimSprite { kDue, kNothingDue };

// Entries are reused between fills, so a fill hides all of them first and then shows the ones it
// needs; otherwise contents of the previous doll would stay visible.
template <class Entry>
void HideAll(const std::vector<Ref<Entry>>& entries) {
  for (const Ref<Entry>& entry : entries) entry->SetVisible(false);
}

// None while the scene is not shown.
std::shared_ptr<TempDollWithArms> InfoDoll() {
  const auto* root = GameMediator::Shown<FavorableSceneController>();
  return root ? root->tempDollWithArms : nullptr;
}

}  // namespace

REGISTER_COMPONENT(FavorableInfoCVItem);
REGISTER_COMPONENT(FavorableInfoSkillItem);
REGISTER_COMPONENT(FavorableInfoGetItem);
REGISTER_COMPONENT(FavorableInfoItem);
REGISTER_COMPONENT(FavorableInfoCtrl);

void FavorableInfoCVItem::Bind(Binder& bind) { BIND(bind, TextValue); }

void FavorableInfoSkillItem::Bind(Binder& bind) { BIND(bind, ImageBg, ImageSkillIcon, TextLv, TrfLvRoot, OnBtnClick); }

void FavorableInfoSkillItem::SetUI(const Skill* skill) {
  SkillData = skill;
  // Icon names the background first and the skill picture second, with a comma between. Without a
  // second name the picture keeps the sprite it already has.
  const auto pieces = Split(skill->Icon, ',');
  if (!pieces.empty()) ImageBg->SetSprite(ResMgr::GetIcon(pieces.at(0)));
  if (pieces.size() > 1) ImageSkillIcon->SetSprite(ResMgr::GetIcon(pieces.at(1)));
  TrfLvRoot->SetActive(skill->LevelMax != 0);
  // At Level 1, a LevelMax of 5 reads "Lv.1" and a LevelMax of 1 reads "Lv.M". A LevelMax of 0 has
  // its label root hidden by the line above.
  TextLv->SetText(skill->Level == skill->LevelMax ? "Lv.M" : fmt::format("Lv.{}", skill->Level));
}

void FavorableInfoSkillItem::OnBtnClick() {
  if (SkillData) PopItemDesController::Shared()->OpenSkillDes(SkillData);
}

void FavorableInfoGetItem::Bind(Binder& bind) { BIND(bind, TrfGeted, itemSmallBox); }

Ref<ItemSmallBox> FavorableInfoGetItem::Card() { return itemSmallBox; }

void FavorableInfoGetItem::SetUI(const std::string& reward) {
  // A reward is an id with an optional count after an underscore: "1001_5" shows item 1001 with
  // count 5, and a bare "1001" counts as one.
  const auto pieces = Split(reward, '_');
  itemSmallBox->SetItemData(pieces.at(0));
  itemSmallBox->SetCount(pieces.size() > 1 ? ParseInt(pieces.at(1)) : 1);
  itemSmallBox->DescribeOnTap();
}

void FavorableInfoGetItem::SetResource(int slot, int amount) {
  itemSmallBox->SetRes(slot, amount);
  // Here paid tokens are told of alone, with only the paid ones held.
  const auto currency = static_cast<Currency>(std::clamp(slot, 0, static_cast<int>(Currency::TokenMoney)));
  itemSmallBox->DescribeOnTap([currency] { PopItemDesController::Shared()->OpenCurrency(currency); });
}

void FavorableInfoGetItem::ShowClaimed(bool claimed) {
  TrfGeted->SetActive(claimed);
  if (claimed) TrfGeted->SetAsLastSibling();
}

void FavorableInfoItem::Bind(Binder& bind) {
  BIND(bind, CGRoot, RectRoot, TrfLock, TrfLockItemAndSkill, TextLevel, CVItemArray, AVGItemArray, SkillItemArray,
       GetItemArray);
}

void FavorableInfoCtrl::Bind(Binder& bind) {
  BIND(bind, RectRoot, ScrollBarRoot, CGRoot, CGScrollBar, VerticalLayoutGroup, ItemArray, BtnBack, BtnGetReward,
       ImageExpSlider, TextFavorableLv, TextFavorableExp, SpriteArray);
}

void FavorableInfoCtrl::Init() {
  BtnBack->Clicked.Connect(this, &FavorableInfoCtrl::OnBtnBackClick);
  BtnGetReward->Clicked.Connect(this, &FavorableInfoCtrl::OnBtnGetRewardClick);
  // With nothing due the claim still takes the tap that says so; its dark caption greys with the spent face.
  if (Text* caption = BtnGetReward->GetNode()->GetInChildren<Text>()) BtnGetReward->GreyWithLook(*caption);
}

void FavorableInfoCtrl::OnBtnBackClick() { PanelManager::Instance().PanelBack(); }

void FavorableInfoCtrl::OnBtnGetRewardClick() {
  // The flag dates from the last SetUI, so the tap is judged by what the rows showed then, and a
  // claim changes the answer only after the panel is filled again.
  if (!hasReward) return Toast(CodeText("438"));
  if (const auto pair = InfoDoll()) NotificationHandler::Send("FavoriteGetReward", {pair->Doll->CharID});
}

void FavorableInfoCtrl::SetUI(bool setAlpha) {
  // Hidden before the doll is looked up, so without a doll the list is empty instead of showing
  // the rows of an earlier one.
  for (const Ref<FavorableInfoItem>& row : ItemArray) row->SetVisible(false);
  const auto pair = InfoDoll();
  if (!pair) return;
  const std::string& dollId = pair->Doll->CharID;
  const Favorite* favor = Model().FavoriteData()->FindFavorite(dollId);
  const auto progress = FavorProgressOf(dollId);
  // Both lookups fail on the same missing favor table. The claim then takes its spent look and no
  // row is shown.
  if (!favor || !progress) {
    hasReward = false;
    BtnGetReward->Background()->SetSprite(SpriteArray.at(kNothingDue));
    BtnGetReward->SetLooksUnavailable(true);
    return Log::Info("{}没有好感数据", dollId);
  }
  TextFavorableLv->SetText(fmt::format("Lv.{}", progress->level));
  TextFavorableExp->SetText(progress->exp);
  ImageExpSlider->SetFillAmount(progress->fill);
  const auto state = Model().FavoriteData()->FindUserFavorite(dollId);
  // Capped by the bound rows: a table that goes up to level 12 with 10 rows shows levels 1 to 10.
  const int top = std::min(favor->TopLevel(), static_cast<int>(ItemArray.size()));
  // FillRow only ever raises this flag, so it has to be cleared before the loop; one due level is
  // enough to light the claim.
  hasReward = false;
  for (int i = 0; i < top; ++i) {
    FavorableInfoItem& row = *ItemArray.at(i);
    if (setAlpha) row.CGRoot->SetAlpha(0);
    row.SetVisible(true);
    // GetReward has one mark per level at index level - 1, with "1" for claimed. A player without
    // favor state, or a list too short for this level, counts as unclaimed.
    const bool claimed = state && i < std::ssize(state->GetReward) && state->GetReward.at(i) == "1";
    FillRow(row, *favor, i + 1, progress->level, claimed);
  }
  BtnGetReward->Background()->SetSprite(SpriteArray.at(hasReward ? kDue : kNothingDue));
  BtnGetReward->SetLooksUnavailable(!hasReward);
}

// Levels count from 1 here, as the condition tables are keyed by level. Each kind of content fills
// its entries from the front, and whatever exceeds the bound entries is left out.
void FavorableInfoCtrl::FillRow(FavorableInfoItem& row, const Favorite& favor, int level, int current, bool claimed) {
  row.TextLevel->SetText(fmt::format("Lv.{}", level));
  row.TrfLock->SetActive(current < level);

  HideAll(row.AVGItemArray);
  int stories = 0;
  if (const std::string* plots = favor.PlotCondition.Find(level)) {
    for (const std::string& id : Split(*plots, '|')) {
      if (stories >= std::ssize(row.AVGItemArray)) break;
      const PlayBackData* story = StoryLibrary::Instance().GetFavorable(id);
      // An unknown story still takes a line and counts towards the row's height.
      row.AVGItemArray.at(stories)->TextValue->SetText(story ? story->Name : "???");
      row.AVGItemArray.at(stories++)->SetVisible(true);
    }
  }
  HideAll(row.CVItemArray);
  int voices = 0;
  if (const std::string* types = favor.CvCondition.Find(level)) {
    for (const std::string& type : Split(*types, '|')) {
      if (voices >= std::ssize(row.CVItemArray)) break;
      const std::string* title = StringsCache::Instance().CVDetailDic.Find(type);
      // An unknown voice type shows the type itself, followed by the words for "not found".
      row.CVItemArray.at(voices)->TextValue->SetText(title ? *title : type + " 未找到");
      row.CVItemArray.at(voices++)->SetVisible(true);
    }
  }
  HideAll(row.SkillItemArray);
  int skills = 0;
  if (const auto* ids = favor.SkillCondition.Find(level)) {
    for (const std::string& id : *ids) {
      const Skill* skill = BaseDataLibrary::Instance().GetSkillData(id, 1);
      // A skill that is not found or no longer fits is passed over without using up an entry.
      if (!skill || skills >= std::ssize(row.SkillItemArray)) {
        Log::Info("the favor skill {} is unknown", id);
        continue;
      }
      row.SkillItemArray.at(skills)->SetUI(skill);
      row.SkillItemArray.at(skills++)->SetVisible(true);
    }
  }
  HideAll(row.GetItemArray);
  const auto* items = favor.ItemCondition.Find(level);
  const auto* resources = favor.ResourceCondition.Find(level);
  // Only items and resources can be claimed; stories, voices and skills never make a level due. At
  // favor level 3 an unclaimed level 2 with an item is due, while level 4 is not.
  if ((items || resources) && current >= level && !claimed) hasReward = true;
  int slot = 0;
  // Items and resources share one run of entries through slot, items first. Once the entries are
  // used up this gives null and the remaining rewards are not shown. The claimed mark is set each
  // time because the entry may carry the one from an earlier fill.
  const auto next = [&row, &slot, claimed]() -> FavorableInfoGetItem* {
    if (slot >= std::ssize(row.GetItemArray)) return nullptr;
    FavorableInfoGetItem* reward = row.GetItemArray.at(slot++).Get();
    reward->SetVisible(true);
    reward->ShowClaimed(claimed);
    return reward;
  };
  if (items) {
    for (const std::string& item : *items) {
      if (auto* reward = next()) reward->SetUI(item);
    }
  }
  if (resources) {
    for (int index = 0; index < std::ssize(*resources); ++index) {
      // The position in the list is the resource's slot, so a zero is skipped without shifting the
      // others: amounts 0 and 200 show one entry, for slot 1.
      if (resources->at(index) == 0) continue;
      if (auto* reward = next()) reward->SetResource(index, resources->at(index));
    }
  }

  const int lines = stories + voices;
  const bool hasMore = items || resources || favor.SkillCondition.Find(level);
  float height = kRowShort;
  if (lines == 0) {
    height = hasMore ? kRowWithRewards : kRowShort;
    row.TrfLockItemAndSkill->SetActive(hasMore);
  } else if (!hasMore) {
    // Text lines are counted in pairs, rounded up: 3 lines make 2 steps, so the height is 62 + 43
    // * 2 = 148.
    height = kRowShort + kRowLine * static_cast<float>((lines + 1) / 2);
    row.TrfLockItemAndSkill->SetActive(false);
  } else {
    // The same pairs on the taller base: 3 lines with rewards give 105 + 43 * 2 = 191.
    height = kRowWithBoth + kRowLine * static_cast<float>((lines + 1) / 2);
  }
  row.RectRoot->SetSize(Vec2(kRowWidth, height));
  // Comes last, once the entries' visibility and the row's height are settled, so that the layout
  // is worked out from the final state.
  Layout::Rebuild(row.GetNode());
}

}  // namespace velkars
