/*
 * Puts a digest into the "vercode" member at the head of a JSON text, and checks and removes it
 * again. The digest is taken while the placeholder still stands there, so Unseal first rebuilds
 * that text and then compares. Both directions count characters from the opening brace, so the
 * object has to begin as NewSealedObject makes it.
 */
#include "save/seal.h"

#include <fmt/core.h>

#include "core/digest.h"
#include "engine/ports.h"

namespace {

constexpr std::string_view kPrefix = R"({"vercode":")";
constexpr size_t kCodeLength = 16;
// 12 characters of prefix and 16 of code make 28.
constexpr size_t kHeadLength = kPrefix.size() + kCodeLength;

const std::string& Placeholder() { return Setting("seal_placeholder"); }

size_t FindHead(std::string_view sealed) {
  const size_t start = sealed.find('{');
  // Counts from the first brace: in a text of 30 characters with the brace at index 3, only 27
  // remain, and it throws.
  if (start == std::string_view::npos || sealed.size() - start < kHeadLength) {
    throw JsonError("the text has no seal");
  }
  return start;
}

}  // namespace

std::string SealCode(std::string_view text) { return Md5(text).substr(0, kCodeLength); }

Json NewSealedObject() {
  Json object = Json::Object();
  object.Set("vercode", Placeholder());
  return object;
}

std::string Seal(std::string_view text) {
  // Cuts by the placeholder's own length. A text shorter than that head makes substr throw
  // std::out_of_range.
  return fmt::format("{0}{1}{2}", kPrefix, SealCode(text),
                     text.substr(kPrefix.size() + Placeholder().size()));
}

std::string_view CarriedSealCode(std::string_view sealed) {
  return sealed.substr(FindHead(sealed) + kPrefix.size(), kCodeLength);
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view alsoAccepted) {
  const size_t start = FindHead(sealed);
  const std::string_view code = CarriedSealCode(sealed);
  // Whatever stands in front of the object spoils the digest, but is no part of the text.
  const auto rebuilt = [&](std::string_view front) {
    return fmt::format("{0}{1}{2}{3}", kPrefix, Placeholder(), front,
                       sealed.substr(start + kHeadLength));
  };
  const bool exempt = code == Placeholder() || code == alsoAccepted;
  if (!exempt && code != SealCode(rebuilt(sealed.substr(0, start)))) return std::nullopt;
  return rebuilt("");
}
