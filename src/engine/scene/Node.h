#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

namespace velkars {

class Component;
class Node;
class Scene;

using ComponentFactory = std::unique_ptr<Component> (*)();

// The cast's answer, found with the cast itself on the first meeting of the component's class and the one asked for.
void* CastComponent(Component* component, const std::type_info& to, void* (*cast)(Component*));
// dynamic_cast<T*>(component), without walking the class tree again for a pair of classes already met.
template <class T>
T* ComponentAs(Component* component) {
  return static_cast<T*>(CastComponent(component, typeid(T), [](Component* each) {
    return const_cast<void*>(static_cast<const void*>(dynamic_cast<T*>(each)));
  }));
}

// What a node keeps when it gets another parent.
enum class Keep { Local, World };
// Whether a search looks at hidden nodes.
enum class Search { Active, All };

// A parameter that takes a node or any component of it, as a pointer, a reference or a Ref. It may be none.
class NodeArg {
 public:
  NodeArg(std::nullptr_t = nullptr) {}
  NodeArg(Node* node) : node_(node) {}
  NodeArg(Node& node) : node_(&node) {}
  NodeArg(const Component* component);
  NodeArg(const Component& component) : NodeArg(&component) {}
  template <class T>
  NodeArg(const Ref<T>& ref) : NodeArg(ref.Get()) {}

  Node* Get() const { return node_; }
  Node* operator->() const;  // Throws when none.
  Node& operator*() const { return *operator->(); }

 private:
  Node* node_ = nullptr;
};

// A named place in a scene's tree: a 3D transform, a rectangle anchored in its parent's, and components. Y is up.
// A new node has no size and is anchored to its parent's centre, so in the world the rectangle plays no role.
class Node final : public Object {
 public:
  // Without a parent it is a root of the active scene.
  static Node* Create(std::string name, NodeArg parent = nullptr);
  // The first active node of any scene with that name or path end, or with that tag.
  static Node* FindAnywhere(std::string_view path);
  static Node* FindWithTag(std::string_view tag);
  static std::vector<Node*> FindAllWithTag(std::string_view tag);

  // Counts every change to any node; while it stands still, nothing has moved.
  static std::uint64_t Revision();
  // Counts changes of parents, order, active flags, layers and the set of enabled components.
  static std::uint64_t HierarchyRevision();

  Node(const Node&) = delete;
  ~Node() override;

  // Copies the subtree; references into it point into the copy. Bound fields and registered properties are copied.
  Node* Clone(NodeArg parent = nullptr) const;
  // At the end of the frame; until then the node stays in its parent.
  void Destroy();
  // Leaves the tree and ends all Refs at once. Safe from inside the node's own callbacks.
  void DestroyNow();
  // The children leave at once, so the node can be refilled in the same frame.
  void DestroyChildren();
  bool IsDestroyPending() const { return destroyPending_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string Path() const;
  // True when the node's path is that one or ends with "/" and that one.
  bool PathEndsWith(std::string_view path) const;
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  void SetLayerRecursively(int layer);
  // A layer's number, 0 to 31. "Default" is 0 and "UI" 5; other names get a free number when first asked for.
  static int LayerNamed(std::string_view name);

  void SetActive(bool active);
  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }

