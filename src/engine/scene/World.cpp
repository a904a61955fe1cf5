/*
 * Starts, ticks, copies and destroys components and nodes. Much of this work is queued in one
 * shared set of lists instead of being done on the spot: Enlist puts a component on the start and
 * tick lists, each tick first empties the start list, and FinishFrame carries out the destruction
 * asked for since the last one. Clones are built outside every scene, filled in, and only then
 * placed.
 */
#include "engine/scene/World.h"

#include <cxxabi.h>

#include <unordered_map>

#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"

namespace velkars {
namespace {

struct Lists {
  std::vector<Ref<Component>> starting;
  std::vector<Ref<Component>> frame;
  std::vector<Ref<Component>> lateFrame;
  std::vector<Ref<Component>> fixedStep;
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
  // Owns what FreeLater is given, so an object may be handed over only once.
  std::vector<std::unique_ptr<Object>> dead;
};

Lists& TheLists() {
  static auto* lists = new Lists;
  return *lists;
}

std::vector<Component*> ActiveComponents() {
  // Gathered before any hook is called, since a hook may change the tree; the callers therefore
  // ask IsAlive before each call.
  std::vector<Component*> all;
  for (Node* root : Scenes::AllRoots()) {
    if (root->IsActive()) std::ranges::copy(root->ComponentsInChildren(Search::Active), std::back_inserter(all));
  }
  return all;
}

}  // namespace

std::string ReadableName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence std::free. It is null on failure, and then
  // the raw name is returned.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  if (!name) return type.name();
  return RemoveChars(Replace(Replace(name.get(), "velkars::", ""), "(anonymous namespace)::", ""), "*");
}

void EventLink::Connect(Component& source) const {
  const Binder binder(*target);
  const Handler call = binder.FindMethod(handler)->call;
  // Arguments set in the link replace those of the event. They are copied, so the link itself need
  // not outlive the connection.
  event->connect(source, *target, [call, arguments = arguments](const HandlerArguments& fromEvent) {
    call(arguments.empty() ? fromEvent : arguments);
  });
  source.links_.push_back(std::make_shared<EventLink>(*this));
}

Node* World::NewUnplaced(std::string name, int layer) {
  auto* node = new Node(std::move(name));
  node->layer_ = layer;
  node->underConstruction_ = true;
  node->activeInHierarchy_ = false;
  return node;
}

void World::Place(Node& node, Node* parent, Scene* scene) {
  node.underConstruction_ = false;
  node.MoveTo(parent, scene, Keep::Local);
}

void World::PlaceRoots(const std::vector<Node*>& roots, Scene& scene) {
  std::vector<Component*> changed;
  for (Node* root : roots) root->MoveTo(nullptr, &scene, Keep::Local);
  for (Node* root : roots) {
    root->underConstruction_ = false;
    root->MarkActive(changed);
  }
  for (Component* component : changed) component->Wake();
  // A separate pass, so that Wake has been called on every component before the first one is
  // synced.
  for (Component* component : changed) component->SyncRunning();
}

Node* World::CopyTree(const Node& original, Node* parent, Copies& copies) {
  Node* copy = parent ? Node::Create(original.name_, parent) : NewUnplaced(original.name_, 0);
  copies.emplace_back(const_cast<Node*>(&original), copy);
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->active_ = original.active_;
  copy->anchorMin_ = original.anchorMin_;
  copy->anchorMax_ = original.anchorMax_;
  copy->pivot_ = original.pivot_;
  copy->anchoredPosition_ = original.anchoredPosition_;
  copy->sizeDelta_ = original.sizeDelta_;
  copy->z_ = original.z_;
  copy->euler_ = original.euler_;
  copy->scale_ = original.scale_;
  copy->RefreshRect();
  for (Component* component : original.components_) {
    // Without a factory a component cannot be made again, so the copy goes without it.
    if (!component->factory_) continue;
    Component* twin = copy->Attach(component->factory_(), component->factory_);
    twin->enabled_ = component->enabled_;
    copies.emplace_back(component, twin);
  }
  for (const Node* child : original.children_) {
    if (!child->destroyPending_) CopyTree(*child, copy, copies);
  }
  return copy;
}

