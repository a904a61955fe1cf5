/*
 * Edits the secretary group and the skins its dolls may wear at random. OpenView loads the saved
 * group into the cards, and UpdateData gathers the cards again and sends them whole. The number
 * picker changes one card's weight and saves at once, whereas the skin picker collects marks and
 * sends them when it is closed. currIndex_ and editorCharId_ remember what the open picker is
 * working on.
 */
#include "social/profile/SupportEditorWin.h"

#include "app/Game.h"
#include "model/doll/Doll.h"
#include "model/doll/DollReadiness.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "social/profile/SupportEditorCard.h"
#include "social/profile/SupportSelectWin.h"

namespace velkars {

namespace {

// One position for each slot, looked up by the card's Index, to place the picker at that slot.
constexpr std::array<float, 6> kPickerX = {-379, -222, -70, 88, 243, 400};
constexpr float kPickerY = -133, kPickerSeconds = 0.4f;

}  // namespace

REGISTER_COMPONENT(SupportEditorSkinItem);
REGISTER_COMPONENT(SupportEditorWin);

void SupportEditorSkinItem::Bind(Binder& bind) {
  BIND(bind, ImageQuality, ImageIcon, TrfSelected, TextName, OnBtnSkinItemClick);
}

void SupportEditorSkinItem::SetData(const std::string& itemId, bool isChosen) {
  skinId = itemId;
  // The id must belong to an existing item, since the result is used unchecked.
  TextName->SetText(Model().ItemData()->GetItem(itemId)->Name);
  ResMgr::ShowArmPicture(ImageIcon.Get(), itemId, ArmResourceType::Avatar_C);
  ImageQuality->SetSprite(ResMgr::GetIcon("Item_Quality_Boxs_Skin"));
  TrfSelected->SetActive(isChosen);
}

void SupportEditorWin::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, CardArray, SelectWin, RectRoot, RectEditorNumber, RectNumberRoot, CGNumberRoot, TrfEditorSkinPop, TrfGroup,
       NoSkinNote, SupportEditorSkinItemPre, CloseView, OnBtnNumberClick, CloseEditorNumber, CloseEditorSkin);
}

void SupportEditorWin::OpenView() {
  const auto& group = Model().PlayerData()->SupportDataArray;
  SupportList.clear();
  int weightSum = 0;
  for (const Ref<SupportEditorCard>& card : CardArray) {
    // Index selects the saved entry here, while the pickers use it as a position in CardArray, so
    // the cards must be stored in the order of their Index.
    card->SetData(group.at(card->Index));
    if (!card->charId.empty()) SupportList.push_back(card->charId);
    weightSum += card->ActiveWeight();
  }
  // Needs a second pass, as the sum is complete only after the first. Active weights of 3 and 1
  // give 75% and 25%; an expired slot adds nothing and shows 0%.
  for (const Ref<SupportEditorCard>& card : CardArray) card->ShowShare(weightSum);

  // A window that is already open is only refilled, without playing the opening again.
  if (IsOpen()) return;
  Present({this, &SupportEditorWin::CloseView});
  RectRoot->SetLocalScale(Vec3(0));
  Tween::Scale(RectRoot, 1, FadeSeconds);
}

void SupportEditorWin::OnHidden() {
  if (!RectEditorNumber) return;
  CloseEditorNumber();
  // Hides the skin picker without sending its marks, unlike CloseEditorSkin.
  HideEditorSkin();
}

void SupportEditorWin::UpdateData() {
  // Taken before the request goes out, while the model still holds the old leader.
  PrevLeaderId = Model().PlayerData()->SupportDollId;
  std::vector<std::string> ids;
  std::vector<int> weights;
  std::string leaderId;
  for (const Ref<SupportEditorCard>& card : CardArray) {
    if (card->IsLeader()) leaderId = card->charId;
    // Empty slots stay in both lists so that positions keep matching the slots. A leader "a" of
    // weight 2, an empty slot and "b" of weight 1 give the ids "a_", "" and "b" with the weights
    // 2, 0 and 1.
    ids.push_back(card->charId + (card->IsLeader() ? "_" : ""));
    weights.push_back(card->weight);
  }
  NotificationHandler::Send("UpdateSecretaryGroup", {Join(ids), Join(weights), leaderId});
}

void SupportEditorWin::OpenEditorNumber(int index) {
  currIndex_ = index;
  // Tweens left from an earlier opening would fight with the start values set below.
  Tween::KillAll(RectNumberRoot.Get());
  RectNumberRoot->SetAnchoredPosition({kPickerX.at(index), kPickerY});
  RectNumberRoot->SetLocalScale(Vec3(0.7f));
  RectNumberRoot->SetLocalEuler({0, 0, 90});
  CGNumberRoot->SetAlpha(0);
  RectEditorNumber->SetActive(true);
  Tween::Scale(RectNumberRoot, 1, kPickerSeconds);
  Tween::LocalRotate(RectNumberRoot, Vec3(0), kPickerSeconds);
  Tween::Fade(CGNumberRoot, 1, kPickerSeconds);
}

void SupportEditorWin::OnBtnNumberClick(int number) {
  SupportEditorCard& card = *CardArray.at(currIndex_);
  // The picker stays open after this refusal, so another number can be tapped. For other cards 0
  // is allowed: the doll keeps her slot with a share of 0%.
  if (number == 0 && card.IsLeader()) return Toast(ResMgr::GetCodeTxt("SupportTip1", "秘书长权重无法设置为0"));
  card.weight = number;
  CloseEditorNumber();
  UpdateData();
}

void SupportEditorWin::CloseEditorNumber() { RectEditorNumber->SetActive(false); }

void SupportEditorWin::OpenEditorSkin(const std::string& charId) {
  editorCharId_ = charId;
  std::vector<ItemSkin*> skins = Model().ItemData()->GetAllItemSkinList(charId);
  std::erase_if(skins, [](const ItemSkin* skin) { return !skin->IsUnLock(); });
  std::ranges::sort(skins, {}, &ItemSkin::ID);
  TrfGroup->DestroyChildren();
  // Cleared together with the nodes, because CloseEditorSkin reads the marks from this list.
  skinItems_.clear();
  for (const ItemSkin* skin : skins) {
    skinItems_.push_back(SupportEditorSkinItemPre.Instantiate<SupportEditorSkinItem>(TrfGroup));
    // The size is read after the push, so the names start at "Skin1".
    skinItems_.back()->GetNode()->SetName(fmt::format("Skin{}", skinItems_.size()));
    skinItems_.back()->SetData(skin->ID, std::ranges::count(OwnedDoll(charId).RamdomSkinArray, skin->ID) > 0);
  }
  NoSkinNote->SetActive(skins.empty());
  TrfEditorSkinPop->SetActive(true);
}

void SupportEditorWin::CloseEditorSkin() {
  std::vector<std::string> chosen;
  for (const Ref<SupportEditorSkinItem>& item : skinItems_) {
    if (item->IsChosen()) chosen.push_back(item->skinId);
  }
  // The marked skins are sent as the full choice, even when none is marked.
  NotificationHandler::Send("RandomSkin", {editorCharId_, Join(chosen)});
  HideEditorSkin();
}

void SupportEditorWin::HideEditorSkin() {
  // The arrow was turned on by the card that opened the picker; clearing all of them saves finding
  // out which.
  for (const Ref<SupportEditorCard>& card : CardArray) card->TrfArrow->SetActive(false);
  TrfEditorSkinPop->SetActive(false);
}

}  // namespace velkars
