/*
 * Finds the asset folder, reads whole files, and writes into a data folder held by a lock. The
 * constructor locks the folder or throws, and each write first checks through HoldFolder() that
 * the path still leads to the locked folder. WriteData() then fills a draft beside the target and
 * renames it over, so a failed write leaves the earlier file as it was.
 */
#include "platform/disk_files.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "engine/fatal_error.h"

namespace {

// Takes over a string that SDL allocated and frees it; null gives an empty path.
std::filesystem::path TakeSdlPath(char* path) {
  std::filesystem::path copy = path ? path : "";
  SDL_free(path);
  return copy;
}

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    // write() may take only a part: if 4,096 of 10,000 bytes go through, the loop offers the other
    // 5,904. A call interrupted by a signal is simply repeated.
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

struct LockedFolder {
  // Open for as long as the lock is wanted; -1 when the folder cannot be had.
  int file = -1;
  // Tells a folder held by another game from one that cannot be had at all, since `file` is -1 in
  // both cases and the messages differ.
  bool inUse = false;
};

// Makes the folder when it is missing, and locks it against other games.
LockedFolder LockFolder(const std::filesystem::path& path) {
  std::error_code ignored;
  create_directories(path, ignored);
  // Opening the folder below needs only the right to read, so the right to write is asked for
  // here.
  if (access(path.c_str(), W_OK) != 0) return {};
  const int file = open(path.c_str(), O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return {};
  // A file system without locks still lets one game play.
  if (flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(file);
    return {-1, true};
  }
  return {file, false};
}

// Device and inode together identify a folder. One that was removed and made again at the same
// path has another inode, because the open descriptor keeps the old one from being reused.
bool IsSameFile(int file, const std::filesystem::path& path) {
  struct stat held {};
  struct stat found {};
  return fstat(file, &held) == 0 && stat(path.c_str(), &found) == 0 &&
         held.st_dev == found.st_dev && held.st_ino == found.st_ino;
}

}  // namespace

const std::filesystem::path& AssetFolder() {
  static const std::filesystem::path folder = [] {
    std::error_code ignored;
    // SDL's path ends in a slash, so the first step up only drops that: /games/bin/ gives
    // /games/bin, then /games. The climb ends at the root, which has no relative part.
    for (auto above = TakeSdlPath(SDL_GetBasePath()); above.has_relative_path();
         above = above.parent_path()) {
      if (exists(above / "assets/settings.json", ignored)) return above / "assets";
    }
    throw FatalError("assets/settings.json is missing; keep the program beside its assets folder.");
  }();
  return folder;
}

FileContent ReadWholeFile(const std::filesystem::path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) {
    // A link that leads nowhere may be a save on a disk that is not mounted.
    std::error_code ignored;
    // errno is tested first, before is_symlink() can change it.
    const bool absent = errno == ENOENT && !is_symlink(path, ignored);
    return {absent ? FileContent::Status::kAbsent : FileContent::Status::kUnreadable, {}};
  }
  FileContent content{FileContent::Status::kRead, {}};
  std::array<char, 16384> buffer;  // NOLINT(cppcoreguidelines-pro-type-member-init)
  for (ssize_t count = 0; (count = read(file, buffer.data(), buffer.size())) != 0;) {
    if (count > 0) {
      content.bytes.append(buffer.data(), static_cast<size_t>(count));
    } else if (errno != EINTR) {
      // Drops what was read so far, so that half a file is never taken for a whole one.
      content = {FileContent::Status::kUnreadable, {}};
      break;
    }
  }
  close(file);
  return content;
}

DiskFiles::DiskFiles(const std::string& dataFolder, Flush flush)
    : data_(dataFolder.empty() ? TakeSdlPath(SDL_GetPrefPath("", "lingguang"))
                               : std::filesystem::path(dataFolder)),
      flush_(flush) {
  // A file-size limit should fail the write, not end the game.
  std::signal(SIGXFSZ, SIG_IGN);
  const LockedFolder folder = LockFolder(data_);
  if (folder.inUse) {
    throw FatalError("The data folder " + data_.string() +
                     " is in use by another game; close that one, or use --data DIR.");
  }
  if (folder.file < 0) {
    throw FatalError("The data folder " + data_.string() +
                     " cannot be written; choose another with --data DIR.");
  }
  folder_ = folder.file;
}

DiskFiles::~DiskFiles() { close(folder_); }

std::optional<std::string> DiskFiles::ReadAsset(const std::string& path) const {
  FileContent content = ReadWholeFile(AssetFolder() / path);
  if (content.status != FileContent::Status::kRead) return std::nullopt;
  return std::move(content.bytes);
}

FileContent DiskFiles::ReadData(const std::string& name) const {
  return ReadWholeFile(data_ / name);
}

bool DiskFiles::WriteData(const std::string& name, std::string_view bytes) {
  if (!HoldFolder()) return false;
  const std::filesystem::path target = data_ / name;
  const std::filesystem::path draft = data_ / (name + ".tmp");
  const bool flushes = flush_ == Flush::kToDisk;

  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // The bytes must reach the disk before the rename, or a power cut could leave the target's name
  // on an incomplete file.
  const bool written = file >= 0 && WriteAll(file, bytes) && (!flushes || fsync(file) == 0);
  // Closes the file after a failed write too, and counts a failure here, as some file systems
  // report write errors only on closing.
  const bool closed = file >= 0 && close(file) == 0;
  if (!written || !closed || rename(draft.c_str(), target.c_str()) != 0) {
    LogWarning("Cannot write " + target.string() + ": " + std::strerror(errno));
    unlink(draft.c_str());
    return false;
  }
  // The rename changes the folder, not the file, so it needs a flush of its own.
  if (flushes) fsync(folder_);
  return true;
}

bool DiskFiles::HoldFolder() {
  if (IsSameFile(folder_, data_)) return true;
  const LockedFolder folder = LockFolder(data_);
  if (folder.file < 0) {
    LogWarning("The data folder " + data_.string() +
               (folder.inUse ? " is now in use by another game." : " cannot be written."));
    return false;
  }
  close(folder_);
  // Must be set before the handler runs: a write made by the handler comes back to HoldFolder(),
  // which has to find the new folder held instead of locking it again.
  folder_ = folder.file;
  if (remade_) remade_();
  return true;
}