  Scene* GetScene() const;
  // Makes the node a root that outlives every scene.
  void MakePersistent();
  Node* Parent() const { return parent_; }
  Node* Root();
  void SetParent(NodeArg parent, Keep keep = Keep::Local);
  // Also true for the node itself.
  bool IsInside(const Node* ancestor) const;
  // Copy the list before a loop that adds, moves or removes children.
  const std::vector<Node*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node* Child(int index) const { return children_.at(index); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A child by name, or a path of them such as "Bar/Icon". Hidden nodes count. None when there is none.
  Ref<Node> Find(std::string_view path) const;
  // As Find, but throws naming the path when there is none.
  Node* Require(std::string_view path) const;
  // The first descendant at any depth whose path ends so.
  Ref<Node> FindDeep(std::string_view path) const;

  template <class T, class... Args>
  T* Add(Args&&... args) {
    ComponentFactory factory = nullptr;
    if constexpr (std::is_default_constructible_v<T>) factory = [] { return std::unique_ptr<Component>(new T()); };
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...), factory));
  }
  Component* Attach(std::unique_ptr<Component> component, ComponentFactory factory);
  const std::vector<Component*>& Components() const { return components_; }
  // T may be any base or interface of the component. None when there is none.
  template <class T>
  T* Get() const {
    for (Component* component : components_) {
      if (auto* found = ComponentAs<T>(component)) return found;
    }
    return nullptr;
  }
  // Throws when there is none.
  template <class T>
  T* Require() const {
    if (T* found = Get<T>()) return found;
    ThrowMissing(typeid(T));
  }
  template <class T>
  T* GetOrAdd() {
    T* found = Get<T>();
    return found ? found : Add<T>();
  }
  // These three start at the node itself.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren(Search search = Search::Active) const {
    if (T* found = Get<T>()) return found;
    for (Node* child : children_) {
      if (search == Search::Active && !child->active_) continue;
      if (T* found = child->GetInChildren<T>(search)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
    std::vector<T*> all;
    for (Component* component : ComponentsInChildren(search)) {
      if (auto* found = ComponentAs<T>(component)) all.push_back(found);
    }
    return all;
  }
  std::vector<Component*> ComponentsInChildren(Search search) const;

  // Where the pivot is, relative to the parent's pivot.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale, scale, scale)); }
  // Degrees, applied about z, then x, then y. They read back as they were set.
  Vec3 LocalEuler() const { return euler_; }
  void SetLocalEuler(Vec3 degrees);
  glm::quat LocalRotation() const;
  void SetLocalRotation(glm::quat rotation);
  // Turns about the node's own axes.
  void Rotate(Vec3 degrees);

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  glm::quat Rotation() const;
  void SetRotation(glm::quat rotation);
  Vec3 Euler() const;
  void SetEuler(Vec3 degrees);
  Vec3 WorldScale() const;
  Vec3 Forward() const;  // +z
  Vec3 Right() const;
  Vec3 Up() const;
  void LookAt(Vec3 target, Vec3 up = Vec3(0, 1, 0));
  glm::mat4 LocalMatrix() const;
  const glm::mat4& WorldMatrix() const;
  // Changes whenever the world matrix or the rectangle may have.
  std::uint32_t TransformVersion() const;
  Vec3 LocalToWorld(Vec3 point) const;
  Vec3 WorldToLocal(Vec3 point) const;

  // Anchors are fractions of the parent's rectangle, the pivot a fraction of the node's own.
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position);
  // The size beyond the span of the anchors: the size itself when they are together.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  float Width() const { return size_.x; }
  float Height() const { return size_.y; }
  void SetWidth(float width) { SetSize(Vec2(width, size_.y)); }
  void SetHeight(float height) { SetSize(Vec2(size_.x, height)); }
  // The lower left corner from the lower left anchor, and the upper right one from the upper right anchor.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
  void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }
  // Anchors the node to all four sides of its parent, with no margin.
  void Fill();
  // In the node's own space, whose origin is the pivot.
  Rect LocalRect() const;
  // The bounds of its corners on the world's xy plane.
  Rect WorldRect() const;

 private:
  friend class Component;
  friend class Scene;
  friend class World;

  explicit Node(std::string name);

  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::vector<Node*>& Siblings() const;
  void Link(Node* parent, Scene* scene);
  void Unlink();
  void MoveTo(Node* parent, Scene* scene, Keep keep);
  void RefreshActive();
  void MarkActive(std::vector<Component*>& changed);
  void Notify(void (Component::*hook)(), const char* hookName);
  void Moved();
  void RefreshRect(bool pivotChanged = false);
  Vec2 AnchorSpan() const;
  Vec2 AnchorOrigin() const;
  void Bury();

  std::string name_;
  std::string tag_;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;  // Of roots only.
  std::vector<Node*> children_;
  std::vector<Component*> components_;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0, 0};
  Vec2 sizeDelta_{0, 0};
  Vec2 size_{0, 0};
  float z_ = 0;
  Vec3 euler_{0, 0, 0};
  Vec3 scale_{1, 1, 1};
  mutable glm::mat4 world_{1};
  mutable std::uint32_t version_ = 0;
  mutable bool worldStale_ = true;

  int layer_ = 0;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool underConstruction_ = false;
  bool destroyPending_ = false;
  bool dying_ = false;
};

}  // namespace velkars