Node* World::Clone(const Node& original, Node* parent) {
  Copies copies;
  // The whole tree is copied before any field is, because a reference may point to an object that
  // comes later in the tree.
  Node* root = CopyTree(original, nullptr, copies);
  const std::unordered_map<Object*, Object*> twins(copies.begin(), copies.end());
  // A target inside the tree becomes its twin; one outside it, or null, stays as it is.
  const auto remap = [&](Object* target) { return twins.contains(target) ? twins.at(target) : target; };

  for (const auto& [source, twin] : copies) {
    auto* from = dynamic_cast<Component*>(source);
    if (!from) continue;
    auto& to = *static_cast<Component*>(twin);
    for (const ComponentType* type : TemplateRegistry::TypesOf(*from)) {
      for (const auto& reference : type->references) {
        if (Object* target = reference.get(*from)) reference.set(to, remap(target));
      }
      for (const auto& copy : type->copiers) copy(*from, to);
    }
    const Binder fromFields(*from);
    const Binder toFields(to);
    // Fields are matched by index, so both binders must list them in the same order; `at` throws
    // if the twin has fewer.
    for (std::size_t i = 0; i < fromFields.values.size(); ++i) {
      toFields.values.at(i).copy(toFields.values[i].field, fromFields.values[i].field);
    }
    for (std::size_t i = 0; i < fromFields.references.size(); ++i) {
      std::vector<Object*> targets = fromFields.references[i].get(fromFields.references[i].field);
      std::ranges::transform(targets, targets.begin(), remap);
      toFields.references.at(i).set(toFields.references[i].field, targets);
    }
    for (const auto& originalLink : from->links_) {
      EventLink link = *originalLink;
      link.target = static_cast<Component*>(remap(link.target.Get()));
      if (link.target) link.Connect(to);
    }
  }
  // Placed last, so that components wake with their fields and links already set.
  Place(*root, parent, Scenes::Active());
  return root;
}

void World::Enlist(Component& component) {
  Lists& lists = TheLists();
  // A component may be listed here twice; RunStarts skips it once it has started.
  if (!component.started_) lists.starting.emplace_back(&component);
  // The lists it wants but is not on yet, so that it never gets on one twice.
  const int missing = component.ticks_ & ~component.listed_;
  if (missing & Component::kFrame) lists.frame.emplace_back(&component);
  if (missing & Component::kLateFrame) lists.lateFrame.emplace_back(&component);
  if (missing & Component::kFixedStep) lists.fixedStep.emplace_back(&component);
  component.listed_ |= missing;
}

void World::RunStarts() {
  while (!TheLists().starting.empty()) {
    // The batch is taken out first, since OnStart may enlist more components; the outer loop goes
    // on until none are left.
    for (const Ref<Component>& component : std::exchange(TheLists().starting, {})) {
      // One that is not running is dropped with `started_` unchanged, so it starts only after
      // being enlisted again.
      if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
      component->Call(&Component::OnStart, "OnStart");
    }
  }
}

void World::RunTick(std::vector<Ref<Component>>& list, Component::Tick tick, void (Component::*hook)(),
                    const char* hookName) {
  RunStarts();
  // The count is fixed, so components enlisted by a hook wait for the next pass, and indexing
  // still works when the list grows.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->running_ && component->started_) component->Call(hook, hookName);
  }
  std::erase_if(list, [tick](const Ref<Component>& component) {
    if (component && component->running_ && (component->ticks_ & tick)) return false;
    // Clearing the bit along with the entry lets Enlist add the component again later.
    if (component) component->listed_ &= ~tick;
    return true;
  });
}

void World::RunFixedStep() {
  RunTick(TheLists().fixedStep, Component::kFixedStep, &Component::OnFixedStep, "OnFixedStep");
}

void World::RunFrame() { RunTick(TheLists().frame, Component::kFrame, &Component::OnFrame, "OnFrame"); }

void World::RunLateFrame() {
  RunTick(TheLists().lateFrame, Component::kLateFrame, &Component::OnLateFrame, "OnLateFrame");
}

void World::SendFocus(bool focused) {
  for (Component* component : ActiveComponents()) {
    if (component->IsAlive()) Guard("OnFocus", [&] { component->OnFocus(focused); });
  }
}

void World::SendQuit() {
  for (Component* component : ActiveComponents()) {
    if (component->IsAlive()) component->Call(&Component::OnQuit, "OnQuit");
  }
}

void World::DestroyLater(Node& node) { TheLists().doomedNodes.emplace_back(&node); }

void World::DestroyLater(Component& component) { TheLists().doomedComponents.emplace_back(&component); }

void World::FreeLater(Object* object) { TheLists().dead.emplace_back(object); }

void World::FinishFrame() {
  Lists& lists = TheLists();
  // Tearing down can ask for more destruction, so this goes on until nothing is left.
  while (!lists.doomedNodes.empty() || !lists.doomedComponents.empty() || !lists.dead.empty()) {
    for (const Ref<Node>& node : std::exchange(lists.doomedNodes, {})) {
      if (node) node->DestroyNow();
    }
    for (const Ref<Component>& component : std::exchange(lists.doomedComponents, {})) {
      if (!component) continue;
      component->TearDown();
      if (!component->IsAlive()) continue;  // It took its node with it.
      std::erase(component->node_->components_, component);
      component->EndLifetime();
      FreeLater(component.Get());
      HierarchyChanged();
    }
    // Taken out before clearing, so a destructor that calls FreeLater adds to a new list, not to
    // the one being emptied.
    std::exchange(lists.dead, {}).clear();
  }
}

}  // namespace velkars
