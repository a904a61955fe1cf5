/*
 * Lists the places an item comes from and lets the player jump to those that are open. OpenView
 * sends an item with an empty DropFrom to the plain popup; otherwise it opens this one and
 * InitSource builds the rows. DropFrom is split at '#' into entries, and ReadSource splits an
 * entry at '*' into a kind and a field. The resulting Source carries the text and the state that
 * picks the row's pattern. The unsplit entry is what a click hands to Jump.
 */
#include "ui/items/PoplItemSourceController.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "model/BaseDataLibrary.h"
#include "model/GameDataCache.h"
#include "model/activity/Activity.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

namespace {

struct Source {
  // The order matters: InitSource uses the value as an index into its patterns, so a new kind
  // needs a pattern at the same position.
  enum class Kind { Open, Locked, Remark };
  std::string text;
  Kind kind = Kind::Open;
};

Source Place(std::string name, bool isOpen) {
  return {std::move(name), isOpen ? Source::Kind::Open : Source::Kind::Locked};
}

// The texts of a kind's places have consecutive keys.
Source Numbered(const std::string& field, int count, int firstKey) {
  // With the first key 226, the field "2" gives the text "227". A field that is no number or lies
  // outside 1 to count gives an empty text, not a missing source.
  const int number = TryParseInt(field).value_or(0);
  return {number >= 1 && number <= count ? CodeText(std::to_string(firstKey + number - 1)) : ""};
}

std::optional<Source> ActivitySource(const std::string& id) {
  const auto& banners = GameDataCache::Instance().HomeBanners;
  for (const auto& activity : BaseDataLibrary::Instance().ActivityList) {
    if (std::to_string(activity->ActivityId) != id) continue;
    // An activity is open only while its id is among the home banners; without banners it is
    // locked.
    return Place(activity->ActivityContent, banners && std::ranges::count(*banners, activity->ActivityId));
  }
  return std::nullopt;
}

std::optional<Source> ReadSource(const std::string& entry) {
  std::vector<std::string> fields = Split(entry, '*');
  // Makes both references below valid: "SEARCH" alone gets an empty field, and parts after a
  // second '*' are dropped.
  fields.resize(2);
  const std::string &kind = fields[0], &field = fields[1];
  if (kind == "MAP") {
    // An unknown event falls through the remaining comparisons to nullopt and so gets no row.
    if (const auto* event = Model().CampaignData()->GetEvent(field)) return Place(event->EventName, event->State != 0);
  } else if (kind == "SHOP") {
    if (const ShopData* page = PoplItemSourceController::TypeDic().Find(field))
      return Place(page->TypeName, page->Lock != 1);
  }
  if (kind == "QUEST") return Numbered(field, 3, 226);
  if (kind == "MAPDAY") return Numbered(field, 4, 229);
  if (kind == "SEARCH") return Source{CodeText("233")};
  if (kind == "ACT") return ActivitySource(field);
  if (kind == "TXT") return Source{KeltoHelper::ReplaceSlash(field), Source::Kind::Remark};
  return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(PoplItemSourceController);

PoplItemSourceController* PoplItemSourceController::Shared() {
  return GameManager::SharedPopup<PoplItemSourceController>("PoplItemSource");
}

const OrderedMap<std::string, ShopData>& PoplItemSourceController::TypeDic() {
  // Read once, on the first call, so GameManager::Instance must exist by then; later changes of
  // UseResPath have no effect.
  static const auto pages = ShopData::ReadLayout(GameManager::Instance->UseResPath);
  return pages;
}

void PoplItemSourceController::Bind(Binder& bind) {
  ItemPopup::Bind(bind);
  BIND(bind, TrfRoot, ItemSource, ItemSourceLock, ItemSourceTxt, Scroll);
}

void PoplItemSourceController::OpenView(const std::string& itemId, Callback<> onClose, int count) {
  if (const Item* item = Model().ItemData()->GetItem(itemId)) OpenView(*item, std::move(onClose), count);
}

void PoplItemSourceController::OpenView(const Item& item, Callback<> onClose, int count) {
  if (item.DropFrom.empty()) return PopNormalItemController::Shared()->OpenView(item, std::move(onClose), count);
  Open(item, std::move(onClose), count);
  InitSource(item.DropFrom);
}

void PoplItemSourceController::InitSource(const std::string& sources) {
  // The popup is shared, so the rows of the item shown before must go first.
  TrfRoot->DestroyChildren();
  Scroll->ScrollToStart();
  // A jump would abandon the team that is being set up behind this scene.
  const bool mayLeave =
      OrvSceneManager::LastScene() != "SetTeamScene" && OrvSceneManager::LastScene() != "RoguelikeScene";
  for (const std::string& entry : Split(sources, '#')) {
    const std::optional<Source> source = ReadSource(entry);
    if (!source) continue;
    const Node* patterns[] = {ItemSource.Get(), ItemSourceLock.Get(), ItemSourceTxt.Get()};
    Node* row = patterns[static_cast<int>(source->kind)]->Clone(TrfRoot);
    row->SetActive(true);
    row->FindDeep("TextValue")->Require<Text>()->SetText(source->text);
    // Locked places and remarks are finished here, so only the pattern for open places needs a
    // Button.
    if (source->kind != Source::Kind::Open) continue;
    row->Require<Button>()->SetInteractable(mayLeave);
    // The entry is captured by copy because the split list is gone by the time of a click.
    row->Require<Button>()->Clicked.Connect(this, [this, entry] {
      CloseView();
      GameManager::Instance->Jump(entry);
    });
  }
}

}  // namespace velkars
