#pragma once

#include <functional>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

/// Ours beside a baseline that was measured in the same run.
struct Measurement {
    double ours;
    double baseline;
    std::string unit = "s";  ///< Seconds are shown in the fitting fraction.
};

/// One line of `./dev bench`. Define it as a constant of a `*_bench.cpp` file; it is measured in a process of its own.
struct Figure {
    /// `goal` is the greatest acceptable ratio of ours to the baseline; none for a figure that is only shown.
    Figure(std::string name, std::optional<double> goal, std::function<Measurement()> measure);
};

/// The seconds that one call of each takes: the best of several rounds, in which the two take turns.
[[nodiscard]] Measurement Race(const std::function<void()>& ours, const std::function<void()>& baseline);

/// The seconds that one call takes, for work that cannot be repeated.
[[nodiscard]] double SecondsOf(const std::function<void()>& work);

using benchmark::DoNotOptimize;

}  // namespace bench
