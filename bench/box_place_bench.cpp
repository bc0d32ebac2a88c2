// Where a box goes beside what the window it speaks for watches: the search among the places along
// the watched parts' edges, for the most any window watches. The box takes that place as it shows,
// before it is mapped, so the search delays its first sight.
#include "bench/benchmarks.h"

#include "bench/goals.h"

#include "platform/forms/screen_fit.h"
#include "support/watched_sets.h"

#include <benchmark/benchmark.h>

#include <string>

namespace bench {
namespace {

void placeBeside(benchmark::State& state, const gp::WatchedSet& set) {
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::besideOf(set.boxWidth, set.boxHeight, set.parts, set.area));
}

}  // namespace

void registerBoxBenchmarks() {
    for (const gp::WatchedSet& set : gp::spadesWatched()) {
        const std::string name = std::string("box place/") + set.name;
        benchmark::RegisterBenchmark(name.c_str(), [&set](benchmark::State& state) { placeBeside(state, set); })
            ->Unit(benchmark::kMicrosecond);
        showTimed(name, "box beside " + std::to_string(set.parts.size()) + " watched parts: " + set.what, 0.001);
    }
}

}  // namespace bench
