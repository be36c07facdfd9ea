#pragma once

#include <string>

#include "core/event_log.h"
#include "engine/behaviour.h"

// Every request to the game server starts here, and the switches that the server sends back are
// kept here. Each operation returns at once; its reply is handled in a later frame.
class Server : public Behaviour {
 public:
  static constexpr const char* LoadUrl = "/load_data.php";
  static constexpr const char* LoadOverUrl = "/load_cp.php";
  static constexpr size_t kLongestName = 20;

  Server() { instance_ = this; }
  static Server& Ist() { return *instance_; }

  // Settings: the base address, the game's id there, the salt of the signatures, and the number of
  // the support group.
  static const std::string& SURL();
  static int APPID();
  static const std::string& SCODE();
  static const std::string& qqNum();

  static void Notice();
  static void Config();
  // Whether the name was sent. One that is empty or too long is refused in a dialog.
  static bool Reg(const std::string& name);
  static void Player_data();
  static void Check_UpData();
  static void UpHero();
  static void LoadHero(const std::string& nickname);
  static void UpSaveData();
  static void TranUpData();
  static void Logger(LOG_TYPE type, int value, const std::string& msg);
  static void FlashMail();
  static void RecvMail(int id);
  static void Pkdata();
  static void Unban();
  // Replaces the save with the backup that this transfer key names.
  static void Load_data(const std::string& trankey);
  static void Adv_login(int playState, int type, int click, const std::string& cpm);

  // The server has no arena: these send nothing.
  static void PkScore() {}
  static void Pk() {}
  static void PkResult(int /*result*/) {}

  // Above 0, the player data and the event log are sent.
  static inline int UpPlayer = 1;
  // Above 0, the hero snapshot and the save are uploaded.
  static inline int UpLoad = 0;
  static inline int v = 0;
  static inline int sver = 0;
  // 1 turns diagnostics on.
  static inline int gm = 0;
  // The key of the community group.
  static inline std::string qqKey;
  // The hero level from which gift codes can be entered; 0 is never.
  static inline int gf = 0;
  // The hero level above which the community group is offered; 0 is never.
  static inline int qo = 0;
  // Above 0, there are opponents to fight.
  static inline int pk = 0;
  static inline int pet_reback = 0;
  static inline std::string appkey;
  static inline std::string errTip = "数据异常";
  // The game time at which the switches were last asked for.
  static inline float loginTime = 0;

 private:
  void Start() override { Notice(); }

  // The steps of a restore, in order.
  static void Load_data_post(const std::string& trankey);
  static void Load_data_back(const std::string& txt, const std::string& trankey);
  static void Load_data_login(const std::string& path, const std::string& trankey);
  static void Tran_complete_Post(const std::string& trankey);

  static inline Server* instance_ = nullptr;
};
