/*
 * Lets the player pick a doll for one secretary slot. OpenView remembers the slot and prepares the
 * list, whose cells call Choose when tapped. Choose writes the doll to the editor's card and has
 * the editor send the group; the window does not close itself at that point.
 */
#include "social/profile/SupportSelectWin.h"

#include "app/Game.h"
#include "model/doll/Doll.h"
#include "model/doll/TempDollWithArms.h"
#include "model/favor/FavoriteProxy.h"
#include "model/favor/UserFavorite.h"
#include "social/profile/SupportEditorCard.h"
#include "social/profile/SupportEditorWin.h"
#include "ui/dolls/CharacterCard.h"
#include "ui/dolls/DollList.h"

namespace velkars {

namespace {

// The slot with Index 3 asks for a favor level of at least 5.
constexpr int kFavorSlot = 3, kFavorNeeded = 5;
constexpr int kShowStars = 17;

}  // namespace

REGISTER_COMPONENT(SupportSelectWin);

void SupportSelectWin::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, Dolls, CloseView);
}

void SupportSelectWin::OpenView(int index) {
  currIndex_ = index;
  Present({this, &SupportSelectWin::CloseView});
  // Filter and order are reset on each opening, so nothing carries over from the slot edited
  // before.
  Dolls->Filter = {};
  Dolls->SortType = DollSortKey::Level;
  Dolls->ResetKey = DollSortKey::Stock;
  Dolls->IsAscending = false;
  Dolls->FillCell = [this](Node& cell, const DollPair& pair, int) {
    const std::string& dollId = pair->Doll->CharID;
    auto* card = cell.Require<CharacterCard>();
    cell.SetName(dollId);
    // The sort key is read when a cell is filled, so the card follows the current order. Favor is
    // the one key replaced, by kShowStars.
    card->Init(pair, Dolls->SortType == DollSortKey::Favor ? kShowStars : static_cast<int>(Dolls->SortType));
    card->SupportMask->SetActive(IsUsed(dollId));
    // The id is captured by value, so the handler does not depend on the pair staying alive.
    card->BtnCard->Clicked.Set(this, [this, dollId] { Choose(dollId); });
  };
  Dolls->UpdateShowCard();
}

SupportEditorWin& SupportSelectWin::Editor() const { return *GetNode()->GetInParents<SupportEditorWin>(); }

bool SupportSelectWin::IsUsed(const std::string& dollId) const {
  return std::ranges::count(Editor().SupportList, dollId) > 0;
}

void SupportSelectWin::Choose(const std::string& dollId) {
  // A doll already in the saved group is ignored, which keeps her from filling two slots, and so
  // is a tap while the window closes.
  if (IsUsed(dollId) || IsClosing()) return;
  const auto favor = Model().FavoriteData()->FindUserFavorite(dollId);
  // A doll without a favor record is refused like one below the level: 4 is too low, 5 passes.
  if (currIndex_ == kFavorSlot && (!favor || favor->FavoriteLevel < kFavorNeeded)) {
    return Toast(ResMgr::GetCodeTxt("SupportTip2", "该秘书位需角色好感度达到lv5"));
  }
  // The card must hold the new doll first, because UpdateData reads the ids from the cards.
  Editor().CardArray.at(currIndex_)->SetCharId(dollId);
  Editor().UpdateData();
}

}  // namespace velkars
