#pragma once

// How a number is dressed when it floats up or counts.
enum class NumberType {
  Power,
  Hurt,
  MagicHurt,
  Crit,
  MagicCrit,
  AddHp,
  Miss,
  Drug,
  Green,
  PetAttack,
  Inv,
  ReAtk,
  ComAtk,
  Fs,
};
