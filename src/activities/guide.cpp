#include "activities/guide.h"

#include "activities/views/guide_overlay.h"
#include "engine/ports.h"

namespace {

StoryVo Pointing(int step, const char* text, float bubbleY, int x, int y) {
  return {.dialog = text,
          .guide = GUIDE_TYPE::start,
          .dialogY = bubbleY,
          .posX = x,
          .posY = y,
          .step = step};
}

}  // namespace

// Each bubble stands in a gap of its screen, so that it covers no text or control: between the
// equipment window and the comparison panel while the item waits to be worn, else over the forge
// table's picture.
Data_Story::Data_Story()
    : data{{
          Pointing(1, "欢迎来到灵光远行之旅\n\n点击这里可以打造装备！", -268, 5, -465),
          Pointing(2, "\n点击这里，穿上装备！", -127, 183, -567),
          Pointing(3, "\n点击这里，关闭界面，继续冒险！", -268, 311, 493),
          Pointing(4, "\n点击这里，下一轮即挑战Boss!", -130, 212, 438),
          {.dialog = "\n\n介绍就到这啦，更多内容留给您慢慢探索!", .dialogY = -200},
          {.guide = GUIDE_TYPE::endGuide, .isLock = false},
      }} {}

void StoryModel::GuideHelps(int step, GUIDE_TYPE type) {
  if (Ist().IsGuiding(type)) Ist().FinishStep(step);
}

void StoryModel::Init() {
  curStory = Entry(curIndex);
  if (!curStory) return Log("story_bad");
  // A sequence cannot be taken up in its middle.
  if (curStory->step > 1) {
    const GUIDE_TYPE interrupted = curStory->guide;
    while (IsGuiding(interrupted)) NextStory();
  }
  StoryHelps::Ist().Init();
  Log("Init_story");
  Dispatch(Event_InitComplete);
}

void StoryModel::FinishStep(int step) {
  if (!curStory || curStory->step != step) return;
  if (!curStory->isLock) Dispatch(Event_LockGuide);
  Dispatch(Event_NextStep);
}

const StoryVo* StoryModel::NextStory() {
  curStory = Entry(++curIndex);
  return curStory;
}

void StoryModel::Skip() {
  isSkip = true;
  curStory = nullptr;
}

const StoryVo* StoryModel::Entry(size_t index) const {
  const auto& entries = Data_Story::Ist().data;
  return isSkip || index >= entries.size() ? nullptr : &entries[index];
}
