#include "engine/scene/Node.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <typeinfo>

#include "engine/core/Error.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace velkars {

void* CastComponent(Component* component, const std::type_info& to, void* (*cast)(Component*)) {
  if (!component) return nullptr;
  // Where the class asked for lies within an object depends on the object's class alone. Each thread keeps its own
  // table, and a pair that meets another in its slot is cast again.
  struct Seen {
    const std::type_info* from = nullptr;
    const std::type_info* to = nullptr;
    std::ptrdiff_t offset = 0;
    bool found = false;
  };
  constexpr std::size_t kSlots = 1024;
  thread_local std::unique_ptr<Seen[]> table;
  if (!table) table = std::make_unique<Seen[]>(kSlots);
  const std::type_info& from = typeid(*component);
  const auto key = reinterpret_cast<std::uintptr_t>(&from) * 31 + reinterpret_cast<std::uintptr_t>(&to);
  Seen& seen = table[(key ^ key >> 10) / alignof(std::type_info) % kSlots];
  auto* const base = reinterpret_cast<char*>(component);
  if (seen.from != &from || seen.to != &to) {
    void* const result = cast(component);
    seen = {&from, &to, result ? static_cast<char*>(result) - base : 0, result != nullptr};
    return result;
  }
  return seen.found ? base + seen.offset : nullptr;
}

namespace {

// Visits the subtree in order, until the visitor answers true; answers that node.
template <class Visitor>
Node* Walk(Node& node, Search search, const Visitor& visit) {
  if (search == Search::Active && !node.IsActive()) return nullptr;
  if (visit(node)) return &node;
  for (Node* child : node.Children()) {
    if (Node* found = Walk(*child, search, visit)) return found;
  }
  return nullptr;
}

template <class Visitor>
Node* WalkScenes(const Visitor& visit) {
  for (Node* root : Scenes::AllRoots()) {
    if (Node* found = Walk(*root, Search::Active, visit)) return found;
  }
  return nullptr;
}

std::vector<Node*> Subtree(Node& root) {
  std::vector<Node*> nodes;
  Walk(root, Search::All, [&](Node& node) {
    nodes.push_back(&node);
    return false;
  });
  return nodes;
}

}  // namespace

NodeArg::NodeArg(const Component* component) : node_(component ? component->GetNode() : nullptr) {}

Node* NodeArg::operator->() const {
  if (!node_) Fail("A node is needed, but it has been destroyed or was never set");
  return node_;
}

Node::Node(std::string name) : name_(std::move(name)) {}
Node::~Node() = default;

Node* Node::Create(std::string name, NodeArg parent) {
  Node* node = World::NewUnplaced(std::move(name), parent.Get() ? parent->layer_ : 0);
  World::Place(*node, parent.Get(), Scenes::Active());
  return node;
}

Node* Node::FindAnywhere(std::string_view path) {
  return WalkScenes([&](Node& node) { return node.PathEndsWith(path); });
}

Node* Node::FindWithTag(std::string_view tag) {
  return WalkScenes([&](Node& node) { return node.tag_ == tag; });
}

std::vector<Node*> Node::FindAllWithTag(std::string_view tag) {
  std::vector<Node*> found;
  WalkScenes([&](Node& node) {
    if (node.tag_ == tag) found.push_back(&node);
    return false;
  });
  return found;
}

std::uint64_t Node::Revision() { return World::revision; }
std::uint64_t Node::HierarchyRevision() { return World::hierarchyRevision; }

Node* Node::Clone(NodeArg parent) const { return World::Clone(*this, parent.Get()); }

void Node::Destroy() {
  if (!std::exchange(destroyPending_, true)) World::DestroyLater(*this);
}

void Node::DestroyNow() {
  if (dying_) return;
  for (Node* node : Subtree(*this)) node->dying_ = node->destroyPending_ = true;
  RefreshActive();
  for (Component* component : ComponentsInChildren(Search::All)) component->TearDown();
  if (!IsAlive()) return;  // A callback destroyed an ancestor.
  Node* parent = parent_;
  Unlink();
  Bury();
  if (parent) parent->Notify(&Component::OnChildrenChanged, "OnChildrenChanged");
}

void Node::Bury() {
  for (Node* child : children_) child->Bury();
  for (Component* component : components_) {
    component->EndLifetime();
    World::FreeLater(component);
  }
  dying_ = true;
  EndLifetime();
  World::FreeLater(this);
}

