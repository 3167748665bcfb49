#pragma once
// An X server of the tests' own: Xvfb on a free display, and, for the tests
// that need one, the openbox window manager on it. Both end with the tests,
// even after a crash.
#include <string>

// Starts Xvfb with a screen such as "1280x1024x24" and points DISPLAY at
// it. Returns false when it did not start.
bool startXvfb(const std::string& screen);
// Starts openbox on that display and returns once it manages the screen;
// false when it did not.
bool startOpenbox();
// Ends what was started.
void stopXServer();
