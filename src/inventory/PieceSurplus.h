#pragma once

#include <vector>

namespace velkars {

struct Doll;
struct Item;
struct ItemMaterial;

// Pieces of one doll beyond what she can still use: to be obtained, if she is not owned, and for every star-up left.
struct PieceSurplus {
  ItemMaterial* piece = nullptr;
  const Doll* doll = nullptr;
  int count = 0;
};

// In the order of the held materials. A piece of an unknown doll, or of one without a star-up table, is left out.
std::vector<PieceSurplus> SurplusPieces();
bool HasSurplusPieces();
// The two badges, which the inventory never offers to sell on their own.
bool IsBadge(const Item& item);
// The pieces still needed; none when her star-up table has no entry for her star.
bool PiecesStillNeeded(const Doll& doll, int& needed);

}  // namespace velkars
