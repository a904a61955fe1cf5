#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "model/RowFormats.h"

namespace velkars {

class Button;
class CanvasGroup;
class ItemSmallBox;
class Row;

// One thing that a stage or a campaign gives.
struct RewardEntry {
  // In the order in which lists show them.
  enum class Kind { Resource, Item, Doll };

  // An id of a drop list. None for a resource that lists do not show.
  static std::optional<RewardEntry> OfDrop(const std::string& dropId);
  // A tap on the card then describes it, unless told otherwise.
  void ShowOn(ItemSmallBox& card, bool describes = true) const;

  Kind kind;
  std::string id;  // Of an item or a doll.
  int resource = 0;
  int count = 0;
};

std::vector<RewardEntry> ListRewards(const ResourceAmounts& price, const CountMap& items, const std::string& dollId);

// Rewards in pages that slide past between two arrows.
class RewardPager : public Component {
 public:
  // Rewards that have been received are stamped, and take no taps.
  void Show(const std::vector<RewardEntry>& rewards, bool isReceived = false);
  void Bind(Binder& bind) override;

 private:
  void AlignLeft(Row& page) const;
  void UpdateBtn();
  void PrevGroup() { Turn(-1); }
  void NextGroup() { Turn(1); }
  void Turn(int step);

  Ref<Node> RewardRoot, RewardGroup, RewardItem;
  Ref<Button> BtnPrev, BtnNext;
  int PageSize = 4;
  // Where pages start at the left instead of the centre: when the rewards fill more than a page, so that pages line
  // up, or when they fill less than one.
  bool StartPagesLeft = false, StartShortLeft = false;
  std::vector<Ref<CanvasGroup>> GroupList;
  int index = 0;
};

}  // namespace velkars
