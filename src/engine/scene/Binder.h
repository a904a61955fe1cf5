#pragma once

#include <cstring>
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
  static constexpr ReferenceType Of() {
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

  // Each entry passes one table of its type's functions to an out-of-line add, so that the thousand Bind
  // functions do not each inline a vector's growth and a std::function.
  template <class T>
  void Field(std::string_view name, T& field, Need = Need::Optional) {
    AddValue(name, &field, ValueOf<T>::kOps);
  }
  template <class T>
  void Field(std::string_view name, Ref<T>& field, Need need = Need::Required) {
    AddReference(name, &field, RefOf<T>::kOps, need);
  }
  template <class T>
  void Field(std::string_view name, std::vector<Ref<T>>& field, Need need = Need::Required) {
    AddReference(name, &field, RefListOf<T>::kOps, need);
  }

  // What BIND calls for each name.
  template <class Self, class T, class Owner>
    requires(!std::is_function_v<T>)
  void Member(std::string_view name, Self* self, T Owner::* field, Need need) {
    Field(name, self->*field, need);
  }
  template <class Self, class Result, class Owner, class... Args>
  void Member(std::string_view name, Self* self, Result (Owner::*method)(Args...), Need) {
    AddMethod(name, MethodOf<Self, decltype(method), std::decay_t<Args>...>::kOps, self, &method, sizeof method);
  }
  template <class Self, class Result, class Owner, class... Args>
  void Member(std::string_view name, Self* self, Result (Owner::*method)(Args...) const, Need) {
    AddMethod(name, MethodOf<Self, decltype(method), std::decay_t<Args>...>::kOps, self, &method, sizeof method);
  }
  template <class Result, class... Args>
  void Member(std::string_view name, const void*, Result (*function)(Args...), Need) {
    AddMethod(name, FunctionOf<decltype(function), std::decay_t<Args>...>::kOps, nullptr, &function, sizeof function);
  }

  const Method* FindMethod(std::string_view name) const;
  // Calls the handler of that name on every component of the node that has one. False when none has.
  static bool Send(Node& node, std::string_view handler, const HandlerArguments& arguments = {});

  std::vector<Value> values;
  std::vector<Reference> references;
  std::vector<Method> methods;

 private:
  struct ValueOps {
    decltype(Value::parse) parse;
    decltype(Value::copy) copy;
  };
  struct ReferenceOps {
    ReferenceType target;
    bool isList;
    decltype(Reference::get) get;
    decltype(Reference::set) set;
  };
  // The handler gets back the object and the (member) function pointer that were bound, as bytes.
  struct MethodOps {
    std::size_t arity;
    void (*invoke)(void* self, const void* pointer, const HandlerArguments& texts);
    decltype(Method::check) check;
  };
  static constexpr std::size_t kPointerSize = 2 * sizeof(void*);

  void AddValue(std::string_view name, void* field, const ValueOps& ops);
  void AddReference(std::string_view name, void* field, const ReferenceOps& ops, Need need);
  void AddMethod(std::string_view name, const MethodOps& ops, void* self, const void* pointer, std::size_t size);

  template <class... Args>
  static void Check(const HandlerArguments& texts) {
    Parse<Args...>(texts);
  }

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

  template <class T>
  struct ValueOf {
    static void ParseText(void* to, std::string_view text) { *static_cast<T*>(to) = ParseAttribute<T>(text); }
    static void Copy(void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }
    static constexpr ValueOps kOps{&ParseText, &Copy};
  };
  template <class T>
  struct RefOf {
    static std::vector<Object*> Get(const void* from) {
      return std::vector<Object*>{static_cast<const Ref<T>*>(from)->Get()};
    }
    static void Set(void* to, const std::vector<Object*>& targets) {
      *static_cast<Ref<T>*>(to) = targets.empty() ? nullptr : static_cast<T*>(targets.front());
    }
    static constexpr ReferenceOps kOps{ReferenceType::Of<T>(), false, &Get, &Set};
  };
  template <class T>
  struct RefListOf {
    using List = std::vector<Ref<T>>;
    static std::vector<Object*> Get(const void* from) {
      std::vector<Object*> targets;
      for (const auto& ref : *static_cast<const List*>(from)) targets.push_back(ref.Get());
      return targets;
    }
    static void Set(void* to, const std::vector<Object*>& targets) {
      static_cast<List*>(to)->clear();
      for (Object* target : targets) static_cast<List*>(to)->push_back(static_cast<T*>(target));
    }
    static constexpr ReferenceOps kOps{ReferenceType::Of<T>(), true, &Get, &Set};
  };
  template <class Self, class Pointer, class... Args>
  struct MethodOf {
    static_assert(sizeof(Pointer) <= kPointerSize);
    static void Invoke(void* self, const void* pointer, const HandlerArguments& texts) {
      Pointer method;
      std::memcpy(&method, pointer, sizeof method);
      std::apply([&](auto&&... args) { (static_cast<Self*>(self)->*method)(args...); }, Parse<Args...>(texts));
    }
    static constexpr MethodOps kOps{sizeof...(Args), &Invoke, &Check<Args...>};
  };
  template <class Pointer, class... Args>
  struct FunctionOf {
    static_assert(sizeof(Pointer) <= kPointerSize);
    static void Invoke(void*, const void* pointer, const HandlerArguments& texts) {
      Pointer function;
      std::memcpy(&function, pointer, sizeof function);
      std::apply(function, Parse<Args...>(texts));
    }
    static constexpr MethodOps kOps{sizeof...(Args), &Invoke, &Check<Args...>};
  };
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
