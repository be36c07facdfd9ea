/*
 * Saves, loads and resets a dungeon's progress, which lives in static members of the dungeon
 * class. Fields serves both reading and writing, so the two use the same keys; changing a key cuts
 * off the values in existing saves.
 */
#pragma once

#include "core/fields.h"
#include "dungeons/dungeons.h"

// A dungeon's section of the save.
template <class Dungeon>
class DungeonSave {
 public:
  static Json Fsve() { return WriteFields(Dungeon::Ist(), Fields); }
  static void Load(const Json& js) { ReadFields(js, Dungeon::Ist(), Fields); }
  static void Reset() {
    Dungeon::winLv = 0;
    Dungeon::num = 0;
    Dungeon::next_cd = 0;
  }

 private:
  static void Fields(Dungeon& dungeon, FieldVisitor& visit) {
    visit("w", dungeon.winLv);
    visit("n", dungeon.num);
    visit("cd", dungeon.next_cd);
  }
};

using PetBossFsve = DungeonSave<PetBossMould>;
using XianHunBossSve = DungeonSave<XianHunBossMould>;
using ZWBossSve = DungeonSave<ZWBossMould>;
