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

// Where the up-to-date boot's time goes, past the graphics context that the baseline opens too (60 to 90 ms here):
// the first scene some 5 ms; the first frame 25 to 50 ms, of which the loading picture's upload with its mipmaps
// takes 7 to 10 and the software renderer's draw-time code for the interface's program 8 to 12, while the program
// itself, kept as the driver's binary since the fresh boot, comes back in under a millisecond (linking it took 8 to
// 17); then 25 to 30 frames of 0.15 to 0.3 ms each, where there were 47 to 52, which wait on work elsewhere: the
// versions 3 (their copy from the package), the update check about 9 (its transfer on loopback), the six metadata
// images 7 with their bundle's opening, one after the other, the module 5 (a worker reads its 1.1 MB) and the start
// object 2. A load from an open bundle takes the one frame from the one in which it is asked for to the next, where
// it took three, one for each link of its chain. The work among those frames: the publisher's start about 2.4 ms,
// the six images' registration with the first digest of the module's bundle about 2.3, and the second digest, the
// module's own loading and its types 6.5 to 7 (each MD5 of the 1.1 MB takes some 1.7). In one profile, the dynamic
// linker's look-ups of symbols took some 7 ms more than in the baseline's process, where they load the driver.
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
// Where the up-to-date boot's memory goes at the start object, past the baseline's (heaptrack and /proc/self/smaps):
// above all the software renderer's bins. It bins each frame's draws and rasterizes them only when its scene is full
// or something waits for the picture, which no headless frame does, and it copies its whole fragment state, about
// 65 KB, for each draw whose textures or uniforms differ from the one before: the 3 or 4 draws of a loading frame
// keep some 200 KB, and the 25 to 30 frames of the boot some 4 MB (the 47 to 52 that it took before kept 3 to 3.5
// MB more, by its peak: 126.4 to 127.4 MiB, now 123.3 to 124). Waiting for each frame instead would keep one,
// but rasterizing a frame takes 4 to 5 ms, which would double the time to the start object. Beyond those, LLVM's
// code that compiles the draw-time code adds 11 MB that the baseline never touches, the code of the layers that the
// boot runs some 7 MB, and the loading picture with its mipmaps 4.9 MB.
const bench::Figure kMemory("boot: peak memory at the start object, up to date / opening the graphics context", 1.4,
                            [] {
                                const auto starts = MeasureStarts();
                                return bench::Measurement{starts.upToDate.peakMebibytes, starts.context.peakMebibytes,
                                                          "MiB"};
                            });

}  // namespace
