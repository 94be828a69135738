#pragma once

// Timing shared by the benchmarks: each job runs over enough calls to last a while,
// then the jobs take turns for some rounds and each keeps its best, so a busy machine
// slows them alike.

#ifdef _WIN32
#include <windows.h>
#else
#include <chrono>
#endif

#include <algorithm>
#include <functional>
#include <vector>

inline double Now() {
#ifndef _WIN32
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
#else
    static LARGE_INTEGER frequency = {};
    if (!frequency.QuadPart) QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return double(counter.QuadPart) / double(frequency.QuadPart);
#endif
}

struct Job {
    std::function<void()> work;
    int calls = 1;
    double best = 1e9;  // seconds per call
};

inline void TimeJobs(std::vector<Job>& jobs, double secondsPerTurn = 0.005, int rounds = 15) {
    for (Job& job : jobs) {
        for (;;) {
            const double start = Now();
            for (int i = 0; i < job.calls; ++i) job.work();
            if (Now() - start > secondsPerTurn) break;
            job.calls *= 2;
        }
    }
    for (int round = 0; round < rounds; ++round)
        for (Job& job : jobs) {
            const double start = Now();
            for (int i = 0; i < job.calls; ++i) job.work();
            job.best = std::min(job.best, (Now() - start) / job.calls);
        }
}
