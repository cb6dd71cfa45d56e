/*
 * Tests how completions from the native side reach stored callbacks. StoreCallback gives a pointer
 * for a callback, and Complete calls the native routine with that pointer and two serialized
 * blocks. The routine frees the blocks, which the tests check by comparing live block counts, but
 * the pointer stays pending until it is released.
 */
#include <gmock/gmock.h>

#include "account_sdk/bridge/callback_helper.h"
#include "account_sdk/bridge/calls.h"
#include "account_sdk/foundation/error.h"
#include "bytes.h"
#include "support/captured_log.h"

namespace {

using namespace Ostra::Foundation::Utilities;
using ostra::foundation::Error;
using Result = std::optional<std::string>;
using Form = Callback<Result, std::optional<Error>>;

/// What a native library calls back with: a text block and an error block.
void* const kRoutine = reinterpret_cast<void*>(calls::RoutineFor<Form, ostra::native::Routine2>::kAddress);

// Casts the untyped address back to the two-block routine and calls it. The blocks belong to the
// routine from then on, so no caller frees them.
void Complete(void* pointer, void* first, void* second) {
    reinterpret_cast<ostra::native::Routine2>(kRoutine)(pointer, first, second);
}

std::optional<Error> ErrorWithCode(std::uint32_t code) {
    Error error;
    error.code = code;
    return error;
}

TEST(Callbacks, DeliverResultsInOrderAndLeaveThePointerToTheNativeSide) {
    // Counted before anything is serialized, so that an equal count at the end shows that both
    // blocks were freed.
    const auto blocks = BridgeAllocator::LiveBlocks();
    std::vector<std::string> seen;
    void* pointer = CallbackHelper::StoreCallback(std::make_shared<const Form>(
        [&](Result text, std::optional<Error> error) { seen.push_back(*text + std::to_string(error->code)); }));
    Complete(pointer, MarshalUtility::Serialize(std::string("r")), MarshalUtility::Serialize(ErrorWithCode(5)));
    EXPECT_THAT(seen, testing::ElementsAre("r5"));
    // Delivery does not use the pointer up; only the release below does.
    EXPECT_EQ(CallbackHelper::PendingCount(), 1U);
    CallbackHelper::ReleaseHandle(pointer);
    EXPECT_EQ(BridgeAllocator::LiveBlocks(), blocks);
}

TEST(Callbacks, ReleasingAPointerTwiceWarnsTheSecondTime) {
    void* pointer = CallbackHelper::StoreCallback(std::make_shared<const Callback<>>([] {}));
    // Captured before the first release, so that its silence is checked as well as the second
    // one's warning.
    const support::CapturedLog log;
    CallbackHelper::ReleaseHandle(pointer);
    EXPECT_TRUE(log.All().empty());
    CallbackHelper::ReleaseHandle(pointer);
    EXPECT_THAT(log.At(runtime::LogLevel::Warning),
                testing::ElementsAre("Could not find handlePtr '" +
                                     std::to_string(reinterpret_cast<std::uintptr_t>(pointer)) + "' in handle set."));
}

TEST(Callbacks, ACompletionThatCannotBeDeliveredIsLoggedAndItsBlocksFreed) {
    const auto blocks = BridgeAllocator::LiveBlocks();
    // Takes one int where the routine delivers a text and an error, so the stored callback does
    // not fit the call.
    void* wrongForm = CallbackHelper::StoreCallback(std::make_shared<const Callback<int>>([](int) {}));
    void* throwing = CallbackHelper::StoreCallback(std::make_shared<const Form>(
        [](Result, std::optional<Error>) { throw runtime::InvalidOperationError("the action failed"); }));
    void* unknown = reinterpret_cast<void*>(std::uintptr_t{1} << 40);

    const support::CapturedLog log;
    // Each pointer fails in its own way: no stored callback, one of another form, and one whose
    // action throws. Each must log one error and free its two blocks.
    for (void* pointer : {unknown, wrongForm, throwing}) {
        Complete(pointer, MarshalUtility::Serialize(std::string("r")), MarshalUtility::Serialize(ErrorWithCode(1)));
    }
    EXPECT_EQ(log.Errors().size(), 3U);
    EXPECT_EQ(BridgeAllocator::LiveBlocks(), blocks);
    // A failed delivery leaves the pointer stored too. The unknown one was never stored, so it
    // needs no release.
    CallbackHelper::ReleaseHandle(wrongForm);
    CallbackHelper::ReleaseHandle(throwing);
}

TEST(Callbacks, StoreEachCallAPointerOfItsOwn) {
    const auto callback = std::make_shared<const Callback<>>([] {});
    void* first = CallbackHelper::StoreCallback(callback);
    void* second = CallbackHelper::StoreCallback(callback);
    EXPECT_NE(first, second);
    // Drops both entries at once, without being given their pointers.
    CallbackHelper::ReleaseHandles();
    EXPECT_EQ(CallbackHelper::PendingCount(), 0U);
}

}  // namespace
