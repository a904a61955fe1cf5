#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/src.hpp>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Utf8.h"

namespace velkars {

// Receives the parser's events, so that numbers keep the text they were written with.
class JsonBuilder {
  using Part = boost::json::string_view;
  using Code = boost::json::error_code;

 public:
  static constexpr size_t max_object_size = SIZE_MAX, max_array_size = SIZE_MAX;
  static constexpr size_t max_key_size = SIZE_MAX, max_string_size = SIZE_MAX;

  bool on_document_begin(Code&) { return true; }
  bool on_document_end(Code&) { return true; }
  bool on_object_begin(Code&) { return Open(Json::Kind::Object); }
  bool on_object_end(size_t, Code&) { return Close(); }
  bool on_array_begin(Code&) { return Open(Json::Kind::Array); }
  bool on_array_end(size_t, Code&) { return Close(); }
  bool on_key_part(Part part, size_t, Code&) { return Collect(key_, part); }
  bool on_key(Part part, size_t, Code&) { return Collect(key_, part); }
  bool on_string_part(Part part, size_t, Code&) { return Collect(text_, part); }
  bool on_string(Part part, size_t, Code&) { return Scalar(Json::Kind::String, part); }
  bool on_number_part(Part part, Code&) { return Collect(text_, part); }
  bool on_int64(int64_t, Part part, Code&) { return Scalar(Json::Kind::Number, part); }
  bool on_uint64(uint64_t, Part part, Code&) { return Scalar(Json::Kind::Number, part); }
  bool on_double(double, Part part, Code&) { return Scalar(Json::Kind::Number, part); }
  bool on_bool(bool value, Code&) { return Scalar(Json::Kind::Bool, value ? "true" : "false"); }
  bool on_null(Code&) { return Scalar(Json::Kind::Null, ""); }
  bool on_comment_part(Part, Code&) { return true; }
  bool on_comment(Part, Code&) { return true; }

  Json root;

 private:
  static bool Collect(std::string& text, Part part) {
    text.append(part.data(), part.size());
    return true;
  }
  Json& Place(Json value) {
    if (open_.empty()) return root = std::move(value);
    if (open_.back()->IsArray()) return open_.back()->Append(std::move(value));
    Json& member = open_.back()->Members().Set(key_, std::move(value));
    key_.clear();
    return member;
  }
  bool Scalar(Json::Kind kind, Part part) {
    Collect(text_, part);
    Place(Json(kind, text_));
    text_.clear();
    return true;
  }
  bool Open(Json::Kind kind) {
    open_.push_back(&Place(Json()));
    open_.back()->Become(kind);
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  std::vector<Json*> open_;
  std::string key_;
  std::string text_;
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

}  // namespace velkars
