// A drawing cut into parts that turn about their joints. docs/art.md describes the files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/sprites.h"

// The skeleton's pieces in one palette.
struct Skin {
  std::vector<Sprite> pieces;
};

struct Skeleton {
  struct Part {
    std::string id;
    // Parents come before their children, and part 0 is the whole figure.
    size_t parent = 0;
    // Seen from the origin.
    Vec2 joint;
  };

  // Each is read once and lives as long as the process. None for an unknown path.
  static const Skeleton* Find(const std::string& path);

  std::string path;
  // The centre of the drawing's sheet, seen from the origin.
  Vec2 sheetCentre;
  std::vector<Part> parts;
  // The part that carries each piece, back to front.
  std::vector<size_t> partOfPiece;
  std::vector<Clip> clips;
  // The skin without a name has the drawing's own colours.
  std::map<std::string, Skin> skins;
};
