/*
 * Keeps one tab of a group selected at a time. The group numbers its tabs in Awake, a tap sends
 * that number back to SelectIndex, and curIndex remembers it for the next time the group is
 * enabled.
 */
#include "core/views/tabs.h"

#include "core/alert.h"
#include "core/sound.h"
#include "engine/strings.h"

REGISTER_BEHAVIOUR(Tab);
REGISTER_BEHAVIOUR(TabGroup);

void Tab::BindView(Binder& bind) {
  bind("Select", selectPic);
  bind.Option("contentPic", contentPic);
  bind.Option("lockAlert", lockAlert);
  bind.Option("initState", initState);
  bind("OnClick", &Tab::OnClick);
}

void Tab::OnClick() {
  if (CountCharacters(lockAlert) > 1) return Alert::Show(lockAlert);
  if (auto* group = gameObject().GetAbove<TabGroup>()) group->SelectIndex(index);
  SoundBase::PlaySound(SoundBase::openWindows);
}

void Tab::Select(bool value) {
  // Kept in step because Tab::Awake applies initState, and a tab may first wake after it was
  // selected.
  initState = value;
  selectPic->SetActive(value);
  if (contentPic) contentPic->SetActive(value);
}

void TabGroup::BindView(Binder& bind) { bind.Option("tabMdle", tabMdle); }

void TabGroup::Awake() {
  for (const auto& child : gameObject().Children()) {
    Tab* tab = child->Get<Tab>();
    if (!tab) continue;
    tab->index = static_cast<int>(tabList.size());
    tabList.push_back(tab);
  }
}

void TabGroup::OnEnable() {
  if (tabMdle >= 0) SelectIndex(tabMdle == 0 ? curIndex : tabMdle - 1);
}

// An index that no tab has deselects them all but leaves curIndex as it was.
void TabGroup::SelectIndex(int index) {
  for (Tab* tab : tabList) {
    tab->Select(tab->index == index);
    if (tab->index == index) curIndex = index;
  }
}
