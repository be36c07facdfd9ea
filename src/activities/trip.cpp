/*
 * Keeps the daily count of starts and the end time of a trip, and names their save keys.
 */
#include "activities/trip.h"

#include "core/fields.h"

void Trip::Fields(FieldVisitor& visit, int& state) {
  visit("n", times);
  visit("s", state);
  visit("t", cur_travel_time);
  visit("ts", cur_ts);
}

bool Trip::TurnDay() {
  // A clock set back to an earlier day gives no starts back.
  if (cur_ts >= TimerModel::Today()) return false;
  cur_ts = TimerModel::Today();
  times = 0;
  return true;
}

void Trip::SetOut(int seconds) {
  ++times;
  cur_travel_time = SafeAdd(TimerModel::NowTime(), seconds);
}
