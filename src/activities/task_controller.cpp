/*
 * Connects the tasks to the start of play, to a new game and to their window.
 */
#include "activities/task_controller.h"

#include "activities/tasks.h"
#include "activities/views/task_view.h"

void TaskContler::Init() { startOfPlay.Add(this, &TaskContler::LoginHandler); }

// Merely naming the singleton makes sure that it exists.
void TaskContler::LoginHandler() { TaskMould::Ist(); }

void TaskContler::NewGameData() { TaskMould::Ist().NewGame_Task(); }

void TaskContler::OpenCrateGwin() { view.OpenWithSound(); }
