#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The text is not JSON, or a value is not of the type asked for. Whoever takes in outside data (a
// save, a table, a reply) catches it once, at the top.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A JSON value that keeps members in document order. Copies and children share the document. It
// keeps the heavy library out of the rest of the game.
class Json {
 public:
  // Null.
  Json() = default;
  Json(bool value);
  Json(int value);
  Json(int64_t value);
  // Widened to a double and written as one, with a decimal point or an exponent: 0.44338334F is
  // 0.4433833360671997. It reads back to the same float. Infinity and NaN become 0.
  Json(float value);
  Json(const std::string& value);
  Json(const char* value) : Json(std::string(value)) {}
  static Json Object();
  static Json Array();
  // Refuses values nested more than 32 deep.
  static Json Parse(std::string_view text);

  // Compact, with everything outside printable ASCII as an upper-case \u escape.
  std::string Dump() const;

  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsInteger() const;

  bool AsBool() const;
  // A number beyond the type's range stops at its limit.
  int AsInt() const;
  int64_t AsLong() const;
  // From a real or an integer.
  float AsFloat() const;
  const std::string& AsString() const;
  std::vector<Json> Items() const;
  std::vector<std::pair<std::string, Json>> Members() const;
  // An object's member; null when it has none of that name.
  Json operator[](std::string_view key) const;
  // An object's member that must be there and not null.
  Json Require(std::string_view key) const;

  void Set(std::string_view key, Json value);
  void Add(Json item);

 private:
  explicit Json(std::shared_ptr<nlohmann::ordered_json> value) : value_(std::move(value)) {}
  const nlohmann::ordered_json& Value() const;
  Json Child(nlohmann::ordered_json& child) const;
  nlohmann::ordered_json Take() &&;

  std::shared_ptr<nlohmann::ordered_json> value_;
};
