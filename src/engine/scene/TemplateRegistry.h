#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Binder.h"

namespace velkars {

// The attributes of one component class. They also apply to every class derived from it.
struct ComponentType {
  // Numbers, vectors and colours as up to four floats, which is what animation clips blend.
  using Floats = glm::vec4;

  struct Property {
    std::string name;
    std::function<void(Component&, std::string_view text)> parse;
    std::function<Floats(std::string_view text)> parseFloats;
    std::function<Floats(Component&)> getFloats;
    std::function<void(Component&, Floats)> setFloats;
  };
  struct Reference {
    std::string name;
    ReferenceType target;
    std::function<Object*(Component&)> get;
    std::function<void(Component&, Object*)> set;
  };
  struct Event {
    std::string name;
    std::size_t arity;
    std::function<void(Component& source, Component& owner, Handler)> connect;
    // Answers a function that gives the signal back the listeners that it has now.
    std::function<std::function<void()>(Component& source)> keep;
  };
  struct Child {
    std::string name;
    std::function<void(Component&, const Element&)> read;
  };

  std::string name;
  const std::type_info* type = nullptr;
  ComponentFactory factory = nullptr;
  bool (*matches)(const Component&) = nullptr;
  std::vector<Property> properties;
  std::vector<Reference> references;
  std::vector<Event> events;
  std::vector<Child> children;
  std::vector<std::function<void(Component& from, Component& to)>> copiers;
  std::vector<std::function<void(Component&)>> finishers;
};

// Converts the values that can be blended to and from four floats.
template <class T>
struct Blendable;
template <>
struct Blendable<float> {
  static glm::vec4 Pack(float value) { return {value, 0, 0, 0}; }
  static float Unpack(glm::vec4 floats) { return floats.x; }
};
template <>
struct Blendable<Vec2> {
  static glm::vec4 Pack(Vec2 value) { return {value.x, value.y, 0, 0}; }
  static Vec2 Unpack(glm::vec4 floats) { return {floats.x, floats.y}; }
};
template <>
struct Blendable<Vec3> {
  static glm::vec4 Pack(Vec3 value) { return {value.x, value.y, value.z, 0}; }
  static Vec3 Unpack(glm::vec4 floats) { return {floats.x, floats.y, floats.z}; }
};
template <>
struct Blendable<Color> {
  static glm::vec4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }
  static Color Unpack(glm::vec4 floats) { return {floats.x, floats.y, floats.z, floats.w}; }
};

// What templates can name. Engine components add themselves from their own files:
//
//   const auto kImage = RegisterComponent<Image>("Image")
//                           .Property("color", &Image::GetColor, &Image::SetColor)
//                           .Event("click", &Image::Clicked);
class TemplateRegistry {
 public:
  using TagBuilder = std::function<void(Node&)>;

  static ComponentType& AddType(std::string name, const std::type_info& type, ComponentFactory factory);
  // A tag that stands for several components. Scripts are added first and may derive from them, so use GetOrAdd.
  // Attributes go to the first component that has them. It wins over a component of the same name.
  static bool AddTag(std::string name, TagBuilder build);
  // An attribute of every element, such as one that adds a component when it is used.
  static bool AddNodeAttribute(std::string name, std::function<void(Node&, std::string_view text)> apply);

  static const ComponentType* FindType(std::string_view name);
  static const TagBuilder* FindTag(std::string_view name);
  static const std::function<void(Node&, std::string_view)>* FindNodeAttribute(std::string_view name);
  // The registered classes that the component is or derives from, its own first.
  static const std::vector<const ComponentType*>& TypesOf(const Component& component);
  static const ComponentType::Property* FindProperty(const Component& component, std::string_view name);
};

// Describes a component class. Its name becomes a tag, unless the class is abstract. Getters and setters are methods
// or lambdas that take a T& first.
template <class T>
class RegisterComponent {
 public:
  explicit RegisterComponent(std::string name)
      : type_(&TemplateRegistry::AddType(std::move(name), typeid(T), nullptr)) {
    if constexpr (std::is_default_constructible_v<T>)
      type_->factory = [] { return std::unique_ptr<Component>(new T()); };
    type_->matches = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
  }

