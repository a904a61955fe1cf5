/*
 * Makes the nodes and components of a blueprint and then ties them together, in phases that can be
 * spread over many calls. Fill creates each node, gives it its components and applies plain values
 * at once, but queues references and events, since their targets may not exist yet. The later
 * phases run the queued references, bind remaining fields by id, read the extras, connect events
 * and call the finishers. The builder owns the root until Take and keeps pointers into the
 * blueprint throughout. Blueprint::Build runs the same machinery in one go.
 */
#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/Error.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"

namespace velkars {
namespace {

// The member pointer picks which list of the type to search: properties, references, events or
// children. The first type in TypesOf that has the name wins.
template <class Entry>
const Entry* FindEntry(const Component& component, std::vector<Entry> ComponentType::* list, std::string_view name) {
  for (const ComponentType* type : TemplateRegistry::TypesOf(component)) {
    const auto found = std::ranges::find(type->*list, name, &Entry::name);
    if (found != (type->*list).end()) return &*found;
  }
  return nullptr;
}

}  // namespace

// Makes the nodes of one blueprint, then ties them together; a node or a tie at a time when asked to.
class BlueprintBuild::Builder {
 public:
  Builder(const Blueprint& blueprint, int layer) : root_(World::NewUnplaced(blueprint.name, layer)) {
    // A null parent makes FillNext use the root that already exists instead of creating a node.
    pending_.emplace_back(nullptr, &blueprint);
  }

  ~Builder() {
    if (root_) root_->DestroyNow();
  }

  // True once the tree is complete.
  bool Step(FrameBudget budget) {
    try {
      // The budget is asked after the work, so even a spent one moves the build on by a step.
      while (!StepOnce()) {
        if (budget.IsSpent()) return false;
      }
    } catch (const std::exception&) {
      // Cleared before the tree goes, so that the destructor does not destroy it again. The node
      // pointers kept here are dead afterwards, so the builder must not be stepped after a throw.
      std::exchange(root_, nullptr)->DestroyNow();
      throw;
    }
    return true;
  }

  // Hands over ownership; the destructor then finds null and leaves the tree alone.
  Node* Take() { return std::exchange(root_, nullptr); }

 private:
  // Next counts through these, so their order is the build order. References and Ids need all
  // nodes from Fill, and Ids comes after the attributes have marked the fields they assign.
  enum class Phase { Fill, References, Ids, Extras, Events, Finish, Done };

  // One node or one tie; true when nothing is left.
  bool StepOnce() {
    switch (phase_) {
      case Phase::Fill:
        if (pending_.empty()) return Next();
        FillNext();
        return false;
      case Phase::References:
        return CallNext(references_);
      case Phase::Ids:
        return ForNextPart([this](Node& node, const Blueprint& part) { BindById(node, part); });
      case Phase::Extras:
        return ForNextPart(&ReadExtras);
      case Phase::Events:
        return CallNext(events_);
      case Phase::Finish:
        return ForNextPart(&Finish);
      case Phase::Done:
        break;
    }
    return true;
  }

  bool CallNext(const std::vector<std::function<void()>>& ties) {
    if (done_ == ties.size()) return Next();
    // The index moves on before the call; a tie is not run twice.
    ties[done_++]();
    return false;
  }

  template <class Action>
  bool ForNextPart(Action action) {
    if (done_ == parts_.size()) return Next();
    const auto [node, part] = parts_[done_++];
    action(*node, *part);
    return false;
  }

  bool Next() {
    phase_ = static_cast<Phase>(static_cast<int>(phase_) + 1);
    // The next phase walks its own list from the start.
    done_ = 0;
    return phase_ == Phase::Done;
  }

  // The nodes are made in the order of the file, each before its children, as a recursive walk would.
  void FillNext() {
    const auto [parent, part] = pending_.back();
    pending_.pop_back();
    Node& node = parent ? *Node::Create(part->name, *parent) : *root_;
    Fill(node, *part);
    // Pushed in reverse, as the last entry is taken first. Children A and B, with A1 under A, are
    // made as A, A1, B.
    for (auto child = part->children.rbegin(); child != part->children.rend(); ++child) {
      pending_.emplace_back(&node, &*child);
    }
  }

 private:
  // One binder per component, made on first use. The queued references keep iterators into it,
  // which hold because an unordered_map does not move its elements when it grows.
  const Binder& BinderOf(Component& component) { return binders_.try_emplace(&component, component).first->second; }

