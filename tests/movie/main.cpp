// The test main of the movie tests: the real web engine on an X server of
// the tests' own. Offscreen the engine draws, but keys never reach a movie;
// on a real display they do. Listing the tests needs no display.
#include "TestRun.h"
#include "XServer.h"
#include "platform/RuffleMovie.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define TROVELIN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TROVELIN_ASAN 1
#endif
#endif

namespace {

#ifdef TROVELIN_ASAN
// The web engine is built without the sanitizer, and the sanitizer ends it:
// the engine deletes objects of its own through a type of another size, and
// leaves allocations behind at the end.
struct SkipUnderSanitizer : ::testing::Environment {
    void SetUp() override
    {
        GTEST_SKIP() << "The web engine does not run under AddressSanitizer: the movie tests are skipped in "
                        "this build.";
    }
};
#endif

}  // namespace

int main(int argc, char** argv)
{
    bool offscreen = false;  // enough to list the tests, or to skip them
    for (int i = 1; i < argc; ++i)
        offscreen = offscreen || std::strncmp(argv[i], "--gtest_list_tests", 18) == 0;
#ifdef TROVELIN_ASAN
    offscreen = true;
    ::testing::AddGlobalTestEnvironment(new SkipUnderSanitizer);
#endif
    if (offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        if (!startXvfb("1280x1024x24")) {
            std::fprintf(stderr, "The movie tests need Xvfb (scripts/setup installs it), and it did not start.\n");
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    // The movie tests that play in this process need the engine made ready
    // before the application.
    platform::prepareMovieEngine();
    return runAllTests(argc, argv);
}
