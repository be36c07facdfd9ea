/*
 * Wraps a shared nlohmann document so that the game can read, build and write JSON without seeing
 * the library. Text passes CheckLimits before the parser, and both report failure as JsonError.
 * Readers check the type through Value, which gives a null for an empty handle, before they touch
 * value_. Children point into their parent's document and keep it alive, while Set and Add put the
 * given value's content into the container through Take. Dump goes back to text and rewrites the
 * library's escapes.
 */
#include "core/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/numbers.h"

using Document = nlohmann::ordered_json;

namespace {

// Copying a deep value overflows the stack, and members are found by walking their object. This is
// a pass of its own, because with a callback the library's parser is quadratic in a list's length.
void CheckLimits(std::string_view text) {
  constexpr size_t kDeepest = 32;
  constexpr int kMostMembers = 4096;
  // How many members each open object has so far.
  std::vector<int> open;
  bool inString = false;
  // The scan only counts and does not validate: a closer pops whichever bracket is open and a
  // stray one is passed over, since the parser that runs next rejects malformed text.
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // An escaped character cannot end the text, so \" is skipped as a pair.
      if (c == '\\') ++i;
    } else if (c == '{' || c == '[') {
      if (open.size() == kDeepest) throw JsonError("nested too deeply");
      open.push_back(0);
    } else if (!open.empty()) {
      // Outside a text a colon marks one member, so in valid JSON each object counts its own and
      // arrays stay at 0.
      if (c == ':' && ++open.back() > kMostMembers) throw JsonError("too many members");
      if (c == '}' || c == ']') open.pop_back();
    }
  }
}

void Expect(bool holds, const char* wanted, const Document& value) {
  if (!holds) throw JsonError(fmt::format("expected {0}, found {1}", wanted, value.type_name()));
}

// The library writes \n and lower-case digits where our files have \u000A.
std::string WithUpperCaseEscapes(std::string_view text) {
  constexpr std::string_view kShort = "bfnrt";
  constexpr std::string_view kMeant = "\b\f\n\r\t";
  std::string result;
  result.reserve(text.size());
  for (size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\')) {
    result += text.substr(0, at);
    const std::string_view escape = text.substr(at, text[at + 1] == 'u' ? 6 : 2);
    if (const size_t kind = kShort.find(escape[1]); kind != std::string_view::npos) {
      result += fmt::format("\\u{:04X}", static_cast<int>(kMeant[kind]));
    } else {
      for (const char c : escape) result += c >= 'a' && c <= 'f' ? static_cast<char>(c - 32) : c;
    }
    text.remove_prefix(at + escape.size());
  }
  return result += text;
}

}  // namespace

Json::Json(bool value) : value_(std::make_shared<Document>(value)) {}
Json::Json(int value) : value_(std::make_shared<Document>(value)) {}
Json::Json(int64_t value) : value_(std::make_shared<Document>(value)) {}
Json::Json(float value)
    : value_(std::make_shared<Document>(std::isfinite(value) ? static_cast<double>(value) : 0.0)) {}
Json::Json(const std::string& value) : value_(std::make_shared<Document>(value)) {}

Json Json::Object() {
  auto object = std::make_shared<Document>(Document::object());
  // Growing the member list copies every value in it.
  object->get_ref<Document::object_t&>().reserve(8);
  return Json(std::move(object));
}

Json Json::Array() { return Json(std::make_shared<Document>(Document::array())); }

Json Json::Parse(std::string_view text) {
  CheckLimits(text);
  try {
    return Json(std::make_shared<Document>(Document::parse(text)));
  } catch (const Document::exception& error) {
    throw JsonError(error.what());
  }
}

std::string Json::Dump() const {
  return WithUpperCaseEscapes(Value().dump(-1, ' ', true, Document::error_handler_t::replace));
}

bool Json::IsNull() const { return Value().is_null(); }
bool Json::IsObject() const { return Value().is_object(); }
bool Json::IsArray() const { return Value().is_array(); }
bool Json::IsString() const { return Value().is_string(); }
bool Json::IsInteger() const { return Value().is_number_integer(); }

bool Json::AsBool() const {
  Expect(Value().is_boolean(), "true or false", Value());
  return value_->get<bool>();
}

int Json::AsInt() const { return ClampToInt(AsLong()); }

int64_t Json::AsLong() const {
  Expect(IsInteger(), "an integer", Value());
  if (!value_->is_number_unsigned()) return value_->get<int64_t>();
  // An unsigned value above INT64_MAX would turn negative in the cast, so it stops there first.
  return static_cast<int64_t>(std::min<uint64_t>(value_->get<uint64_t>(), INT64_MAX));
}

float Json::AsFloat() const {
  Expect(Value().is_number(), "a number", Value());
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value_->get<double>(), -kLargest, kLargest));
}

const std::string& Json::AsString() const {
  Expect(IsString(), "a text", Value());
  return value_->get_ref<const std::string&>();
}

std::vector<Json> Json::Items() const {
  Expect(IsArray(), "an array", Value());
  std::vector<Json> items;
  for (Document& item : *value_) items.push_back(Child(item));
  return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  Expect(IsObject(), "an object", Value());
  std::vector<std::pair<std::string, Json>> members;
  for (auto& [key, value] : value_->get_ref<Document::object_t&>()) {
    members.emplace_back(key, Child(value));
  }
  return members;
}

Json Json::operator[](std::string_view key) const {
  Expect(IsObject(), "an object", Value());
  const auto member = value_->find(key);
  return member == value_->end() ? Json() : Child(*member);
}

Json Json::Require(std::string_view key) const {
  Json member = (*this)[key];
  if (member.IsNull()) throw JsonError(fmt::format("\"{0}\" is missing", key));
  return member;
}

void Json::Set(std::string_view key, Json value) {
  Expect(IsObject(), "an object", Value());
  auto& members = value_->get_ref<Document::object_t&>();
  // The new list is filled by moving each value, which the list's own growth would copy. The 1
  // added lets an empty list grow; a full list of 8 gets room for 17.
  if (members.size() == members.capacity()) {
    Document::object_t roomier;
    roomier.reserve(2 * members.size() + 1);
    for (auto& [name, member] : members) roomier.emplace_back(name, std::move(member));
    members.swap(roomier);
  }
  // An existing key is overwritten in its place and a new one goes to the end, which keeps
  // document order.
  members[std::string(key)] = std::move(value).Take();
}

void Json::Add(Json item) {
  Expect(IsArray(), "an array", Value());
  value_->push_back(std::move(item).Take());
}

const Document& Json::Value() const {
  static const Document kNull;
  return value_ ? *value_ : kNull;
}

// The aliasing pointer aims at the child but counts as an owner of the whole document, so the
// child outlives the handle it came from.
Json Json::Child(Document& child) const { return Json(std::shared_ptr<Document>(value_, &child)); }

Document Json::Take() && {
  // A count of one means no other handle shares this document, so the value may be moved out.
  // Otherwise it is copied, and later changes to the source do not reach the container.
  if (value_.use_count() == 1) return std::move(*value_);
  return Value();
}
