// Tasks on several processes come back whole and in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/parallel_tasks.h"

namespace {

// Runs n tasks and collects their results. Task t returns t × 5000 copies of its own letter, so
// length and content both show which task a result came from; task 0 returns an empty string,
// which must be delivered too.
std::vector<std::string> executer(int n, int processus) {
    std::vector<std::string> recus;
    const bool sain = executer_taches(
        n, processus,
        [](int t) {
            return std::string(static_cast<size_t>(t) * 5000, static_cast<char>('a' + t));
        },
        [&](int t, const std::string& r) {
            // The number of results already received is the number of the task due next.
            EXPECT_EQ(t, static_cast<int>(recus.size()));
            recus.push_back(r);
        });
    EXPECT_TRUE(sain);
    return recus;
}

TEST(ParallelTasks, ResultsArriveInTaskOrderForAnyNumberOfProcesses) {
    // Results longer than a pipe's buffer, and more processes than tasks.
    const std::vector<std::string> seul = executer(7, 1);
    ASSERT_EQ(seul.size(), 7u);
    EXPECT_EQ(seul[6], std::string(30000, 'g'));
    EXPECT_EQ(executer(7, 3), seul);
    EXPECT_EQ(executer(2, 4), executer(2, 1));
}

TEST(ParallelTasks, AFailingWorkerIsReported) {
    const bool sain = executer_taches(
        4, 2,
        [](int t) {
            // Ends the whole process at once, with no result returned, so the task must run in a
            // worker and not in the test program itself.
            if (t == 3) std::_Exit(1);
            return std::string("ok");
        },
        [](int, const std::string&) {});
    EXPECT_FALSE(sain);
}

}  // namespace
