/*
 * Holds a JSON value as a tree and writes it out as text. Flags, numbers and texts keep their
 * value in text_ and are parsed when a typed reader asks; arrays and objects keep theirs in
 * children_, which is set for just these two kinds. The non-const Items() and Members() turn null
 * into the container asked for, the const ones read null as empty, and both throw on other kinds.
 * Keyed readers go through ReadMember, so that errors name the key. Objects keep members in
 * insertion order, found by scanning or, once large, through a hash index.
 */
#include "engine/core/Json.h"

#include "engine/core/Error.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Strings.h"

namespace velkars {

namespace {

// Objects up to this size are searched in order; rows seldom have more members.
constexpr size_t kScanLimit = 24;
// Members the first block of a new object has room for; each later block doubles the one before.
constexpr size_t kFirstBlock = 4;

const char* KindName(Json::Kind kind) {
  // Indexed by the value of Kind, so the order has to match that enum.
  static constexpr const char* kNames[] = {"null", "a flag", "a number", "a text", "an array", "an object"};
  return kNames[static_cast<size_t>(kind)];
}

template <class Result>
Result ReadMember(const Json& object, std::string_view key, Result (Json::*read)() const) {
  // Stays outside the try block: at() names the key in its own messages, and catching them here
  // would name it twice.
  const Json& member = object.at(key);
  try {
    return (member.*read)();
  } catch (const Error& error) {
    Fail("key \"{}\": {}", key, error.what());
  }
}

void DumpString(std::string_view text, std::string& out) {
  out += '"';
  for (const char character : text) {
    if (character == '"' || character == '\\') {
      out += '\\';
      out += character;
    } else if (character == '\n') {
      out += "\\n";
    } else if (static_cast<unsigned char>(character) < 0x20) {
      out += fmt::format("\\u{:04x}", static_cast<int>(character));
    } else {
      out += character;
    }
  }
  out += '"';
}

void DumpValue(const Json& value, std::string& out) {
  const char* separator = "";
  if (value.IsNull()) {
    out += "null";
  } else if (value.IsString()) {
    DumpString(value.Text(), out);
  } else if (value.IsArray()) {
    out += '[';
    for (const Json& item : value) {
      // The first item gets the empty separator and later ones the comma.
      out += std::exchange(separator, ",");
      DumpValue(item, out);
    }
    out += ']';
  } else if (value.IsObject()) {
    out += '{';
    for (const auto& [key, member] : value.Members()) {
      out += std::exchange(separator, ",");
      DumpString(key, out);
      out += ':';
      DumpValue(member, out);
    }
    out += '}';
  } else {
    // Flags and numbers are stored as the text that JSON uses for them, so they go out as they
    // are.
    out += value.Text();
  }
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : Json(Kind::Bool, value ? "true" : "false") {}
// JSON has no infinity or NaN, so these become null. Their text stays behind in text_, but Text()
// refuses null values and comparison ignores it.
Json::Json(float value) : Json(std::isfinite(value) ? Kind::Number : Kind::Null, FloatText(value)) {}
Json::Json(double value) : Json(std::isfinite(value) ? Kind::Number : Kind::Null, FloatText(value)) {}
// Without this overload a string literal would convert to bool and be stored as a flag.
Json::Json(const char* text) : Json(Kind::String, text) {}
Json::Json(std::string text) : Json(Kind::String, std::move(text)) {}
Json::Json(std::string_view text) : Json(Kind::String, std::string(text)) {}
Json::Json(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}
Json::Json(const Json& other)
    : kind_(other.kind_),
      text_(other.text_),
      children_(other.children_ ? std::make_unique<Children>(*other.children_) : nullptr) {}
// Resets the source to null, since an array or object whose children are gone would break the
// readers that rely on children_.
Json::Json(Json&& other) noexcept
    : kind_(std::exchange(other.kind_, Kind::Null)),
      text_(std::move(other.text_)),
      children_(std::move(other.children_)) {}
Json::~Json() = default;

// The argument is a complete value of its own before anything here is replaced, so a value may be
// assigned from itself or from one of its own children.
Json& Json::operator=(Json other) noexcept {
  kind_ = other.kind_;
  text_ = std::move(other.text_);
  children_ = std::move(other.children_);
  return *this;
}

// Gives a null value its container. A value that already has the kind is left alone, and one of
// another kind throws instead of losing its content.
void Json::Become(Kind kind) {
  if (kind_ == kind) return;
  if (!IsNull()) Fail("expected {}, found {}", KindName(kind), KindName(kind_));
  kind_ = kind;
  text_.clear();
  children_ = std::make_unique<Children>();
}

Json Json::Array(std::initializer_list<Json> items) {
  Json array;
  // Items() makes the value an array even when the list is empty.
  array.Items() = items;
  return array;
}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
  Json object;
  // With an empty list no member would turn the null value into an object, so it is done here.
  object.Become(Kind::Object);
  // A key that occurs twice keeps its first place and takes the last value.
  for (const auto& [key, value] : members) object[key] = value;
  return object;
}

std::string Json::Dump() const {
  std::string out;
  DumpValue(*this, out);
  return out;
}

const std::string& Json::Text() const {
  // Children mark arrays and objects, so flags pass as well: their text is "true" or "false".
  if (IsNull() || children_) Fail("expected a text or number, found {}", KindName(kind_));
  return text_;
}
int Json::Int() const { return ParseInt(Text()); }
int64_t Json::Long() const { return ParseLong(Text()); }
float Json::Float() const { return ParseFloat(Text()); }
double Json::Double() const { return ParseDouble(Text()); }
bool Json::Bool() const { return ParseBool(Text()); }

const std::string& Json::Text(std::string_view key) const {
  // The explicit result type selects the overload without a key. The reference points into the
  // member and lasts as long as the member is left unchanged.
  return ReadMember<const std::string&>(*this, key, &Json::Text);
}
int Json::Int(std::string_view key) const { return ReadMember<int>(*this, key, &Json::Int); }
int64_t Json::Long(std::string_view key) const { return ReadMember<int64_t>(*this, key, &Json::Long); }
float Json::Float(std::string_view key) const { return ReadMember<float>(*this, key, &Json::Float); }
double Json::Double(std::string_view key) const { return ReadMember<double>(*this, key, &Json::Double); }
bool Json::Bool(std::string_view key) const { return ReadMember<bool>(*this, key, &Json::Bool); }

std::string Json::TextOr(std::string_view key, std::string_view fallback) const {
  const Json* member = Find(key);
  // Null falls back but an empty text does not, unlike in the numeric readers below: for {"n": ""}
  // TextOr gives "" and IntOr gives its fallback.
  return member && !member->IsNull() ? Text(key) : std::string(fallback);
}
// The fallback covers a missing, null or empty member. One with other content is read as usual, so
// an array under the key still throws.
int Json::IntOr(std::string_view key, int fallback) const { return FindFilled(key) ? Int(key) : fallback; }
int64_t Json::LongOr(std::string_view key, int64_t fallback) const { return FindFilled(key) ? Long(key) : fallback; }
float Json::FloatOr(std::string_view key, float fallback) const { return FindFilled(key) ? Float(key) : fallback; }

bool Json::IsBlank() const { return IsNull() || (IsString() && text_.empty()); }
bool Json::Has(std::string_view key) const { return Find(key) != nullptr; }
// Answers null for every kind but an object, so it can be asked of any value without throwing.
const Json* Json::Find(std::string_view key) const { return IsObject() ? children_->members.Find(key) : nullptr; }
Json* Json::Find(std::string_view key) { return IsObject() ? children_->members.Find(key) : nullptr; }

const Json* Json::FindFilled(std::string_view key) const {
  const Json* member = Find(key);
  return member && !member->IsBlank() ? member : nullptr;
}

const Json& Json::at(std::string_view key) const {
  if (const Json* member = Find(key)) return *member;
  // Find gives null both for a missing key and for a value that is no object; this tells the two
  // apart in the message.
  if (!IsObject()) Fail("key \"{}\": expected an object, found {}", key, KindName(kind_));
  Fail("key \"{}\" is missing", key);
}

// Adds a null member when the key is missing, and makes a null value an object. Use Find or at()
// to look without changing anything.
Json& Json::operator[](std::string_view key) { return Members()[key]; }
bool Json::Erase(std::string_view key) { return IsObject() && children_->members.erase(key); }

const Json::MemberMap& Json::Members() const {
  // One shared empty map serves all null values, so the reference stays valid.
  static const MemberMap kNoMembers;
  if (IsNull()) return kNoMembers;
  if (!IsObject()) Fail("expected an object, found {}", KindName(kind_));
  return children_->members;
}

Json::MemberMap& Json::Members() {
  Become(Kind::Object);
  return children_->members;
}

const Json& Json::operator[](size_t index) const {
  // Items() throws for a value that is no array and is empty for null, so null has no valid index.
  if (index >= Items().size()) Fail("index {} is outside an array of {}", index, size());
  return children_->items[index];
}
// Goes through the const reader, so that indexing null throws instead of turning it into an array.
Json& Json::operator[](size_t index) { return const_cast<Json&>(std::as_const(*this)[index]); }
// The items lie in one vector, so a reference to an item may become invalid with the next Append.
// Members of an object do not have this limit.
Json& Json::Append(Json item) { return Items().emplace_back(std::move(item)); }

const std::vector<Json>& Json::Items() const {
  static const std::vector<Json> kNoItems;
  if (IsNull()) return kNoItems;
  if (!IsArray()) Fail("expected an array, found {}", KindName(kind_));
  return children_->items;
}

std::vector<Json>& Json::Items() {
  Become(Kind::Array);
  return children_->items;
}

// One of the two containers is empty depending on the kind, so the sum is the number of children.
// Scalars and null have size 0.
size_t Json::size() const { return children_ ? children_->items.size() + children_->members.size() : 0; }
const Json* Json::begin() const { return Items().data(); }
const Json* Json::end() const { return begin() + size(); }
// Uses the const reader as well: looping over null visits nothing and leaves it null. Looping over
// an object this way throws; its members are reached through Members().
Json* Json::begin() { return const_cast<Json*>(std::as_const(*this).begin()); }
Json* Json::end() { return begin() + size(); }

Json::MemberMap::MemberMap() = default;
Json::MemberMap::MemberMap(MemberMap&& other) noexcept = default;
Json::MemberMap::~MemberMap() = default;

Json::MemberMap::MemberMap(const MemberMap& other) : size_(other.size_) {
  // The copy puts the members of all blocks into one. size_ is set already, as Index decides by it
  // whether a table is needed.
  first_.reserve(other.size_);
  for (const Member& member : other) first_.push_back(member);
  Index();
}

Json::MemberMap& Json::MemberMap::operator=(MemberMap other) noexcept {
  first_ = std::move(other.first_);
  more_ = std::move(other.more_);
  size_ = std::exchange(other.size_, 0);
  index_ = std::move(other.index_);
  return *this;
}

// Counts through the blocks in order. With blocks of 4 and 8 members, position 6 lies past the
// first block and is entry 2 of the second.
Json::Member& Json::MemberMap::EntryAt(size_t position) {
  if (position >= size_) Fail("member {} is outside an object of {}", position, size_);
  if (position < first_.size()) return first_[position];
  position -= first_.size();
  for (std::vector<Member>& block : more_) {
    if (position < block.size()) return block[position];
    position -= block.size();
  }
  Fail("the members of an object are out of step");
}

// Gives the member's place in insertion order, counted across all blocks. The scan and the index
// have to agree on this numbering, because EntryAt resolves it.
size_t Json::MemberMap::Position(std::string_view key) const {
  if (!index_) {
    size_t position = 0;
    for (const Member& member : first_) {
      if (member.first == key) return position;
      ++position;
    }
    for (const std::vector<Member>& block : more_) {
      for (const Member& member : block) {
        if (member.first == key) return position;
        ++position;
      }
    }
    return HashIndex::kNone;
  }
  struct Query {
    const MemberMap* map;
    std::string_view key;
  } query{this, key};
  // Hashes may collide, so the index asks back whether the keys are really equal. The lambda
  // captures nothing, which lets it pass as a plain function, and gets the map and key through
  // `query`.
  const auto matches = [](const void* context, size_t position) {
    const auto* asked = static_cast<const Query*>(context);
    return asked->map->EntryAt(position).first == asked->key;
  };
  return index_->Find(HashIndex::Hash(key), matches, &query);
}

Json* Json::MemberMap::Find(std::string_view key) {
  const size_t position = Position(key);
  return position == HashIndex::kNone ? nullptr : &EntryAt(position).second;
}

// Does not look for the key; operator[] and Set do that first and so keep keys unique. The block
// in use is filled up to its capacity, and since it does not grow past that, references to members
// stay valid while others are added.
Json& Json::MemberMap::Append(std::string key, Json value) {
  std::vector<Member>* block = more_.empty() ? &first_ : &more_.back();
  if (block->size() == block->capacity()) {
    if (block->empty()) {
      block->reserve(kFirstBlock);
    } else {
      // A new block, so that no member moves.
      const size_t capacity = std::max(kFirstBlock, block->capacity() * 2);
      // When more_ itself grows, the blocks are moved but keep their buffers, so the members in
      // them stay where they are.
      block = &more_.emplace_back();
      block->reserve(capacity);
    }
  }
  Member& member = block->emplace_back(std::move(key), std::move(value));
  ++size_;
  if (index_) {
    // The key has been moved into the member, so it is hashed from there. Hashes are added in
    // member order, which makes an entry's number in the index its position in the map.
    index_->Append(HashIndex::Hash(member.first));
  } else {
    Index();
  }
  return member.second;
}

// Made as soon as an object is large, so that reading one from several threads changes nothing.
void Json::MemberMap::Index() {
  // The 25th member is the first to cause a table; after that Append extends it one by one.
  if (size_ <= kScanLimit || index_) return;
  index_ = std::make_unique<HashIndex>();
  for (const Member& member : *this) index_->Append(HashIndex::Hash(member.first));
}

Json& Json::MemberMap::operator[](std::string_view key) {
  Json* found = Find(key);
  return found ? *found : Append(std::string(key), Json());
}

Json& Json::MemberMap::Set(std::string_view key, Json value) {
  Json* found = Find(key);
  return found ? *found = std::move(value) : Append(std::string(key), std::move(value));
}

// Rebuilds the map without the member and keeps the order of the others. All members move, so
// references and pointers into the map are invalid afterwards.
bool Json::MemberMap::erase(std::string_view key) {
  const size_t position = Position(key);
  if (position == HashIndex::kNone) return false;
  std::vector<Member> kept;
  kept.reserve(size_ - 1);
  for (size_t index = 0; index < size_; ++index) {
    // Moving an entry out leaves its slot in place, so the positions still to come resolve
    // correctly.
    if (index != position) kept.push_back(std::move(EntryAt(index)));
  }
  first_ = std::move(kept);
  more_.clear();
  --size_;
  // Positions behind the removed member have dropped by one, so the old index is useless. Index()
  // makes a new one if the object is still large enough.
  index_.reset();
  Index();
  return true;
}

std::vector<std::string> Json::MemberMap::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(size_);
  for (const Member& member : *this) keys.push_back(member.first);
  return keys;
}

bool Json::operator==(const Json& other) const {
  // With equal sizes and unique keys, looking up one side's members in the other is enough.
  if (kind_ != other.kind_ || size() != other.size()) return false;
  if (IsArray()) return Items() == other.Items();
  // Numbers are compared by their text, so 1 and 1.0 differ.
  if (!IsObject()) return IsNull() || text_ == other.text_;
  // Looks members up by key, so two objects are equal whatever order their members are in.
  for (const auto& [key, member] : Members()) {
    const Json* counterpart = other.Find(key);
    if (!counterpart || member != *counterpart) return false;
  }
  return true;
}

}  // namespace velkars
