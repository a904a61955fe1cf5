#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velkars {

// One value of a notification's body: a text, a number, a flag, or any copyable object.
class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  template <class Type>
    requires(!std::same_as<std::decay_t<Type>, Value>)
  Value(Type&& value) {
    using Plain = std::decay_t<Type>;
    if constexpr (std::is_convertible_v<Plain, std::string_view>) {
      SetText(value);
    } else if constexpr (std::same_as<Plain, bool> || std::is_enum_v<Plain> || std::integral<Plain>) {
      SetInteger(static_cast<int64_t>(value));
    } else if constexpr (std::floating_point<Plain>) {
      SetFraction(value);
    } else {
      object_ = std::forward<Type>(value);
    }
  }

  bool IsNone() const { return !isScalar_ && !object_.has_value(); }
  // Scalars are held as text, so each reads as any other kind that its text parses as. Flags are "1" and "0".
  const std::string* FindText() const { return isScalar_ ? &text_ : nullptr; }
  template <class Type>
  const Type* Find() const {
    return std::any_cast<Type>(&object_);
  }

 private:
  void SetText(std::string_view text);
  void SetInteger(int64_t value);
  void SetFraction(float value);
  void SetFraction(double value);

  bool isScalar_ = false;
  std::string text_;
  std::any object_;
};

// The values of a notification, written as {"1", count, record}.
class Body {
 public:
  Body();
  Body(std::initializer_list<Value> values);
  explicit Body(std::vector<Value> values);
  Body(const Body&);
  Body(Body&&) noexcept;
  Body& operator=(Body) noexcept;
  ~Body();

  size_t size() const { return values_.size(); }
  bool empty() const { return values_.empty(); }
  const Value& at(size_t index) const { return values_.at(index); }
  void Append(Value value);

 private:
  std::vector<Value> values_;
};

// A named message. Its getters throw Error with the name when a value is absent or of another kind.
class Notification {
 public:
  Notification(std::string_view name, Body body = {});

  const std::string& Name() const { return name_; }
  const Body& GetBody() const { return body_; }
  size_t Count() const { return body_.size(); }
  bool Has(size_t index) const { return index < Count() && !body_.at(index).IsNone(); }

  const std::string& Text(size_t index = 0) const;
  int Int(size_t index = 0) const;
  int64_t Long(size_t index = 0) const;
  float Float(size_t index = 0) const;
  bool Bool(size_t index = 0) const;
  // An object of exactly the type that was sent.
  template <class Type>
  const Type& Get(size_t index = 0) const {
    if (const Type* found = Find<Type>(index)) return *found;
    FailValue(index, "the expected record");
  }
  template <class Type>
  const Type* Find(size_t index = 0) const {
    return index < Count() ? body_.at(index).Find<Type>() : nullptr;
  }

  // A reply's body begins with its result code.
  const std::string& Code() const { return Text(0); }
  bool Succeeded() const { return Code() == "1"; }

 private:
  [[noreturn]] void FailValue(size_t index, std::string_view expected) const;

  std::string name_;
  Body body_;
};

}  // namespace velkars
