#pragma once

#include <filesystem>
#include <functional>

#include "engine/ports.h"

// The assets beside the program, and a data folder that only this process may use.
class DiskFiles : public Files {
 public:
  enum class Flush { kToDisk, kNever };

  // An empty `dataFolder` is the user's own. Throws FatalError when the folder cannot be had.
  DiskFiles(const std::string& dataFolder, Flush flush);
  ~DiskFiles() override;
  DiskFiles(const DiskFiles&) = delete;
  DiskFiles& operator=(const DiskFiles&) = delete;

  std::optional<std::string> ReadAsset(const std::string& path) const override;
  FileContent ReadData(const std::string& name) const override;
  // Makes the folder again when it was removed while the game ran, and locks it anew.
  bool WriteData(const std::string& name, std::string_view bytes) override;
  // Called once the folder has been made again, before the write that found it missing, so that
  // the other files in it can be written again too.
  void WhenRemade(std::function<void()> handler) { remade_ = std::move(handler); }

 private:
  // Whether the folder is still the one that this game locked, or could be made and locked again.
  bool HoldFolder();

  std::filesystem::path data_;
  Flush flush_;
  // Open for as long as the game runs: it holds the lock.
  int folder_ = -1;
  std::function<void()> remade_;
};

// The nearest assets/ at or above the program's own folder.
const std::filesystem::path& AssetFolder();
FileContent ReadWholeFile(const std::filesystem::path& path);
