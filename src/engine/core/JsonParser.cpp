#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/src.hpp>

#include <algorithm>
#include <iterator>
#include <span>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/JsonRows.h"
#include "engine/core/Utf8.h"

namespace velkars {

// Receives the parser's events, so that numbers keep the text they were written with. The members of every open
// container wait in one list, and each container is made at its end with exactly the room it needs.
class JsonBuilder {
  using Part = boost::json::string_view;
  using Code = boost::json::error_code;

 public:
  static constexpr size_t max_object_size = SIZE_MAX, max_array_size = SIZE_MAX;
  static constexpr size_t max_key_size = SIZE_MAX, max_string_size = SIZE_MAX;

  bool on_document_begin(Code&) { return true; }
  bool on_document_end(Code&) { return true; }
  bool on_object_begin(Code&) { return Open(); }
  bool on_object_end(size_t, Code&) { return CloseObject(); }
  bool on_array_begin(Code&) {
    if (open_.empty() && takeRow_) streamsRows_ = true;
    return Open();
  }
  bool on_array_end(size_t, Code&) { return CloseArray(); }
  bool on_key_part(Part part, size_t, Code&) { return Collect(part); }
  bool on_key(Part part, size_t, Code&) {
    keys_.push_back(Take(part));
    return true;
  }
  bool on_string_part(Part part, size_t, Code&) { return Collect(part); }
  bool on_string(Part part, size_t, Code&) { return Scalar(Json::Kind::String, part); }
  bool on_number_part(Part part, Code&) { return Collect(part); }
  bool on_int64(int64_t, Part part, Code&) { return Scalar(Json::Kind::Number, part); }
  bool on_uint64(uint64_t, Part part, Code&) { return Scalar(Json::Kind::Number, part); }
  bool on_double(double, Part part, Code&) { return Scalar(Json::Kind::Number, part); }
  bool on_bool(bool value, Code&) { return Scalar(Json::Kind::Bool, value ? "true" : "false"); }
  bool on_null(Code&) { return Place(Json()); }
  bool on_comment_part(Part, Code&) { return true; }
  bool on_comment(Part, Code&) { return true; }

  Json root;
  // When set, the items of a root array go here instead of into the tree.
  const std::function<void(const Json&)>* takeRow_ = nullptr;
  bool streamsRows_ = false;

 private:
  struct Opened {
    size_t firstValue;
    size_t firstKey;
  };

  bool Collect(Part part) {
    text_.append(part.data(), part.size());
    return true;
  }
  // The whole text of a key or scalar whose earlier parts were collected.
  std::string Take(Part part) {
    if (text_.empty()) return std::string(part.data(), part.size());
    text_.append(part.data(), part.size());
    std::string whole = std::move(text_);
    text_.clear();
    return whole;
  }
  bool Scalar(Json::Kind kind, Part part) { return Place(Json(kind, Take(part))); }
  bool Place(Json value) {
    if (streamsRows_ && open_.size() == 1) {
      (*takeRow_)(value);
    } else if (open_.empty()) {
      root = std::move(value);
    } else {
      values_.push_back(std::move(value));
    }
    return true;
  }
  bool Open() {
    open_.push_back({values_.size(), keys_.size()});
    return true;
  }
  bool CloseArray() {
    const Opened opened = Close();
    Json array;
    array.Become(Json::Kind::Array);
    std::vector<Json>& items = array.children_->items;
    items.reserve(values_.size() - opened.firstValue);
    std::move(values_.begin() + Offset(opened.firstValue), values_.end(), std::back_inserter(items));
    values_.resize(opened.firstValue);
    return Place(std::move(array));
  }
  bool CloseObject() {
    const Opened opened = Close();
    const size_t count = values_.size() - opened.firstValue;
    Json object;
    object.Become(Json::Kind::Object);
    Json::MemberMap& members = object.children_->members;
    if (HasRepeatedKey(opened.firstKey)) {
      // The last of a key wins, in the place of the first.
      for (size_t index = 0; index < count; ++index)
        members.Set(keys_[opened.firstKey + index], std::move(values_[opened.firstValue + index]));
    } else {
      members.first_.reserve(count);
      for (size_t index = 0; index < count; ++index)
        members.first_.emplace_back(std::move(keys_[opened.firstKey + index]),
                                    std::move(values_[opened.firstValue + index]));
      members.size_ = count;
      members.Index();
    }
    values_.resize(opened.firstValue);
    keys_.resize(opened.firstKey);
    return Place(std::move(object));
  }
  Opened Close() {
    const Opened opened = open_.back();
    open_.pop_back();
    return opened;
  }
  static std::ptrdiff_t Offset(size_t position) { return static_cast<std::ptrdiff_t>(position); }

