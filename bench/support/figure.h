#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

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

/// What Apart does: `measure` writes into `result` in the other process, whose bytes then come back.
void ApartInto(std::span<std::byte> result, const std::function<void()>& measure);

/// Calls `measure` in a process of its own and brings back what it returned, for a measurement that the heap or the
/// singletons of this process would spoil. Throws IoError if that process fails.
template <class Measure>
std::invoke_result_t<Measure> Apart(Measure measure) {
    using Result = std::invoke_result_t<Measure>;
    static_assert(std::is_trivially_copyable_v<Result>, "The result comes back as its bytes.");
    Result result{};
    ApartInto(std::as_writable_bytes(std::span(&result, 1)), [&] { result = measure(); });
    return result;
}

using benchmark::DoNotOptimize;

}  // namespace bench
