/*
 * Runs a script with env and node in a forked child whose output goes into an anonymous memory
 * file, and learns the port by reading that file until the announcement appears. The file can be
 * read again at any moment and never fills up as a pipe would. A process_ of -1 means that no
 * child is left to kill or wait for, which both stop and waitForPort rely on.
 */
#include "support/NodePeer.h"

#include "support/Paths.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {
namespace {

constexpr std::string_view kAnnouncement = "listening on 127.0.0.1:";
constexpr std::chrono::seconds kStartTimeout{60};

/// Starts a command that writes to the given file and is killed when this process ends.
int spawn(std::vector<std::string> command, int outputFile)
{
    // Built before the fork, as pointers into the strings of `command`, which must therefore stay
    // unchanged until execvp.
    std::vector<char*> words;
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);

    // Taken before the fork: if the parent dies before prctl takes effect, no signal comes, and
    // the changed getppid tells the child to quit.
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0)
        return child;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // An input that never ends, whatever the test's own is: the development server stops at the end of its input.
    if (int input[2]; pipe(input) == 0)
        dup2(input[0], STDIN_FILENO);
    // The copies made by dup2 stay open across execvp, while the original descriptor is closed by
    // its MFD_CLOEXEC.
    dup2(outputFile, STDOUT_FILENO);
    dup2(outputFile, STDERR_FILENO);
    if (getppid() == parent)
        execvp(words[0], words.data());
    // Unlike exit, this runs none of the exit handlers that the child copied from the test
    // process.
    _exit(EXIT_FAILURE);
}

} // namespace

NodePeer::NodePeer(const std::filesystem::path& script, const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment)
    : outputFile_(memfd_create("peer output", MFD_CLOEXEC))
{
    std::vector<std::string> command{"env"};
    command.insert(command.end(), environment.begin(), environment.end());
    command.insert(command.end(), {"node", (sourceFolder() / script).string()});
    command.insert(command.end(), arguments.begin(), arguments.end());
    process_ = spawn(std::move(command), outputFile_);

    waitForPort();
    if (port_ == 0) {
        // The destructor does not run when a constructor throws, so the child and the file are
        // cleaned up here, after the output was read for the message.
        const std::string printed = output();
        stop();
        close(outputFile_);
        throw std::runtime_error(script.string() + " did not start:\n" + printed);
    }
}

NodePeer::~NodePeer()
{
    stop();
    close(outputFile_);
}

std::string NodePeer::address() const
{
    return "127.0.0.1:" + std::to_string(port_);
}

std::string NodePeer::url(const std::string& path) const
{
    return "http://" + address() + path;
}

std::string NodePeer::output() const
{
    std::string text;
    char block[4096];
    ssize_t count = 0;
    // The child shares this file's offset, and pread leaves it alone; a plain read would move the
    // place of the child's next write.
    while ((count = pread(outputFile_, block, sizeof block, static_cast<off_t>(text.size()))) > 0)
        text.append(block, static_cast<std::size_t>(count));
    return text;
}

void NodePeer::stop()
{
    // Also covers a failed fork and a second call; kill with -1 would signal every process it may
    // reach.
    if (process_ <= 0)
        return;
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    process_ = -1;
}

void NodePeer::waitForPort()
{
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (process_ > 0 && std::chrono::steady_clock::now() < deadline) {
        const std::string printed = output();
        const std::size_t start = printed.find(kAnnouncement);
        // Waits for the end of the line, since a port of 8123 could so far be written only as 81.
        if (start != std::string::npos && printed.find('\n', start) != std::string::npos) {
            port_ = std::stoi(printed.substr(start + kAnnouncement.size()));
            return;
        }
        // A child that ended is reaped here, which ends the loop with port_ still 0 and keeps stop
        // from signalling a stale id.
        if (waitpid(process_, nullptr, WNOHANG) == process_)
            process_ = -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace support
