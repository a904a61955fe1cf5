/*
 * Shows the backgrounds as a set of cards with a preview of the chosen one, and lets the
 * secretary's skin be changed from the same popup. The id in current joins the parts: a tap sets
 * it, CheckState marks the cards by it and ShowPreview draws it. Changes are only requested here,
 * through "ChangeBG" and "ChangeArmsSkinByBg"; CheckState and ChangeSkinCallBack are public, so
 * the display can be brought up to date afterwards. A single sequence, sq, runs the opening and
 * the change of preview, and is completed before another starts.
 */
#include "home/BackgroundConfigWindow.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/items/ItemBox.h"

namespace velkars {

namespace {

constexpr char kDefault[] = "Default";

// None for the default one.
const ItemBackground* ItemOf(const std::string& id) {
  const auto item = Model().ItemData()->BackgroundDic.Find(id);
  return item ? *item : nullptr;
}

// The default background has no item and so is never locked. A locked id therefore always has an
// item, which lets callers read its Origin without a test.
bool IsLocked(const std::string& id) { return ItemOf(id) && !ItemOf(id)->IsUnLock(); }

// Null when the player's secretary is not among the dolls or her arms are not found.
const Arms* SecretaryArms() {
  const Doll* doll = Model().DollData()->GetDollData(Model().PlayerData()->RamdomDollId);
  return doll ? Model().DollData()->GetArmsData(doll->NowArmsID) : nullptr;
}

}  // namespace

REGISTER_COMPONENT(BackgroundConfigWindow);

void BackgroundConfigWindow::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, ImgChar, ImgBG, ImgPreviewM, CGChar, CGDesc, TxtName, TxtDec, BtnConfirm, CardObj, CardRoot, itemSmallBox);
  BIND(bind, TrfCurrItem, TrfSkinScrollRect, TrfSkinGroup, BGSkinItemPre, CloseView, OnBtnChange, OnBtnCloseSkinItem);
}

void BackgroundConfigWindow::OpenView() {
  TopBarManager::Instance().HideTopBar();
  Present({this, &BackgroundConfigWindow::CloseView});
  CardRoot->DestroyChildren();
  AddCard(kDefault);
  for (const auto& [id, item] : Model().ItemData()->BackgroundDic) AddCard(id);
  current = kDefault;
  ShowPreview();
  CheckState();
  itemSmallBox->BtnCard->Clicked.Set(this, [this] { OnBtnCurrSkinItemClick(); });
  // Also serves for the first fill: it shows the box of the current skin and the figure.
  ChangeSkinCallBack();

  sq.Complete();
  CGChar->SetAlpha(0);
  CGDesc->SetAlpha(0);
  sq = Tween::Sequence(this)
           .Insert(0.1f, Tween::Scale(ImgBG, 1.2f, 0.3f).From())
           .Insert(0.7f, Tween::AnchorPosX(CGChar, -421, 0.3f).From())
           .Insert(0.7f, Tween::Fade(CGChar, 1, 0.3f))
           .Insert(0.7f, Tween::Fade(CGDesc, 1, 0.3f));
}

void BackgroundConfigWindow::CloseView() {
  sq.Complete();
  Dismiss([] { TopBarManager::Instance().ShowTopBar(); });
}

void BackgroundConfigWindow::OnHidden() { sq.Complete(); }

void BackgroundConfigWindow::AddCard(const std::string& id) {
  Button* card = Clone(CardObj.Get(), CardRoot);
  Node& node = *card->GetNode();
  // The node's name is the id that CheckState compares with current and with the background in
  // use.
  node.SetName(id);
  node.SetActive(true);
  node.FindDeep("ImgPreview")->Require<Image>()->SetSprite(ResMgr::GetIcon("BG_Preview_S_" + id));
  node.FindDeep("LockRoot")->SetActive(IsLocked(id));
  card->Clicked.Connect(this, [this, id] { OnChangeBG(id); });
}

