/*
 * Checks how the coroutine registry replaces, stops and forgets routines by kind. The routines
 * count their own resumes, so a counter that stands still while frames are stepped shows that its
 * routine has ended.
 */
#include <gmock/gmock.h>

#include "matchview/playback/coroutine_mgr.h"
#include "support/frames.h"

namespace Game {
namespace {

// Counts before it waits, so a routine stands at 1 as soon as it is begun and gains one per
// stepped frame. The counter is a raw pointer and must outlive the last resume.
engine::Routine Count(int* counter) {
    while (true) {
        ++*counter;
        co_await engine::NextFrame();
    }
}

TEST(RoutineRegistry, StopsTheEarlierRoutineOfAKindOnlyWhenAsked) {
    auto& registry = DreyCoroutineMgr::Instance();
    int first = 0;
    int second = 0;
    int third = 0;
    // The second begin passes true and so ends the first routine, which stays at 1. The second
    // stands at 1 when begun and at 4 after three frames.
    registry.BeginCorHandler("scan", Count(&first), true);
    registry.BeginCorHandler("scan", Count(&second), true);
    support::StepFrames(3);
    EXPECT_EQ(first, 1) << "The first ran to its first wait only.";
    EXPECT_EQ(second, 4);

    // Without ending the old one, both run, and only the newer one can be stopped by kind.
    registry.BeginCorHandler("scan", Count(&third), false);
    support::StepFrames(1);
    registry.EndCorHandler("scan");
    // Ending a kind that was not registered leaves the running routines alone.
    registry.EndCorHandler("other");
    support::StepFrames(2);
    // The second went on from 4 through one frame and then two more, to 7. The third counted 1 at
    // its begin and 2 after one frame, and then was ended.
    EXPECT_EQ(second, 7);
    EXPECT_EQ(third, 2);
    EXPECT_EQ(registry.Find("scan"), nullptr);

    registry.BeginCorHandler("a", Count(&first), false);
    // Ended before any frame is stepped, so the begin adds the one count that takes first from 1
    // to 2.
    registry.EndAllCor();
    support::StepFrames(2);
    EXPECT_EQ(first, 2);
}

}  // namespace
}  // namespace Game
