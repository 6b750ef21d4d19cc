#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace orvenna::benchmarks {

// Times whole calls of the program built beside the benchmarks (ORVENNA_REPORT_PROGRAM) with
// `args`, from its start to its exit, its standard output thrown away: the time a user waits.
// A call that does not end with `expected` stops the benchmark with `failure`.
inline void TimeProgramCalls(benchmark::State& bench, std::vector<std::string> args, int expected,
                             const char* failure) {
    args.insert(args.begin(), ORVENNA_REPORT_PROGRAM);
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : bench) {
        pid_t pid = 0;
        int status = 0;
        if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
            ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != expected) {
            bench.SkipWithError(failure);
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

} // namespace orvenna::benchmarks
