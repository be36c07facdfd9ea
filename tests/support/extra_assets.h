#pragma once

#include <map>
#include <string>

#include "core/layers.h"
#include "engine/ports.h"
#include "engine/templates.h"

// Lays assets of a test's own over the real ones, for as long as it lives. Make it after the Game.
class ExtraAssets : public Files {
 public:
  ExtraAssets() : real_(Ports::files) { Ports::files = this; }
  ~ExtraAssets() override { Ports::files = real_; }
  ExtraAssets(const ExtraAssets&) = delete;
  ExtraAssets& operator=(const ExtraAssets&) = delete;

  // Builds a template from this text, in front of everything.
  Node& Show(const std::string& xml) {
    const std::string path = "Test/" + std::to_string(assets.size());
    assets["templates/" + path + ".xml"] = xml;
    return *LoadTemplate(path, Layers::Get(Layer::kTop));
  }

  std::optional<std::string> ReadAsset(const std::string& path) const override {
    const auto found = assets.find(path);
    return found == assets.end() ? real_->ReadAsset(path) : found->second;
  }
  FileContent ReadData(const std::string& name) const override { return real_->ReadData(name); }
  bool WriteData(const std::string& name, std::string_view bytes) override {
    return real_->WriteData(name, bytes);
  }

  // None stands for a missing file.
  std::map<std::string, std::optional<std::string>> assets;

 private:
  Files* real_;
};
