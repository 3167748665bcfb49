// The test main of the desktop tests: the program's windows on an X server
// of the tests' own (Xvfb) with a real window manager (openbox), which is
// where window places, raising and focus can be seen; offscreen there is no
// window manager to ask. The screen's size comes from --screen=WxH
// (1280x1024 when not given). Listing the tests needs no display.
#include "TestRun.h"
#include "XServer.h"

#include <QByteArray>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    std::string screen = "1280x1024";
    bool listing = false;
    for (int i = 1; i < argc; ++i) {
        listing = listing || std::strncmp(argv[i], "--gtest_list_tests", 18) == 0;
        if (std::strncmp(argv[i], "--screen=", 9) == 0)
            screen = argv[i] + 9;
    }
    if (listing) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        const bool xvfb = startXvfb(screen + "x24");
        if (!xvfb || !startOpenbox()) {
            std::fprintf(stderr, "The desktop tests need Xvfb and openbox (scripts/setup installs them), and %s did "
                                 "not start.\n", xvfb ? "openbox" : "Xvfb");
            stopXServer();
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    return runAllTests(argc, argv);
}
