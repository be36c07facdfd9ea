#pragma once

// The one-time start-up, and the one place where the features are wired together.
class Mdleles {
 public:
  static void InitMdleles();

 private:
  static inline bool isInit = false;
};
