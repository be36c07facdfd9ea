#pragma once

#include <memory>
#include <string>

#include "charms/views/charm_cell.h"
#include "core/cached_window.h"
#include "core/sound.h"

// What differs between the tips of the two kinds of charm.
struct CharmTipStyle {
  CharmArt art;
  float width;
  int goodsId;
  // Between the name and the levels gained.
  const char* levelMark;
  // Formats that take an amount of the kind's goods.
  const char* yieldText;
  const char* amountText;
};

// The picture, name and text of a charm's tip. It lies directly in the tip's frame, and sizes it.
class CharmDescription : public View {
 protected:
  explicit CharmDescription(const CharmTipStyle& style) : style_(style) {}

  void BindView(Binder& bind) override;
  // `attributes` goes above the part about costs, and `footnote` below it.
  void Describe(const Charm& charm, const std::string& attributes, const std::string& footnote);
  void FitFrameSoon();

  static constexpr std::string_view kIndent = "    ";

 private:
  void Awake() override { TipsContainer = gameObject().Parent(); }
  std::string BreakDownText(const Charm& charm) const;
  std::string LevelCostText(const Charm& charm) const;
  void DelayFlash();

  CharmTipStyle style_;
  Image* colorBg = nullptr;
  Image* pic = nullptr;
  Text* nameText = nullptr;
  Text* msg = nullptr;
  Node* starContainer = nullptr;
  Node* TipsContainer = nullptr;
  Node* TipsContent = nullptr;
};

// Keeps the description up to date with its charm.
template <class Vo>
class CharmSubTip : public CharmDescription {
 public:
  void SetData(std::shared_ptr<Vo> charm) {
    vo = std::move(charm);
    if (vo) Fill();
    FitFrameSoon();
  }

  std::shared_ptr<Vo> vo;

 protected:
  using CharmDescription::CharmDescription;
  virtual void Fill() = 0;

 private:
  void OnEnable() override {
    WhileShown(CharmInventory<Vo>::event_updateVo, &CharmSubTip::OnCharmChanged);
  }

  void OnCharmChanged(const std::shared_ptr<Vo>& charm) {
    if (charm == vo) SetData(charm);
  }
};

// The one tip of a kind of charm. `Tip` is the derived class, and has a `kTemplate`.
template <class Tip, class Mould>
class CharmTip : public View {
 public:
  using Item = typename Mould::Item;

  static Tip& Ist() {
    static CachedWindow<Tip> window(Tip::kTemplate, Layer::kTip);
    return window.Get();
  }

  static void Show(const Item& charm, int mtype) {
    menuType = mtype;
    Ist().SetData(charm);
    Ist().ShowInFront();
  }

  void SetData(const Item& charm) {
    vo = charm;
    if (!vo) return;
    tip->SetData(vo);
    ShowButtons(menuType == kCharmWithActions && vo->InBag(),
                menuType == kCharmWithActions && vo->IsWorn());
  }

  void OnClick_On() { CloseIf(Mould::Ist().OnDragon(vo)); }
  void OnClick_Off() { CloseIf(Mould::Ist().OffDragon(vo)); }
  void OnClick_Sell() { CloseIf(Mould::Ist().SellDragon(vo)); }

  void OnClick_Up() {
    if (vo) vo->UpLevel();
    SoundBase::PlaySound(SoundBase::upLevel);
  }

  // Of the last Show.
  static inline int menuType = kCharmOnDisplay;
  Item vo;

 protected:
  void BindView(Binder& bind) override {
    bind("tip", tip);
    bind("btnOn", btnOn);
    bind("btnUp", btnUp);
    bind("btnSell", btnSell);
    bind("btnChange", btnChange);
    bind("OnClick_On", &CharmTip::OnClick_On);
    bind("OnClick_Off", &CharmTip::OnClick_Off);
    bind("OnClick_Sell", &CharmTip::OnClick_Sell);
    bind("OnClick_Up", &CharmTip::OnClick_Up);
  }

  virtual void ShowButtons(bool forBag, bool forWorn) {
    btnOn->SetActive(forBag);
    btnSell->SetActive(forBag && vo->BreakValue());
    btnUp->SetActive(forWorn);
    btnChange->SetActive(forWorn);
  }

  // Only souls have stars.
  Button* btnStar = nullptr;

 private:
  void OnEnable() override { WhileShown(Mould::event_updateVo, &CharmTip::SetData); }

  void CloseIf(bool done) {
    if (done) CloseView();
  }

  CharmSubTip<typename Item::element_type>* tip = nullptr;
  Button* btnOn = nullptr;
  Button* btnUp = nullptr;
  Button* btnSell = nullptr;
  Button* btnChange = nullptr;
};
