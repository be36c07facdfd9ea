// Writes the digest list of the tables: digest_tables SETTINGS OUTPUT TABLE...
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/digest.h"
#include "core/json.h"

namespace {

// Binary mode keeps line endings as they are, so the digest covers the exact bytes.
std::string Read(const char* path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  try {
    const std::string salt = Json::Parse(Read(argv[1]))["config_salt"].AsString();
    Json list = Json::Object();
    for (int i = 3; i < argc; ++i) {
      // The key is the bare file name, so data/hero.json is listed as hero.json wherever the
      // tables lie.
      list.Set(std::filesystem::path(argv[i]).filename().string(),
               TableDigest(Read(argv[i]), salt));
    }
    // std::endl flushes before the stream is tested, so a write that fails on a full disk gives
    // exit code 1.
    return std::ofstream(argv[2]) << list.Dump() << std::endl ? 0 : 1;
  } catch (const JsonError& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}
