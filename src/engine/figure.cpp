/*
 * Draws a jointed figure by hanging a skin's sprites on the parts of a skeleton and moving them by
 * sampled poses. SetSkeleton chooses both, Clips offers the skeleton's clips to the base class,
 * and Paint turns the poses into one pen per part before it draws. A skin is found only through a
 * skeleton, so Paint may use skeleton_ whenever skin_ is set.
 */
#include "engine/figure.h"

#include "engine/element.h"
#include "engine/painter.h"
#include "engine/ports.h"
#include "engine/skeleton.h"

namespace {

const Skin* FindSkin(const Skeleton* skeleton, const std::string& name) {
  if (!skeleton) return nullptr;
  const auto found = skeleton->skins.find(name);
  return found == skeleton->skins.end() ? nullptr : &found->second;
}

}  // namespace

void Figure::SetSkeleton(const std::string& path, const std::string& skin) {
  // The clips belong to the skeleton, so playing stops before the skeleton is exchanged.
  Stop();
  skeleton_ = Skeleton::Find(path);
  skin_ = FindSkin(skeleton_, skin);
  if (!skin_) LogError("There is no skeleton " + path + " with the skin \"" + skin + "\"");
}

std::string Figure::SkeletonPath() const { return skeleton_ ? skeleton_->path : std::string(); }

void Figure::Read(Attributes& attributes) {
  Node::Read(attributes);
  std::string path;
  std::string skin;
  if (!attributes.Read("skeleton", path)) return;
  attributes.Read("skin", skin);
  // Checked here so that a mistake in a template is reported by its element; SetSkeleton alone
  // would only log it.
  if (!FindSkin(Skeleton::Find(path), skin))
    attributes.element.Fail("unknown skeleton or skin " + path);
  SetSkeleton(path, skin);
  if (std::string clip; attributes.Read("play", clip)) {
    if (!FindClip(clip)) attributes.element.Fail("unknown clip " + clip);
    Play(clip);
  }
}

const std::vector<Clip>& Figure::Clips() const {
  static const std::vector<Clip> none;
  return skeleton_ ? skeleton_->clips : none;
}

void Figure::Paint(Painter& painter) {
  PaintBackground(painter);
  if (skin_) {
    const Painter::Pen own = painter.pen;
    const std::vector<Skeleton::Part>& parts = skeleton_->parts;
    std::vector<Pose> poses = Sample(parts.size(), 30);
    std::vector<Painter::Pen> pens(parts.size(), own);
    // A pen starts as a copy of its parent's finished pen, so a parent must stand before its
    // children in the list.
    for (size_t i = 0; i < parts.size(); ++i) {
      // A joint at (10, 50) under one at (10, 30) rests at (0, 20) from it, and the pose moves it
      // from there.
      const Vec2 rest = parts[i].joint - parts[parts[i].parent].joint;
      poses[i].transform.offset = poses[i].transform.offset + rest;
      pens[i] = pens[parts[i].parent];
      pens[i].Apply(poses[i]);
    }
    for (size_t piece = 0; piece < skin_->pieces.size(); ++piece) {
      const size_t part = skeleton_->partOfPiece[piece];
      const Sprite& sprite = skin_->pieces[piece];
      painter.pen = pens[part];
      painter.DrawSprite(sprite, skeleton_->sheetCentre - parts[part].joint, sprite.size);
    }
    painter.pen = own;
  }
  PaintChildren(painter);
}
