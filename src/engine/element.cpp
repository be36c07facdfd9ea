/*
 * Loads XML assets into plain Element trees and turns their attribute texts into typed values.
 * Convert copies everything out of the parser's document, so an Element outlives it and can be
 * edited freely. Attributes wraps one Element, and its typed Read overloads go through Use, which
 * notes which attributes were asked for. Once reading is over, RequireAllRead rejects whatever was
 * left. Problems with an element's content end in Element::Fail, which throws.
 */
#include "engine/element.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <pugixml.hpp>

#include "engine/fatal_error.h"
#include "engine/numbers.h"
#include "engine/ports.h"
#include "engine/strings.h"
#include "engine/typesetting.h"

namespace {

// As many as read_ has bits. An element with more is rejected by RequireAllRead.
constexpr size_t kMostAttributes = 64;

Element Convert(const pugi::xml_node& node, const std::string& file) {
  Element element{node.name(), file, {}, {}};
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node& child : node.children()) {
    // Text and comments between the tags are dropped here. Each element carries the file name for
    // its error messages.
    if (child.type() == pugi::node_element) element.children.push_back(Convert(child, file));
  }
  return element;
}

}  // namespace

std::optional<Element> Element::Load(const std::string& asset) {
  const std::optional<std::string> text = Ports::files->ReadAsset(asset);
  // A missing asset is an answer for the caller to deal with, whereas a damaged one throws.
  if (!text) return std::nullopt;
  pugi::xml_document document;
  if (const auto result = document.load_buffer(text->data(), text->size()); !result) {
    throw FatalError(fmt::format("assets/{0} is damaged at byte {1} ({2}); restore it.", asset,
                                 result.offset, result.description()));
  }
  return Convert(document.document_element(), asset);
}

Element Element::Require(const std::string& asset) {
  std::optional<Element> element = Load(asset);
  if (!element) throw FatalError(fmt::format("assets/{0} is missing; restore it.", asset));
  return std::move(*element);
}

// The pointer is good only until the attributes are next changed by Set or Take.
const std::string* Element::Find(std::string_view name) const {
  for (const auto& [key, value] : attributes) {
    if (key == name) return &value;
  }
  return nullptr;
}

std::string Element::Get(std::string_view name) const {
  const std::string* value = Find(name);
  // An absent attribute and an empty one look the same here; Find tells them apart.
  return value ? *value : std::string();
}

void Element::Set(const std::string& name, const std::string& value) {
  // Removing the old value first keeps the name single and moves it to the end. Neither argument
  // may refer to this element's own attributes, because the removal shifts them, and no loop over
  // them may be running.
  Take(name);
  attributes.emplace_back(name, value);
}

std::optional<std::string> Element::Take(std::string_view name) {
  const auto found = std::find_if(attributes.begin(), attributes.end(),
                                  [name](const auto& pair) { return pair.first == name; });
  if (found == attributes.end()) return std::nullopt;
  // Moved out before the erase, which destroys or overwrites the entry.
  std::string value = std::move(found->second);
  attributes.erase(found);
  return value;
}

std::string Element::ToXml() const {
  std::string xml = "<" + kind;
  for (const auto& [key, value] : attributes) xml += fmt::format(" {0}=\"{1}\"", key, value);
  xml += ">";
  for (const Element& child : children) xml += child.ToXml();
  return xml + "</" + kind + ">";
}

void Element::Fail(std::string_view problem) const {
  throw FatalError(
      fmt::format("assets/{0}: <{1} id=\"{2}\">: {3}", file, kind, Get("id"), problem));
}

const std::string* Attributes::Use(std::string_view name) {
  // Attributes past the limit are not found, as shifting by 64 or more is undefined.
  for (size_t i = 0; i < std::min(element.attributes.size(), kMostAttributes); ++i) {
    if (element.attributes[i].first != name) continue;
    // The bit stands for the position, so the element's attributes must keep their order from the
    // first Read to RequireAllRead. The wide 1 is needed for positions from 31 up.
    read_ |= uint64_t{1} << i;
    return &element.attributes[i].second;
  }
  return nullptr;
}

