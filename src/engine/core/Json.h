#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace velkars {

class HashIndex;

// A JSON value that keeps member order. Scalars are held as text, so "12" and 12 read alike while IsString() still
// tells them apart. Readers throw Error, naming the key.
class Json {
 public:
  enum class Kind : uint8_t { Null, Bool, Number, String, Array, Object };
  enum class Dialect { Strict, AllowSingleQuotes };
  using Member = std::pair<std::string, Json>;
  class MemberMap;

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
  // For measuring: parses into the parser library's own tree and throws it away.
  static void ParseIntoLibraryTree(std::string_view text);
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
  // Adds a null member when it is absent; null becomes an object. References to members stay valid until one is
  // erased.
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

// An object's members in the order they were added, kept in blocks that never move, so that references stay valid
// while members are added. Small objects are searched in order; only large ones have an index.
class Json::MemberMap {
 public:
  // Counts positions, so that adding members during a walk is safe.
  template <class Entry>
  struct Iterator {
    using value_type = std::remove_const_t<Entry>;
    using difference_type = std::ptrdiff_t;

    Entry& operator*() const { return const_cast<MemberMap*>(map)->EntryAt(position); }
    Entry* operator->() const { return &**this; }
    Iterator& operator++() { return ++position, *this; }
    Iterator operator++(int) { return {map, position++}; }
    bool operator==(const Iterator& other) const { return position == other.position; }

    const MemberMap* map = nullptr;
    size_t position = 0;
  };
  using value_type = Member;
  using iterator = Iterator<Member>;
  using const_iterator = Iterator<const Member>;

  MemberMap();
  MemberMap(const MemberMap& other);
  MemberMap(MemberMap&& other) noexcept;
  MemberMap& operator=(MemberMap other) noexcept;
  ~MemberMap();

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  bool contains(std::string_view key) const { return Find(key) != nullptr; }
  iterator begin() { return {this, 0}; }
  iterator end() { return {this, size_}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }

  Json* Find(std::string_view key);
  const Json* Find(std::string_view key) const { return const_cast<MemberMap*>(this)->Find(key); }
  Member& EntryAt(size_t position);
  const Member& EntryAt(size_t position) const { return const_cast<MemberMap*>(this)->EntryAt(position); }
  Json& operator[](std::string_view key);
  // Replaces in place, or appends.
  Json& Set(std::string_view key, Json value);
  bool erase(std::string_view key);
  std::vector<std::string> Keys() const;

 private:
  friend class JsonBuilder;

  Json& Append(std::string key, Json value);
  size_t Position(std::string_view key) const;
  void Index();

  // Each block is filled up to the capacity it was made with, never beyond.
  std::vector<Member> first_;
  std::vector<std::vector<Member>> more_;
  size_t size_ = 0;
  std::unique_ptr<HashIndex> index_;
};

struct Json::Children {
  std::vector<Json> items;
  MemberMap members;
};

}  // namespace velkars