  // An attribute that clones copy and clips can animate. Its type is the getter's.
  template <class Getter, class Setter>
  RegisterComponent& Property(std::string name, Getter get, Setter set) {
    using Value = std::decay_t<std::invoke_result_t<Getter, T&>>;
    Attribute<Value>(std::move(name), set);
    if constexpr (requires { sizeof(Blendable<Value>); }) {
      auto& property = type_->properties.back();
      property.parseFloats = [](std::string_view text) { return Blendable<Value>::Pack(ParseAttribute<Value>(text)); };
      property.getFloats = [get](Component& self) { return Blendable<Value>::Pack(std::invoke(get, Cast(self))); };
      property.setFloats = [set](Component& self, glm::vec4 value) {
        std::invoke(set, Cast(self), Blendable<Value>::Unpack(value));
      };
    }
    return Copy([get, set](T& from, T& to) { std::invoke(set, to, std::invoke(get, from)); });
  }
  // The same for a public field.
  template <class Value, class Owner>
  RegisterComponent& Property(std::string name, Value Owner::* field) {
    return Property(std::move(name), field, [field](T& self, Value value) { self.*field = std::move(value); });
  }
  // An attribute that is only ever set. As a std::string_view it gets the text as written.
  template <class Value = std::string_view, class Setter>
  RegisterComponent& Attribute(std::string name, Setter set) {
    auto& property = type_->properties.emplace_back();
    property.name = std::move(name);
    property.parse = [set](Component& self, std::string_view text) {
      if constexpr (std::is_same_v<Value, std::string_view>) {
        std::invoke(set, Cast(self), text);
      } else {
        std::invoke(set, Cast(self), ParseAttribute<Value>(text));
      }
    };
    return *this;
  }
  // An attribute that names another node by id. The getter answers a pointer or a Ref; clones remap it.
  template <class Getter, class Setter>
  RegisterComponent& Reference(std::string name, Getter get, Setter set) {
    using Target = std::remove_cvref_t<decltype(*std::invoke(get, std::declval<T&>()))>;
    type_->references.push_back(
        {std::move(name), ReferenceType::Of<Target>(),
         [get](Component& self) -> Object* {
           decltype(auto) target = std::invoke(get, Cast(self));
           if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(target)>>)
             return target;
           else
             return static_cast<Target*>(target.Get());
         },
         [set](Component& self, Object* target) { std::invoke(set, Cast(self), static_cast<Target*>(target)); }});
    return *this;
  }
  template <class Target, class Owner>
  RegisterComponent& Reference(std::string name, Ref<Target> Owner::* field) {
    return Reference(std::move(name), field, [field](T& self, Target* target) { self.*field = target; });
  }
  // An attribute that lists handlers. `signal` is a Signal field, or a method or lambda that answers one. A handler
  // written without arguments gets the signal's own numbers, flags and strings.
  template <class Accessor>
  RegisterComponent& Event(std::string name, Accessor signal) {
    using SignalType = std::remove_reference_t<std::invoke_result_t<Accessor, T&>>;
    type_->events.push_back({std::move(name), Arity(static_cast<SignalType*>(nullptr)),
                             [signal](Component& source, Component& owner, Handler handler) {
                               std::invoke(signal, Cast(source)).Connect(&owner, [handler](const auto&... values) {
                                 handler({ToText(values)...});
                               });
                             },
                             [signal](Component& source) -> std::function<void()> {
                               SignalType& live = std::invoke(signal, Cast(source));
                               return [kept = live, &live, alive = source.GetLifetime()] {
                                 if (alive.IsAlive()) live = kept;
                               };
                             }});
    return *this;
  }
  // A child element that is data for the component and not a node. It is read once all nodes exist.
  RegisterComponent& Child(std::string tag, std::function<void(T&, const Element&)> read) {
    type_->children.push_back(
        {std::move(tag), [read](Component& self, const Element& child) { read(Cast(self), child); }});
    return *this;
  }
  // Copies into a clone what no property covers.
  RegisterComponent& Copy(std::function<void(T& from, T& to)> copy) {
    type_->copiers.push_back([copy](Component& from, Component& to) { copy(Cast(from), Cast(to)); });
    return *this;
  }
  // Runs when a template's whole tree has its attributes and references, before anything wakes. It may throw.
  RegisterComponent& Finish(std::function<void(T&)> finish) {
    type_->finishers.push_back([finish](Component& self) { finish(Cast(self)); });
    return *this;
  }

 private:
  static T& Cast(Component& component) { return static_cast<T&>(component); }
  template <class... Args>
  static std::size_t Arity(Signal<Args...>*) {
    return sizeof...(Args);
  }
  template <class Value>
  static std::string ToText(const Value& value) {
    if constexpr (std::is_same_v<Value, Vec2>) {
      return fmt::format("{} {}", value.x, value.y);
    } else if constexpr (std::is_arithmetic_v<Value> || std::is_convertible_v<Value, std::string_view>) {
      return fmt::format("{}", value);
    } else {
      return {};
    }
  }

  ComponentType* type_;
};

}  // namespace velkars
