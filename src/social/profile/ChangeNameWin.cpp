/*
 * Checks a new name as the player edits it and sends it on confirmation. OpenWindow shows the item
 * count before and after the change, then runs OnEndEdit once by hand so that the hint and the
 * button start out right. OnEndEdit combines the verdict of Judge with hasItem_, which is fixed
 * when the window opens.
 */
#include "social/profile/ChangeNameWin.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "engine/core/Unicode.h"
#include "engine/core/Utf8.h"
#include "model/BaseDataLibrary.h"
#include "model/config/GameConfig.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerName.h"
#include "model/text/BlockWords.h"

namespace velkars {

namespace {

// The two limits use different measures: this one applies to the UTF-16 length of the trimmed
// name, kLongest to the Text_Length of the name as typed.
constexpr size_t kShortest = 2;
constexpr int kLongest = 20;

// Blanks of every script are trimmed, and a name of joiners and other characters that cannot be seen counts as none.
size_t TrimmedLength(std::string_view name) {
  const std::u32string characters = Utf8::Decode(name);
  if (!Unicode::HasVisible(characters)) return 0;
  const auto first = std::ranges::find_if_not(characters, Unicode::IsBlank);
  // The base of the reverse iterator lies just past the last character that is not blank, so " ab
  // " is measured as "ab", length 2.
  const auto last = std::ranges::find_if_not(characters.rbegin(), characters.rend(), Unicode::IsBlank).base();
  return Utf8::Utf16Length(Utf8::Encode(std::u32string_view(first, last)));
}

}  // namespace

REGISTER_COMPONENT(ChangeNameWin);

void ChangeNameWin::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, NameInput, TxtTip, TxtCost, TxtItem, ImgItem, BtnConfirm, CostColors, CloseWindow, OnEndEdit,
       OnBtnConfirm);
}

// The first failed check picks the hint. A single harmless character passes them all and is still
// invalid, but with an empty hint.
ChangeNameWin::Verdict ChangeNameWin::Judge(std::string_view name) {
  const size_t length = TrimmedLength(name);
  if (length == 0) return {false, "4"};
  const bool isTooLong = KeltoHelper::Text_Length(name) > kLongest;
  // One letter among many blanks has a trimmed length of 1, so it is not reported as too long.
  if (length >= kShortest && isTooLong) return {false, "2"};
  if (PlayerName::IsHasSpecialChar(name) || !std::ranges::all_of(Utf8::Decode(name), PlayerName::CanType)) {
    return {false, "5"};
  }
  if (!BlockWords::Instance().Check(name)) return {false, "1"};
  return {length >= kShortest, ""};
}

void ChangeNameWin::OpenWindow() {
  const Item* item = Model().ItemData()->GetItem(BaseDataLibrary::Instance().GameConfig->ChangeNameItemID);
  const int count = item ? std::max(item->NowNum, 0) : 0;
  hasItem_ = count > 0;
  if (item) {
    ImgItem->SetSprite(ResMgr::GetIcon("Icon_Item_" + item->Icon));
    TxtItem->SetText(item->Name);
  }
  // A count of 3 reads "3->2", and 0 stays "0->0".
  TxtCost->SetText(fmt::format("{}->{}", count, std::max(count - 1, 0)));
  TxtCost->SetColor(CostColors.at(hasItem_ ? 0 : 1));
  NameInput->SetTextWithoutNotify("");
  // Must follow the lines that set hasItem_ and TxtItem, because it reads both.
  OnEndEdit();
  Present({this, &ChangeNameWin::CloseWindow});
}

void ChangeNameWin::OnEndEdit() {
  const Verdict verdict = Judge(NameInput->GetText());
  // A missing item outranks whatever is wrong with the name.
  const std::string_view hint = hasItem_ ? verdict.hint : "0";
  TxtTip->SetText(hint.empty() ? "" : FormatText(ResMgr::GetStringTable("ChangeName", hint), TxtItem->GetText()));
  BtnConfirm->SetInteractable(hasItem_ && verdict.isValid);
}

void ChangeNameWin::OnBtnConfirm() {
  if (Dismiss()) NotificationHandler::Send("ChangeNick", {NameInput->GetText()});
}

}  // namespace velkars
