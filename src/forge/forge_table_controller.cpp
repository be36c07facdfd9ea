/*
 * Opens the forge table's two windows, and has CrateMould start its timer once startOfPlay is
 * raised.
 */
#include "forge/forge_table_controller.h"

#include "forge/forge_table.h"
#include "forge/views/table_windows.h"

void CrateContler::Init() { startOfPlay.Add(this, &CrateContler::CrateLoginEvnt); }

void CrateContler::CrateLoginEvnt() { CrateMould::Ist().Init(); }

void CrateContler::OpenQuView() { crateStarView.OpenWithSound(); }

void CrateContler::OpenUpView() { crateUpView.OpenWithSound(); }
