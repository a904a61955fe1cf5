/*
 * Works out how many held doll pieces can be sold without touching those their doll can still use.
 * ForEachSurplus walks the held materials and calls a visitor for each surplus; SurplusPieces
 * collects them all, while HasSurplusPieces just asks whether there is one.
 */
#include "inventory/PieceSurplus.h"

#include "app/Shortcuts.h"
#include "engine/core/Log.h"
#include "model/GameMainModel.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {
namespace {

constexpr int kPieceSurplusDollPiece = 4, kDollPieceToo = 5;

bool IsSellablePiece(const ItemMaterial& item) {
  return item.NowNum != 0 && (item.BlueType == kPieceSurplusDollPiece || item.BlueType == kDollPieceToo) &&
         !item.Invisible;
}

// The sell-all button leaves the two badges out; the list of the sale itself does not.
template <class Visit>
void ForEachSurplus(bool withBadges, Visit visit) {
  for (ItemMaterial* piece : Model().ItemData()->GetUnLockMaterialList()) {
    if (!IsSellablePiece(*piece) || (!withBadges && IsBadge(*piece))) continue;
    const Doll* doll = Model().DollData()->GetDollData(piece->Icon);
    if (!doll) {
      Log::Debug("道具框 错误的角色ID:{}", piece->Icon);
      continue;
    }
    int needed = 0;
    // Holding exactly what is needed is no surplus: the count passed on is at least 1.
    if (!PiecesStillNeeded(*doll, needed) || piece->NowNum <= needed) continue;
    if (!visit(PieceSurplus{piece, doll, piece->NowNum - needed})) return;
  }
}

}  // namespace

bool IsBadge(const Item& item) { return item.ID == "IM99999" || item.ID == "IM99998"; }

bool PiecesStillNeeded(const Doll& doll, int& needed) {
  const std::vector<CharUpgradeLvUpReq>* steps = doll.CharUpGrade.GetLvUpReq();
  if (!steps) return false;
  needed = 0;
  // Steps already taken are skipped by the stars gained. With steps of 10, 20 and 30 and one star
  // gained, 20 + 30 = 50 are needed, so 70 held pieces leave 20. The lower bound of 0 keeps a
  // negative difference from becoming a huge index.
  for (size_t step = static_cast<size_t>(std::max(0, doll.Rare() - doll.BaseRare)); step < steps->size(); ++step)
    needed += steps->at(step).ReqItemNum;
  if (!doll.IsOwned()) needed += doll.PieceNum;
  return true;
}

std::vector<PieceSurplus> SurplusPieces() {
  std::vector<PieceSurplus> surplus;
  ForEachSurplus(true, [&](PieceSurplus entry) {
    surplus.push_back(entry);
    return true;
  });
  return surplus;
}

bool HasSurplusPieces() {
  bool found = false;
  // The assignment yields true and its negation false, which stops the walk at the first find.
  ForEachSurplus(false, [&](const PieceSurplus&) { return !(found = true); });
  return found;
}

}  // namespace velkars
