/*
 * Starts the two trip models when play begins and opens their windows on request.
 */
#include "activities/trip_controllers.h"

#include "activities/expedition.h"
#include "activities/training.h"
#include "activities/views/expedition_window.h"
#include "activities/views/training_window.h"

void TravelContler::ToLoginGame() { TravelMdle::Ist().Init(); }
void TravelContler::OpenGview() { window_.Open(); }

void Travel2Contler::ToLoginGame() { Travel2Mould::Ist().Init(); }
void Travel2Contler::OpenGview() { window_.Open(); }
