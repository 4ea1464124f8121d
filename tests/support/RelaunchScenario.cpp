/*
 * Plays an earlier run in a forked copy of the test, which leaves its clock and account ids in a
 * file and then kills itself. The waiting parent reads them and carries on from there.
 */
#include "support/RelaunchScenario.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

void RelaunchScenario::playUntilKilled(const std::function<void()>& story)
{
    const TemporaryFolder folder;
    const std::filesystem::path lastWords = folder.path() / "last-words";
    server.url(); // It must be this process that starts the server.
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);

    const pid_t run = fork();
    if (run == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        playAndCheck(story);
        // Written only after success, so a missing file tells the parent of a failure. The
        // temporary stream is closed, and thus flushed, before the kill.
        if (!HasFailure())
            std::ofstream(lastWords) << device.now() << ' ' << account.playerId << ' ' << account.clanId;
        std::fflush(nullptr);
        raise(SIGKILL);
    }

    std::int64_t time = 0;
    if (run < 0 || waitpid(run, nullptr, 0) != run ||
        !(std::ifstream(lastWords) >> time >> account.playerId >> account.clanId))
        throw std::runtime_error("the earlier run failed");
    // The child advanced only its own copy of the device's clock, so this one has to catch up.
    device.setTime(time + 1);
    server.setTime(device.now());
    server.control("drop-sockets");
}

void RelaunchScenario::playAndCheck(const std::function<void()>& story)
{
    // An exception that got out would carry the forked child on into the rest of the test run.
    try {
        story();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    EXPECT_THAT(takeAssertions(), testing::IsEmpty());
    EXPECT_THAT(stage.takeErrors(), testing::IsEmpty());
    EXPECT_EQ(takeRestarts(), 0);
}

} // namespace support
