/*
 * Opens the offline income window and hands it the payment to show.
 */
#include "stage/offline_controller.h"

#include "stage/views/offline_window.h"

void OffContler::OpenCrateGwin(int t, const std::vector<MixVo>& list) {
  offView.Open().SetData(t, list);
}
