/*
 * Tests the replaceable log sink: replacing it waits for a running call, a sink may log and
 * replace itself, and an exception is written with its type name. Each test puts the previous sink
 * back, because its own sinks capture local variables by reference.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "runtime/errors.h"
#include "runtime/log.h"

namespace runtime {
namespace {
using testing::ElementsAre;

TEST(Log, ASinkThatWasReplacedIsNoLongerRunning) {
    std::atomic<bool> entered = false;
    std::atomic<bool> released = false;
    std::atomic<bool> replaced = false;
    std::atomic<bool> ranAfterReplacing = false;
    const auto first = SetLogSink([&](LogLevel, std::string_view) {
        entered = true;
        while (!released) std::this_thread::yield();
        // Had the replacement returned while this call was still running, the flag would already
        // be true here.
        ranAfterReplacing = replaced.load();
    });
    std::thread writer([] { LogInfo("slow"); });
    while (!entered) std::this_thread::yield();

    // Runs on another thread because it should block until `released` is set below; waiting for it
    // here would deadlock.
    auto replacing = std::async(std::launch::async, [&] {
        auto previous = SetLogSink([](LogLevel, std::string_view) {});
        replaced = true;
        return previous;
    });
    // A replacement that does not wait is let through at once; one that waits is let through after a while.
    (void)replacing.wait_for(std::chrono::milliseconds(200));
    released = true;
    writer.join();
    (void)replacing.get();
    EXPECT_FALSE(ranAfterReplacing);
    SetLogSink(first);
}

TEST(Log, ASinkMayLogAndReplaceItself) {
    std::vector<std::string> seen;
    LogSink previous;
    previous = SetLogSink([&](LogLevel, std::string_view message) {
        seen.emplace_back(message);
        if (message == "outer") LogInfo("inner");
        if (message == "inner") SetLogSink(previous);
    });
    LogInfo("outer");
    // The sink put `previous` back on hearing "inner", so this message no longer reaches `seen`.
    LogInfo("after");
    EXPECT_THAT(seen, ElementsAre("outer", "inner"));
}

TEST(Log, AnErrorIsLoggedWholeWithItsNulsShownEscaped) {
    std::vector<std::string> seen;
    const auto previous = SetLogSink([&](LogLevel, std::string_view message) { seen.emplace_back(message); });
    using namespace std::string_literals;
    LogException(FormatError("The name 'a\0../b' is refused."s));
    SetLogSink(previous);
    EXPECT_THAT(seen, ElementsAre("runtime.FormatError: The name 'a\\0../b' is refused."));
}

}  // namespace
}  // namespace runtime
