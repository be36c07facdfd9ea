// The code builds many paths from numbers, so loading the templates does not prove that they exist.

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "config/tables.h"
#include "core/sound.h"
#include "engine/figure.h"
#include "engine/sprites.h"
#include "hero/views/hero_figure.h"
#include "pets/views/pet_figure.h"
#include "support/extra_assets.h"
#include "support/game.h"

namespace {

using Names = std::vector<std::string>;

// Copies the raw pixels into a string, which can then serve as a map key. Two pictures count as
// equal only if every byte agrees.
std::string BytesOf(const Bitmap& bitmap) {
  std::string bytes(bitmap.pixels.size() * sizeof(Color), '\0');
  std::memcpy(bytes.data(), bitmap.pixels.data(), bytes.size());
  return bytes;
}

// Things that a player must be able to tell apart.
class Siblings {
 public:
  void Add(const std::string& name, std::string content) {
    // The content is the key and the name the value. try_emplace keeps the name that came first,
    // so a second name with the same content fails the check and the message shows both names.
    // Adding the same name with the same content again passes.
    const std::string& first = names_.try_emplace(std::move(content), name).first->second;
    EXPECT_EQ(first, name) << "These two are the same.";
  }

 private:
  std::map<std::string, std::string> names_;
};

// Both ends are included: 1 to 6 gives six names.
Names Numbered(std::string_view prefix, int first, int last) {
  Names names;
  for (int n = first; n <= last; ++n) names.push_back(fmt::format("{0}{1}", prefix, n));
  return names;
}

template <class Key, class Row>
Names OfRows(std::string_view prefix, const Table<Key, Row>& table, int Row::*number) {
  // Rows may share a number, for example several levels of one skill, and the set keeps each name
  // once.
  std::set<std::string> names;
  for (const Row* row : table) names.insert(fmt::format("{0}{1}", prefix, row->*number));
  return {names.begin(), names.end()};
}

void ExpectDrawnAndDistinct(const Names& family) {
  EXPECT_FALSE(family.empty());
  Siblings siblings;
  for (const std::string& name : family) {
    const Sprite* sprite = FindSprite(name);
    EXPECT_TRUE(sprite) << name << " is missing.";
    // A missing sprite has already failed the check above; skipping it lets the rest of the family
    // be examined.
    if (!sprite) continue;
    const Bitmap bitmap = sprite->Rasterize({64, 64}, 1);
    // Of the 4096 pixels, more than 200, about one in twenty, must be at least half opaque. An
    // empty or almost transparent picture fails.
    EXPECT_GT(std::ranges::count_if(bitmap.pixels, [](Color pixel) { return pixel.a > 127; }), 200)
        << name << " shows next to nothing.";
    siblings.Add(name, BytesOf(bitmap));
  }
}

TEST(Art, EveryPieceOfEquipmentAndEveryKindOfGoodsHasItsOwnIcon) {
  Game game;
  Names icons;
  for (const Base_goods* row : ConfigData::goodsDic) {
    icons.push_back(fmt::format("Goods/{0}", row->icon));
  }
  for (int slot = 1; slot <= 12; ++slot) {
    // Slot 1 gives 101 to 111 and slot 12 gives 1201 to 1211, which makes 132 icons in addition to
    // those of the goods table.
    for (const std::string& icon : Numbered("Goods/", slot * 100 + 1, slot * 100 + 11)) {
      icons.push_back(icon);
    }
  }
  // Siblings accepts a name that is added twice, so two rows with the same icon number would slip
  // through there. Comparing the count of distinct names with the count of all names catches them.
  EXPECT_EQ(std::set(icons.begin(), icons.end()).size(), icons.size()) << "Rows share an icon.";
  ExpectDrawnAndDistinct(icons);
}

TEST(Art, EveryNumberedSpriteIsDrawnAndDiffersFromItsSiblings) {
  Game game;
  // Each family is compared only within itself; a picture may resemble one from another family.
  for (const Names& family : {
           Numbered("Goods/color_", 0, 7),
           Numbered("Goods/ZW_Color_", 0, 7),
           Numbered("XianHun/b_", 0, 6),
           OfRows("Skill/EquipSkill/", ConfigData::equipSkillDic, &Base_equip_skill::id),
           OfRows("Pet/Head/", ConfigData::petDic, &Base_pet::body),
           OfRows("Training/", ConfigData::travel2Dic, &Base_travel2::id),
           Numbered("ZW/", 1, 6),
           Numbered("PkMedal/", 0, 5),
           Numbered("PetEquip/", 1, 5),
           Numbered("XianHun/", 2001, 2005),
           Numbered("Tips/XX/", 0, 2),
           Numbered("Tips/Num/", 0, 19),
           Numbered("Num/Altas_1/", 0, 9),
           Numbered("Num/Altas_2/", 0, 9),
           Numbered("Num/Altas_p/", 0, 9),
           Names{"Common/win", "Common/fail"},
       }) {
    ExpectDrawnAndDistinct(family);
  }

  Names prefixes;
  for (const char* prefix : {"DesPic", "AddPic", "Crit", "MagicDes", "MagicCrit", "Miss", "Drug",
                             "Pet", "Inv", "reAtk", "comAtk", "fs", "hx"}) {
    prefixes.push_back(std::string("Num/Ext/") + prefix);
  }
  ExpectDrawnAndDistinct(prefixes);
}

// Shows one figure at a time on an empty screen.
class Figures : public testing::Test {
 protected:
  Figures() {
    assets.Show(R"(<Node size="720 1280" fill="#808080"/>)");
    // The empty screen goes in first, so a figure that draws nothing clashes with "nobody".
    cast.Add("nobody", Picture());
  }

  std::string Picture() {
    game.Draw();
    return BytesOf(game.Screen());
  }

  // The first clip is the one that it stands in.
  void ExpectOwnLooksAndMoves(const std::string& name, Figure& figure, const Names& clips) {
    SCOPED_TRACE(name);
    Siblings poses;
    for (const std::string& clip : clips) {
      figure.Play(clip);
      EXPECT_EQ(figure.CurrentClip(), clip);
      const std::string first = Picture();
      // Only the first picture of the standing clip represents the figure in the cast. The cast
      // lasts for the whole test, so each figure is compared with all those shown before it.
      if (clip == clips.front()) cast.Add(name, first);
      game.Frame(0.15F);
      game.Frame(0.15F);
      const std::string later = Picture();
      // The picture taken 0.3 seconds into the clip must differ from its first one, which catches
      // a clip that stands still.
      EXPECT_TRUE(later != first) << clip << " moves nothing.";
      // The later pictures are compared among the clips of this figure, so two clips that look the
      // same at that moment fail.
      poses.Add(clip, later);
    }
  }

  Game game;
  ExtraAssets assets;
  Siblings cast;
};

TEST_F(Figures, BothHeroesHaveEveryClip) {
  Node& node = assets.Show(R"(<Figure behaviour="HeroFigure" size="0 0"/>)");
  for (const int body : {0, 1}) {
    node.Get<HeroFigure>()->SetFigure(body);
    ExpectOwnLooksAndMoves(fmt::format("hero {0}", body), dynamic_cast<Figure&>(node),
                           {"standby", "walk", "attack", "magic"});
  }
}

TEST_F(Figures, EveryMonsterHasEverySkinAndClip) {
  auto& figure = dynamic_cast<Figure&>(assets.Show("<Figure/>"));
  // Four models in three skins give twelve looks, and no two may match.
  for (const std::string& model : Numbered("Monster/M", 0, 3)) {
    for (const std::string& skin : Numbered("V", 1, 3)) {
      figure.SetSkeleton(model + "/Mon", skin);
      ExpectOwnLooksAndMoves(model + skin, figure, {"Idle", "Walk", "Attack", "Dead"});
    }
  }
}

TEST_F(Figures, EverySpeciesOfPetHasItsOwnBody) {
  PetFigure& pet = *LoadTemplate("UI/Pet/PetFigure", Layers::Get(Layer::kTop))->Get<PetFigure>();
  for (const Base_pet* species : ConfigData::petDic) {
    // The body number picks the looks, while the name only labels them. Two species with the same
    // body would therefore fail as twins in the cast.
    pet.SetFigure(species->body);
    ExpectOwnLooksAndMoves(species->name, *pet.anim, {"Idle", "Walk"});
  }
}

TEST(Art, EveryClipThatTheCodeNamesIsBuilt) {
  Game game;
  using S = SoundBase;
  using M = MusicBase;
  Siblings clips;
  for (const AudioClip clip :
       {S::click,  S::openWindows, S::upLevel,      S::makeEquip,  S::skill1,     S::skill2,
        S::stren,  S::heroUpLevel, S::equipUpLevel, S::buy,        S::sell,       S::cure,
        S::reward, S::usePill,     S::reBorn,       S::petUpLevel, S::petUpGrade, S::petClick,
        M::start,  S::openCrate,   S::petSwap,      M::normal,     M::boss,       M::battle}) {
    const std::optional<std::string> wave =
        Ports::files->ReadAsset(fmt::format("Sound/{0}.wav", clip));
    EXPECT_TRUE(wave) << clip << " is missing.";
    // Whole files are compared, so one recording stored under two names fails.
    if (wave) clips.Add(std::string(clip), *wave);
  }
}

}  // namespace
