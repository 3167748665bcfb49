#include "XServer.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

pid_t xvfb = 0;
pid_t openbox = 0;

// Runs a program in a child that ends with the tests; its output goes to
// the file named, or away.
pid_t spawn(const char* const argv[], const char* log = "/dev/null")
{
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (!freopen(log, "w", stderr) || !freopen("/dev/null", "w", stdout))
            _exit(126);
        execvp(argv[0], const_cast<char* const*>(argv));
        _exit(127);
    }
    return pid;
}

bool managed()
{
    return std::system("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'") == 0;
}

// One start of openbox: true once it announces itself on the root window,
// false when it ended before that or did not get there in 30 s (beside a
// full parallel test run it can take several seconds).
bool tryOpenbox(const char* log)
{
    const char* const argv[] = {"openbox", "--sm-disable", nullptr};
    openbox = spawn(argv, log);
    for (int i = 0; i < 600; ++i) {
        if (managed())
            return true;
        if (waitpid(openbox, nullptr, WNOHANG) == openbox) {
            openbox = 0;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

}  // namespace

bool startXvfb(const std::string& screen)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const std::string fd = std::to_string(fds[1]);
    const char* const argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                                "-nolisten", "tcp", nullptr};
    xvfb = spawn(argv);  // it inherits the pipe's writing end
    close(fds[1]);
    // Xvfb names its display once it accepts clients.
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty())
        return false;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

bool startOpenbox()
{
    // Now and then, beside a full parallel test run, openbox ends at once:
    // what it said is shown, and it is started again.
    char log[] = "/tmp/trovelin-openbox-XXXXXX";
    const int fd = mkstemp(log);
    if (fd < 0)
        return false;
    close(fd);
    bool started = false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        started = tryOpenbox(log);
        if (started)
            break;
        std::fprintf(stderr, "openbox did not come up; it said:\n");
        if (FILE* said = std::fopen(log, "r")) {
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, said))
                std::fputs(buffer, stderr);
            std::fclose(said);
        }
        if (openbox > 0)
            break;  // still running without coming up: another would fare no better
    }
    unlink(log);
    return started;
}

void stopXServer()
{
    for (pid_t* pid : {&openbox, &xvfb})
        if (*pid > 0) {
            kill(*pid, SIGTERM);
            waitpid(*pid, nullptr, 0);
            *pid = 0;
        }
}
