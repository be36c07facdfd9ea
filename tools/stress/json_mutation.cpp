/*
 * Parses a JSON text into a tree, alters values in place and writes the tree out again, so the
 * result stays JSON. One way asks the caller about each number by its key; the other lets the dice
 * pick both the places and the changes. The ordered tree keeps the members of an object in their
 * order.
 */
#include "stress/json_mutation.h"

#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

using Value = nlohmann::ordered_json;

// Items of an array are asked about under the array's own key: {"goods":[1,2]} calls `choose` with
// "goods" twice. A number outside any object gets the empty key.
void Replace(Value& value, std::string_view key, const NumberChoice& choose) {
  if (value.is_number()) {
    if (const std::optional<int64_t> number = choose(key)) value = *number;
  } else if (value.is_object()) {
    for (const auto& member : value.items()) Replace(member.value(), member.key(), choose);
  } else if (value.is_array()) {
    for (Value& item : value) Replace(item, key, choose);
  }
}

// Lists each value before those inside it. The pointers hold only until a container is changed, so
// MutateJson collects them afresh for every change.
void CollectValues(Value& parent, std::vector<Value*>& values) {
  if (!parent.is_structured()) return;
  for (Value& child : parent) {
    values.push_back(&child);
    CollectValues(child, values);
  }
}

Value AwkwardText(Dice& dice) {
  const std::array<std::string, 6> texts = {"",
                                            "{0}{1}%s%n",
                                            "<color=#f00>红</color></color>",
                                            "\n\t\r😀\U0001F1E8\uFFFF",
                                            std::string(1, '\0'),
                                            "../.."};
  return dice.OneIn(6) ? std::string(600, 'W') : dice.Pick(texts);
}

void Change(Value& value, const Value& another, Dice& dice) {
  constexpr std::array kReals = {-1e300, -3e38, -0.5, 1e-40, 3e38, 1e300};
  // A null fits none of the branches below, so this is its only way to change.
  if (dice.OneIn(16)) {
    value = dice.OneIn(2) ? Value() : another;
  } else if (value.is_number_float()) {
    value = dice.Pick(kReals);
  } else if (value.is_number()) {
    value = AwkwardNumber(dice);
  } else if (value.is_boolean()) {
    value = !value.get<bool>();
  } else if (value.is_string()) {
    value = AwkwardText(dice);
  } else if (value.is_array() && !value.empty() && dice.OneIn(2)) {
    // The inner Value is a copy of its own, made before push_back can move the array's storage.
    value.push_back(Value(dice.Pick(value)));
  } else if (value.is_structured() && !value.empty()) {
    value.erase(std::next(value.begin(), dice.Below(static_cast<int>(value.size()))));
  }
}

}  // namespace

int64_t AwkwardNumber(Dice& dice) {
  constexpr int64_t kInt = std::numeric_limits<int>::max();
  // One short of the type's maximum, so that adding 1 does not overflow.
  constexpr int64_t kLong = std::numeric_limits<int64_t>::max() - 1;
  constexpr std::array<int64_t, 14> kLimits = {0,    0,     40,        100,      200,  300,  1250,
                                               4000, 46341, 1'000'000, kInt / 2, kInt, kInt, kLong};
  if (dice.OneIn(4)) return dice.Below(24);
  const int64_t number = dice.Pick(kLimits) + dice.Int(-1, 2);
  // Subtracting 1 as well mirrors the whole range without overflow: 100 becomes -101, and the
  // largest int64_t becomes the smallest.
  return dice.OneIn(3) ? -number - 1 : number;
}

std::string ReplaceNumbers(std::string_view json, const NumberChoice& choose) {
  // Throws on a text that is not JSON, unlike MutateJson.
  Value root = Value::parse(json);
  Replace(root, "", choose);
  return root.dump();
}

std::optional<std::string> MutateJson(std::string_view json, Dice& dice) {
  Value root = Value::parse(json, nullptr, /*allow_exceptions=*/false);
  // A failed parse gives a discarded value, which is not structured either, so this covers both
  // bad JSON and a bare number or string.
  if (!root.is_structured()) return std::nullopt;
  // Makes 1, 2, 4 or 8 changes. The root itself is never a target, so only a text that starts as
  // {} or [] stops the loop early.
  for (int changes = 1 << dice.Below(4); changes > 0 && !root.empty(); --changes) {
    // A member is chosen first, so that the long lists do not get nearly all of the changes.
    Value& member = *std::next(root.begin(), dice.Below(static_cast<int>(root.size())));
    std::vector<Value*> values = {&member};
    CollectValues(member, values);
    // A copy, because the value it comes from may be the very one that is changed, or lie inside
    // it.
    const Value another = *dice.Pick(values);
    Change(*dice.Pick(values), another, dice);
  }
  // A string that is not valid UTF-8 gets replacement characters here, where the default would
  // throw.
  return root.dump(-1, ' ', false, Value::error_handler_t::replace);
}
