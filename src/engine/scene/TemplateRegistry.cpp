/*
 * Records what templates can name and finds it again by name or by a component's class.
 * Registrations go into maps whose entries stay in place, so pointers to them remain good as more
 * are added. TypesOf works out which registered classes fit a component and remembers the answer
 * for its class, and FindProperty searches that answer in order. The Binder methods collect the
 * fields and methods of a single component, and Send uses them to call a handler by name on a
 * node's components.
 */
#include "engine/scene/TemplateRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Error.h"

namespace velkars {
namespace {

struct ComponentTypes {
  // A multimap, so that two classes registered under one name are both kept and FindType can
  // report the clash.
  std::multimap<std::string, ComponentType, std::less<>> types;
  std::map<std::string, TemplateRegistry::TagBuilder, std::less<>> tags;
  std::map<std::string, std::function<void(Node&, std::string_view)>, std::less<>> nodeAttributes;
  std::unordered_map<std::type_index, std::vector<const ComponentType*>> typesOf;
  // Each class's registrations, with their places in the order of types.
  std::unordered_map<std::type_index, std::vector<std::pair<std::size_t, const ComponentType*>>> byClass;
};

ComponentTypes& TheComponentTypes() {
  // Made on first use, because registrations run in static initialisers of several files, whose
  // relative order is not fixed.
  static auto* registry = new ComponentTypes;
  return *registry;
}

// The maps compare with std::less<>, so a string_view is looked up without building a string.
template <class Map>
const Map::mapped_type* Lookup(const Map& map, std::string_view name) {
  const auto found = map.find(name);
  return found == map.end() ? nullptr : &found->second;
}

// The class and every class it derives from, whatever the access: all that a cast from it can reach.
void AddClasses(const std::type_info& type, std::vector<std::type_index>& classes) {
  // The class itself comes first, then its bases depth first. If D derives from B and C, which
  // both derive from A, the list is D, B, A, C, A; TypesOf drops the repeats.
  classes.emplace_back(type);
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    AddClasses(*single->__base_type, classes);
  } else if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
    for (unsigned int base = 0; base < multiple->__base_count; ++base)
      AddClasses(*multiple->__base_info[base].__base_type, classes);
  }
}

}  // namespace

ComponentType& TemplateRegistry::AddType(std::string name, const std::type_info& type, ComponentFactory factory) {
  ComponentTypes& registry = TheComponentTypes();
  // Both are derived from types and would miss the new class, so they are emptied and refilled on
  // demand. This also invalidates references that TypesOf returned earlier.
  registry.typesOf.clear();
  registry.byClass.clear();
  for (auto [entry, end] = registry.types.equal_range(name); entry != end; ++entry) {
    // Registering a class again under the same name continues its existing entry; a different
    // class gets a second one.
    if (*entry->second.type == type) return entry->second;
  }
  return registry.types.emplace(name, ComponentType{.name = name, .type = &type, .factory = factory})->second;
}

bool TemplateRegistry::AddTag(std::string name, TagBuilder build) {
  // A later tag of the same name replaces the earlier one.
  TheComponentTypes().tags[std::move(name)] = std::move(build);
  return true;
}

bool TemplateRegistry::AddNodeAttribute(std::string name, std::function<void(Node&, std::string_view)> apply) {
  TheComponentTypes().nodeAttributes[std::move(name)] = std::move(apply);
  return true;
}

const ComponentType* TemplateRegistry::FindType(std::string_view name) {
  if (TheComponentTypes().types.count(name) > 1) Fail("two component classes are registered as {}", name);
  return Lookup(TheComponentTypes().types, name);
}

const TemplateRegistry::TagBuilder* TemplateRegistry::FindTag(std::string_view name) {
  return Lookup(TheComponentTypes().tags, name);
}

const std::function<void(Node&, std::string_view)>* TemplateRegistry::FindNodeAttribute(std::string_view name) {
  return Lookup(TheComponentTypes().nodeAttributes, name);
}

