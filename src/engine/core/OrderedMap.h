#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace velkars {

// Finds positions by hash. Kept out of the template so that each map type compiles quickly.
class HashIndex {
 public:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  using Matches = bool (*)(const void* context, size_t position);

  size_t Find(size_t hash, Matches matches, const void* context) const;
  void Append(size_t hash);
  void Erase(size_t position);
  void Clear();

  static size_t Hash(std::string_view key);
  static size_t Hash(int64_t key);
  [[noreturn]] static void FailKey(std::string_view problem, std::string_view key);
  [[noreturn]] static void FailKey(std::string_view problem, int64_t key);

 private:
  void Rebuild();
  void Place(size_t position);

  std::vector<uint32_t> hashes_;
  std::vector<uint32_t> slots_;  // Position + 1; empty while a scan of the hashes is quicker.
};

// A map that iterates in insertion order. Keys are texts, integers or enums. References to its values stay valid
// until they are erased.
template <class Key, class Value>
class OrderedMap {
  static constexpr bool kTextKey = std::is_same_v<Key, std::string>;
  using KeyView = std::conditional_t<kTextKey, std::string_view, Key>;

 public:
  using value_type = std::pair<const Key, Value>;

  // Counts positions, so that adding entries during a walk is safe.
  template <class Entry>
  struct Iterator {
    using value_type = std::remove_const_t<Entry>;
    using difference_type = std::ptrdiff_t;

    Entry& operator*() const { return *map->entries_.at(position); }
    Entry* operator->() const { return &**this; }
    Iterator& operator++() { return ++position, *this; }
    Iterator operator++(int) { return {map, position++}; }
    bool operator==(const Iterator& other) const { return position == other.position; }

    const OrderedMap* map = nullptr;
    size_t position = 0;
  };
  using iterator = Iterator<value_type>;
  using const_iterator = Iterator<const value_type>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries) Set(entry.first, entry.second);
  }
  OrderedMap(const OrderedMap& other) : index_(other.index_) {
    for (const value_type& entry : other) entries_.push_back(std::make_unique<value_type>(entry));
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap other) noexcept {
    entries_ = std::move(other.entries_);
    index_ = std::move(other.index_);
    return *this;
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool contains(KeyView key) const { return Position(key) != HashIndex::kNone; }
  iterator begin() { return {this, 0}; }
  iterator end() { return {this, size()}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // Answers none when the key is absent.
  Value* Find(KeyView key) {
    const size_t position = Position(key);
    return position == HashIndex::kNone ? nullptr : &entries_[position]->second;
  }
  const Value* Find(KeyView key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  // The same, for a walk that asks for keys mostly in the map's order: the entry at `next` is tried before the hash.
  // `next` becomes the position after the entry found.
  const Value* FindFrom(KeyView key, size_t& next) const {
    size_t position = next;
    if (position >= size() || entries_[position]->first != key) position = Position(key);
    if (position == HashIndex::kNone) return nullptr;
    next = position + 1;
    return &entries_[position]->second;
  }
  // A copy of the value, or the fallback when the key is absent. Handy for maps of pointers and counts.
  template <class Result = Value>
  Result ValueOr(KeyView key, std::type_identity_t<Result> fallback = {}) const {
    const Value* found = Find(key);
    return found ? *found : fallback;
  }
  // Throws with the key when it is absent.
  Value& at(KeyView key) {
    if (Value* found = Find(key)) return *found;
    HashIndex::FailKey("no entry for key", Plain(key));
  }
  const Value& at(KeyView key) const { return const_cast<OrderedMap*>(this)->at(key); }
  value_type& EntryAt(size_t position) { return *entries_.at(position); }
  const value_type& EntryAt(size_t position) const { return *entries_.at(position); }

  Value& operator[](KeyView key) {
    const size_t hash = HashIndex::Hash(Plain(key));
    const size_t position = Position(key, hash);
    return position != HashIndex::kNone ? entries_[position]->second : Append(key, Value(), hash);
  }
  // Throws with the key when it is present already.
  Value& Add(KeyView key, Value value) {
    const size_t hash = HashIndex::Hash(Plain(key));
    if (Position(key, hash) != HashIndex::kNone) HashIndex::FailKey("repeated key", Plain(key));
    return Append(key, std::move(value), hash);
  }
  // Appends unless the key is present already, which keeps its value; answers whether it appended.
  bool TryAdd(KeyView key, Value value) {
    const size_t hash = HashIndex::Hash(Plain(key));
    if (Position(key, hash) != HashIndex::kNone) return false;
    Append(key, std::move(value), hash);
    return true;
  }
  // Replaces in place, or appends.
  Value& Set(KeyView key, Value value) {
    const size_t hash = HashIndex::Hash(Plain(key));
    const size_t position = Position(key, hash);
    return position != HashIndex::kNone ? entries_[position]->second = std::move(value)
                                        : Append(key, std::move(value), hash);
  }
  bool erase(KeyView key) {
    const size_t position = Position(key);
    if (position == HashIndex::kNone) return false;
    index_.Erase(position);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
  }
  void clear() {
    entries_.clear();
    index_.Clear();
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const value_type& entry : *this) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    for (const value_type& entry : *this) values.push_back(entry.second);
    return values;
  }

 private:
  static auto Plain(KeyView key) {
    if constexpr (kTextKey) {
      return key;
    } else {
      return static_cast<int64_t>(key);
    }
  }
  size_t Position(KeyView key) const { return Position(key, HashIndex::Hash(Plain(key))); }
  size_t Position(KeyView key, size_t hash) const {
    struct Query {
      const std::unique_ptr<value_type>* entries;
      KeyView key;
    } query{entries_.data(), key};
    const auto matches = [](const void* context, size_t position) {
      const auto* asked = static_cast<const Query*>(context);
      return asked->entries[position]->first == asked->key;
    };
    return index_.Find(hash, matches, &query);
  }
  Value& Append(KeyView key, Value&& value, size_t hash) {
    entries_.push_back(std::make_unique<value_type>(Key(key), std::move(value)));
    index_.Append(hash);
    return entries_.back()->second;
  }

  std::vector<std::unique_ptr<value_type>> entries_;
  HashIndex index_;
};

}  // namespace velkars
