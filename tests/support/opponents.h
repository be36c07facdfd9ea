#pragma once

#include <string_view>

// The members of a save whose hero has something of everything, with a spare soul in the bag.
inline constexpr std::string_view kVeteran = R"("name":"青莲剑客",
  "Hero":{"data":{"lv":150,"body":1,"fp":8,"phy":200,"str":300,"agi":170}},
  "Forge":{"list":[{"t":1,"s":5,"r":20}]},
  "Equip":{"list":[
    {"i":103,"c":5,"t":1,"l":40,"mr":1.25,"ar":2.5,"dr":0.1,"sr":3.3,"bj":620,"sid":2,"slv":3},
    {"i":305,"c":3,"t":3,"l":38,"mr":0.5,"ar":0.7,"dr":2.1,"sr":1.9,"ap":310}]},
  "Ring":{"list":[{"t":2,"c":3,"l":12}]},
  "Pet":{"body":2,"lv":30,"star":4,"list":[{"body":2,"pos":2,"zz":88}]},
  "Medal":{"data":{"lv":12}},
  "XianHun":{"list":[{"t":1,"q":5,"lv":9,"p":2},{"t":2,"q":6,"lv":1,"p":1}]},
  "PE":{"list":[{"t":3,"q":4,"lv":6,"p":2}]})";
