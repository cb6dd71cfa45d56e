/*
 * Sets two recycling containers against their standard counterparts under a steady load, where as
 * much leaves as enters. The containers outlive the single calls, and each call leaves them as
 * full as it found them, so repeated runs measure the settled state and not the first growth.
 */
#include <deque>
#include <list>

#include "core/containers/auto_recycled_linked_list.h"
#include "core/network/circular_buffer.h"
#include "support/figure.h"

namespace {
using namespace Zorn::Core;

/// A queue of 50 values that one value enters and one leaves, 10,000 times.
bench::Measurement SteadyQueue() {
    AutoRecycledLinkedList<std::int64_t> ours;
    std::list<std::int64_t> standard;
    // Fills both queues alike beforehand; in the loops they go from 50 to 51 and back.
    for (std::int64_t i = 0; i < 50; ++i) {
        ours.AddLast(i);
        standard.push_back(i);
    }
    return bench::Race(
        [&] {
            for (std::int64_t i = 0; i < 10'000; ++i) {
                ours.AddLast(i);
                ours.RemoveFirst();
            }
            bench::DoNotOptimize(ours.First());
        },
        [&] {
            for (std::int64_t i = 0; i < 10'000; ++i) {
                // std::list allocates a node for each value entered and frees one for each value
                // that leaves, which is the cost being compared.
                standard.push_back(i);
                standard.pop_front();
            }
            bench::DoNotOptimize(standard.front());
        });
}

/// 1,000 frames of 300 bytes written and read back, as a connection's receive side does.
bench::Measurement Frames() {
    const std::vector<std::uint8_t> frame(300, 7);
    std::vector<std::uint8_t> into(300);
    CircularBuffer ours;
    std::deque<std::uint8_t> standard;
    return bench::Race(
        [&] {
            for (int i = 0; i < 1'000; ++i) {
                // Each frame is read before the next is written, so no more than 300 bytes wait at
                // a time.
                ours.Write(frame);
                bench::DoNotOptimize(ours.Read(into, 0, static_cast<int>(into.size())));
            }
        },
        [&] {
            for (int i = 0; i < 1'000; ++i) {
                standard.insert(standard.end(), frame.begin(), frame.end());
                // A deque has no call that reads and removes, so the bytes are copied out first
                // and erased after.
                std::copy_n(standard.begin(), into.size(), into.begin());
                standard.erase(standard.begin(), standard.begin() + std::ptrdiff_t(into.size()));
                bench::DoNotOptimize(into.data());
            }
        });
}

const bench::Figure kQueue("core: recycling list at a steady size / std::list", 1.0, SteadyQueue);
const bench::Figure kFrames("core: circular buffer of frames / std::deque of bytes", 1.0, Frames);

}  // namespace
