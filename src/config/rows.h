// The rows of the tables in assets/Config. A field has the name of its JSON key.
#pragma once

#include <string>
#include <vector>

#include "core/attribute_block.h"

// A kind of goods.
struct Base_goods {
  int typeid_ = 0;  // `typeid` is a keyword
  int icon = 0;
  std::string name;
  std::string des;
  std::string production;
  int type = 0;
  int level = 0;
  int price = 0;
  int color = 0;
};

// A forge-table level; c0 to c6 weigh the qualities.
struct Base_crateLv {
  int id = 0;
  int time = 0;
  int cost = 0;
  int all = 0;
  int price = 0;
  int c0 = 10000;
  int c1 = 0;
  int c2 = 0;
  int c3 = 0;
  int c4 = 0;
  int c5 = 0;
  int c6 = 0;
};

// A slot's star level.
struct Base_star {
  int id = 0;
  int per = 0;
  int cost = 0;
};

// A link of the task chain.
struct Base_task {
  int id = 0;
  int type = 0;
  std::string name;
  std::string des;
  std::vector<int> next_tasks;
  int condType = 0;
  int condNum = 0;
  int gem = 0;
  int gold = 0;
  int exp = 0;
  std::vector<std::vector<int>> goods;
  int guide = 0;
  int hide = 0;
  int lv = 0;
};

// One quality of one war pattern.
struct Base_ring : BasePro {
  int type = 0;
  int qua = 0;
  int color = 0;
  int rate = 0;
  int stid = 0;
  int snum = 0;
};

// The war-pattern boss for the hero levels start to end.
struct Base_zw_boss {
  int id = 0;
  int level = 0;
  int diff = 0;
  int start = 0;
  int end = 0;
  int zwsp = 0;
  int zwsj = 0;
};

// A species.
struct Base_pet {
  int body = 0;
  std::string name;
};

// A pet's star level.
struct Base_petStar {
  int star = 0;
  int exp = 0;
  int atk = 0;
  int def = 0;
  int mhp = 0;
  int spe = 0;
};

// A level of the spirit field.
struct Base_farm {
  int level = 0;
  int star = 0;
  int gold = 0;
  int exp = 0;
  int lim = 0;
  int diff = 0;
};

// The pet dungeon for the hero levels start to end.
struct Base_pet_boss {
  int id = 0;
  int level = 0;
  int start = 0;
  int end = 0;
  int diff = 0;
  int egg = 0;
  int dan = 0;
};

// A gift code.
struct Base_gift {
  int id = 0;
  std::string key;
  int gem = 0;
  int goods = 0;
  int lv = 0;
  std::string mdk;
  std::string sp;
};

// One level of one equipment skill.
struct Base_equip_skill {
  int id = 0;
  int level = 0;
  int per = 0;
};

// The beast dungeon for the hero levels start to end.
struct Base_xh_boss {
  int id = 0;
  int level = 0;
  int start = 0;
  int end = 0;
  int diff = 0;
  int exp = 0;
  int num = 0;
  int c1 = 0;
  int c2 = 0;
  int c3 = 0;
  int c4 = 0;
  int c5 = 0;
  int c6 = 0;
};

// The expedition for the hero levels start to end.
struct Base_travel {
  int id = 0;
  int start = 0;
  int end = 0;
  int num = 0;
  int c1 = 0;
  int c2 = 0;
  int c3 = 0;
  int c4 = 0;
  int c5 = 0;
  int c6 = 0;
};

// A training.
struct Base_travel2 {
  int id = 0;
  int start = 0;
  int show = 0;
  std::string name;
  int time = 0;
  int cost = 0;
  int min = 0;
  int max = 0;
};

// A gift for time played in a day.
struct Base_onlineGift {
  int id = 0;
  int time = 0;
  int gem = 0;
};

// An arena rank. No table holds any.
struct Base_arena {
  int id = 0;
  int lv = 0;
  std::string name;
  int gem = 0;
};

// A monster. These are made in code.
struct Base_mon : BasePro {
  int id = 0;
  int type = 0;
  std::string name;
  int icon = 0;
  int level = 0;
};
