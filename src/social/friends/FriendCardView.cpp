/*
 * Shows a user's card in the friend scene and edits the player's own signature. The player's card
 * is filled at once from local data, while another user's card is requested by id and filled when
 * OnGetFriendInfo() receives the reply. Both share the same widgets, so each path sets the back
 * and signature buttons for itself. The signature window judges the text when editing ends and
 * again on confirming if it has changed, and sends it only if it passes.
 */
#include "social/friends/FriendCardView.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/core/Unicode.h"
#include "engine/core/Utf8.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CampaignEvent.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/social/FriendDataProxy.h"
#include "model/text/BlockWords.h"
#include "social/friends/FriendLooks.h"
#include "social/friends/FriendSceneRoot.h"

namespace velkars {

namespace {

FriendSceneRoot* FriendCardRoot() { return GameMediator::Shown<FriendSceneRoot>(); }

using namespace friend_looks;

constexpr size_t kLongestAutograph = 100;
// Characters that a signature may not hold.
constexpr std::u32string_view kSpecial =
    U"·`@!$^&*+=|{}':;\",<>/?~！#￥%…— \\[]()（）『』【】’‘；：”“。，、？》《\n\r\t";

FriendDataProxy& Friends() { return *Model().FriendData(); }

}  // namespace

REGISTER_COMPONENT(FriendCardView);
REGISTER_COMPONENT(ChangeAutographWin);

void FriendCardView::Bind(Binder& bind) {
  FriendTabView::Bind(bind);
  BIND(bind, ImgChar, ImgAvatar, DollCollectionFill, ImgPreview, TxtName, TxtEventName, TxtDollCollectionRate, TxtLv,
       TxtCharName, TxtUID, TxtAutograph, TxtCollection, BtnBack, BtnAutograph, OnBtnBack, OnBtnCollection);
}

void FriendCardView::ShowDoll(const std::string& skinId, const std::string& armsName) {
  ResMgr::ShowArmPicture(ImgChar.Get(), skinId, ArmResourceType::Normal);
  TxtCharName->SetText(armsName);
}

void FriendCardView::ShowEvent(const std::string& eventId) {
  // An empty id and an unknown one end the same way: a dashed name and no preview picture.
  const CampaignCombatEvent* event = eventId.empty() ? nullptr : Model().CampaignData()->GetBatEvent(eventId);
  TxtEventName->SetText(event ? event->EventName : "-----");
  ImgPreview->SetVisible(event != nullptr);
  if (event) ImgPreview->SetSprite(ResMgr::GetIcon("Camp_Preview_" + event->LandEsid));
}

void FriendCardView::ShowRate(int rate) {
  TxtDollCollectionRate->SetText(fmt::format("{}%", rate));
  // The rate is a percentage while the fill runs from 0 to 1, so 45 becomes 0.45.
  DollCollectionFill->SetFillAmount(static_cast<float>(rate) / 100);
}

void FriendCardView::OpenView() {
  if (auto* root = FriendCardRoot()) root->ShowEmpty(false);
  BeginOpen();
  BtnAutograph->SetActive(true);
  BtnBack->SetActive(false);
  // Drops the collection loaded for another user's card. The player's own count below comes from
  // CollectionDic instead.
  Friends().TempCollection.reset();
  const PlayerDataProxy& player = *Model().PlayerData();
  DollsDataProxy& dolls = *Model().DollData();
  if (const Doll* doll = dolls.GetDollData(player.SupportDollId)) {
    if (const Arms* arms = dolls.GetArmsData(doll->NowArmsID)) ShowDoll(arms->Skinid(), arms->ArmsName);
  }
  // A HeadId of "0" is passed as empty, which leaves the Icon number to AvatarIcon().
  ImgAvatar->SetSprite(ResMgr::GetIcon(AvatarIcon(player.HeadId == "0" ? "" : player.HeadId, ParseInt(player.Icon))));
  TxtName->SetText(player.Nick);
  TxtLv->SetText(fmt::format("LV.{}", player.Lv));
  TxtUID->SetText(fmt::format("UID:{}", player.Uid));
  const FriendInfo* own = Friends().PlayerInfo.get();
  // PlayerInfo may still be null, in which case the event shows as none and the signature as
  // empty.
  ShowEvent(own ? own->EventID : "");
  ShowAutograph();
  const int all = dolls.GetAllDollCount();
  // Multiplying before dividing keeps the fraction: 37 of 80 gives 3700 / 80 = 46, where 37 / 80
  // would give 0. With no dolls at all the division is skipped.
  ShowRate(all > 0 ? dolls.GetUnLockDollCount() * 100 / all : 0);
  TxtCollection->SetText(
      fmt::format("{}/{}", Friends().CollectionDic.size(), Model().ItemData()->CollectionDic.size()));
  PlayOpen();
}

void FriendCardView::ShowAutograph() {
  const FriendInfo* own = Friends().PlayerInfo.get();
  TxtAutograph->SetText(own ? own->Autograph : "");
}

// Only asks for the card. The texts and pictures are set in OnGetFriendInfo(), and the back key is
// taken already here, so the player can leave while the reply is on its way.
void FriendCardView::OpenView(const std::string& userId) {
  isopen = true;
  if (auto* root = FriendCardRoot()) root->ShowEmpty(false);
  BeginOpen();
  userid = userId;
  key_.Take({this, &FriendCardView::OnBtnBack});
  NotificationHandler::Send("GetFriendInfo", {userId});
}

void FriendCardView::OnGetFriendInfo(const FriendInfo& card) {
  SetVisible(true);
  BtnAutograph->SetActive(false);
  // The card names the picture itself, in the skin its owner chose.
  if (!card.SupportDollID.empty()) ResMgr::ShowArmPicture(ImgChar.Get(), card.SupportDollID, ArmResourceType::Normal);
  // Only the name comes from the arms data; if the id is unknown, the name on display stays as it
  // was.
  if (const Arms* arms = Model().DollData()->GetArmsData(card.ArmsID)) TxtCharName->SetText(arms->ArmsName);
  ShowAvatar(*ImgAvatar, card);
  ShowEvent(card.EventID);
  TxtName->SetText(card.Nick);
  TxtLv->SetText(fmt::format("LV.{}", card.UserLevel));
  TxtUID->SetText("UID:" + card.UserID);
  TxtAutograph->SetText(card.Autograph);
  ShowRate(card.CollectionRate);
  // GetFriendInfoCommand stores this collection before it passes the card on, so the count belongs
  // to the same reply. None counts as 0.
  const size_t opened = Friends().TempCollection ? Friends().TempCollection->size() : 0;
  TxtCollection->SetText(fmt::format("{}/{}", opened, Model().ItemData()->CollectionDic.size()));
  BtnBack->SetActive(true);
  PlayOpen();
}

void FriendCardView::CloseView() {
  // Also reached from the player's own card, whose OpenView() does not take the key.
  key_.GiveBack();
  FriendTabView::CloseView();
}

void FriendCardView::OnBtnBack() {
  CloseView();
  FriendSceneRoot* root = FriendCardRoot();
  // Returns to the list the card was opened from: state 2, for example, shows RecommandView again.
  // If the scene is gone, -1 falls to the default and nothing is shown.
  switch (root ? root->CurrentState : -1) {
    case 1:
      return root->ListView->ShowView();
    case 2:
      return root->RecommandView->ShowView();
    case 3:
      return root->AppView->ShowView();
    default:
      return;
  }
}

void FriendCardView::OnBtnCollection() { NotificationHandler::Send("ChangeCollectionScene"); }

// The tests run from the weakest reason to the strongest, each overwriting the one before. A text
// that is too long and also holds a "!" is therefore refused with "12", not "13".
ChangeAutographWin::Verdict ChangeAutographWin::Check(const std::string& text) {
  Verdict verdict;
  if (!BlockWords::Instance().Check(text)) verdict = {true, "14"};
  for (const char32_t character : Utf8::Decode(text)) {
    // Other players' cards draw the signature, so no control character may ride in it.
    if (kSpecial.find(character) == std::u32string_view::npos && !Unicode::IsControl(character)) continue;
    verdict = {true, "13"};
    break;
  }
  // Counts UTF-16 units, so a character outside the basic plane takes two: 50 such characters just
  // fit, and 51 are refused.
  if (Utf8::Utf16Length(text) > kLongestAutograph) verdict = {true, "12"};
  return verdict;
}

void ChangeAutographWin::Bind(Binder& bind) { BIND(bind, InputAutograph, BtnConfirm, CloseView, OnBtnConfirm); }

void ChangeAutographWin::OpenView() {
  TopBarManager::Instance().HideTopBar();
  SetVisible(true);
  key_.Take({this, &ChangeAutographWin::CloseView});
  const FriendInfo* own = Friends().PlayerInfo.get();
  InputAutograph->SetText(own ? own->Autograph : "");
  InputAutograph->EditEnded.Set(this, [this](const std::string& text) { OnEndEdit(text); });
  last_ = {};
  // Pairs the field's text with the blank verdict above. An untouched signature is thus not judged
  // again and can be confirmed as it stands.
  checked_ = InputAutograph->GetText();
  BtnConfirm->SetLooksUnavailable(false);
}

void ChangeAutographWin::CloseView() {
  key_.GiveBack();
  SetVisible(false);
  TopBarManager::Instance().ShowTopBar();
}

void ChangeAutographWin::OnEndEdit(const std::string& text) {
  // last_ and checked_ must change together, because OnBtnConfirm() trusts the verdict only while
  // the field still equals checked_.
  last_ = Check(text);
  checked_ = text;
  // A refused text keeps the button tappable, for the toast that says why.
  BtnConfirm->SetLooksUnavailable(last_.isRefused);
}

void ChangeAutographWin::OnBtnConfirm() {
  // Tapping the button ends the editing.
  if (InputAutograph->GetText() != checked_) OnEndEdit(InputAutograph->GetText());
  if (last_.isRefused) return Toast(TableText(last_.tipKey));
  NotificationHandler::Send("UpdateAutograph", {InputAutograph->GetText()});
}

}  // namespace velkars
