#pragma once

#include <array>
#include <string>

#include "core/event.h"
#include "core/singleton.h"

enum class GUIDE_TYPE { none, start, battleMap, taskFinish, endGuide };

// One entry of the guide. Places are in canvas units.
struct StoryVo {
  // Empty hides the bubble.
  std::string dialog = {};
  // The kind of report that may complete the entry.
  GUIDE_TYPE guide = GUIDE_TYPE::none;
  // False ends the guide.
  bool isLock = true;
  // Not 0: the hand comes a second late.
  float homeMapPos = 0;
  float dialogY = 0;
  // Where the hand points; (0, 0) shows none.
  int posX = 0;
  int posY = 0;
  // The report that completes the entry.
  int step = 0;
  // Above 0: the seconds after which the entry moves on by itself.
  float time = 0;
};

class Data_Story : public Singleton<Data_Story> {
 public:
  Data_Story();

  std::array<StoryVo, 10> data;
};

// Where a new player is in the guide. Nothing of it is saved.
class StoryModel : public Singleton<StoryModel> {
 public:
  // Features report the player's actions here: 1 made, 2 worn, 3 closed, 4 boss challenged.
  static void GuideHelps(int step, GUIDE_TYPE type);
  static void Dispatch(const EventType<>& handler) { handler.Invoke(); }

  // Starts the guide, once the new game's figure is chosen.
  void Init();
  void FinishStep(int step);
  const StoryVo* NextStory();
  void Skip();
  bool IsGuiding(GUIDE_TYPE type) const { return curStory && curStory->guide == type; }
  void PetUpLevel() const { Dispatch(Event_PetUpLevel); }

  const StoryVo* curStory = nullptr;
  size_t curIndex = 0;
  bool isSkip = false;
  static inline EventType<> Event_InitComplete;
  static inline EventType<> Event_NextStep;
  static inline EventType<> Event_LockGuide;
  static inline EventType<> Event_PetUpLevel;

 private:
  // None beyond the table, or once the guide was skipped.
  const StoryVo* Entry(size_t index) const;
};
