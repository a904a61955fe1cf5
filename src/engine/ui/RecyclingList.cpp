/*
 * Scrolls through many items with nodes for the visible lines only: nodes that leave the view go
 * back to their pattern's pool and serve other indexes later. Each line has an assumed length,
 * pitch_, plus a measured correction kept in extra_, a binary indexed tree. UpdateItems recycles,
 * then fills the lines in view; filling measures them, which can move later lines, the content's
 * end and the offset. Nothing is filled until there is a source and a count above zero.
 */
#include "engine/ui/RecyclingList.h"

#include <bit>
#include "engine/core/Error.h"
#include "engine/scene/TemplateRegistry.h"

namespace velkars {
namespace {

const auto kList = RegisterComponent<RecyclingList>("RecyclingList")
                       .Property("items", &RecyclingList::templates)
                       .Property("gap", &RecyclingList::gap)
                       .Property("padding", &RecyclingList::padding)
                       .Property("columns", &RecyclingList::columns);
const bool kRecyclingListTag = TemplateRegistry::AddTag("List", [](Node& node) { node.GetOrAdd<RecyclingList>(); });

// Tells layout that the list sizes and places the items.
class ListContent : public Component, public LayoutContent {
 public:
  float PreferredWidth() override { return GetNode()->Width(); }
  float PreferredHeightAt(float) override { return GetNode()->Height(); }
  bool Places(const Node&) const override { return true; }
  void Arrange() override {
    if (auto* list = GetNode()->Parent()->Get<RecyclingList>()) list->PlaceItems();
  }
};

}  // namespace

void RecyclingList::PlaceItems() {
  stale_ = true;
  UpdateItems();
}

void RecyclingList::PrepareContent() {
  // Comes before the content node is made, so that the content is not switched off along with the
  // patterns.
  for (Node* pattern : GetNode()->Children()) pattern->SetActive(false);
  content = Node::Create("Content", GetNode());
  content->Add<ListContent>();
  ScrollView::PrepareContent();
}

void RecyclingList::OnWake() {
  ScrollView::OnWake();
  // A clone arrives with the original's items.
  if (pools_.empty()) content->DestroyChildren();
}

// Built on first use. Child patterns come before templates, and the first pool is the default for
// NewItem and gives ResetLines its item size. Templates live under an inactive node inside the
// content, so the content must not be cleared once the pools exist.
std::vector<RecyclingList::Pool>& RecyclingList::Pools() {
  if (!pools_.empty()) return pools_;
  for (Node* child : GetNode()->Children()) {
    if (child != content) pools_.push_back({child, {}});
  }
  Node* shelf = Node::Create("Patterns", content);
  shelf->SetActive(false);
  for (const Template& pattern : templates) pools_.push_back({pattern.Instantiate(shelf), {}});
  if (pools_.empty()) Fail("{} has no item pattern", GetNode()->Path());
  return pools_;
}

Node* RecyclingList::NewItem(std::string_view pattern) {
  const auto pool = std::ranges::find_if(
      Pools(), [&](const Pool& each) { return pattern.empty() || each.pattern->Name() == pattern; });
  if (pool == pools_.end()) Fail("{} has no item pattern \"{}\"", GetNode()->Path(), pattern);
  std::erase(pool->spare, nullptr);
  if (!pool->spare.empty()) {
    Node* item = pool->spare.back().Get();
    pool->spare.pop_back();
    item->SetActive(true);
    const auto made = std::ranges::find(made_, item, [](const Made& each) { return each.item.Get(); });
    if (made != made_.end()) std::ranges::for_each(made->restore, [](const auto& restore) { restore(); });
    return item;
  }
  Node* item = pool->pattern->Clone(content);
  // RecycleOutside finds the way back to the pool by this name.
  item->SetName(pool->pattern->Name());
  item->SetActive(true);
  std::erase_if(made_, [](const Made& each) { return !each.item; });
  // The events are kept before the caller gets the node; the functions collected here run each
  // time the node is reused.
  Made& made = made_.emplace_back(Made{item, {}});
  for (Component* component : item->ComponentsInChildren(Search::All)) {
    for (const ComponentType* type : TemplateRegistry::TypesOf(*component)) {
      for (const ComponentType::Event& event : type->events) made.restore.push_back(event.keep(*component));
    }
  }
  return item;
}

float RecyclingList::CrossRoom() const {
  return vertical ? GetNode()->Width() - padding.left - padding.right
                  : GetNode()->Height() - padding.top - padding.bottom;
}

void RecyclingList::ResetLines() {
  const int cross = 1 - Axis();
  const Vec2 item = Pools().front().pattern->SizeDelta();
  // The last column has no gap after it, so one gap is added to the room: 320 with items of 100
  // and a gap of 10 gives 330 / 110 = 3 columns. The 0.01 absorbs rounding.
  const int across =
      columns > 0
          ? columns
          : std::max(1, FloorToInt((CrossRoom() + gap[cross] + 0.01f) / std::max(item[cross] + gap[cross], 1.0f)));
  if (std::exchange(across_, across) != across) extra_.clear();
  pitch_ = (item[Axis()] > 0 ? item[Axis()] : 64) + gap[Axis()];
  // A tree whose size is a power of two can be doubled without losing what it has measured.
  if (extra_.empty()) extra_.assign(2, 0);
  // The size goes 2, 3, 5, 9 until index Lines() exists. The last entry sums all corrections, and
  // added lines have none yet, so the old total carries over.
  while (std::ssize(extra_) <= Lines()) {
    const double total = extra_.back();
    extra_.resize(extra_.size() * 2 - 1, 0);
    extra_.back() = total;
  }
  viewSize_ = GetNode()->Size();
  FitContent();
}

double RecyclingList::LineStart(int line) const {
  double start = (vertical ? padding.top : padding.left) + line * pitch_;
  for (int i = line; i > 0; i -= i & -i) start += extra_[i];
  return start;
}

int RecyclingList::LineAt(double offset) const {
  int line = 0;
  offset -= LineStart(0);
  for (int step = static_cast<int>(std::bit_floor(static_cast<unsigned>(Lines()))); step > 0; step /= 2) {
    if (line + step >= Lines() || step * pitch_ + extra_[line + step] > offset) continue;
    line += step;
    offset -= step * pitch_ + extra_[line];
  }
  return line;
}

float RecyclingList::Offset() const {
  return vertical ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
}

void RecyclingList::SetOffset(double offset) {
  const float shift = static_cast<float>(offset - Offset());
  if (shift != 0) ShiftContent(vertical ? Vec2(0, shift) : Vec2(-shift, 0));
}

void RecyclingList::FitContent() {
  // LineStart counts a gap after the last line too, which is taken off here.
  const float length = static_cast<float>(LineStart(Lines())) - (count_ > 0 ? gap[Axis()] : 0) +
                       (vertical ? padding.bottom : padding.right);
  content->SetSizeDelta(vertical ? Vec2(0, length) : Vec2(length, 0));
}

void RecyclingList::SetCount(int count) {
  glide_.Kill();
  count_ = std::max(count, 0);
  ResetLines();
  SetOffset(Clamp(Offset(), 0, content->Size()[Axis()] - viewSize_[Axis()]));
  Refresh();
}

void RecyclingList::Refresh() {
  stale_ = true;
  // During a fill only the mark is left, for the next UpdateItems, since emptying shown_ would
  // disturb the loop that is using it.
  if (updating_) return;
  RecycleOutside(0, 0);
  UpdateItems();
}

// Needs a count above zero, which both callers check. The front padding is subtracted, so index 0
// gives offset 0.
double RecyclingList::OffsetOf(int index, float offset) const {
  const double start = LineStart(Clamp(index, 0, count_ - 1) / across_) - LineStart(0) + offset;
  return Clamp<double>(start, 0, content->Size()[Axis()] - GetNode()->Size()[Axis()]);
}

void RecyclingList::JumpTo(int index, float offset) {
  glide_.Kill();
  StopMovement();
  if (count_ == 0) return SetOffset(0);
  // Filling measures lines, which moves the end that limits the jump.
  for (int attempt = 0; attempt < 3; ++attempt) {
    SetOffset(OffsetOf(index, offset));
    UpdateItems();
  }
}

Tween RecyclingList::GlideTo(int index, float seconds) {
  glide_.Kill();
  StopMovement();
  const auto to = count_ == 0 ? 0.f : static_cast<float>(OffsetOf(index, 0));
  glide_ = Tween::To(this, [this] { return Offset(); }, [this](float offset) { SetOffset(offset); }, to, seconds);
  return glide_;
}

void RecyclingList::OnDragPress(PointerEvent& event) {
  glide_.Kill();
  ScrollView::OnDragPress(event);
}

Node* RecyclingList::ShownItem(int index) const {
  const auto found = shown_.find(index);
  return found == shown_.end() ? nullptr : found->second.Get();
}

void RecyclingList::RecycleOutside(int firstIndex, int endIndex) {
  // Last first, so that a refresh hands each index its own node again.
  for (auto entry = shown_.end(); entry != shown_.begin();) {
    const auto [index, item] = *--entry;
    if (index >= firstIndex && index < endIndex) continue;
    entry = shown_.erase(entry);
    if (!item) continue;
    item->SetActive(false);
    const auto pool =
        std::ranges::find_if(pools_, [&](const Pool& each) { return each.pattern->Name() == item->Name(); });
    (pool == pools_.end() ? pools_.front() : *pool).spare.push_back(item);
  }
}

void RecyclingList::FillLine(int line) {
  const int axis = Axis(), cross = 1 - axis;
  // Three columns in a room of 320 with a gap of 10 get 330 / 3 - 10 = 100 each.
  const float cell = (CrossRoom() + gap[cross]) / across_ - gap[cross];
  float length = 0;
  for (int index = line * across_; index < std::min(count_, (line + 1) * across_); ++index) {
    if (!shown_.contains(index)) {
      Ref<Node> made;
      Guard("list item", [&] { made = source_(index); });
      // A null is stored as well, so the source is not asked again until the index leaves the view
      // or the list is refreshed.
      shown_[index] = made;
    }
    Node* item = shown_[index].Get();
    if (!item) continue;
    Vec2 size = item->GetOrAdd<LayoutElement>()->OwnSize();
    auto* inner = item->Get<LayoutContent>();
    if (size[cross] <= 0) size[cross] = cell;
    if (size[axis] <= 0 && inner) size[axis] = vertical ? inner->PreferredHeightAt(size.x) : inner->PreferredWidth();
    Vec2 corner;
    corner[axis] = static_cast<float>(LineStart(line));
    corner[cross] =
        (vertical ? padding.left : padding.top) + (index % across_) * (cell + gap[cross]) + (cell - size[cross]) / 2;
    Layout::Place(*item, corner, size);
    length = std::max(length, size[axis]);
  }
  // The difference from the length known so far: an item of 100 with a gap of 8 in a line of 72
  // gives 36, and every later line then starts 36 further on.
  const double change = length + gap[axis] - (LineStart(line + 1) - LineStart(line));
  if (length <= 0 || std::abs(change) < 0.01) return;
  for (int i = line + 1; i < std::ssize(extra_); i += i & -i) extra_[i] += change;
  FitContent();
  // A line that enters from before the view must not push what is being read.
  if (LineStart(line) < Offset() && shown_.contains((line + 1) * across_)) SetOffset(Offset() + change);
}

void RecyclingList::UpdateItems() {
  if (!source_ || updating_ || count_ == 0) return;
  if (viewSize_ != GetNode()->Size()) {
    ResetLines();
    stale_ = true;
  }
  if (!stale_ && Offset() == placedOffset_) return;
  updating_ = true;
  const bool placeAll = std::exchange(stale_, false);
  const float view = viewSize_[Axis()];
  const int first = LineAt(Offset());
  // Recycling comes first, so that the freed nodes can serve the lines filled below.
  RecycleOutside(first * across_, (LineAt(Offset() + view) + 1) * across_);
  const float lengthBefore = content->Size()[Axis()];
  for (int line = first; line < Lines() && LineStart(line) < Offset() + view; ++line) {
    // A shown line is placed again if an earlier one in this pass changed the content's length, as
    // its own start may have moved.
    if (placeAll || !shown_.contains(line * across_) || content->Size()[Axis()] != lengthBefore) FillLine(line);
  }
  // Keeps a mark set during the pass, and asks for another pass if measuring changed the length.
  stale_ = stale_ || content->Size()[Axis()] != lengthBefore;
  placedOffset_ = Offset();
  updating_ = false;
}

void RecyclingList::OnLateFrame() {
  // Movement goes first, so that the items are filled for this frame's offset.
  StepMovement();
  UpdateItems();
  WaitForRest();
}

}  // namespace velkars
