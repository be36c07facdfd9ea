#pragma once

#include "engine/ports.h"

// Answers for the time server and the game server while no address is set. It keeps no state.
HttpReply AnswerAsStandIn(const HttpRequest& request);
