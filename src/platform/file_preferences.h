#pragma once

#include "engine/ports.h"
#include "platform/disk_files.h"
#include "platform/text_values.h"

// preferences.json in the data folder. A damaged file counts as empty. A folder that was removed
// while the game ran gets the file back with the next save.
class FilePreferences : public Preferences {
 public:
  explicit FilePreferences(DiskFiles& files);
  FilePreferences(const FilePreferences&) = delete;
  FilePreferences& operator=(const FilePreferences&) = delete;

  int GetInt(const std::string& key, int fallback) const override;
  std::string GetString(const std::string& key) const override;
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;

 private:
  void Store();

  Files& files_;
  TextValues values_;
};
