// The windows of the three dungeons. Only their templates name them.
#include <fmt/core.h>

#include "core/colors.h"
#include "core/number_text.h"
#include "core/sound.h"
#include "core/timers.h"
#include "core/view.h"
#include "dungeons/dungeons.h"
#include "engine/numbers.h"
#include "hero/hero.h"
#include "pets/fighting_pet.h"

namespace {

// The current row with what it drops, the tries, and the challenge button.
template <class Dungeon>
class DungeonView : public View {
 protected:
  using Row = typename Dungeon::Row;

  // Separate from BindView because ZWBossView gives the id txt to its tries and not to its row.
  void BindShared(Binder& bind) {
    bind("btn", btn);
    bind("openTxt", openTxt);
    bind("amountTxt", amountTxt);
    bind("OnClick", &DungeonView::OnClick);
  }
  void BindView(Binder& bind) override {
    BindShared(bind);
    bind("txt", rowTxt);
    bind("timeTxt", timeTxt);
  }

  virtual void ShowRow(const Row& row) = 0;
  virtual void OnEntered() { SoundBase::PlaySound(SoundBase::click); }

  Text* rowTxt = nullptr;
  Text* timeTxt = nullptr;
  // The least that a win pays of the dungeon's main goods.
  Text* amountTxt = nullptr;

 private:
  void OnEnable() override {
    // The timer moves the countdown, the data change shows a spent or added try at once, and the
    // direct call fills the window without waiting for either.
    WhileShown(TimerModel::Timer(1000).Event_Time, &DungeonView::UpdateBgView);
    WhileShown(Dungeon::crgEvent_DataChange, &DungeonView::UpdateBgView);
    UpdateBgView();
  }

  void UpdateBgView() {
    vo = Dungeon::GetCrDg(HeroMould::HeroLev(), true);
    if (!vo) {
      rowTxt->SetText("");
      timeTxt->SetText("");
      return;
    }
    ShowRow(*vo);
    timeTxt->SetText(TriesText());
    // Before the first win GetCrDg returns the lowest row whatever the hero's level, so the row
    // can be out of reach. The button is then hidden and the text names the level needed.
    const bool open = HeroMould::HeroLev() >= vo->level;
    btn->SetActive(open);
    openTxt->SetText(open ? "" : fmt::format("达到{0}级可以挑战", vo->level));
  }

  static std::string TriesText() {
    const std::string tries = std::to_string(Dungeon::num) + "次";
    std::string text = "可挑战次数：" + ColorUtil::SetTextStrColor(tries, COLOR_TYPE::green);
    // With a full stock OnTimer keeps pushing next_cd a whole period ahead, so a countdown would
    // stand still and is left out.
    if (Dungeon::num < Dungeon::MAX_NUM) {
      const int64_t wait = SafeSub(Dungeon::next_cd, TimerModel::NowTime());
      text += "\n" + TimerModel::TimeHHMM(wait) + "后次数+1";
    }
    return text;
  }

  void OnClick() {
    // IntoDungeon tells the player why it refuses, and the window then stays open. When it
    // succeeds, the fight has been set up before the window closes.
    if (!vo || !Dungeon::Ist().IntoDungeon()) return;
    CloseView();
    OnEntered();
  }

  const Row* vo = nullptr;
  Node* btn = nullptr;
  Text* openTxt = nullptr;
};

std::string DungeonLevelLine(int level) { return fmt::format("  副本等级：{0}级\n", level); }

class PetBossView : public DungeonView<PetBossMould> {
  void BindView(Binder& bind) override {
    DungeonView::BindView(bind);
    bind("heads", heads);
  }

  void ShowRow(const Row& row) override {
    std::string names;
    // Species are numbered from 1, and egg is the last one that Pay can draw.
    for (int body = 1; body <= row.egg; ++body) {
      names += (body > 1 ? "、" : "") + PetMould::GetPetDg(body, true)->name;
    }
    rowTxt->SetText(DungeonLevelLine(row.level) + fmt::format("  可获得宠物：{0}", names));
    amountTxt->SetText(NumberUtil::Wan(row.dan));
    // The portraits have to stand in the template in order of species: with egg 2 the first two
    // are shown and the rest hidden.
    for (int body = 1; Node * head : heads) head->SetActive(body++ <= row.egg);
  }

  // One portrait for each species.
  std::vector<Node*> heads;
};

class XianHunBossView : public DungeonView<XianHunBossMould> {
  void ShowRow(const Row& row) override {
    rowTxt->SetText(DungeonLevelLine(row.level) + "  副本掉落：神兽之魂、神兽丹");
    amountTxt->SetText(NumberUtil::Wan(row.exp));
  }
};

class ZWBossView : public DungeonView<ZWBossMould> {
  void BindView(Binder& bind) override {
    BindShared(bind);
    bind("nameTxt", rowTxt);
    bind("txt", timeTxt);
  }

  void ShowRow(const Row& row) override {
    rowTxt->SetText(fmt::format("  首领等级：{0}级\n", row.level) +
                    "  击败首领可获得战纹水晶和战纹碎片\n"
                    "  首领等级提升后掉落数量也跟随提升");
    amountTxt->SetText(NumberUtil::Wan(row.zwsj));
  }

  void OnEntered() override {}
};

}  // namespace

// Templates use the string that the macro makes from the class name, so renaming a class means
// changing its template too.
REGISTER_BEHAVIOUR(PetBossView);
REGISTER_BEHAVIOUR(XianHunBossView);
REGISTER_BEHAVIOUR(ZWBossView);
