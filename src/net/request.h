// What every exchange with the game server shares: posting a form and walking the reply.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json.h"

struct FormField {
  FormField(std::string key, std::string text) : name(std::move(key)), value(std::move(text)) {}
  FormField(std::string key, int64_t number) : FormField(std::move(key), std::to_string(number)) {}

  std::string name;
  std::string value;
};

// In the order sent, which the server relies on.
using Form = std::vector<FormField>;

// The fields that most requests carry.
FormField UserKeyField();
FormField LocalKeyField();
FormField AppIdField();
FormField VersionField();

// Read once for a request, since the field and the signature must agree.
std::string TimeStamp();
std::string Signature(std::initializer_list<std::string_view> texts);

struct ReplyHandling {
  // A JsonError that it throws is logged and ends the request.
  std::function<void(const std::string&)> read = {};
  bool logsReply = true;
  // Runs when no reply came or it could not be read, after the error is logged.
  std::function<void()> failed = {};
};

// These return at once. Nothing is queued or retried.
void Post(const std::string& path, const Form& form, ReplyHandling handling);
void Download(const std::string& path, ReplyHandling handling);

// A key of a reply and what becomes of its value.
struct ReplyKey {
  ReplyKey(std::string_view key, int& target);
  ReplyKey(std::string_view key, std::string& target);
  ReplyKey(std::string_view key, std::function<void(const Json&)> action)
      : name(key), apply(std::move(action)) {}

  std::string_view name;
  std::function<void(const Json&)> apply;
};

// Applies the known keys in the reply's own order; false for an empty reply. What is not an object,
// or a value of another type, throws JsonError and leaves the earlier keys applied.
bool WalkReply(const std::string& txt, std::initializer_list<ReplyKey> keys);
