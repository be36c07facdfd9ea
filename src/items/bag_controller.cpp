/*
 * Opens the bag window through the controller's cached window.
 */
#include "items/bag_controller.h"

#include "items/views/bag_window.h"

void BagController::OpenBagView() { bagView_.OpenWithSound(); }