void Attributes::RequireAllRead() const {
  for (size_t i = 0; i < element.attributes.size(); ++i) {
    // The shift binds tighter than the mask. If the first and third of three attributes were read,
    // read_ is 5; for i = 1, 5 >> 1 is 2, whose lowest bit is 0, and the second is reported.
    if (i < kMostAttributes && (read_ >> i & 1) != 0) continue;
    element.Fail("unknown attribute " + element.attributes[i].first);
  }
}

float Attributes::ToNumber(std::string_view word) const {
  const std::optional<double> number = ParseReal(word);
  // Fail does not return, so the number is present below. The other checks here rely on that too.
  if (!number) element.Fail(fmt::format("\"{0}\" is not a number", word));
  return static_cast<float>(*number);
}

std::vector<float> Attributes::Numbers(const std::string& text) const {
  std::vector<float> numbers;
  for (const std::string_view word : SplitWords(text)) numbers.push_back(ToNumber(word));
  return numbers;
}

bool Attributes::Read(std::string_view name, std::string& value) {
  const std::string* text = Use(name);
  if (text) value = *text;
  return text != nullptr;
}

bool Attributes::Read(std::string_view name, bool& value) {
  const std::string* text = Use(name);
  if (!text) return false;
  // Only these two exact words count; "1", "True" or an empty text is an error.
  if (*text != "true" && *text != "false") element.Fail(*text + " is neither true nor false");
  value = *text == "true";
  return true;
}

bool Attributes::Read(std::string_view name, int& value) {
  const std::string* text = Use(name);
  // Goes through ToNumber, so a fraction is accepted in the file and rounded.
  if (text) value = RoundToInt(ToNumber(*text));
  return text != nullptr;
}

bool Attributes::Read(std::string_view name, float& value) {
  const std::string* text = Use(name);
  if (text) value = ToNumber(*text);
  return text != nullptr;
}

bool Attributes::Read(std::string_view name, Vec2& value) {
  const std::string* text = Use(name);
  if (!text) return false;
  const std::vector<float> n = Numbers(*text);
  if (n.empty() || n.size() > 2) element.Fail(fmt::format("{0} takes one or two numbers", name));
  // With one number, front and back are the same: "4" gives 4 and 4, "4 8" gives 4 and 8. An empty
  // text has failed above, before either is touched.
  value = {n.front(), n.back()};
  return true;
}

bool Attributes::Read(std::string_view name, Insets& value) {
  const std::string* text = Use(name);
  if (!text) return false;
  const std::vector<float> n = Numbers(*text);
  const size_t count = n.size();
  if (count != 1 && count != 2 && count != 4) {
    element.Fail(fmt::format("{0} takes one, two or four numbers", name));
  }
  // The remainder repeats a short list in the order of the fields: "3" gives 3 3 3 3 and "3 5"
  // gives 3 5 3 5, while four numbers stand as they are. A count of 3 is refused above, as it
  // would wrap just the last field.
  value = {n[0], n[1 % count], n[2 % count], n[3 % count]};
  return true;
}

bool Attributes::Read(std::string_view name, Color& value) {
  const std::string* text = Use(name);
  if (!text) return false;
  const std::optional<Color> color = ParseColor(*text);
  if (!color) element.Fail(*text + " is not a colour");
  value = *color;
  return true;
}

bool Attributes::ReadSide(std::string_view name, Vec2& value) {
  // x grows to the right and y upwards, so "top" is 1 and "bottom" is -1.
  static constexpr std::array<std::pair<std::string_view, Vec2>, 9> kSides = {{
      {"top-left", {-1, 1}},
      {"top", {0, 1}},
      {"top-right", {1, 1}},
      {"left", {-1, 0}},
      {"center", {0, 0}},
      {"right", {1, 0}},
      {"bottom-left", {-1, -1}},
      {"bottom", {0, -1}},
      {"bottom-right", {1, -1}},
  }};
  const std::string* text = Use(name);
  if (!text) return false;
  for (const auto& [word, side] : kSides) {
    if (word != *text) continue;
    value = side;
    return true;
  }
  // Reached only for an unknown word. Since Fail throws, no return value is needed after it.
  element.Fail(*text + " is not a side or a corner");
}
