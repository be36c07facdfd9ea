/*
 * Finds sprites by name and turns them into bitmaps. A name is looked up among the sprites already
 * made, then in the sprites.xml of its folder, and last as an SVG file of its own. What is kept is
 * a description in units, either shapes with the palette already applied or a lettering. Pixels
 * come only from Rasterize, which can be asked for the same sprite at other sizes.
 */
#include "engine/sprites.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>

#include "engine/canvas.h"
#include "engine/element.h"
#include "engine/image.h"
#include "engine/numbers.h"
#include "engine/ports.h"
#include "engine/strings.h"
#include "engine/typesetting.h"

namespace {

// In font sizes.
constexpr float kLetteringOutline = 0.09F;
// FromLettering multiplies by this and RasterizeLettering divides by it, so both must use the same
// value. A font of 40 makes a sprite 50 high, and a bitmap 100 pixels high gets a font of 80.
constexpr float kLetteringHeight = 1.25F;

// Replaces each var(--name,default).
std::string ApplyPalette(std::string_view svg, const Palette& palette) {
  // With "red" chosen for skin, var(--skin, #fff) becomes red, and without a choice it becomes
  // #fff. The default ends at the first closing bracket, so it can't contain brackets itself.
  constexpr std::string_view kOpening = "var(--";
  std::string result;
  for (size_t at = svg.find(kOpening); at != std::string_view::npos; at = svg.find(kOpening)) {
    const size_t comma = svg.find(',', at);
    const size_t end = svg.find(')', comma);
    // An opening that is never completed stays in the text as it is, with all that follows it.
    if (end == std::string_view::npos) break;
    const auto chosen =
        palette.find(svg.substr(at + kOpening.size(), comma - at - kOpening.size()));
    result += svg.substr(0, at);
    result +=
        chosen != palette.end() ? chosen->second : Trim(svg.substr(comma + 1, end - comma - 1));
    svg.remove_prefix(end + 1);
  }
  return result += svg;
}

Sprite FromDrawing(const Element& svg, const Palette& palette) {
  std::string shapes;
  for (const Element& shape : svg.children) shapes += shape.ToXml();
  return Sprite::FromSvg(svg, shapes, palette);
}

Sprite FromLettering(const Element& entry) {
  Attributes attributes(entry);
  Lettering lettering;
  attributes.Read("text", lettering.text);
  attributes.Read("size", lettering.font);
  attributes.Read("color", lettering.top);
  if (!attributes.Read("bottom", lettering.bottom)) lettering.bottom = lettering.top;
  // A width of 0 sets no limit, so the lettering isn't wrapped to a width. The outline then adds
  // its thickness on both sides: 100 units of text in font 40 make a sprite 107.2 wide.
  const float width = TypesetParagraph(lettering.text, {.font = lettering.font}, 0).size.x;
  Sprite sprite;
  sprite.size = {width + 2 * kLetteringOutline * lettering.font, kLetteringHeight * lettering.font};
  sprite.lettering = std::move(lettering);
  return sprite;
}

const Element* FindEntry(const Element& list, const std::string& name, bool palette) {
  for (const Element& entry : list.children) {
    // Palettes and sprites share one list, and a palette may have the same name as a sprite. The
    // flag tells which of the two is wanted.
    if ((entry.kind == "Palette") == palette && entry.Get("name") == name) return &entry;
  }
  return nullptr;
}

std::optional<Sprite> FromFolderList(const std::string& name) {
  static std::map<std::string, Element> lists;
  // For "ui/coin" the folder is "art/ui/" and the entry "coin". Without a slash, rfind gives npos,
  // which wraps to 0 when 1 is added, so the folder is "art/" and the entry is the whole name.
  const std::string folder = "art/" + name.substr(0, name.rfind('/') + 1);
  const auto [place, isNew] = lists.try_emplace(folder);
  // A folder without a list is remembered as an empty one, so the file is looked for only once.
  if (isNew) place->second = Element::Load(folder + "sprites.xml").value_or(Element{});

  const Element* entry = FindEntry(place->second, name.substr(name.rfind('/') + 1), false);
  if (!entry) return std::nullopt;
  if (entry->kind == "Lettering") return FromLettering(*entry);
  Palette palette(entry->attributes.begin(), entry->attributes.end());
  if (const std::string* shared = entry->Find("palette")) {
    const Element* colors = FindEntry(place->second, *shared, true);
    if (!colors) entry->Fail("unknown palette " + *shared);
    // Inserting leaves keys that are already there, so the entry's own colours win over those of
    // the shared palette.
    palette.insert(colors->attributes.begin(), colors->attributes.end());
  }
  return FromDrawing(Element::Require(folder + entry->Get("drawing") + ".svg"), palette);
}

Bitmap RasterizeShapes(const Sprite& sprite, PixelSize pixels) {
  // The viewBox stays in the sprite's units while width and height are in pixels, so the shapes
  // needn't be rewritten for another size.
  return Ports::canvas->RasterizeSvg(
      fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {2} {3}">{4}</svg>)", pixels.width,
                  pixels.height, sprite.size.x, sprite.size.y, sprite.shapes),
      pixels);
}

