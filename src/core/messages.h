#pragma once

#include <deque>
#include <string>

#include "core/event.h"
#include "core/singleton.h"
#include "engine/handle.h"

class HelpTips;
class MiniTips;
class Node;

struct PowerChangeVo {
  int oldPower = 0;
  int newPower = 0;
};

// Whether the bubble lies above (U) or below (D) its target, and on which side its tail is.
enum class HelpTipDir { UL, DL, UR, DR };
enum class MiniTipDir { Auto, UL, DL, UR, DR };

// Short feedback that needs no answer.
class MessageModel : public Singleton<MessageModel> {
 public:
  static constexpr size_t MAX_LEN = 30;
  // Seconds between two toasts.
  static constexpr float PLAY_TIME = 0.5F;

  // Queues a toast; it is dropped when the queue is full.
  static void Show(std::string msg);
  static void Update(float deltaTime);
  static void PlayMessage(const std::string& msg);
  static void SystemShow(const std::string& msg) { Event_SystemMessage.Invoke(msg); }
  static void PowerChange(int oldPower, int newPower);

  // A bubble for about `w` characters by `h` lines. It replaces the one that is showing.
  static void HelpTips(const std::string& msg, Node& target, int w, int h, HelpTipDir dir);
  static void HelpTipsHide();
  static void ShowMiniTips(const std::string& msg, Node& target, MiniTipDir dir);
  static void ShowMiniTips(const std::string& msg, Node& target, float _w, float _h, float _x,
                           float _y, MiniTipDir dir);

  static inline EventType<PowerChangeVo> Event_PowerChange;
  static inline EventType<const std::string&> Event_SystemMessage;
  static inline std::deque<std::string> msgList;

 private:
  // Seconds until the next toast may start.
  static inline float time = 0;
  static inline Handle<::HelpTips> helpTips;
  static inline Handle<MiniTips> miniTips;
};