void BackgroundConfigWindow::ShowPreview() {
  const ItemBackground* item = ItemOf(current);
  ImgBG->SetSprite(ResMgr::GetIcon("BG_Preview_L_" + current));
  ImgPreviewM->SetSprite(ResMgr::GetIcon("BG_Preview_M_" + current));
  TxtName->SetText(item ? item->BackgroundName : ResMgr::GetStringTable("BG", "2"));
  TxtDec->SetText(item ? KeltoHelper::ReplaceSlash(item->BackgroundDesc) : ResMgr::GetStringTable("BG", "3"));
}

void BackgroundConfigWindow::OnChangeBG(const std::string& id) {
  sq.Complete();
  // Set before the sequence, since ShowPreview reads it 0.5 s later, when the old picture has
  // faded out. The new picture fades in from 0.7 s and the text from 0.9 s.
  current = id;
  CheckState();
  sq = Tween::Sequence(this)
           .Append(Tween::Fade(ImgBG, 0, 0.5f))
           .Join(Tween::Fade(CGDesc, 0, 0.3f))
           .AppendCallback(this, [this] { ShowPreview(); })
           .Insert(0.7f, Tween::Fade(ImgBG, 1, 0.35f))
           .Insert(0.9f, Tween::Fade(CGDesc, 1, 0.3f));
  if (IsLocked(id)) Toast(ItemOf(id)->Origin);
}

void BackgroundConfigWindow::CheckState() {
  const std::string& inUse = Model().PlayerData()->Background;
  for (Node* card : CardRoot->Children()) {
    card->FindDeep("SelectRoot")->SetActive(card->Name() == current);
    card->FindDeep("CurrentIcon")->SetActive(card->Name() == inUse);
  }
  // The background in use needs no confirming, so the button is hidden for it.
  BtnConfirm->SetVisible(current != inUse);
  // A locked background still takes the tap that names where it comes from.
  BtnConfirm->SetLooksUnavailable(IsLocked(current));
}

void BackgroundConfigWindow::OnBtnChange() {
  IsLocked(current) ? Toast(ItemOf(current)->Origin) : NotificationHandler::Send("ChangeBG", {current});
}

void BackgroundConfigWindow::OnBtnCurrSkinItemClick() {
  const Arms& arms = *SecretaryArms();
  for (const ItemSkin* skin : Model().ItemData()->getItemSkinList(arms.ArmsID)) {
    // Only unlocked skins are listed, and the mark goes to the one worn as the list is built.
    if (!skin->IsUnLock()) continue;
    Node* entry = BGSkinItemPre->Clone(TrfSkinGroup);
    entry->SetName(skin->ID);
    entry->SetActive(true);
    entry->FindDeep("TrfSelected")->SetActive(skin->ID == arms.Skinid());
    auto* box = entry->GetInChildren<ItemSmallBox>();
    box->SetItemData(skin);
    box->SetCount(0);
    box->BtnCard->Clicked.Set(
        this, [armsId = arms.ArmsID, skin] { NotificationHandler::Send("ChangeArmsSkinByBg", {armsId, skin->ID}); });
  }
  TrfSkinScrollRect->SetActive(true);
  TrfCurrItem->SetActive(false);
}

// Opening the list only adds entries, so they are destroyed here; otherwise the next opening would
// show them twice. The arms are read again to show a skin changed meanwhile.
void BackgroundConfigWindow::OnBtnCloseSkinItem() {
  TrfSkinGroup->DestroyChildren();
  TrfSkinScrollRect->SetActive(false);
  const Arms* arms = SecretaryArms();
  TrfCurrItem->SetActive(arms);
  if (arms) itemSmallBox->SetItemData(arms->Skinid());
  itemSmallBox->SetCount(0);
}

void BackgroundConfigWindow::ChangeSkinCallBack() {
  OnBtnCloseSkinItem();
  const Arms* arms = SecretaryArms();
  ImgChar->SetVisible(arms);
  if (arms) ResMgr::ShowArmPicture(ImgChar.Get(), arms->Skinid(), ArmResourceType::Normal);
}

}  // namespace velkars
