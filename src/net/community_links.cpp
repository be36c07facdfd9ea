#include "net/community_links.h"

#include <fmt/core.h>

#include "engine/ports.h"
#include "engine/strings.h"
#include "net/server.h"

void AndroidGotoModel::JoinQQGroup() {
  const std::string& link = Setting("join_group_link");
  if (!link.empty()) Ports::system->OpenLink(link + PercentEncode(Server::qqKey));
}

void AndroidGotoModel::RateToOther(const std::string& appPkg, const std::string& marketPkg) {
  // An intent written as a link is the one form of link that can name the app to answer it.
  Ports::system->OpenLink(
      fmt::format("intent://details?id={0}#Intent;scheme=market;action=android.intent.action.VIEW;"
                  "package={1};end",
                  PercentEncode(appPkg), PercentEncode(marketPkg)));
}
