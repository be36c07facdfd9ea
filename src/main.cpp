/*
 * Starts the game on the desktop or prints its usage text. Play creates the platform services,
 * publishes them through Ports, loads the start scene and runs the main loop. A FatalError from
 * any of these steps ends in main as a message on stderr and exit code 1.
 */
#include <fmt/core.h>

#include <random>

#include "engine/engine.h"
#include "engine/fatal_error.h"
#include "engine/sprites.h"
#include "platform/curl_http.h"
#include "platform/desktop_system.h"
#include "platform/disk_files.h"
#include "platform/file_preferences.h"
#include "platform/main_loop.h"
#include "platform/options.h"
#include "platform/sdl_audio.h"
#include "platform/seeded_random.h"
#include "platform/stand_in_sdks.h"
#include "platform/window_canvas.h"
#include "shell/start_scene.h"

namespace {

// The Ports pointers refer to locals of this function, so they can be used only while it runs. The
// services come before the scene is loaded, so that it finds them in place, and files comes before
// preferences, which is built on it.
void Play(const Options& options) {
  DesktopClock clock;
  Ports::clock = &clock;
  DesktopSystem system(LoadSettings(options.settingsFile));
  Ports::system = &system;
  SeededRandom random(std::random_device{}());
  Ports::random = &random;
  DiskFiles files(options.dataFolder, DiskFiles::Flush::kToDisk);
  Ports::files = &files;
  FilePreferences preferences(files);
  Ports::preferences = &preferences;
  CurlHttp http;
  Ports::http = &http;
  WindowCanvas window("灵光远行", options.size);
  Ports::canvas = &window;
  SdlAudio audio;
  Ports::audio = &audio;
  UseStandInSdks();

  // The icon is optional: without the sprite the window simply gets none set.
  if (const Sprite* icon = FindSprite("Icon/app")) window.SetIcon(icon->Rasterize({128, 128}, 1));
  Engine::LoadScene(StartScene::kPath);
  MainLoop(window, audio, system).Run();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = Options::Parse(argc, argv);
    if (options.help) {
      fmt::print("灵光远行, an idle role-playing game.\nUsage: lingguang [options]\n{0}",
                 Options::kHelp);
    } else {
      Play(options);
    }
    return 0;
  } catch (const FatalError& error) {
    fmt::print(stderr, "lingguang: {0}\n", error.what());
    return 1;
  }
}
