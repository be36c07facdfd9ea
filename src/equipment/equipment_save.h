#pragma once

#include "core/json.h"
#include "equipment/equipment.h"
#include "equipment/slots.h"

// The save section "Forge". The hero snapshot holds the same list.
class ForgeSve {
 public:
  static Json Fsve();
  static void Load(const Json& section);
  static void Reset();

  static Json ParseList(const ForgeList& records);
  static ForgeList ParseList(const Json& entries);
};

// The save section "Equip", which is read after "Forge": items take their stats from their slots.
class EquipSve {
 public:
  static Json Fsve();
  static void Load(const Json& section);
  static void Reset();

  static Json ParseList(const EquipList& items);
  static EquipList ParseList(const Json& entries);
};
