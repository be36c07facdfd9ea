/*
 * Tests the node tree through small XML templates: life cycle, delayed calls, template errors,
 * layout, touch and text input. Probe, a behaviour named in the templates, writes its life cycle
 * calls and picks into one shared list. A test acts on the scene, then takes the list and compares
 * the order. Since the list outlives a step, the calls made while a template is built are often
 * taken and dropped before the part under test.
 */
#include <gmock/gmock.h>

#include "core/view.h"
#include "engine/engine.h"
#include "engine/fatal_error.h"
#include "support/extra_assets.h"
#include "support/game.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> calls;

// Returns the list and leaves it empty, so the next look shows new calls only.
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

class Probe : public View {
 public:
  using View::CallAfter;
  Node* inner = nullptr;

 private:
  void BindView(Binder& bind) override {
    bind.Option("name", name_);
    // Optional, because most templates here have no node with the id inner.
    bind.Optional("inner", inner);
    bind("Pick", &Probe::Pick);
    bind("Vanish", &Probe::Vanish);
  }
  void Note(const std::string& what) { calls.push_back(name_ + " " + what); }
  void Awake() override { Note("wakes"); }
  void OnEnable() override { Note("enabled"); }
  void Start() override { Note("starts"); }
  void OnDisable() override { Note("disabled"); }
  void OnDestroy() override { Note("destroyed"); }
  void Pick(int number) { Note("picks " + std::to_string(number)); }
  void Vanish() { gameObject().Destroy(); }

  std::string name_;
};
// Makes the name usable as behaviour="Probe" in a template.
REGISTER_BEHAVIOUR(Probe);

class Scene : public testing::Test {
 protected:
  Game game;
  ExtraAssets assets;
};

TEST_F(Scene, AllWakeBeforeAnyIsEnabledAndAHiddenOneWaitsUntilShown) {
  Node& root = assets.Show(R"(<Node behaviour="Probe" name="a"><Node behaviour="Probe" name="b"/>
                              <Node id="inner" behaviour="Probe" name="c" active="false"/></Node>)");
  EXPECT_THAT(TakeCalls(), ElementsAre("b wakes", "a wakes", "b enabled", "a enabled"));
  game.Frame();
  EXPECT_THAT(TakeCalls(), ElementsAre("b starts", "a starts"));

  root.SetActive(true);
  root.SetActive(false);
  // Shown under a hidden root, c does not wake yet.
  root.Get<Probe>()->inner->SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("b disabled", "a disabled"));
  root.SetActive(true);
  game.Frame();
  // Children come before their parent. Start runs once in a lifetime, so c alone starts here.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("c wakes", "b enabled", "c enabled", "a enabled", "c starts"));
}

TEST_F(Scene, AWindowMayDestroyItselfAndItsDelayedCallsDieWithIt) {
  const Handle<Probe> probe =
      assets.Show(R"(<Button behaviour="Probe" name="a" tap="Vanish" size="100"/>)").Get<Probe>();
  // The first call comes due while the probe is hidden and still runs. The second would come due
  // at 3 s, within the last wait, but the probe is destroyed by then.
  probe->CallAfter(1, [] { calls.emplace_back("first"); });
  probe->CallAfter(3, [] { calls.emplace_back("second"); });
  probe->SetActive(false);
  TakeCalls();
  game.Wait(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("first"));

  probe->SetActive(true);
  game.Press("Probe::Vanish");
  EXPECT_FALSE(probe);
  game.Wait(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("a enabled", "a starts", "a disabled", "a destroyed"));
}

TEST_F(Scene, AMistakeInATemplateNamesItsFileAndId) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Node><Text id="x"/></Node>)", "no field"},
      {R"(<Node id="x" behaviour="Progress"/>)", "\"mask\" of Progress is missing"},
      {R"(<Button id="x" tap="Nothing"/>)", "unknown handler"},
      {R"(<Button id="x" behaviour="Probe" tap="Pick"/>)", "unknown handler"},
      {R"(<Text id="x" style="nothing"/>)", "unknown style"},
      {R"(<Image id="x" sprite="nothing"/>)", "unknown sprite"},
      {R"(<Node id="x" colour="#fff"/>)", "unknown attribute"},
      {R"(<Node id="x" size="wide"/>)", "not a number"},
  };
  for (const auto& [xml, problem] : cases) {
    EXPECT_THAT([&] { assets.Show(xml); },
                testing::ThrowsMessage<FatalError>(testing::AllOf(
                    HasSubstr("templates/Test/"), HasSubstr("id=\"x\""), HasSubstr(problem))));
  }
}

