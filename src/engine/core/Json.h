#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace velkars {

// A JSON value that keeps member order. Scalars are held as text, so "12" and 12 read alike while IsString() still
// tells them apart. Readers throw Error, naming the key.
class Json {
 public:
  enum class Kind : uint8_t { Null, Bool, Number, String, Array, Object };
  enum class Dialect { Strict, AllowSingleQuotes };
  using MemberMap = OrderedMap<std::string, Json>;

  Json();
  Json(std::nullptr_t);
  Json(bool value);
  template <std::integral Integer>
  Json(Integer value) : Json(Kind::Number, std::to_string(value)) {}
  Json(float value);
  Json(double value);
  Json(const char* text);
  Json(std::string text);
  Json(std::string_view text);
  Json(const void*) = delete;
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json Array(std::initializer_list<Json> items = {});
  static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});
  // A leading byte-order mark is skipped.
  static Json Parse(std::string_view text, Dialect dialect = Dialect::Strict);
  std::string Dump() const;

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  // This value as a scalar. Null, arrays and objects throw.
  const std::string& Text() const;
  int Int() const;
  int64_t Long() const;
  float Float() const;
  double Double() const;
  bool Bool() const;  // true/false in any case, or an integer that is not 0.

  // A required member as a scalar.
  const std::string& Text(std::string_view key) const;
  int Int(std::string_view key) const;
  int64_t Long(std::string_view key) const;
  float Float(std::string_view key) const;
  double Double(std::string_view key) const;
  bool Bool(std::string_view key) const;

  // An optional member: the fallback serves when it is absent or null, and for numbers also when it is "".
  std::string TextOr(std::string_view key, std::string_view fallback = {}) const;
  int IntOr(std::string_view key, int fallback = 0) const;
  int64_t LongOr(std::string_view key, int64_t fallback = 0) const;
  float FloatOr(std::string_view key, float fallback = 0) const;

  // Null or "". Replies use "" for "no record" where an object or array would stand.
  bool IsBlank() const;
  bool Has(std::string_view key) const;
  // The member, or none when this is no object or lacks the key.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  // As Find, but a blank member also counts as absent.
  const Json* FindFilled(std::string_view key) const;

  // Throws when the member is absent.
  const Json& at(std::string_view key) const;
  const Json& operator[](std::string_view key) const { return at(key); }
  // Adds a null member when it is absent; null becomes an object. References to members stay valid.
  Json& operator[](std::string_view key);
  bool Erase(std::string_view key);
  const MemberMap& Members() const;  // Throws unless an object; null has none.
  MemberMap& Members();

  const Json& operator[](size_t index) const;
  Json& operator[](size_t index);
  Json& Append(Json item);                 // Null becomes an array.
  const std::vector<Json>& Items() const;  // Throws unless an array; null has none.
  std::vector<Json>& Items();
  size_t size() const;  // Items or members; 0 for a scalar.
  bool empty() const { return size() == 0; }
  const Json* begin() const;
  const Json* end() const;
  Json* begin();
  Json* end();

  // Scalars compare by kind and text; member order does not count.
  bool operator==(const Json& other) const;

 private:
  friend class JsonBuilder;
  struct Children;

  Json(Kind kind, std::string text);
  void Become(Kind kind);

  Kind kind_ = Kind::Null;
  std::string text_;
  std::unique_ptr<Children> children_;
};

}  // namespace velkars
