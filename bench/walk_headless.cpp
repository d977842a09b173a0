// The whole road through the course on the headless toolkit: the handler time of every step,
// summed over the walk. Prints the first walk (cold caches), the median of many fresh walks and
// the slowest step. `--once` walks once and prints nothing but problems, for callgrind.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "bench/course_road.h"
#include "platform/headless/headless_toolkit.h"
#include "shell/course.h"

using namespace tarvolo;

namespace {

struct WalkTimes {
    double totalMs = 0;
    double slowestMs = 0;
    std::string slowestStep;
    std::string problem;  // empty when the road went through
};

// One fresh course, started and walked to the end of the road. Under callgrind, this function's
// instructions are the figure (run.sh toggles collection on its name).
[[gnu::noinline]] WalkTimes walkRoad() {
    using Clock = std::chrono::steady_clock;
    WalkTimes times;
    testing::HeadlessToolkit toolkit;
    WindowRegistry registry(courseLayouts(), toolkit);
    startCourse(registry);
    for (const bench::RoadStep& step : bench::courseRoad()) {
        if (std::string why = bench::blockedReason(registry, step); !why.empty()) {
            times.problem = bench::stepName(step) + ": " + why;
            return times;
        }
        const auto t0 = Clock::now();
        if (step.typed.empty()) {
            toolkit.click(registry, step.control);
        } else {
            std::string text = registry.find(step.control)->caption;
            for (char c : step.typed) {
                text += c;
                toolkit.edit(registry, step.control, text);
            }
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        times.totalMs += ms;
        if (ms > times.slowestMs) {
            times.slowestMs = ms;
            times.slowestStep = bench::stepName(step);
        }
    }
    times.problem = bench::roadEndProblem(registry);
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--once") == 0) {
        const WalkTimes once = walkRoad();
        if (!once.problem.empty())
            std::printf("problem %s\n", once.problem.c_str());
        return once.problem.empty() ? 0 : 1;
    }
    const int walks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 201;
    std::vector<double> totals, slowest;
    WalkTimes first;
    for (int i = 0; i < walks; ++i) {
        WalkTimes t = walkRoad();
        if (!t.problem.empty()) {
            std::printf("problem %s\n", t.problem.c_str());
            return 1;
        }
        if (i == 0)
            first = t;
        totals.push_back(t.totalMs);
        slowest.push_back(t.slowestMs);
    }
    std::printf("steps %zu\nwalks %d\nfirst_total_ms %.4f\nmedian_total_ms %.4f\nmedian_slowest_ms %.4f\n"
                "first_slowest_step %s\n",
                bench::courseRoad().size(), walks, first.totalMs, bench::median(totals), bench::median(slowest),
                first.slowestStep.c_str());
    return 0;
}