  void Fill(Node& node, const Blueprint& part) {
    parts_.emplace_back(&node, &part);
    // The scope is part of the key, so the same id in two files stays apart.
    for (const Attribute& id : part.ids) ids_[{id.scope, id.value}].push_back(&node);

    // Scripts come before the tag's components, so that a script which already matches the tag's
    // type can serve as that component.
    for (const Attribute& script : part.scripts) AddScript(node, script, Reuse::Yes);
    std::vector<std::pair<Component*, const Element*>> listed;
    for (const Element& extra : part.extras) {
      if (extra.tag == "Script") listed.emplace_back(AddScript(node, extra.Require("type"), Reuse::No), &extra);
    }
    // The <Script> components are the last ones up to here; the tag's components follow them.
    const auto listedEnd = static_cast<std::ptrdiff_t>(node.Components().size());
    part.where.Blame(part.tag, [&] { AddTagComponents(node, part.tag); });
    ApplyNodeAttributes(node, part.attributes);

    for (const Attribute& attribute : part.attributes) {
      if (IsNodeAttribute(attribute.name)) continue;
      // A <Script> has attributes of its own, so it is asked last.
      std::vector<Component*> components = node.Components();
      // Moves the <Script> components to the end of the copy. With S from the script attribute, X
      // and Y from <Script> and T from the tag, S X Y T becomes S T X Y.
      std::rotate(components.begin() + listedEnd - std::ssize(listed), components.begin() + listedEnd,
                  components.end());
      // Stops at the first component that accepts the attribute, so it is applied to just one.
      if (std::ranges::any_of(components, [&](Component* component) { return Apply(*component, attribute); })) continue;
      const auto* apply = TemplateRegistry::FindNodeAttribute(attribute.name);
      if (!apply) attribute.where.Fail(fmt::format("unknown attribute {} on <{}>", attribute.name, part.tag));
      attribute.where.Blame(attribute.name, [&] { (*apply)(node, attribute.value); });
    }
    for (const auto& [component, element] : listed) {
      // These go to this one component alone, even if another on the node has an attribute of that
      // name.
      for (const Attribute& attribute : element->attributes) {
        if (attribute.name == "type" || Apply(*component, attribute)) continue;
        attribute.where.Fail(fmt::format("unknown attribute {} on {}", attribute.name, component->TypeName()));
      }
    }
  }

  enum class Reuse { No, Yes };

  // With Reuse::No a second component of the same type is attached, which lets a node carry two
  // alike.
  static Component* Add(Node& node, const ComponentType& type, Reuse reuse) {
    for (Component* component : node.Components()) {
      if (reuse == Reuse::Yes && type.matches(*component)) return component;
    }
    return node.Attach(type.factory(), type.factory);
  }

  Component* AddScript(Node& node, const Attribute& name, Reuse reuse) {
    return name.where.Blame("script", [&] {
      const ComponentType* type = TemplateRegistry::FindType(name.value);
      if (!type || !type->factory) Fail("unknown component {}", name.value);
      Component* component = Add(node, *type, reuse);
      // emplace keeps an earlier entry, so a component named by several files belongs to the first
      // name, the outermost file's.
      scripts_.emplace(component, &name);
      return component;
    });
  }

  static void AddTagComponents(Node& node, const std::string& tag) {
    if (const auto* build = TemplateRegistry::FindTag(tag)) {
      (*build)(node);
    } else if (tag != "Node") {
      // The type is not null here: the expansion turns a tag without a tag builder, factory or kit
      // template into an extra, not a node.
      Add(node, *TemplateRegistry::FindType(tag), Reuse::Yes);
    }
  }

  // False when the component has no such attribute.
  bool Apply(Component& component, const Attribute& attribute) {
    const std::string& name = attribute.name;
    const auto now = [&](const auto& action) { attribute.where.Blame(name, action); };
    const auto later = [&](auto& list, auto action) {
      // Holds the attribute by reference, which is one reason the blueprint must outlive the
      // build.
      list.push_back([&attribute, action] { attribute.where.Blame(attribute.name, action); });
    };

    const Binder& binder = BinderOf(component);
    if (const auto value = std::ranges::find(binder.values, name, &Binder::Value::name); value != binder.values.end()) {
      now([&] { value->parse(value->field, attribute.value); });
    } else if (const auto field = std::ranges::find(binder.references, name, &Binder::Reference::name);
               field != binder.references.end()) {
      // Marked during Fill, even for "none", so that BindById leaves the field alone.
      assigned_.insert(field->field);
      later(references_, [this, &component, &attribute, field] {
        field->set(field->field, Targets(component, attribute, field->target, field->isList));
      });
    } else if (const auto* property = FindEntry(component, &ComponentType::properties, name)) {
      now([&] { property->parse(component, attribute.value); });
    } else if (const auto* reference = FindEntry(component, &ComponentType::references, name)) {
      later(references_, [this, &component, &attribute, reference] {
        const auto targets = Targets(component, attribute, reference->target, false);
        // "none" and an empty value give no targets and clear the reference.
        reference->set(component, targets.empty() ? nullptr : targets.front());
      });
    } else if (const auto* event = FindEntry(component, &ComponentType::events, name)) {
      later(events_, [this, &component, &attribute, event] {
        for (const HandlerCall& call : HandlerCall::ParseList(attribute.value))
          Connect(component, *event, call, attribute.scope);
      });
    } else if (name == "enabled") {
      component.SetEnabled(attribute.As<bool>());
    } else {
      return false;
    }
    return true;
  }

