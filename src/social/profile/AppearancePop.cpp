/*
 * Runs the avatar picker from opening to confirmation. OpenPop moves the large avatar into a
 * holder of its own, slides the panel in and builds the entries, the default look first. A tap on
 * an entry is passed up to the pop, which moves the mark and previews the picture. Confirming only
 * sends the chosen id, and HideNow puts back the picture of the saved id, so a preview that was
 * not saved leaves no trace. All movement runs through one sequence, motion_, which Slide
 * replaces.
 */
#include "social/profile/AppearancePop.h"

#include "app/Game.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/scroll/ScrollHints.h"

namespace velkars {

namespace {

constexpr float kAppearanceSlideSeconds = 0.3f, kPulseSeconds = 0.2f;
constexpr float kListClosedX = 141, kListOpenX = 184, kSideClosedX = -315, kSideOpenX = -421;
constexpr size_t kEntriesInView = 4;

const std::string& SavedId() { return Model().PlayerData()->HeadId; }

// With kind "Avatar", a SpriteId of "7" and an Icon of "1" the name is "Icon_Avatar_7_1". An id
// that yields no ItemAppearance leaves the middle empty, as in "Icon_Avatar__1", which is how the
// default look gets its picture.
std::shared_ptr<Sprite> Picture(std::string_view kind, const std::string& itemId) {
  const auto* item = dynamic_cast<const ItemAppearance*>(Model().ItemData()->GetItem(itemId));
  return ResMgr::GetIcon(fmt::format("Icon_{}_{}_{}", kind, item ? item->SpriteId : "", Model().PlayerData()->Icon));
}

}  // namespace

REGISTER_COMPONENT(AppearanceItem);
REGISTER_COMPONENT(AppearancePop);

void AppearanceItem::Bind(Binder& bind) {
  BIND(bind, TrfUnSelected, TrfSelected, TrfRoundSelected, TrfIcon, TrfLock, ImageSprite, TextName, OnBtnClick);
}

void AppearanceItem::SetData(const ItemAppearance* item) {
  item_ = item;
  ItemId = item ? item->ID : "";
  GetNode()->SetName(item ? item->ID : "DefaultLook");
  TrfLock->SetActive(item && !item->IsUnLock());
  ImageSprite->SetSprite(Picture("Friend", ItemId));
  TextName->SetText(item ? item->Name : CodeText("profile.defaultLook"));
}

void AppearanceItem::SetSelected(bool selected) {
  TrfUnSelected->SetActive(!selected);
  for (const Ref<Node>& mark : {TrfSelected, TrfRoundSelected, TrfIcon}) mark->SetActive(selected);
}

void AppearanceItem::OnBtnClick() {
  // A locked look only tells where it drops. Returning here keeps the mark and the preview as they
  // were.
  if (item_ && !item_->IsUnLock()) return Toast(item_->DropFrom);
  GetNode()->GetInParents<AppearancePop>()->OnItemClick(this);
}

void AppearancePop::Bind(Binder& bind) {
  BIND(bind, Entry, TrfRoot, RectRoot, RectSkin, TrfBtnChange, AvatarRoot1, AvatarRoot2, BtnSelected, CGRoot,
       ImageAvatar, Entries, Arrows, OnBtnSelectedClick, ClosePop);
}

void AppearancePop::OpenPop() {
  CGRoot->SetAlpha(0);
  RectRoot->SetAnchoredPosition({kListClosedX, 5});
  MoveAvatarTo(AvatarRoot2.Get());
  SetVisible(true);
  // The slide waits 0.4 seconds, the two 0.2 second halves of the button's pulse. Slide has to run
  // before the pulse is inserted, because it makes a new motion_.
  Slide(2 * kPulseSeconds, 1, kListOpenX, kSideOpenX);
  motion_.Insert(0, Tween::Scale(TrfBtnChange, {1.3f, 1.3f, 1}, kPulseSeconds))
      .Insert(kPulseSeconds, Tween::Scale(TrfBtnChange, 1, kPulseSeconds));
  BtnSelected->SetInteractable(false);

  const auto& looks = Model().ItemData()->UserAppearance;
  TrfRoot->DestroyChildren();
  AddEntry(nullptr);
  for (const auto& [itemId, item] : looks) AddEntry(item);
  // The default look adds one to the count: three looks make four entries, which fit without
  // arrows, and a fourth look brings the arrows up.
  Arrows->HideArrows(looks.size() + 1 <= kEntriesInView);
  Entries->ScrollToStart();
}

void AppearancePop::AddEntry(const ItemAppearance* item) {
  auto* entry = Entry.Instantiate<AppearanceItem>(TrfRoot);
  entry->SetData(item);
  entry->SetSelected(entry->ItemId == SavedId());
  // Remembered so that the first tap can clear this mark.
  if (entry->ItemId == SavedId()) currItem_ = entry;
}

void AppearancePop::OnItemClick(AppearanceItem* item) {
  // The old mark goes before the new one is set, so tapping the marked entry again leaves it
  // marked.
  if (currItem_) currItem_->SetSelected(false);
  currItem_ = item;
  item->SetSelected(true);
  ShowAvatar(item->ItemId);
  BtnSelected->SetInteractable(item->ItemId != SavedId());
}

void AppearancePop::OnBtnSelectedClick() {
  if (currItem_) NotificationHandler::Send("UpdateAppearance", {currItem_->ItemId});
}

void AppearancePop::ShowAvatar(const std::string& itemId) {
  ImageAvatar->SetSprite(Picture("Avatar", itemId));
  ImageAvatar->SetNativeSize();
}

void AppearancePop::ClosePop() {
  TrfRoot->DestroyChildren();
  Slide(0, 0, kListClosedX, kSideClosedX);
  // Hiding waits for the slide to end, since HideNow would cut it short.
  motion_.OnComplete(this, [this] { HideNow(); });
}

void AppearancePop::HideNow() {
  motion_.Kill();
  ShowAvatar(SavedId());
  MoveAvatarTo(AvatarRoot1.Get());
  SetVisible(false);
}

void AppearancePop::Slide(float at, float opacity, float listX, float sideX) {
  // A sequence stopped in mid-pulse would leave the button enlarged, so its scale is reset here as
  // well.
  motion_.Kill();
  TrfBtnChange->SetLocalScale(Vec3(1));
  motion_ = Tween::Sequence(this)
                .Insert(at, Tween::Fade(CGRoot, opacity, kAppearanceSlideSeconds))
                .Insert(at, Tween::AnchorPosX(RectRoot, listX, kAppearanceSlideSeconds))
                .Insert(at, Tween::AnchorPosX(RectSkin, sideX, kAppearanceSlideSeconds));
}

void AppearancePop::MoveAvatarTo(Node* holder) {
  ImageAvatar->GetNode()->SetParent(holder);
  ImageAvatar->GetNode()->SetAnchoredPosition({0, 0});
}

}  // namespace velkars