void Node::DestroyChildren() {
  for (Node* child : std::vector(children_)) child->DestroyNow();
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

bool Node::PathEndsWith(std::string_view path) const {
  if (path == name_) return true;
  if (!parent_ || !path.ends_with(name_)) return false;
  path.remove_suffix(name_.size());
  return path.ends_with('/') && parent_->PathEndsWith(path.substr(0, path.size() - 1));
}

void Node::SetLayer(int layer) {
  if (layer < 0 || layer > 31) Fail("There is no layer {}", layer);
  if (std::exchange(layer_, layer) != layer) World::HierarchyChanged();
}

void Node::SetLayerRecursively(int layer) {
  for (Node* node : Subtree(*this)) node->SetLayer(layer);
}

int Node::LayerNamed(std::string_view name) {
  static std::array<std::string, 32> names{"Default", "", "", "", "", "UI"};
  // From the top, away from the low numbers that are written out.
  auto found = std::find(names.rbegin(), names.rend(), name);
  if (found == names.rend()) found = std::find(names.rbegin(), names.rend(), "");
  if (found == names.rend()) Fail("No layer is left for \"{}\"", name);
  *found = name;
  return static_cast<int>(names.rend() - found) - 1;
}

void Node::SetActive(bool active) {
  if (std::exchange(active_, active) == active) return;
  World::HierarchyChanged();
  RefreshActive();
  if (parent_) parent_->Notify(&Component::OnChildrenChanged, "OnChildrenChanged");
}

void Node::RefreshActive() {
  // Every flag is right before any callback runs, and everything wakes before anything is enabled.
  std::vector<Component*> changed;
  MarkActive(changed);
  for (Component* component : changed) component->Wake();
  for (Component* component : changed) component->SyncRunning();
}

void Node::MarkActive(std::vector<Component*>& changed) {
  const bool active = active_ && !underConstruction_ && !dying_ && (!parent_ || parent_->activeInHierarchy_);
  if (std::exchange(activeInHierarchy_, active) == active) return;
  changed.insert(changed.end(), components_.begin(), components_.end());
  for (Node* child : children_) child->MarkActive(changed);
}

void Node::Notify(void (Component::*hook)(), const char* hookName) {
  for (std::size_t i = 0; i < components_.size() && !dying_; ++i) components_[i]->Call(hook, hookName);
}

Scene* Node::GetScene() const { return parent_ ? parent_->GetScene() : scene_; }
void Node::MakePersistent() { Scenes::Persistent()->Adopt(*this); }
Node* Node::Root() { return parent_ ? parent_->Root() : this; }
bool Node::IsInside(const Node* ancestor) const { return this == ancestor || (parent_ && parent_->IsInside(ancestor)); }

void Node::SetParent(NodeArg parent, Keep keep) {
  if (parent.Get() == parent_) return;
  if (parent.Get() && parent->IsInside(this)) Fail("{} cannot be put inside itself", Path());
  Scene* scene = GetScene();
  MoveTo(parent.Get(), scene ? scene : Scenes::Active(), keep);
}

std::vector<Node*>& Node::Siblings() const { return parent_ ? parent_->children_ : scene_->roots_; }

void Node::Link(Node* parent, Scene* scene) {
  parent_ = parent;
  scene_ = parent ? nullptr : scene;
  Siblings().push_back(this);
  World::HierarchyChanged();
}

void Node::Unlink() {
  if (parent_ || scene_) std::erase(Siblings(), this);
  parent_ = nullptr;
  scene_ = nullptr;
  World::HierarchyChanged();
}

void Node::MoveTo(Node* parent, Scene* scene, Keep keep) {
  if (dying_) return;
  if (parent && !parent->IsAlive()) return DestroyNow();
  const bool keepWorld = keep == Keep::World;
  const Vec3 position = keepWorld ? Position() : Vec3();
  const Quat rotation = keepWorld ? Rotation() : Quat();
  const Vec3 worldScale = keepWorld ? WorldScale() : Vec3();
  const Vec2 size = size_;

  Node* oldParent = parent_;
  Unlink();
  Link(parent, scene);
  Moved();
  if (keepWorld) {
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
      if (parentScale[axis] != 0) scale_[axis] = worldScale[axis] / parentScale[axis];
    }
    SetSize(size);
    SetRotation(rotation);
    SetPosition(position);
  }
  RefreshRect();

  for (Node* node : Subtree(*this)) node->Notify(&Component::OnParentChanged, "OnParentChanged");
  if (oldParent) oldParent->Notify(&Component::OnChildrenChanged, "OnChildrenChanged");
  RefreshActive();
  if (parent) parent->Notify(&Component::OnChildrenChanged, "OnChildrenChanged");
}

int Node::SiblingIndex() const {
  if (!parent_ && !scene_) return 0;
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_ && !scene_) return;
  std::vector<Node*>& siblings = Siblings();
  index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  World::HierarchyChanged();
  if (parent_) parent_->Notify(&Component::OnChildrenChanged, "OnChildrenChanged");
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Ref<Node> Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Node* child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (Node* found = slash == path.npos ? child : child->Find(path.substr(slash + 1)).Get()) return found;
  }
  return nullptr;
}

Node* Node::Require(std::string_view path) const {
  if (Node* found = Find(path).Get()) return found;
  Fail("{} has no child {}", Path(), path);
}

Ref<Node> Node::FindDeep(std::string_view path) const {
  return Walk(const_cast<Node&>(*this), Search::All,
              [&](Node& node) { return &node != this && node.PathEndsWith(path); });
}

Component* Node::Attach(std::unique_ptr<Component> owned, ComponentFactory factory) {
  if (!IsAlive()) Fail("A component cannot be added to the destroyed node {}", name_);
  Component* component = components_.emplace_back(owned.release());
  component->node_ = this;
  component->factory_ = factory;
  World::HierarchyChanged();
  component->Wake();
  component->SyncRunning();
  return component;
}

std::vector<Component*> Node::ComponentsInChildren(Search search) const {
  std::vector<Component*> all = components_;
  for (Node* child : children_) {
    Walk(*child, search, [&](Node& node) {
      all.insert(all.end(), node.components_.begin(), node.components_.end());
      return false;
    });
  }
  return all;
}

void Node::ThrowMissing(const std::type_info& type) const { Fail("{} has no {}", Path(), ReadableName(type)); }

}  // namespace velkars