  // The nodes of that id nearest to `from`: inside it, else inside its parent, and so on.
  std::vector<Node*> WithId(const std::string& id, const std::vector<int>& scopes, const Node& from) const {
    for (const Node* around = &from; around; around = around->Parent()) {
      // All scopes are tried at one level before going up, so nearness counts for more than which
      // file wrote the id.
      for (int scope : scopes) {
        const auto entry = ids_.find({scope, id});
        if (entry == ids_.end()) continue;
        std::vector<Node*> found = entry->second;
        std::erase_if(found, [&](Node* node) { return !node->IsInside(around); });
        if (!found.empty()) return found;
      }
    }
    return {};
  }

  // Of several nodes, the one that does not belong to a script further down.
  Node* Single(std::vector<Node*> nodes, std::string_view id, const Node& from) const {
    const auto belongsToAnother = [&](const Node* node) {
      // Climbs from the candidate to the first ancestor that also holds `from`. A component with
      // reference fields on the way claims the candidate for itself.
      for (node = node->Parent(); node && !from.IsInside(node); node = node->Parent()) {
        if (std::ranges::any_of(node->Components(),
                                [&](Component* other) { return !Binder(*other).references.empty(); }))
          return true;
      }
      return false;
    };
    if (nodes.size() > 1) std::erase_if(nodes, belongsToAnother);
    // Also fails when the filter has dropped every candidate.
    if (nodes.size() != 1) Fail("several nodes have the id \"{}\"", id);
    return nodes.front();
  }

  // "." is the node itself; "Id/Name" goes on by names, also into an included template.
  std::vector<Node*> Resolve(std::string_view path, int scope, Node& from) const {
    const std::size_t slash = path.find('/');
    const std::string id(path.substr(0, slash));
    // Just the scope of the file that wrote the attribute counts, so ids inside an included
    // template need the "Id/Name" form.
    std::vector<Node*> nodes = id == "." ? std::vector{&from} : WithId(id, {scope}, from);
    // With no such id, a plain path may still be the name of a node below.
    if (nodes.empty() && slash == path.npos && from.FindDeep(id)) nodes = {from.FindDeep(id).Get()};
    if (slash != path.npos) {
      for (Node*& node : nodes) node = node->FindDeep(path.substr(slash + 1)).Get();
    }
    // A single path that leads nowhere fails the whole value; no list is returned with gaps.
    if (nodes.empty() || std::ranges::count(nodes, nullptr) > 0) Fail("unknown id \"{}\"", path);
    return nodes;
  }

  static std::vector<Object*> Pick(const std::vector<Node*>& nodes, const ReferenceType& type) {
    std::vector<Object*> targets;
    for (Node* node : nodes) {
      if (!targets.emplace_back(type.pick(*node))) Fail("{} has no {}", node->Name(), ReadableName(*type.type));
    }
    return targets;
  }

  std::vector<Object*> Targets(Component& component, const Attribute& attribute, const ReferenceType& type,
                               bool isList) const {
    if (attribute.value == "none" || attribute.value.empty()) return {};
    Node& from = *component.GetNode();
    std::vector<Node*> nodes;
    for (std::string_view path : SplitAttribute(attribute.value)) {
      std::ranges::copy(Resolve(path, attribute.scope, from), std::back_inserter(nodes));
    }
    // A reference that is not a list must come down to one node, whatever number of paths the
    // value has.
    return Pick(isList ? nodes : std::vector{Single(nodes, attribute.value, from)}, type);
  }

  void BindById(Node& node, const Blueprint& part) {
    for (Component* component : node.Components()) {
      const auto script = scripts_.find(component);
      std::vector<int> scopes = part.scopes;
      // A script looks first among the ids of the file that named it, then in the node's files
      // from the innermost out.
      if (script != scripts_.end()) scopes.insert(scopes.begin(), script->second->scope);
      const SourceLine& where = script == scripts_.end() ? part.where : script->second->where;

      for (const Binder::Reference& field : BinderOf(*component).references) {
        if (assigned_.contains(field.field)) continue;
        try {
          const std::vector<Node*> nodes = WithId(std::string(field.name), scopes, node);
          // An optional field is not touched, so it keeps the value it had.
          if (nodes.empty() && field.need == Binder::Need::Optional) continue;
          if (nodes.empty()) Fail("unbound field: no node has that id");
          field.set(field.field,
                    Pick(field.isList ? nodes : std::vector{Single(nodes, field.name, node)}, field.target));
        } catch (const std::exception& error) {
          where.Fail(fmt::format("{}::{}: {}", component->TypeName(), field.name, error.what()));
        }
      }
    }
  }

