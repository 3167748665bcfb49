// The test main: one QApplication for every test, and the recorder that
// fails a test on an error it did not expect. gtest_discover_tests runs the
// binary without the test environment, so the Qt platform is decided here.
#include "TestRun.h"

#include <QByteArray>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return runAllTests(argc, argv);
}
