#pragma once
// The run time's event pump. Received lines, timers and clicks go on during
// every wait.
#include <functional>

class QObject;

namespace platform {

// Handles all pending events, then returns.
void DoEvents();

// Handles events in one event loop, sleeping while there are none, and
// returns once ms milliseconds have passed, never sooner.
void PumpEventsFor(int ms);

// Runs body once ms milliseconds have passed, never sooner, unless context
// is gone by then. (Qt's timers of two seconds and more are coarse: they
// may fire up to 5 % early.)
void RunAfter(int ms, QObject* context, std::function<void()> body);

}  // namespace platform