  // The nearest component at or above the node that has the handler; one from the same file is preferred.
  Component* FindReceiver(Node& start, const std::string& handler, int scope) {
    Component* nearest = nullptr;
    for (Node* node = &start; node; node = node->Parent()) {
      for (Component* component : node->Components()) {
        if (!BinderOf(*component).FindMethod(handler)) continue;
        const auto script = scripts_.find(component);
        // A match from the same file, or one that is no script, ends the search even if a script
        // from another file was met nearer; that one is just the fallback.
        if (script == scripts_.end() || script->second->scope == scope) return component;
        if (!nearest) nearest = component;
      }
    }
    return nearest;
  }

  void Connect(Component& source, const ComponentType::Event& event, const HandlerCall& call, int scope) {
    Node& node = *source.GetNode();
    // With an explicit target the scope is -1. Scopes count from 1, so no script is preferred for
    // its file.
    Component* receiver =
        call.target.empty()
            ? FindReceiver(node, call.name, scope)
            : FindReceiver(*Single(Resolve(call.target, scope, node), call.target, node), call.name, -1);
    if (!receiver) Fail("unknown handler {}", call.name);
    const Binder::Method& method = *BinderOf(*receiver).FindMethod(call.name);
    // Without arguments the handler may take fewer than the event passes: one with none fits an
    // event with 1, one with 2 does not. Written arguments must match exactly, so "OnTab(1, x)"
    // needs a handler that takes 2.
    if (call.arguments.empty() ? method.arity > event.arity : method.arity != call.arguments.size()) {
      Fail("{} takes {} argument(s)", call.name, method.arity);
    }
    // Bad arguments fail while building, not when the event first fires.
    if (!call.arguments.empty()) method.check(call.arguments);
    EventLink{&event, receiver, call.name, call.arguments}.Connect(source);
  }

  static void ReadExtras(Node& node, const Blueprint& part) {
    for (const Element& extra : part.extras) {
      if (extra.tag != "Script") {
        ReadData(node.Components(), extra);
        continue;
      }
      // Data inside a <Script> is offered to all components of the node, not just to that script.
      for (const Element& data : extra.children) ReadData(node.Components(), data);
    }
  }

  static void ReadData(const std::vector<Component*>& components, const Element& data) {
    for (Component* component : components) {
      if (const auto* child = FindEntry(*component, &ComponentType::children, data.tag)) {
        return data.where.Blame(data.tag, [&] { child->read(*component, data); });
      }
    }
    data.where.Fail(fmt::format("unknown tag <{}>", data.tag));
  }

  static void Finish(Node& node, const Blueprint& part) {
    // Walks a copy, so a finisher may attach components without upsetting the loop; those it adds
    // are not finished here.
    for (Component* component : std::vector(node.Components())) {
      for (const ComponentType* type : TemplateRegistry::TypesOf(*component)) {
        for (const auto& finish : type->finishers) part.where.Blame(type->name, [&] { finish(*component); });
      }
    }
  }

  std::vector<std::pair<Node*, const Blueprint*>> parts_;
  std::map<std::pair<int, std::string>, std::vector<Node*>> ids_;
  std::unordered_map<Component*, Binder> binders_;
  std::unordered_map<Component*, const Attribute*> scripts_;
  // Addresses of the fields that an attribute has set, whatever component they are in.
  std::set<void*> assigned_;
  std::vector<std::function<void()>> references_;
  std::vector<std::function<void()>> events_;
  Node* root_;
  std::vector<std::pair<Node*, const Blueprint*>> pending_;  // Last first; a null parent stands for the root.
  Phase phase_ = Phase::Fill;
  // Index into the list of the current phase.
  std::size_t done_ = 0;
};

BlueprintBuild::BlueprintBuild(const Blueprint& blueprint, int layer)
    : builder_(std::make_unique<Builder>(blueprint, layer)) {}

// Defined here because the unique_ptr needs the complete Builder to delete it.
BlueprintBuild::~BlueprintBuild() = default;

bool BlueprintBuild::Step(FrameBudget budget) { return builder_->Step(budget); }

Node* BlueprintBuild::Take() { return builder_->Take(); }

Node* Blueprint::Build(int layer) const {
  BlueprintBuild build(*this, layer);
  // An unlimited budget means one call either completes the tree or throws, so the result needs no
  // check.
  build.Step(FrameBudget::Unlimited());
  return build.Take();
}

}  // namespace velkars
