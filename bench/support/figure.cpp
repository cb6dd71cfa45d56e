/*
 * Figures register themselves in a map by name, and main prints a table with one row for each
 * whose name passes the filter. Each row is measured in a forked child, which prints its own line;
 * the parent learns only from the exit status whether that worked, and prints a "failed" row if
 * not. Inside a child, a measurement can time two contestants with Google Benchmark, time a single
 * call, or fork once more and get its result back through a pipe.
 */
#include "support/figure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/errors.h"
#include "runtime/immortal.h"
#include "runtime/log.h"
#include "runtime/text.h"

namespace bench {
namespace {

struct Definition {
    std::optional<double> goal;
    std::function<Measurement()> measure;
};

using Figures = std::map<std::string, Definition>;

/// Keeps the best time of each contestant, and prints nothing.
struct BestTimes : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            // The accumulated time covers all iterations of a run, so 0.12 s over 40 iterations is
            // 0.003 s for one call.
            const double each = run.real_accumulated_time / static_cast<double>(run.iterations);
            // The function name carries no suffix for minimum time or real time, so the key is
            // plain "ours" or "baseline" and repeated rounds meet in one entry.
            auto& best = seconds.try_emplace(run.run_name.function_name, each).first->second;
            best = std::min(best, each);
        }
    }

    std::map<std::string, double> seconds;
};

// The loop refers to `work` without copying it, so the caller's function must outlive the
// benchmark run, as it does in Race.
void Enter(const char* name, const std::function<void()>& work) {
    const auto loop = [&work](benchmark::State& state) {
        for ([[maybe_unused]] auto pass : state) work();
    };
    benchmark::RegisterBenchmark(name, loop)->MinTime(0.1)->UseRealTime();
}

std::string Amount(double amount, const std::string& unit) {
    // Only seconds are scaled: 0.00025 s becomes "250.0 us", while other units keep six
    // significant digits.
    if (unit != "s") return fmt::format("{:.6g} {}", amount, unit);
    if (amount < 1e-6) return fmt::format("{:.1f} ns", amount * 1e9);
    if (amount < 1e-3) return fmt::format("{:.1f} us", amount * 1e6);
    return amount < 1 ? fmt::format("{:.1f} ms", amount * 1e3) : fmt::format("{:.2f} s", amount);
}

/// The width of the figures' column: that of the longest name. Worked out before the first line, so that every
/// measuring process pads to the same.
std::size_t sNameWidth = 0;

/// In characters, as the padding counts them: each UTF-8 sequence as one, which holds but for the wide letters of some
/// scripts.
std::size_t Width(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "é" counts
    // once.
    const auto starts = [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; };
    return static_cast<std::size_t>(std::ranges::count_if(text, starts));
}

void PrintRow(std::string_view name, std::string_view ours, std::string_view baseline, std::string_view ratio,
              std::string_view goal) {
    fmt::print("{:<{}} {:>16} {:>16} {:>7}  {}\n", name, sNameWidth, ours, baseline, ratio, goal);
    // Needed on both sides of a fork: a child ends by _Exit, which need not flush, and a row still
    // buffered in the parent would be copied into the child and could appear twice.
    std::fflush(stdout);
}

void Measure(const std::string& name, const Definition& figure) {
    const auto [ours, baseline, unit] = figure.measure();
    const double ratio = ours == 0 ? 0 : ours / baseline;
    // Only a ratio above the goal misses it, so 1.5 against 1.5 passes. A miss marks the row but
    // leaves the exit status alone.
    const auto goal = figure.goal ? fmt::format("{:g}{}", *figure.goal, ratio > *figure.goal ? "  MISSED" : "") : "-";
    PrintRow(name, Amount(ours, unit), Amount(baseline, unit), fmt::format("{:.2f}", ratio), goal);
}

/// The errors of a measurement, shown only if it fails: a figure's output is its line alone.
class HeldErrors {
public:
    HeldErrors() {
        runtime::SetLogSink([this](runtime::LogLevel level, std::string_view message) {
            if (level < runtime::LogLevel::Error) return;
            const std::lock_guard lock(mMutex);
            // The size is checked before appending, so the last message kept may run past the
            // limit.
            if (mText.size() < kMostBytes) mText += fmt::format("{}\n", message);
        });
    }

    void Show() {
        const std::lock_guard lock(mMutex);
        fmt::print(stderr, "{}", mText);
    }

private:
    static constexpr std::size_t kMostBytes = 1 << 20;

    std::mutex mMutex;
    std::string mText;
};

/// So that no figure meets the singletons or the heap that another has left.
bool MeasureApart(const std::string& name, const Definition& figure) {
    const pid_t child = fork();
    if (child == 0) {
        // Static, because the log sink keeps a pointer to it until the process ends.
        static HeldErrors errors;
        const bool measured = runtime::Guarded([&] { Measure(name, figure); });
        if (!measured) errors.Show();
        std::_Exit(measured ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    // A zero status means a normal exit with EXIT_SUCCESS; a signal, another exit code or a failed
    // fork leads to the "failed" row.
    if (child > 0 && waitpid(child, &status, 0) == child && status == 0) return true;
    PrintRow(name, "failed", "", "", "");
    return false;
}

}  // namespace

// The map orders figures by name, and a second figure of the same name is dropped.
Figure::Figure(std::string name, std::optional<double> goal, std::function<Measurement()> measure) {
    runtime::Immortal<Figures>().emplace(std::move(name), Definition{goal, std::move(measure)});
}

Measurement Race(const std::function<void()>& ours, const std::function<void()>& baseline) {
    constexpr int kRounds = 5;
    // Registering in turns spreads slow drift of the machine over both contestants.
    for (int round = 0; round < kRounds; ++round) {
        Enter("ours", ours);
        Enter("baseline", baseline);
    }
    BestTimes best;
    benchmark::RunSpecifiedBenchmarks(&best);
    // Leaves the registry empty, so that a later Race in this process doesn't run these entries
    // again.
    benchmark::ClearRegisteredBenchmarks();
    return {best.seconds.at("ours"), best.seconds.at("baseline")};
}

void ApartInto(std::span<std::byte> result, const std::function<void()>& measure) {
    int channel[2];
    if (pipe(channel) != 0) throw runtime::IoError("There is no pipe for the measuring process.");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const bool ranThrough = runtime::Guarded(measure);
        const auto sent = write(channel[1], result.data(), result.size());
        std::_Exit(ranThrough && sent == static_cast<ssize_t>(result.size()) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // With the parent's write end closed, the read sees end of file if the child dies without
    // writing, instead of waiting forever.
    close(channel[1]);
    const auto received = read(channel[0], result.data(), result.size());
    close(channel[0]);
    int status = 0;
    // A failed fork is ruled out first, since waitpid with -1 would wait for any child.
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0 ||
        received != static_cast<ssize_t>(result.size())) {
        throw runtime::IoError("The measuring process failed.");
    }
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench

int main(int argc, char** argv) {
    const std::string_view filter = argc > 1 ? argv[1] : "";
    for (const auto& [name, figure] : runtime::Immortal<bench::Figures>())
        bench::sNameWidth = std::max(bench::sNameWidth, bench::Width(name));
    bench::PrintRow("figure", "ours", "baseline", "ratio", "goal");
    bool measuredAll = true;
    for (const auto& [name, figure] : runtime::Immortal<bench::Figures>()) {
        // `&=` doesn't short-circuit, so figures after a failed one are still measured.
        if (runtime::Contains(name, filter)) measuredAll &= bench::MeasureApart(name, figure);
    }
    return measuredAll ? EXIT_SUCCESS : EXIT_FAILURE;
}