  // Rows of a table have the same keys, so the keys of the last object at each depth that had no repeats are kept
  // to compare with.
  bool HasRepeatedKey(size_t firstKey) {
    const std::span<const std::string> keys(keys_.begin() + Offset(firstKey), keys_.end());
    if (shapes_.size() <= open_.size()) shapes_.resize(open_.size() + 1);
    std::vector<std::string>& shape = shapes_[open_.size()];
    if (std::ranges::equal(keys, shape)) return false;
    sorted_.assign(keys.begin(), keys.end());
    std::ranges::sort(sorted_);
    if (std::ranges::adjacent_find(sorted_) != sorted_.end()) return true;
    shape.assign(keys.begin(), keys.end());
    return false;
  }

  std::vector<Opened> open_;
  std::vector<Json> values_;
  std::vector<std::string> keys_;
  std::string text_;
  std::vector<std::vector<std::string>> shapes_;
  std::vector<std::string_view> sorted_;
};

namespace {

std::string WithDoubleQuotes(std::string_view text) {
  std::string out;
  char quote = 0;
  for (size_t index = 0; index < text.size(); ++index) {
    const char character = text[index];
    if (quote && character == '\\' && index + 1 < text.size()) {
      if (text[++index] != '\'') out += '\\';
      out += text[index];
    } else if (quote ? character == quote : character == '"' || character == '\'') {
      quote = quote ? '\0' : character;
      out += '"';
    } else {
      if (character == '"') out += '\\';
      out += character;
    }
  }
  return out;
}

}  // namespace

Json Json::Parse(std::string_view text, Dialect dialect) {
  text = Utf8::WithoutByteOrderMark(text);
  if (dialect == Dialect::AllowSingleQuotes) return Parse(WithDoubleQuotes(text));

  boost::json::parse_options options;
  options.max_depth = 64;
  boost::json::basic_parser<JsonBuilder> parser(options);
  boost::json::error_code code;
  const size_t read = parser.write_some(false, text.data(), text.size(), code);
  // The text itself stays out of the message: replies hold the session.
  if (code || read != text.size()) Fail("bad JSON at byte {}: {}", read, code ? code.message() : "extra text");
  return std::move(parser.handler().root);
}

struct JsonRows::State {
  explicit State(std::function<void(const Json&)> take) : take(std::move(take)), parser(Options()) {
    parser.handler().takeRow_ = &this->take;
  }
  static boost::json::parse_options Options() {
    boost::json::parse_options options;
    options.max_depth = 64;
    return options;
  }
  void Write(bool more, std::string_view piece) {
    boost::json::error_code code;
    const size_t read = parser.write_some(more, piece.data(), piece.size(), code);
    if (code || read != piece.size())
      Fail("bad JSON at byte {}: {}", offset + read, code ? code.message() : "extra text");
    offset += read;
  }

  std::function<void(const Json&)> take;
  boost::json::basic_parser<JsonBuilder> parser;
  size_t offset = 0;
};

JsonRows::JsonRows(std::function<void(const Json&)> take) : state_(std::make_unique<State>(std::move(take))) {}
JsonRows::~JsonRows() = default;

void JsonRows::Feed(std::string_view piece) { state_->Write(true, piece); }

Json JsonRows::Finish() {
  state_->Write(false, {});
  JsonBuilder& builder = state_->parser.handler();
  return builder.streamsRows_ ? Json() : std::move(builder.root);
}

void Json::ParseIntoLibraryTree(std::string_view text) {
  boost::json::error_code code;
  const boost::json::value tree = boost::json::parse(Utf8::WithoutByteOrderMark(text), code);
  if (code) Fail("bad JSON: {}", code.message());
}

}  // namespace velkars
