/*
 * Registers the floor, path, ride and menu benchmarks around one shared window, runs those
 * selected, and turns an exception into a failing exit.
 */
#include <fmt/core.h>

#include "Bench.h"

using namespace brakmoor;

int main(int count, char** arguments) {
    try {
        benchmark::Initialize(&count, arguments);
        // Initialize has already taken out the flags it knows, so --offscreen must be the only
        // argument left.
        const bool offscreen = count == 2 && arguments[1] == std::string_view("--offscreen");
        if (!offscreen && benchmark::ReportUnrecognizedArguments(count, arguments)) return EXIT_FAILURE;

        Bench bench(offscreen);
        addBenchmark("floor", [&](benchmark::State& state) { bench.timeFloor(state); });
        addPathBenchmarks();
        addRideBenchmarks(bench);
        addMenuBenchmarks(bench);
        benchmark::RunSpecifiedBenchmarks();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brakmoor-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
