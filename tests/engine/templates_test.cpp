/*
 * Loads the templates found below the asset folder, apart from those whose path starts with
 * "theme", under an inactive node, and turns each FatalError into its own failure so that one
 * broken template does not hide the others.
 */
#include "engine/templates.h"

#include "engine/fatal_error.h"
#include "platform/disk_files.h"
#include "support/game.h"

namespace {

TEST(Templates, EveryOneResolvesItsFieldsHandlersStylesAndSprites) {
  Game game;
  // Nothing wakes below a hidden node, so no window needs its data.
  Node shelf;
  shelf.SetActive(false);
  const std::filesystem::path folder = AssetFolder() / "templates";
  int loaded = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string path = file.path().lexically_relative(folder).replace_extension();
    if (!file.is_regular_file() || path.starts_with("theme")) continue;
    try {
      loaded += LoadTemplate(path, shelf) ? 1 : 0;
    } catch (const FatalError& error) {
      ADD_FAILURE() << error.what();
    }
  }
  // Without this check an empty folder would pass.
  EXPECT_GT(loaded, 0);
}

}  // namespace