const std::vector<const ComponentType*>& TemplateRegistry::TypesOf(const Component& component) {
  // Keyed by the dynamic class, so components of one class share the answer.
  const auto [entry, isNew] = TheComponentTypes().typesOf.try_emplace(typeid(component));
  std::vector<const ComponentType*>& types = entry->second;
  if (!isNew) return types;
  // Only the classes that the component's own derives from can match, so a first sight of a class casts to those
  // rather than to every registered one.
  auto& byClass = TheComponentTypes().byClass;
  if (byClass.empty()) {
    std::size_t place = 0;
    // The multimap is sorted by name, so a place is a registration's rank in name order.
    for (const auto& [name, type] : TheComponentTypes().types) byClass[*type.type].emplace_back(place++, &type);
  }
  std::vector<std::type_index> classes;
  AddClasses(typeid(component), classes);
  std::vector<std::pair<std::size_t, const ComponentType*>> candidates;
  for (const std::type_index& each : classes) {
    if (const auto found = byClass.find(each); found != byClass.end())
      candidates.insert(candidates.end(), found->second.begin(), found->second.end());
  }
  // Restores name order and brings repeats together for unique. Places differ between
  // registrations, so the pointers never decide the order.
  std::ranges::sort(candidates);
  const auto [last, end] = std::ranges::unique(candidates);
  candidates.erase(last, end);
  for (const auto& [place, type] : candidates) {
    // The base list ignores access and ambiguity, so matches has the final word. The component's
    // own class goes to the front: with a base at place 0 and the own class at place 1, the result
    // is own, then base.
    if (type->matches(component)) types.insert(*type->type == typeid(component) ? types.begin() : types.end(), type);
  }
  return types;
}

const ComponentType::Property* TemplateRegistry::FindProperty(const Component& component, std::string_view name) {
  // The component's own class comes first, so its property hides one of the same name in a base.
  for (const ComponentType* type : TypesOf(component)) {
    const auto found = std::ranges::find(type->properties, name, &ComponentType::Property::name);
    if (found != type->properties.end()) return &*found;
  }
  return nullptr;
}

bool RegisterScript(std::string name, const std::type_info& type, ComponentFactory factory,
                    bool (*matches)(const Component&)) {
  // TypesOf calls matches without a null check, so a registration has to set it.
  TemplateRegistry::AddType(std::move(name), type, factory).matches = matches;
  return true;
}

void Binder::AddValue(std::string_view name, void* field, const ValueOps& ops) {
  // The entry refers to the field by address, so the binder must not outlive the component.
  values.push_back({name, field, ops.parse, ops.copy});
}

void Binder::AddReference(std::string_view name, void* field, const ReferenceOps& ops, Need need) {
  references.push_back({name, field, ops.target, ops.isList, need, ops.get, ops.set});
}

void Binder::AddMethod(std::string_view name, const MethodOps& ops, void* self, const void* pointer, std::size_t size) {
  struct Bound {
    const MethodOps* ops;
    void* self;
    std::array<std::byte, kPointerSize> pointer;
  };
  Bound bound{&ops, self, {}};
  // The method pointer arrives as raw bytes and is copied, because the caller's may be gone when
  // the handler runs. Its size must not exceed kPointerSize. Only the address of ops is kept, so
  // ops has to outlive the binding.
  std::memcpy(bound.pointer.data(), pointer, size);
  methods.push_back(
      {name, ops.arity,
       [bound](const HandlerArguments& texts) { bound.ops->invoke(bound.self, bound.pointer.data(), texts); },
       ops.check});
}

const Binder::Method* Binder::FindMethod(std::string_view name) const {
  const auto found = std::ranges::find(methods, name, &Method::name);
  return found == methods.end() ? nullptr : &*found;
}

bool Binder::Send(Node& node, std::string_view handler, const HandlerArguments& arguments) {
  bool handled = false;
  // Goes through a copy, since a handler may add or remove components. One that an earlier handler
  // destroyed is skipped by the check below.
  for (Component* component : std::vector(node.Components())) {
    if (!component->IsAlive()) continue;
    const Binder binder(*component);
    if (const Method* method = binder.FindMethod(handler)) {
      Guard(handler, [&] { method->call(arguments); });
      // True means that at least one live component has the handler. The loop goes on, so others
      // that have it are called too.
      handled = true;
    }
  }
  return handled;
}

}  // namespace velkars
