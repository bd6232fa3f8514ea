// For a test that needs a process of its own, as when a library it goes through reads the
// environment once per process: the test program is started again for that test alone.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace test_process {

constexpr int OWN_PROCESS_SECONDS = 120;

// What is written into the pipe until its writers close it, or until the deadline.
inline std::string output_within(int pipe, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::string said;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return said;
        pollfd waiting{pipe, POLLIN, 0};
        if (::poll(&waiting, 1, static_cast<int>(left.count())) <= 0) continue;
        const ssize_t n = ::read(pipe, buffer, sizeof buffer);
        if (n <= 0) return said;
        said.append(buffer, n);
    }
}

// True in the process of the test's own, which then runs the test. In the calling process,
// false once that process ended, its failures and output reported as the test's.
inline bool in_own_process() {
    constexpr const char* MARK = "TRAMDEK_OWN_PROCESS";
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    if (const char* running = std::getenv(MARK); running && name == running) return true;

    const std::string mark = std::string(MARK) + "=" + name;
    std::vector<char*> environment{const_cast<char*>(mark.c_str())};
    for (char** v = environ; *v; ++v) environment.push_back(*v);
    environment.push_back(nullptr);
    std::string program(4096, '\0');
    program.resize(
        std::max<ssize_t>(::readlink("/proc/self/exe", program.data(), program.size()), 0));
    const std::string filter = "--gtest_filter=" + name;
    char* arguments[] = {program.data(), const_cast<char*>(filter.c_str()), nullptr};

    int output[2];
    if (::pipe(output) != 0) {
        ADD_FAILURE() << "no pipe for the test's own process";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    // A group of its own, so that what it starts (a print server) ends with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, &attributes, arguments,
                                      environment.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    const std::string said = output_within(output[0], OWN_PROCESS_SECONDS);
    ::close(output[0]);
    int status = -1;
    if (spawned == 0) {
        // One still running at the deadline has hung: it fails its test instead of keeping it
        // waiting for ever.
        ::kill(-child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    EXPECT_TRUE(spawned == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                said.find("[  PASSED  ] 1 test.") != std::string::npos)
        << "the test's own process, ended if still running after " << OWN_PROCESS_SECONDS << " s:\n"
        << said;
    return false;
}

}  // namespace test_process
