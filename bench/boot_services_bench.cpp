/*
 * Sets three services of the boot beside a plain counterpart: Xor beside memcpy, timer work among
 * 10,000 waiting events beside the same among 1,000, and a download driven by frames beside a
 * blocking curl transfer. The timers and the settings are global, so what one step leaves there is
 * seen by the next, and the timer measurement clears all events before it adds its own.
 */
#include <cstring>
#include <thread>

#include <curl/curl.h>

#include "boot/services/config/service_settings.h"
#include "boot/services/encrypt/encrypt_tools.h"
#include "boot/services/net/network_downloads.h"
#include "boot/services/time/vision_timer.h"
#include "engine/loop/loop.h"
#include "support/figure.h"
#include "support/loopback_server.h"

namespace {
using namespace Game;

bench::Measurement XorBeside(std::size_t size) {
    Settings().sectionKey = "0123456789abcdef";
    const runtime::Bytes input(size, 0x5A);
    runtime::Bytes copy(size);
    const auto xor_ = [&] { bench::DoNotOptimize(EncryptTools::Xor(&input)->data()); };
    // The destination is allocated once, outside the timing, so the baseline is the copying alone.
    const auto memcpy_ = [&] {
        std::memcpy(copy.data(), input.data(), size);
        bench::DoNotOptimize(copy.data());
    };
    return bench::Race(xor_, memcpy_);
}

/// Scheduling and cancelling a hundred events, and the frame that sweeps, among `others` that stay. A frame visits
/// 500 events at most, which recycles the cancelled ones as fast as they come, so that the pool stays full.
std::function<void()> ScheduleAmong(int others, std::vector<VisionTimer::Handle>& handles) {
    // The events that stay are added here, once, and not in the returned function that is timed.
    // At a million seconds they do not fall due during a run.
    for (int i = 0; i < others; ++i) VisionTimer::In(VisionTimer::Seconds(1e6F), VisionTimer::Callback([] {}));
    // The returned function keeps a reference to the caller's handles, which must outlive it.
    return [&handles] {
        for (auto& handle : handles) VisionTimer::In(VisionTimer::Seconds(0.5F), VisionTimer::Callback([] {}), &handle);
        // Cancelling comes before the frame, so that the frame meets a hundred events that are
        // already cancelled.
        for (auto& handle : handles) handle.Cancel();
        engine::RunFrame();
    };
}

bench::Measurement TimerOperations() {
    std::vector<VisionTimer::Handle> handles(100);
    // Only the time of the first function is wanted from this race, so its rival is empty. The two
    // times taken this way are then set beside each other in the returned measurement.
    const auto few = [&] {
        VisionTimer::DestroyAll();
        return bench::Race(ScheduleAmong(1'000, handles), [] {}).ours;
    }();
    // Without this, the 1,000 events of the first race would still be waiting and the second would
    // run among 11,000.
    VisionTimer::DestroyAll();
    const auto many = bench::Race(ScheduleAmong(10'000, handles), [] {}).ours;
    return {many, few};
}

// libcurl takes any return value other than the number of bytes it handed over as an error and
// ends the transfer, so the full size * count is returned.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

bench::Measurement Download() {
    constexpr std::size_t kSize = 50U << 20U;
    support::LoopbackServer server;
    server.Serve("/big", {.body = std::string(kSize, 'm')});

    const auto ours = [&] {
        bool done = false;
        const auto download = NetWorkDownloads::Create(server.Url("/"), 1, true);
        download->SetDownloadData(
            "big", "", nullptr,
            [&](const DownloadPointer&, bool isSuccess, std::int32_t, const std::string&, const DownloadBuffer& bytes) {
                // A failed or short transfer would look fast, so it ends the program instead of
                // giving a time. The curl side makes the same check.
                if (!isSuccess || bytes->size() != kSize) std::abort();
                done = true;
            },
            false, true);
        download->OnStartDownFile();
        // The callback writes to `done` on this stack, so the loop runs frames until it has been
        // called. The yield between frames gives other threads a chance to run.
        while (!done) {
            engine::RunFrame();
            std::this_thread::yield();
        }
    };
    const auto curl = [&] {
        std::string body;
        CURL* handle = curl_easy_init();
        const auto url = server.Url("/big");
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Append);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
        if (curl_easy_perform(handle) != CURLE_OK || body.size() != kSize) std::abort();
        curl_easy_cleanup(handle);
    };
    return bench::Race(ours, curl);
}

const bench::Figure kXor("boot: Xor of a 1 MB section file / memcpy", 3, [] { return XorBeside(1U << 20U); });
const bench::Figure kTimer("boot: schedule, cancel, sweep 100 events among 10,000 / among 1,000", 1.5, TimerOperations);
const bench::Figure kDownload("boot: 50 MB download from loopback / curl", 1.5, Download);

}  // namespace
