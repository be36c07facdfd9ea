#include "driver/driver.h"

#include "engine/controls.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "engine/renderer.h"
#include "platform/curl_http.h"
#include "platform/desktop_system.h"
#include "platform/disk_files.h"
#include "platform/file_preferences.h"
#include "platform/sdl_canvas.h"
#include "platform/seeded_random.h"
#include "platform/stand_in_sdks.h"
#include "shell/start_scene.h"

namespace {

// Both limits bound the memory of a long run: 200 entries of up to 4000 bytes make at most 800,000
// bytes of text a list.
void Remember(std::deque<std::string>& latest, std::string_view entry) {
  constexpr size_t kKept = 200;
  constexpr size_t kLongest = 4000;
  if (latest.size() == kKept) latest.pop_front();
  latest.emplace_back(entry.substr(0, kLongest));
}

// Both readings share elapsed, so they advance together and stand still between the driver's
// steps.
struct SimulatedClock : Clock {
  double RealSeconds() const override { return elapsed; }
  double UnixSeconds() const override { return start + elapsed; }
  int UtcOffset() const override { return 8 * 3600; }

  double start = 0;
  double elapsed = 0;
};

struct ScriptedRandom : SeededRandom {
  using SeededRandom::SeededRandom;

  template <class T>
  static T Pop(std::deque<T>& script) {
    const T next = script.front();
    script.pop_front();
    return next;
  }
  // A scripted value is handed out as it is, even outside min and max, and does not advance the
  // seeded generator.
  int Int(int min, int max) override {
    return ints.empty() ? SeededRandom::Int(min, max) : Pop(ints);
  }
  float Float(float min, float max) override {
    return floats.empty() ? SeededRandom::Float(min, max) : Pop(floats);
  }

  std::deque<int> ints;
  std::deque<float> floats;
};

// Notes what the game asks of the machine instead of doing it.
struct Observer : DesktopSystem, Audio {
  using DesktopSystem::DesktopSystem;

  void Quit() override { seen.quit = true; }
  void OpenLink(const std::string& link) override {
    if (!link.empty()) seen.links.push_back(link);
  }
  void SetClipboard(const std::string& text) override { seen.clipboard = text; }
  void KeepScreenAwake() override {}
  void Log(LogLevel level, std::string_view text) override {
    // printsLog only silences the output; the lines are remembered either way.
    if (printsLog) DesktopSystem::Log(level, text);
    Remember(seen.log, text);
    if (level != LogLevel::kInfo) Remember(seen.problems, text);
  }

  void PlaySound(std::string_view clip) override { Remember(seen.sounds, clip); }
  void PlayMusic(std::string_view clip) override { seen.music = clip; }
  void MuteSounds(bool muted) override { seen.soundsMuted = muted; }
  void MuteMusic(bool muted) override { seen.musicMuted = muted; }

  Observations seen;
  bool printsLog = true;
};

}  // namespace

struct Driver::Machine {
  // Members are built in the order of their declaration, and preferences takes files, so files
  // must stay declared before it.
  explicit Machine(const Setup& setup)
      : observer(LoadSettings(setup.options.settingsFile)),
        random(setup.seed),
        files(setup.options.dataFolder, DiskFiles::Flush::kNever),
        preferences(files) {
    observer.printsLog = setup.printsLog;
    clock.start = static_cast<double>(setup.clock);
    // Ports holds plain addresses of these members, so the Machine must stay in place while the
    // game runs.
    Ports::system = &observer;
    Ports::audio = &observer;
    Ports::clock = &clock;
    Ports::random = &random;
    Ports::files = &files;
    Ports::preferences = &preferences;
    Ports::http = &http;
    UseStandInSdks();
    Ports::canvas = &canvas.emplace(setup.options.size.value_or(PixelSize{720, 1280}));
  }

  Observer observer;
  SimulatedClock clock;
  ScriptedRandom random;
  DiskFiles files;
  FilePreferences preferences;
  CurlHttp http;
  // Made last, because it reads a setting.
  std::optional<OffscreenCanvas> canvas;
  Renderer renderer;
};

Driver::Driver(const Setup& setup) : machine_(std::make_unique<Machine>(setup)) {
  Engine::LoadScene(StartScene::kPath);
  // Frames of zero length let the scene start while the clock still stands at the setup's time.
  Frame(0);
  Frame(0);
}

// Defined here because the unique_ptr needs the complete Machine to delete it, and the header only
// declares it.
Driver::~Driver() = default;

void Driver::Frame(float seconds) {
  if (Seen().quit) return;
  machine_->http.Await(std::chrono::seconds(1));
  // Exact thirtieths, so that the clock does not drift over simulated months.
  machine_->clock.elapsed += seconds == kFrame ? 1.0 / 30 : seconds;
  Engine::RunFrame(seconds);
}

void Driver::Wait(double seconds) {
  // Time is rounded to whole frames: 0.2 seconds give 6, and 0.01 gives none.
  for (int64_t frames = RoundToLong(seconds * 30); frames > 0 && !Seen().quit; --frames) Frame();
}

void Driver::Away(double seconds) {
  Engine::SetPaused(true);
  // The clock jumps between pause and resume without a frame, so the game meets the gap as time
  // spent in the background.
  machine_->clock.elapsed += seconds;
  Engine::SetPaused(false);
}

void Driver::Tap(Vec2 point) { Drag(point, point); }

void Driver::Drag(Vec2 from, Vec2 to) {
  if (Seen().quit) return;
  Input::Press(from);
  Input::Release(to);
  Frame();
}

bool Driver::TryPress(std::string_view handler, int nth) {
  for (const ShownControl& control : ReachableControls()) {
    // The count falls only on a matching handler, since || stops at the first mismatch. With nth 1
    // the first match is passed over and the second is tapped. The enabled flag is not looked at,
    // so true means only that a tap was made.
    if (control.handler != handler || nth-- != 0) continue;
    Tap(control.rect.Centre());
    return true;
  }
  return false;
}

bool Driver::Type(std::string_view text) {
  InputField* field = Input::Focused();
  if (field) field->Insert(text);
  return field != nullptr;
}

Renderer& Driver::Draw() {
  machine_->renderer.Draw();
  return machine_->renderer;
}

// This does not draw, so call Draw first to see the latest frame; Shot does that itself.
Bitmap Driver::Screen() const { return machine_->canvas->Snapshot(); }

bool Driver::Shot(const std::string& file) {
  Draw();
  return machine_->canvas->SavePng(file);
}

void Driver::ForceRolls(const std::vector<int>& rolls) {
  // The new list replaces what is left of an earlier one, and an empty list brings the random
  // draws back.
  machine_->random.ints.assign(rolls.begin(), rolls.end());
}

void Driver::ForceFloatRolls(const std::vector<float>& rolls) {
  machine_->random.floats.assign(rolls.begin(), rolls.end());
}

Observations& Driver::Seen() { return machine_->observer.seen; }
