#pragma once

#include <vector>

#include "core/controller.h"
#include "items/reward_entry.h"

class OffView;

class OffContler : public BaseContrl<OffContler> {
 public:
  // Shows what was paid for `t` seconds away.
  void OpenCrateGwin(int t, const std::vector<MixVo>& list);

 private:
  CachedWindow<OffView> offView{"UI/Offline/OffView"};
};
