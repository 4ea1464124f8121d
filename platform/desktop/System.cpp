/*
 * Wraps the Linux calls behind the desktop platform: random ids, the system's name, opening an
 * address and restarting the process. Both ways of starting a program build their arguments with
 * `argumentVector`.
 */
#include "platform/desktop/System.h"

#include "engine/base/Log.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::desktop {

namespace {

// The pointers lead into `words`, which must outlive their use unchanged. The closing null marks
// the end for the exec calls.
std::vector<char*> argumentVector(std::vector<std::string>& words)
{
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    return arguments;
}

} // namespace

std::string uniqueId()
{
    std::random_device entropy;
    // Two 32-bit numbers of eight digits each, and the closing null.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%08x%08x", entropy(), entropy());
    return digits;
}

std::string systemName()
{
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + ' ' + system.release + ' ' + system.machine;
}

void openWithDesktop(const std::string& url)
{
    std::vector<std::string> command{"xdg-open", url};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argumentVector(command).data(), environ) != 0) {
        engine::logError("cannot run xdg-open for " + url);
        return;
    }
    // Someone must wait for the child or it stays a zombie; a detached thread does so without
    // holding up the game.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void restartProcess()
{
    std::vector<std::string> command;
    std::ifstream commandLine("/proc/self/cmdline");
    // The kernel ends each argument with a null byte, so that is the separator here.
    for (std::string word; std::getline(commandLine, word, '\0');)
        command.push_back(word);

    // The new run must not inherit this one's window, sound device and sockets.
    std::fflush(nullptr);
    // The descriptors are marked to close on exec rather than closed now, so they still work if
    // `execvp` fails and this function returns.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    if (!command.empty())
        execvp(command.front().c_str(), argumentVector(command).data());
    engine::logError("cannot restart the game");
}

} // namespace platform::desktop
