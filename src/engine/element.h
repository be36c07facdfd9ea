// XML as plain data, and the typed reading of its attributes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"

struct Element {
  // None when there is no such asset. Malformed XML is fatal.
  static std::optional<Element> Load(const std::string& asset);
  static Element Require(const std::string& asset);

  const std::string* Find(std::string_view name) const;
  // Empty when absent.
  std::string Get(std::string_view name) const;
  void Set(const std::string& name, const std::string& value);
  // Removes the attribute and returns it.
  std::optional<std::string> Take(std::string_view name);
  // The element and everything in it, as XML.
  std::string ToXml() const;
  // Throws a FatalError that names the file and the id.
  [[noreturn]] void Fail(std::string_view problem) const;

  std::string kind;
  std::string file;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Element> children;
};

// Each Read leaves the value alone and returns false when the attribute is absent.
class Attributes {
 public:
  explicit Attributes(const Element& source) : element(source) {}

  bool Read(std::string_view name, std::string& value);
  bool Read(std::string_view name, bool& value);
  bool Read(std::string_view name, int& value);
  bool Read(std::string_view name, float& value);
  // One number stands for both.
  bool Read(std::string_view name, Vec2& value);
  bool Read(std::string_view name, Insets& value);
  bool Read(std::string_view name, Color& value);
  // "top-left" and its like, as -1, 0 or 1 each way.
  bool ReadSide(std::string_view name, Vec2& value);

  float ToNumber(std::string_view word) const;
  // An attribute that nobody has read is a mistake in the file.
  void RequireAllRead() const;

  const Element& element;

 private:
  const std::string* Use(std::string_view name);
  std::vector<float> Numbers(const std::string& text) const;

  uint64_t read_ = 0;
};
