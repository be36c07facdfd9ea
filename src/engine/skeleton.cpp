/*
 * Cuts an SVG drawing into parts at its joints and adds the skins and clips that belong to it.
 * Skeleton::Find keeps one result for each known path and leaves the work to a SkeletonReader,
 * which serves for a single Read. The steps of Read build on each other: positions need the
 * origin, skins need the finished pieces, and clips look up parts by id.
 */
#include "engine/skeleton.h"

#include <algorithm>
#include <utility>

#include "engine/element.h"

namespace {

class SkeletonReader {
 public:
  explicit SkeletonReader(const Element& svg) : svg_(svg) {}

  Skeleton Read(const std::string& path) {
    Attributes(svg_).Read("data-origin", origin_);
    skeleton_.path = path;
    // On a 200 by 100 sheet with its origin at (100, 90), the centre (100, 50) becomes (0, 40),
    // since y is turned over.
    skeleton_.sheetCentre = FromOrigin(Sprite::FromSvg(svg_, {}, {}).size * 0.5F);
    skeleton_.parts.emplace_back();
    Cut(svg_, 0, {}, {});
    AddSkin("", {});
    ReadMotion(Element::Require("art/" + path + ".xml"));
    return std::move(skeleton_);
  }

 private:
  Vec2 FromOrigin(Vec2 onSheet) const { return (onSheet - origin_) * Vec2{1, -1}; }

  // Shapes that follow each other within a part make one piece. It is wrapped in the groups around
  // it, whose paint it inherits.
  void Cut(const Element& group, size_t part, const std::string& opening,
           const std::string& closing) {
    std::string shapes;
    // Both lists grow together, so one index names a piece and the part that carries it.
    const auto finishPiece = [&] {
      if (shapes.empty()) return;
      pieces_.push_back(opening + std::exchange(shapes, {}) + closing);
      skeleton_.partOfPiece.push_back(part);
    };
    for (const Element& child : group.children) {
      if (Vec2 joint; Attributes(child).Read("data-joint", joint)) {
        // Shapes drawn before the joint must become a piece first, or they would end up in front
        // of the child part.
        finishPiece();
        skeleton_.parts.push_back({child.Get("id"), part, FromOrigin(joint)});
        const std::string empty = Element{"g", {}, child.attributes, {}}.ToXml();
        Cut(child, skeleton_.parts.size() - 1, opening + empty.substr(0, empty.rfind('<')),
            closing + "</g>");
      } else {
        (child.kind == "defs" ? definitions_ : shapes) += child.ToXml();
      }
    }
    finishPiece();
  }

  void AddSkin(const std::string& name, const Palette& palette) {
    for (const std::string& piece : pieces_) {
      skeleton_.skins[name].pieces.push_back(Sprite::FromSvg(svg_, definitions_ + piece, palette));
    }
  }

  int FindPart(const std::string& id) const {
    const auto& parts = skeleton_.parts;
    // Part 0 has an empty id, so an empty id finds the whole figure.
    const auto found =
        std::find_if(parts.begin(), parts.end(), [&](const auto& part) { return part.id == id; });
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
  }

  void ReadMotion(const Element& motion) {
    for (const Element& entry : motion.children) {
      if (entry.kind == "Skin") {
        AddSkin(entry.Get("name"), {entry.attributes.begin(), entry.attributes.end()});
      } else if (entry.kind == "Clips") {
        // The shared clips are matched to the part ids of this drawing.
        ReadMotion(Element::Require("art/" + entry.Get("from") + ".xml"));
      } else {
        skeleton_.clips.push_back(
            Clip::Read(entry, [this](const std::string& id) { return FindPart(id); }));
      }
    }
  }

  const Element& svg_;
  Vec2 origin_;
  std::string definitions_;
  std::vector<std::string> pieces_;
  Skeleton skeleton_;
};

}  // namespace

const Skeleton* Skeleton::Find(const std::string& path) {
  static std::map<std::string, Skeleton> skeletons;
  if (const auto known = skeletons.find(path); known != skeletons.end()) return &known->second;
  const std::optional<Element> svg = Element::Load("art/" + path + ".svg");
  if (!svg) return nullptr;
  // A map leaves its entries in place as it grows, so pointers handed out earlier stay valid.
  return &(skeletons[path] = SkeletonReader(*svg).Read(path));
}