Bitmap RasterizeLettering(const Lettering& lettering, PixelSize pixels) {
  const float font = static_cast<float>(pixels.height) / kLetteringHeight;
  const Paragraph paragraph = TypesetParagraph(lettering.text, {.font = font}, 0);
  const int baseline = RoundToInt(static_cast<float>(pixels.height) / 2 + kBaselineDrop * font);
  const int capTop = baseline - RoundToInt(0.75F * font);
  Bitmap bitmap(pixels, {kInk.r, kInk.g, kInk.b, 0});
  // All outlines are stamped before any letter is filled, or the outline of one letter would cover
  // the fill of its neighbour. The outline is at least one pixel, however small the font.
  for (const int outline : {std::max(RoundToInt(kLetteringOutline * font), 1), 0}) {
    for (const Letter& letter : paragraph.letters) {
      const GlyphBitmap glyph =
          Ports::canvas->RasterizeGlyph(letter.code, RoundToInt(font), outline);
      const int pen = RoundToInt(static_cast<float>(pixels.width) / 2 + letter.at.x);
      bitmap.Stamp(glyph.bitmap, pen - glyph.left, baseline - glyph.baseline,
                   outline > 0 ? kInk : lettering.top, outline > 0 ? kInk : lettering.bottom,
                   capTop, baseline);
    }
  }
  return bitmap;
}

// The pixels per unit along one axis of a sliced sprite.
float SliceScale(float native, float borders, int target, float scale) {
  // Without borders the whole axis stretches to the target. With them the given scale holds until
  // the borders no longer fit: 40 units of border at scale 2 need 80 pixels, so a target of 60
  // lowers the scale to 1.5.
  if (borders == 0) return static_cast<float>(target) / native;
  return std::min(scale, static_cast<float>(target) / borders);
}

}  // namespace

Sprite Sprite::FromSvg(const Element& svg, std::string_view shapes, const Palette& palette) {
  Attributes attributes(svg);
  Sprite sprite;
  attributes.Read("width", sprite.size.x);
  attributes.Read("height", sprite.size.y);
  if (sprite.size.x <= 0 || sprite.size.y <= 0) svg.Fail("needs a width and a height");
  if (Insets borders; attributes.Read("data-slice", borders)) sprite.slice = borders;
  // What the root says about paint holds for all shapes.
  Element group{"g", svg.file, svg.attributes, {}};
  // Only attributes such as fill, fill-rule and stroke-width pass to the group. The size of the
  // sheet has been read above and means nothing on a group.
  std::erase_if(group.attributes, [](const auto& attribute) {
    return !attribute.first.starts_with("stroke") && !attribute.first.starts_with("fill");
  });
  std::string xml = group.ToXml();
  // The shapes go in just before the group's closing tag. The palette is applied afterwards, so
  // the root's own paint can use its colours too.
  sprite.shapes = ApplyPalette(xml.insert(xml.rfind('<'), shapes), palette);
  return sprite;
}

Bitmap Sprite::Rasterize(PixelSize pixels, float scale) const {
  if (lettering) return RasterizeLettering(*lettering, pixels);
  if (!slice) return RasterizeShapes(*this, pixels);
  const float x = SliceScale(size.x, slice->Total().x, pixels.width, scale);
  const float y = SliceScale(size.y, slice->Total().y, pixels.height, scale);
  // The sprite is drawn at its natural shape first, and then only its middle is stretched. A
  // sprite 100 wide with borders of 20 on either side, at scale 2 and for 300 pixels, is drawn 200
  // wide. Its borders stay 40 pixels each while the middle grows from 120 to 220.
  const PixelSize native{std::max(RoundToInt(size.x * x), 1), std::max(RoundToInt(size.y * y), 1)};
  return RasterizeShapes(*this, native)
      .StretchMiddle(pixels,
                     {slice->left * x, slice->top * y, slice->right * x, slice->bottom * y});
}

const Sprite* FindSprite(const std::string& name) {
  static std::unordered_map<std::string, Sprite> sprites;
  if (const auto known = sprites.find(name); known != sprites.end()) return &known->second;
  // The list comes first, so an entry there hides a file with the same name.
  std::optional<Sprite> sprite = FromFolderList(name);
  if (!sprite) {
    const std::optional<Element> svg = Element::Load("art/" + name + ".svg");
    if (!svg) return nullptr;
    sprite = FromDrawing(*svg, {});
  }
  sprite->name = name;
  // Growing an unordered_map doesn't move its elements, so pointers to sprites stay valid. Unknown
  // names aren't stored and are looked up afresh each time.
  return &(sprites[name] = std::move(*sprite));
}

const Sprite* ExpectSprite(const std::string& name) {
  if (name.empty()) return nullptr;
  const Sprite* sprite = FindSprite(name);
  if (!sprite) LogError("There is no sprite " + name);
  return sprite;
}

const Sprite* ReadSprite(Attributes& attributes, std::string_view attribute) {
  std::string name;
  // A missing attribute and an empty one both mean no sprite, and neither is a mistake.
  if (!attributes.Read(attribute, name) || name.empty()) return nullptr;
  const Sprite* sprite = FindSprite(name);
  if (!sprite) attributes.element.Fail("unknown sprite " + name);
  return sprite;
}

// A sprite that is found is also loaded and kept.
bool SpriteExists(const std::string& name) { return FindSprite(name) != nullptr; }
