/*
 * Keeps the scalars of a notification as text and parses them back on demand, so sender and
 * receiver need not agree on a number's type. The setters format, and the getters find the text by
 * index and parse it. Every lookup or parse that fails here ends in FailValue, which never
 * returns.
 */
#include "engine/mvc/Notification.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace velkars {

void Value::SetText(std::string_view text) {
  isScalar_ = true;
  text_ = text;
}
void Value::SetInteger(int64_t value) { SetText(std::to_string(value)); }
void Value::SetFraction(float value) { SetText(FloatText(value)); }
void Value::SetFraction(double value) { SetText(FloatText(value)); }

Body::Body() = default;
Body::Body(std::initializer_list<Value> values) : values_(values) {}
Body::Body(std::vector<Value> values) : values_(std::move(values)) {}
Body::Body(const Body&) = default;
Body::Body(Body&&) noexcept = default;
Body::~Body() = default;

// The parameter is already a body of its own, so assigning a body to itself keeps its values.
Body& Body::operator=(Body other) noexcept {
  values_ = std::move(other.values_);
  return *this;
}

void Body::Append(Value value) { values_.push_back(std::move(value)); }

Notification::Notification(std::string_view name, Body body) : name_(name), body_(std::move(body)) {}

// The bounds check comes first, because at() would throw without naming the notification. An
// object or none has no text and fails like an absent value.
const std::string& Notification::Text(size_t index) const {
  if (const std::string* text = index < Count() ? body_.at(index).FindText() : nullptr) return *text;
  FailValue(index, "a text or number");
}

int Notification::Int(size_t index) const {
  if (const auto value = TryParseInt(Text(index))) return *value;
  FailValue(index, "an integer");
}

int64_t Notification::Long(size_t index) const {
  if (const auto value = TryParseLong(Text(index))) return *value;
  FailValue(index, "an integer");
}

float Notification::Float(size_t index) const {
  if (const auto value = TryParseFloat(Text(index))) return *value;
  FailValue(index, "a number");
}

// Any nonzero integer is true; a text that is no integer throws rather than reading as false.
bool Notification::Bool(size_t index) const { return Long(index) != 0; }

void Notification::FailValue(size_t index, std::string_view expected) const {
  Fail("notification \"{}\": value {} of {} is not {}", name_, index, Count(), expected);
}

}  // namespace velkars
