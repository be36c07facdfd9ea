#pragma once

#include "core/cached_window.h"
#include "core/event.h"
#include "core/singleton.h"

// A feature's controller opens its windows and takes part in the start of play.
template <class T>
class BaseContrl : public Singleton<T> {};

// Raised once per run. The login raises it, as LoginContler::crgEvent_loginGame; it lives down here
// so that features can subscribe without knowing the shell.
inline EventType<> startOfPlay;
