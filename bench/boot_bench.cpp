#include <chrono>
#include <filesystem>
#include <fstream>

#include "boot/startup/register_types.h"
#include "engine/assets/scene_loader.h"
#include "engine/device/application.h"
#include "engine/loop/loop.h"
#include "engine/register_types.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "runtime/errors.h"
#include "runtime/log.h"
#include "support/figure.h"
#include "support/sample_boot.h"
#include "support/temporary_folder.h"

namespace {
namespace fs = std::filesystem;

const fs::path kSample = ZORN_SAMPLE_CONTENT;

/// What one start of a process came to.
struct Start {
    double seconds = 0;
    double frames = 0;
    double peakMebibytes = 0;
};

/// The most memory that this process has held so far.
double PeakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The baseline: a program that only opens the graphics context that the client draws with, and draws one frame.
Start OpenTheContext() {
    const auto start = std::chrono::steady_clock::now();
    engine::OpenHeadlessDisplay();
    engine::RunFrame();
    return {SecondsSince(start), 1, PeakMebibytes()};
}

/// The sample's boot in `folder`, from the first scene to the gameplay module's start object, with frames uncapped.
Start BootTheSample(const fs::path& folder) {
    engine::Application().SetFolders(folder / "package", folder / "data");
    support::LoopbackServer server;
    support::StageSampleBoot(server, kSample);
    runtime::SetLogSink([](runtime::LogLevel, std::string_view) {});

    // In the client's order.
    const auto start = std::chrono::steady_clock::now();
    engine::RegisterTypes();
    boot_startup::RegisterLayersAboveTheEngine();
    engine::SceneLoader::Prefetch("Init");
    engine::OpenHeadlessDisplay();
    engine::RunLoadHooks();
    if (!engine::SceneLoader::Load("Init", engine::SceneMode::Single))
        throw runtime::IoError("There is no first scene.");
    constexpr int kEnoughFrames = 100'000;
    int frames = 0;
    while (!engine::FindNode("HotfixLogic(Clone)")) {
        if (++frames > kEnoughFrames) throw runtime::IoError("The boot did not reach the start object.");
        engine::RunFrame();
    }
    return {SecondsSince(start), static_cast<double>(frames), PeakMebibytes()};
}

struct Starts {
    Start context, fresh, upToDate;
};

Starts MeasureStarts() {
    const support::TemporaryFolder folder;
    Starts starts;
    // Each in a fresh process, as a program's start is.
    starts.context = bench::Apart(OpenTheContext);
    starts.fresh = bench::Apart([&] { return BootTheSample(folder.Path()); });
    starts.upToDate = bench::Apart([&] { return BootTheSample(folder.Path()); });
    return starts;
}

const bench::Figure kUpToDate("boot: to the start object, up to date, frames uncapped / opening the graphics context",
                              2, [] {
                                  const auto starts = MeasureStarts();
                                  return bench::Measurement{starts.upToDate.seconds, starts.context.seconds};
                              });
const bench::Figure kFresh("boot: to the start object, fresh, from a loopback server / opening the graphics context",
                           std::nullopt, [] {
                               const auto starts = MeasureStarts();
                               return bench::Measurement{starts.fresh.seconds, starts.context.seconds};
                           });
const bench::Figure kFrames("boot: frames to the start object, fresh / up to date", std::nullopt, [] {
    const auto starts = MeasureStarts();
    return bench::Measurement{starts.fresh.frames, starts.upToDate.frames, "frames"};
});
const bench::Figure kMemory("boot: peak memory at the start object, up to date / opening the graphics context", 1.4,
                            [] {
                                const auto starts = MeasureStarts();
                                return bench::Measurement{starts.upToDate.peakMebibytes, starts.context.peakMebibytes,
                                                          "MiB"};
                            });

}  // namespace
