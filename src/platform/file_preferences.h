#pragma once

#include "engine/ports.h"
#include "platform/text_values.h"

// preferences.json in the data folder. A damaged file counts as empty.
class FilePreferences : public Preferences {
 public:
  explicit FilePreferences(Files& files);

  int GetInt(const std::string& key, int fallback) const override;
  std::string GetString(const std::string& key) const override;
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;

 private:
  Files& files_;
  TextValues values_;
};
