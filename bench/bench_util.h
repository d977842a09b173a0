#pragma once
// Small helpers shared by the benchmark programs: clocks, the launch time handed over by run.sh,
// peak resident memory, and medians. No Qt and no course code, so the bare baseline can use them.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace tarvolo::bench {

inline double nowMs(clockid_t clock = CLOCK_MONOTONIC) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Milliseconds since this process was launched. run.sh puts bash's $EPOCHREALTIME ("s.micros",
// CLOCK_REALTIME) into TARVOLO_BENCH_LAUNCH just before it starts the program; without it, the
// kernel's start time of the process (10 ms ticks) stands in.
inline double msSinceLaunch() {
    if (const char* launch = std::getenv("TARVOLO_BENCH_LAUNCH")) {
        std::string text(launch);
        std::replace(text.begin(), text.end(), ',', '.');  // $EPOCHREALTIME follows the locale
        return nowMs(CLOCK_REALTIME) - std::strtod(text.c_str(), nullptr) * 1e3;
    }
    std::ifstream stat("/proc/self/stat");
    std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Field 22, counted after the command name, which is in parentheses and may hold spaces.
    std::size_t pos = content.rfind(')');
    for (int field = 2; field < 22 && pos != std::string::npos; ++field)
        pos = content.find(' ', pos + 1);
    const double ticks = pos == std::string::npos ? 0.0 : std::strtod(content.c_str() + pos + 1, nullptr);
    return nowMs(CLOCK_BOOTTIME) - ticks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A field of /proc/self/status in kB ("VmHWM", "VmRSS"); -1 when missing.
inline long statusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    return -1;
}

// Called at the end of the welcome window's first paint. Never inlined, so that callgrind can dump
// its count there (--dump-before='*firstPaintReached*'): the instructions from process start.
[[gnu::noinline]] inline void firstPaintReached() { asm volatile(""); }

inline double median(std::vector<double> values) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

}  // namespace tarvolo::bench
