/*
 * Tests the hub: its services, log delivery, jobs, names and frame pumping. Immediate listeners
 * run inside writeMessage, while the others wait until their callback group is invoked, which Pump
 * does for the default group. A job gets one step in each idle call and is dropped once it reports
 * that it is done. The last test does without the fixture and lets a life cycle component own the
 * hub and pump it with the frames.
 */
#include <atomic>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "account_sdk/bridge/native.h"
#include "account_sdk/bridge/object_store.h"
#include "account_sdk/foundation/config_binding.h"
#include "account_sdk/foundation/job.h"
#include "account_sdk/foundation/logging_service.h"
#include "account_sdk/foundation/sdk_life_cycle_helper.h"
#include "bytes.h"
#include "engine/loop/loop.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "sdk_fixture.h"
#include "support/allocations.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace {

using namespace ostra::foundation;
using Ostra::Foundation::Utilities::BridgeAllocator;
using Ostra::Foundation::Utilities::HandleObject;
using Ostra::Foundation::Utilities::MarshalUtility;
using Ostra::Foundation::Utilities::ObjectStore;
using Message = ILoggingService::LogMessage;
using Listener = Ostra::Foundation::Utilities::Callback<std::optional<Message>>;
using Level = ILoggingService::LogLevel;

// Adds a message collector to the fixture, which supplies `hub` and `Pump`.
class Hub : public support::SdkTest {
protected:
    /// Collects the titles of the messages that reach it.
    Listener Collect(std::vector<std::string>& titles, std::uint32_t group = 0) {
        // Holds `titles` by reference, so the vector must outlive every delivery. A message
        // without a title is collected as an empty text.
        return Listener([&titles](std::optional<Message> message) { titles.push_back(message->title.value_or("")); },
                        group);
    }
};

TEST_F(Hub, GivesOutEachServiceOnceWhileItIsHeld) {
    const auto logging = hub->getLoggingService();
    ASSERT_NE(logging, nullptr);
    // `logging` keeps the wrapper alive, so the same one is found again instead of a second being
    // made.
    EXPECT_EQ(hub->getLoggingService(), logging);
    EXPECT_EQ(LoggingService::getService(hub), logging);
    EXPECT_NE(hub->getNetworkService(), nullptr);

    // A hub that the native side does not know has no services.
    const auto stranger = HandleObject::Wrap<IHub>(ObjectStore::GetUniqueHandle());
    EXPECT_EQ(stranger->getLoggingService(), nullptr);
}

TEST_F(Hub, ReadsBackItsConfiguration) {
    HubConfig config;
    config.clientId = "client";
    config.clientIndex = 3;
    // Written with its namespace, because plain Hub means the fixture here.
    const auto other = ostra::foundation::Hub::create(config);
    EXPECT_EQ(other->getConfig(), config);
}

TEST_F(Hub, DeliversCallbacksByGroup) {
    const auto logging = hub->getLoggingService();
    std::vector<std::string> grouped;
    std::vector<std::string> plain;
    logging->addLoggingCallback(Collect(grouped, 7), ILoggingService::LoggingCallbackMode::OnInvokeCallbacks);
    logging->addLoggingCallback(Collect(plain), ILoggingService::LoggingCallbackMode::OnInvokeCallbacks);
    logging->writeMessage("game", Level::WARN, "first", "text");
    EXPECT_TRUE(grouped.empty());

    // Invoking a group without listeners delivers nothing and uses nothing up: the message still
    // reaches group 7 afterwards.
    hub->invokeCallbacks(3);
    EXPECT_TRUE(grouped.empty());
    hub->invokeCallbacks(7);
    EXPECT_THAT(grouped, testing::ElementsAre("first"));
    // Group 7 was invoked alone. The plain listener is in group 0 and has to wait for Pump.
    EXPECT_TRUE(plain.empty());
    Pump();
    EXPECT_THAT(plain, testing::ElementsAre("first"));
}

