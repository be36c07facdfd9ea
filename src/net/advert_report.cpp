/*
 * Posts one record of a shown advert. The reply is parsed, so a malformed one gets logged, but no
 * key of it is used.
 */
#include "net/advert_report.h"

#include "net/request.h"

void AdvertWeb::SendData(int playState, int type, int click, const std::string& cpm) {
  Post("/adv.php",
       {UserKeyField(),
        LocalKeyField(),
        {"play", playState},
        {"type", type},
        {"click", click},
        {"cpm", cpm},
        AppIdField()},
       {.read = RecvData, .logsReply = false});
}

void AdvertWeb::RecvData(const std::string& txt) { WalkReply(txt, {}); }
