#pragma once

#include <string>

#include "engine/animation.h"

struct Skeleton;
struct Skin;

// A skeleton with its origin on the node's centre. docs/art.md describes the files.
class Figure : public Animated {
 public:
  // The figure rests until the next Play. Without a skin it has the drawing's own colours.
  void SetSkeleton(const std::string& path, const std::string& skin = {});
  std::string SkeletonPath() const;

  void Read(Attributes& attributes) override;
  void Paint(Painter& painter) override;

 private:
  const std::vector<Clip>& Clips() const override;

  const Skeleton* skeleton_ = nullptr;
  const Skin* skin_ = nullptr;
};
