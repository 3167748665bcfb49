/*
 * Selects the media backend, then runs every test inside one QApplication with the error recorder
 * installed. The X server is stopped only after the application has gone out of scope.
 */
#include "TestRun.h"

#include "ErrorRecorder.h"
#include "XServer.h"

#include <QApplication>
#include <gtest/gtest.h>

int runAllTests(int argc, char** argv)
{
    qputenv("QT_MEDIA_BACKEND", "gstreamer");  // as the program does
    int result;
    {
        QApplication app(argc, argv);
        installErrorRecorder();
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    stopXServer();
    return result;
}