TEST_F(Hub, LogsAboveTheThresholdOfEachPackage) {
    const auto logging = hub->getLoggingService();
    std::vector<std::string> immediate;
    logging->addLoggingCallback(Collect(immediate), ILoggingService::LoggingCallbackMode::Immediate);
    logging->setThresholdLogLevel(Level::WARN);
    logging->setThresholdLogLevel("chatty", Level::kVerbose);
    EXPECT_EQ(logging->getThresholdLogLevel(), Level::WARN);
    // The package's own threshold wins over the general one. It was set as kVerbose and reads back
    // as VERBOSE, two names for one level.
    EXPECT_EQ(logging->getThresholdLogLevel("chatty"), Level::VERBOSE);

    // INFO lies below the general WARN and is dropped, while ERR passes. DBG passes only because
    // "chatty" has a lower threshold of its own.
    logging->writeMessage("game", Level::INFO, "dropped", "");
    logging->writeMessage("game", Level::ERR, "kept", "");
    logging->writeMessage("chatty", Level::DBG, "chatter", "");
    // No Pump is needed, as Immediate listeners have already run inside writeMessage.
    EXPECT_THAT(immediate, testing::ElementsAre("kept", "chatter"));
}

TEST_F(Hub, ServesNativeThreadsWithHandlesCallbacksAndImmediateLogs) {
    const auto logging = hub->getLoggingService();
    // Atomic, because an Immediate listener runs on whichever thread writes the message, so four
    // threads count here at once.
    std::atomic<int> heard = 0;
    logging->addLoggingCallback(Listener([&](std::optional<Message>) { ++heard; }),
                                ILoggingService::LoggingCallbackMode::Immediate);
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    // Each thread fills a vector of its own, and the outer one never grows while they run, so no
    // lock is needed.
    std::vector<std::vector<std::int32_t>> drawn(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // `t` is captured by value, since the loop goes on changing it while the thread runs.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                drawn[t].push_back(ObjectStore::GetUniqueHandle());
                // Storing and releasing in every round makes the threads change the set of pending
                // callbacks at the same time.
                void* pointer = Ostra::Foundation::Utilities::CallbackHelper::StoreCallback(
                    std::make_shared<const Listener>([](std::optional<Message>) {}));
                Ostra::Foundation::Utilities::CallbackHelper::ReleaseHandle(pointer);
                logging->writeMessage("game", Level::FATAL, "from a thread", "");
            }
        });
    }
    // Everything the threads wrote is read only after the joins.
    for (auto& thread : threads) thread.join();
    std::set<std::int32_t> unique;
    for (const auto& handles : drawn) unique.insert(handles.begin(), handles.end());
    // Four threads with 200 draws each must give 800 different handles; a handle given out twice
    // would make the set smaller.
    EXPECT_EQ(unique.size(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_EQ(heard, kThreads * kEach);
}

TEST_F(Hub, ReadsLogMessagesAndTimestampsAsLaidOut) {
    // One byte for the level and three eight-byte pointers, without padding: 1 + 3 * 8 = 25.
    EXPECT_EQ(Message::BlockSize(), 25);
    std::vector<std::uint8_t> bytes(25, 0);
    // Level 8 is WARN. The zeros after it are null pointers, which read as absent fields.
    bytes[0] = 8;
    const auto warning = MarshalUtility::Deserialize<Message>(support::BlockOf(bytes));
    EXPECT_EQ(warning.level, Level::WARN);
    EXPECT_FALSE(warning.title || warning.message || warning.timestamp);
    EXPECT_EQ(Level::DBG, Level::DEBUG);

    Timestamp timestamp;
    timestamp.seconds = 1;
    timestamp.nanosecond = 2;
    void* block = MarshalUtility::Serialize(timestamp);
    // The seconds fill bytes 0 to 7 and the nanoseconds bytes 8 to 11, lowest byte first.
    EXPECT_EQ(support::BytesOf(block, 12), (std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}));
    // The serialized block belongs to the test. It points to no further blocks, so freeing it
    // alone is enough.
    BridgeAllocator::Deallocate(block);
}

/// Counts its steps and is done after two.
class CountingJob : public IJob {
public:
    CountingJob(Ostra::Foundation::Utilities::HandleKey key, int* steps) : IJob(key), mSteps(steps) {}
    void execute() override { ++*mSteps; }
    bool isDone() override { return *mSteps >= 2; }

private:
    // Not owned. The count lives in the test, which reads it after the job is gone, so it must
    // outlive the job.
    int* mSteps;
};

