#pragma once
// The one error boundary every command of the main window runs through: a database or other error
// thrown by the command is shown as a box with the program's title and the command stops there.
// No exception leaves a Qt slot or event handler.
#include <functional>

// Runs `command`; false when it was stopped by an error (the user has been told).
bool RunCommand(const std::function<void()>& command);
