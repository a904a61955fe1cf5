#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/ui/ScrollView.h"

namespace velkars {

// A scroll view that holds only the items in view. Its children, and `templates`, are the patterns for them.
class RecyclingList : public ScrollView {
 public:
  // Answers a filled item made with NewItem.
  using Source = std::function<Node*(int index)>;

  // Starts from the top with items of the first pattern: `List->Show<Card>(n, [this](Card& card, int i) {...})`.
  template <class Item, class Fill>
  void Show(int count, Fill fill) {
    SetSource([this, fill](int index) {
      Item* item = NewItem<Item>();
      fill(*item, index);
      return item->GetNode();
    });
    SetCount(0);
    StopMovement();
    SetCount(count);
  }
  void SetSource(Source source) { source_ = std::move(source); }
  // A spare or new item of the pattern with that name; of the first without one. A spare one has again only the
  // listeners that it had when it was made, so what the last fill connected to its buttons is gone.
  Node* NewItem(std::string_view pattern = {});
  template <class Item>
  Item* NewItem(std::string_view pattern = {}) {
    return NewItem(pattern)->Require<Item>();
  }

  int Count() const { return count_; }
  // Keeps the position, and refills what is shown.
  void SetCount(int count);
  void Refresh();
  void JumpTo(int index, float offset = 0);
  // Scrolls there as JumpTo does, over that many seconds; a press, a jump or a new count stops it on the way.
  Tween GlideTo(int index, float seconds);
  Node* ShownItem(int index) const;
  const std::map<int, Ref<Node>>& ShownItems() const { return shown_; }
  void PrepareContent() override;
  void OnDragPress(PointerEvent& event) override;
  // Layout calls this when an item has changed.
  void PlaceItems();

  std::vector<Template> templates;
  Vec2 gap{0, 0};
  Insets padding;
  int columns = 1;  // Items across; zero for as many as fit.

 protected:
  void OnLateFrame() override;
  void OnWake() override;

 private:
  struct Pool {
    Ref<Node> pattern;
    std::vector<Ref<Node>> spare;
  };
  // What puts an item's signals back as they were when it was made.
  struct Made {
    Ref<Node> item;
    std::vector<std::function<void()>> restore;
  };

  int Axis() const { return vertical ? 1 : 0; }
  // Where JumpTo puts the content for that index, in the lines measured so far.
  double OffsetOf(int index, float offset) const;
  int Lines() const { return (count_ + across_ - 1) / across_; }
  float CrossRoom() const;
  std::vector<Pool>& Pools();
  void ResetLines();
  double LineStart(int line) const;
  int LineAt(double offset) const;
  float Offset() const;
  void SetOffset(double offset);
  void FitContent();
  void RecycleOutside(int firstIndex, int endIndex);
  void FillLine(int line);
  void UpdateItems();

  Source source_;
  std::vector<Pool> pools_;
  std::map<int, Ref<Node>> shown_;
  std::vector<Made> made_;
  std::vector<double> extra_;  // A Fenwick tree of how far each line's pitch is from `pitch_`.
  double pitch_ = 1;
  int count_ = 0;
  int across_ = 1;
  Vec2 viewSize_{0, 0};
  float placedOffset_ = 0;
  bool stale_ = true;
  bool updating_ = false;
  Tween glide_;
};

}  // namespace velkars
