#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/scene/Attribute.h"
#include "engine/scene/Component.h"

namespace velkars {

using HandlerArguments = std::vector<std::string>;
using Handler = std::function<void(const HandlerArguments&)>;

// How to find the target of a Ref<T> on a node, and how to store it, without knowing T.
struct ReferenceType {
  const std::type_info* type;
  Object* (*pick)(Node& node);

  template <class T>
  static ReferenceType Of() {
    return {&typeid(T), [](Node& node) -> Object* {
              if constexpr (std::is_same_v<T, Node>) {
                return &node;
              } else {
                return node.Get<T>();
              }
            }};
  }
};

// Collects the fields and handlers that a component lists in Bind.
class Binder {
 public:
  enum class Need { Required, Optional };

  // A plain value: set by the attribute of its name, else left as it is.
  struct Value {
    std::string_view name;
    void* field;
    void (*parse)(void* field, std::string_view text);
    void (*copy)(void* field, const void* from);
  };
  // A Ref or a vector of them: set from the nodes with its name as id, or those that the attribute of its name lists.
  struct Reference {
    std::string_view name;
    void* field;
    ReferenceType target;
    bool isList;
    Need need;
    std::vector<Object*> (*get)(const void* field);
    void (*set)(void* field, const std::vector<Object*>& targets);
  };
  struct Method {
    std::string_view name;
    std::size_t arity;
    Handler call;
    void (*check)(const HandlerArguments&);
  };

  explicit Binder(Component& component) { component.Bind(*this); }

  template <class T>
  void Field(std::string_view name, T& field, Need = Need::Optional) {
    values.push_back({name, &field,
                      [](void* to, std::string_view text) { *static_cast<T*>(to) = ParseAttribute<T>(text); },
                      [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }});
  }
  template <class T>
  void Field(std::string_view name, Ref<T>& field, Need need = Need::Required) {
    references.push_back(
        {name, &field, ReferenceType::Of<T>(), false, need,
         [](const void* from) { return std::vector<Object*>{static_cast<const Ref<T>*>(from)->Get()}; },
         [](void* to, const std::vector<Object*>& targets) {
           *static_cast<Ref<T>*>(to) = targets.empty() ? nullptr : static_cast<T*>(targets.front());
         }});
  }
  template <class T>
  void Field(std::string_view name, std::vector<Ref<T>>& field, Need need = Need::Required) {
    using List = std::vector<Ref<T>>;
    references.push_back({name, &field, ReferenceType::Of<T>(), true, need,
                          [](const void* from) {
                            std::vector<Object*> targets;
                            for (const auto& ref : *static_cast<const List*>(from)) targets.push_back(ref.Get());
                            return targets;
                          },
                          [](void* to, const std::vector<Object*>& targets) {
                            static_cast<List*>(to)->clear();
                            for (Object* target : targets) static_cast<List*>(to)->push_back(static_cast<T*>(target));
                          }});
  }

  // What BIND calls for each name.
  template <class Self, class T, class Owner>
    requires(!std::is_function_v<T>)
  void Member(std::string_view name, Self* self, T Owner::* field, Need need) {
    Field(name, self->*field, need);
  }
  template <class Self, class Result, class Owner, class... Args>
  void Member(std::string_view name, Self* self, Result (Owner::*method)(Args...), Need) {
    AddMethod<std::decay_t<Args>...>(name, self, method);
  }
  template <class Self, class Result, class Owner, class... Args>
  void Member(std::string_view name, Self* self, Result (Owner::*method)(Args...) const, Need) {
    AddMethod<std::decay_t<Args>...>(name, self, method);
  }
  template <class Result, class... Args>
  void Member(std::string_view name, const void*, Result (*function)(Args...), Need) {
    methods.push_back(
        {name, sizeof...(Args),
         [function](const HandlerArguments& texts) { std::apply(function, Parse<std::decay_t<Args>...>(texts)); },
         [](const HandlerArguments& texts) { Parse<std::decay_t<Args>...>(texts); }});
  }

  const Method* FindMethod(std::string_view name) const;
  // Calls the handler of that name on every component of the node that has one. False when none has.
  static bool Send(Node& node, std::string_view handler, const HandlerArguments& arguments = {});

  std::vector<Value> values;
  std::vector<Reference> references;
  std::vector<Method> methods;

 private:
  // Strings pass as they are: they may be what a player typed.
  template <class... Args>
  static std::tuple<Args...> Parse([[maybe_unused]] const HandlerArguments& texts) {
    [[maybe_unused]] std::size_t next = 0;
    return std::tuple<Args...>{[&] {
      if constexpr (std::is_same_v<Args, std::string> || std::is_same_v<Args, std::string_view>) {
        return Args(texts.at(next++));
      } else {
        return ParseAttribute<Args>(texts.at(next++));
      }
    }()...};
  }

  template <class... Args, class Self, class Pointer>
  void AddMethod(std::string_view name, Self* self, Pointer method) {
    methods.push_back({name, sizeof...(Args),
                       [self, method](const HandlerArguments& texts) {
                         std::apply([&](auto&&... args) { (self->*method)(args...); }, Parse<Args...>(texts));
                       },
                       [](const HandlerArguments& texts) { Parse<Args...>(texts); }});
  }
};

bool RegisterScript(std::string name, const std::type_info& type, ComponentFactory factory,
                    bool (*matches)(const Component&));

template <class T>
bool RegisterScript(std::string name) {
  return RegisterScript(
      std::move(name), typeid(T), [] { return std::unique_ptr<Component>(new T()); },
      [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
}

}  // namespace velkars

// Makes a component available to `script=` and as a tag.
#define REGISTER_COMPONENT(Type) \
  [[maybe_unused]] static const bool kRegistered##Type = ::velkars::RegisterScript<Type>(#Type)

// Lists fields and handlers, up to 80 at a time. A Ref that the template does not fill is an error unless optional.
#define BIND(binder, ...) VELKARS_BIND(binder, Required, __VA_ARGS__)
#define BIND_OPTIONAL(binder, ...) VELKARS_BIND(binder, Optional, __VA_ARGS__)

#define VELKARS_BIND(binder, need, ...)                          \
  do {                                                           \
    VELKARS_RESCAN(VELKARS_BIND_EACH(binder, need, __VA_ARGS__)) \
  } while (false)
#define VELKARS_BIND_EACH(binder, need, name, ...)                                                           \
  (binder).Member(#name, this, &std::remove_pointer_t<decltype(this)>::name, ::velkars::Binder::Need::need); \
  __VA_OPT__(VELKARS_BIND_AGAIN VELKARS_PARENS(binder, need, __VA_ARGS__))
#define VELKARS_BIND_AGAIN() VELKARS_BIND_EACH
#define VELKARS_PARENS ()
#define VELKARS_RESCAN(...) VELKARS_RESCAN16(VELKARS_RESCAN16(VELKARS_RESCAN16(VELKARS_RESCAN16(__VA_ARGS__))))
#define VELKARS_RESCAN16(...) VELKARS_RESCAN4(VELKARS_RESCAN4(VELKARS_RESCAN4(VELKARS_RESCAN4(__VA_ARGS__))))
#define VELKARS_RESCAN4(...) VELKARS_RESCAN1(VELKARS_RESCAN1(VELKARS_RESCAN1(VELKARS_RESCAN1(__VA_ARGS__))))
#define VELKARS_RESCAN1(...) __VA_ARGS__