TEST_F(Hub, KeepsAJobUntilItIsCleanedUp) {
    int steps = 0;
    // Create supplies the handle key itself, so only the arguments after it are passed.
    auto job = IJob::Create<CountingJob>(&steps);
    const auto handle = job->GetHandle();
    hub->addJob(job);
    const std::weak_ptr<CountingJob> watch = job;
    // From here on the job lives only through what addJob has kept.
    job.reset();
    EXPECT_NE(ObjectStore::Get(handle), nullptr);

    // Each idle call runs a step and then asks whether the job is done. After the first the count
    // is 1 and the job stays; after the second it is 2, and both the job and its handle go.
    hub->idle();
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(watch.expired());
    hub->idle();
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(ObjectStore::Get(handle), nullptr);
}

/// A job whose work fails.
class FailingJob : public IJob {
public:
    explicit FailingJob(Ostra::Foundation::Utilities::HandleKey key) : IJob(key) {}
    void execute() override { throw runtime::InvalidOperationError("The job's work failed."); }
    // Done from the start, so the idle call that sees the failure also cleans the job up.
    bool isDone() override { return true; }
};

TEST_F(Hub, LogsWhatAJobThrowsInsteadOfLettingItReachTheRunner) {
    const support::CapturedLog log;
    auto job = IJob::Create<FailingJob>();
    const auto handle = job->GetHandle();
    hub->addJob(job);
    job.reset();
    EXPECT_NO_THROW(hub->idle());
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("The job's work failed.")));
    EXPECT_EQ(ObjectStore::Get(handle), nullptr) << "it was still cleaned up";
}

TEST_F(Hub, PumpsNothingWhenNothingIsPending) {
    // A first round outside the measurement gets through whatever is left from the setup or
    // allocated only once.
    hub->idle();
    Pump();
    // An idle round comes with every frame, so it must not allocate at all.
    EXPECT_EQ(support::AllocationsOf([&] {
                  hub->idle();
                  Pump();
              }),
              0U);
}

TEST_F(Hub, NamesTheDomainsAndPackagesOfTheNativeSide) {
    EXPECT_EQ(FoundationError::getDomain(), "ostra.foundation");
    // These domains only have to exist; their text is not fixed here.
    EXPECT_TRUE(HttpError::getDomain() && SslError::getDomain() && SocketError::getDomain() &&
                GrpcStatusError::getDomain());
    EXPECT_EQ(ostra::foundation::ConfigBinding::getPackageName(), "ostra.foundation");
    EXPECT_EQ(ostra::notifications::ConfigBinding::getPackageName(), "ostra.notifications");
    EXPECT_TRUE(ostra::authentication::ConfigBinding::getPackageName() &&
                ostra::authentication::apple::ConfigBinding::getPackageName() &&
                ostra::authentication::facebook::ConfigBinding::getPackageName() &&
                ostra::browserprovider::ConfigBinding::getPackageName());
}

TEST(SdkLifeCycleHelper, PumpsEachFrameUnlessSuspended) {
    for (const bool pumpWhileSuspended : {false, true}) {
        SCOPED_TRACE(pumpWhileSuspended);
        const auto node = engine::Node::Create("sdk");
        auto helper = node->AddComponent<Ostra::Foundation::Utilities::SdkLifeCycleHelper>();
        helper->pumpWhileSuspended = pumpWhileSuspended;
        // The component has its hub as soon as it is added, before any frame has run.
        ASSERT_NE(helper->hub, nullptr);
        const auto logging = helper->hub->getLoggingService();
        std::vector<std::string> seen;
        logging->addLoggingCallback(Listener([&](std::optional<Message> message) { seen.push_back(*message->title); }),
                                    ILoggingService::LoggingCallbackMode::OnInvokeCallbacks);
        const auto write = [&](std::string title) { logging->writeMessage("game", Level::FATAL, title, ""); };

        write("running");
        support::StepFrames();
        engine::SetPaused(true);
        write("paused");
        support::StepFrames();
        // "running" arrived before the pause. "paused" arrives during it only if pumping goes on
        // while suspended, so the count is 2 or 1.
        EXPECT_EQ(seen.size(), pumpWhileSuspended ? 2U : 1U);
        // Losing and regaining the focus makes the helper pump although the engine is still
        // paused, so "paused" has arrived under both settings.
        engine::SetFocused(false);
        engine::SetFocused(true);
        support::StepFrames();
        EXPECT_EQ(seen.size(), 2U);
        // The pause belongs to the engine, not to the node, so it has to be lifted before the next
        // pass.
        engine::SetPaused(false);
        engine::DestroyNow(node);
        support::StepFrames();
    }
}

}  // namespace