TEST_F(Scene, FlowsShareOutTheRoomAndCloseUpAroundHiddenNodes) {
  Node& column = assets.Show(R"(
      <Column size="400 fit" padding="10" gap="20">
        <Row size="fill 50" gap="10"><Node size="100 50"/><Node size="fill"/></Row>
        <Grid columns="2" gap="10"><Node size="30"/><Node size="30"/><Node size="30"/></Grid>
      </Column>)");
  const auto place = [&](size_t flow, size_t child) {
    const Rect rect = column.Children()[flow]->Children()[child]->CanvasRect();
    return std::vector{rect.left, rect.bottom, rect.width, rect.height};
  };
  // Padding 10, row 50, gap 20, a grid of 30 + 10 + 30 and padding 10 make 160. The filling node
  // gets 380 - 100 - 10 = 270.
  EXPECT_EQ(column.Size(), (Vec2{400, 160}));
  EXPECT_THAT(place(0, 1), ElementsAre(-80, 20, 270, 50));
  EXPECT_THAT(place(1, 2), ElementsAre(-35, -70, 30, 30));

  // The two cells left fit in one row, which saves 40 in height and moves the last cell into the
  // second column.
  column.Children()[1]->Children()[0]->SetActive(false);
  EXPECT_EQ(column.Size(), (Vec2{400, 120}));
  EXPECT_THAT(place(1, 2), ElementsAre(5, -50, 30, 30));
}

TEST_F(Scene, ADragScrollsInsteadOfTappingAndWhatIsClippedCannotBeTapped) {
  assets.Show(R"xml(
      <Scroll behaviour="Probe" name="list" size="300 200">
        <Button size="fill 150" tap="Pick(1)"/><Button size="fill 150" tap="Pick(2)"/>
        <Button size="fill 150" tap="Pick(3)"/>
      </Scroll>)xml");
  game.Frame();
  TakeCalls();
  // The point lies on the second button but below the list's lower edge at -100, so the tap must
  // do nothing.
  game.Tap({0, -150});
  EXPECT_FALSE(game.CanPress("Probe::Pick(3)"));
  // Starts on a button and pulls much further than the 250 of hidden content, so the list stops at
  // its end.
  game.Drag({0, 0}, {0, 900});
  EXPECT_THAT(TakeCalls(), IsEmpty());
  game.Press("Probe::Pick(3)");
  EXPECT_THAT(TakeCalls(), ElementsAre("list picks 3"));
}

TEST_F(Scene, ASmallControlIsAsLargeAsAFingerAndADisabledOneSwallowsTaps) {
  assets.Show(R"xml(
      <Button behaviour="Probe" name="a" size="600" tap="Pick(1)">
        <Button size="20" tap="Pick(2)"/><Button size="80" pos="200 0" tap="Pick(3)" enabled="false"/>
      </Button>)xml");
  game.Frame();
  TakeCalls();
  // The 20 wide button answers 30 from its centre, outside its own edge, but not at 40. At 200 the
  // disabled button takes the tap, and the large one beneath hears nothing.
  for (const float x : {30.0F, 40.0F, 200.0F}) game.Tap({x, 0});
  EXPECT_THAT(TakeCalls(), ElementsAre("a picks 2", "a picks 1"));
}

TEST_F(Scene, AnInputFieldTakesCharactersNotBytes) {
  auto& field = dynamic_cast<InputField&>(assets.Show(R"(<TextField size="400 72" limit="3"/>)"));
  EXPECT_FALSE(game.Type("早"));
  game.Press("input");
  field.SetComposition("ling");
  EXPECT_TRUE(game.Shows("ling"));
  // The line break is dropped and the limit counts characters: three fit, though they take nine
  // bytes in UTF-8.
  game.Type("灵\n光远行");
  EXPECT_EQ(field.GetText(), "灵光远");
  field.EraseLast();
  EXPECT_EQ(field.GetText(), "灵光");
  // Hiding the field ends its input, so the next text finds no taker.
  field.SetActive(false);
  EXPECT_FALSE(game.Type("行"));
}

}  // namespace
