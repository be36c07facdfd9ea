#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/number_type.h"
#include "core/view.h"

// A number as a row of digit sprites behind the prefixes of its style. It adds images as needed.
class NumContainer : public View {
 public:
  // Zero and less show only the prefixes.
  void SetNumber(int64_t num, NumberType numberType);
  // The style's folder of digits. Also shows its prefixes.
  std::string GetPath(NumberType type);

  std::vector<Image*> picList;
  size_t extLen = 0;

 private:
  void ShowPicture(size_t index, const std::string& sprite);
};
