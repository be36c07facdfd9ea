/*
 * Keeps the preferences in memory as text and writes the whole set to the file whenever a value
 * changes. Reads after construction do not touch the disk.
 */
#include "platform/file_preferences.h"

#include "engine/numbers.h"

namespace {

constexpr const char* kFile = "preferences.json";

}  // namespace

FilePreferences::FilePreferences(DiskFiles& files)
    : files_(files), values_(ParseTextValues(files.ReadData(kFile).bytes).value_or(TextValues())) {
  // The handler keeps a pointer to this object, which must therefore outlive any later write
  // through `files`.
  files.WhenRemade([this] {
    if (!values_.empty()) Store();
  });
}

int FilePreferences::GetInt(const std::string& key, int fallback) const {
  return ClampToInt(ParseInteger(GetString(key)).value_or(fallback));
}

std::string FilePreferences::GetString(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string() : found->second;
}

void FilePreferences::SetInt(const std::string& key, int value) {
  SetString(key, std::to_string(value));
}

void FilePreferences::SetString(const std::string& key, const std::string& value) {
  // An unchanged value costs no write. Setting a missing key to an empty text counts as unchanged
  // too, since both read the same.
  if (GetString(key) == value) return;
  values_[key] = value;
  Store();
}

void FilePreferences::Store() { files_.WriteData(kFile, WriteTextValues(values_)); }
