#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "account_sdk/bridge/bridge_allocator.h"
#include "account_sdk/bridge/callback_helper.h"
#include "account_sdk/foundation/hub.h"
#include "account_sdk/foundation/sdk_manager.h"
#include "standins/account/core/core.h"

namespace support {

/// A started SDK over the stand-in libraries, with one hub. Each test ends with every block, callback, pointer and
/// native object accounted for.
class SdkTest : public testing::Test {
protected:
    void SetUp() override {
        mBlocksBefore = Ostra::Foundation::Utilities::BridgeAllocator::LiveBlocks();
        hub = Ostra::Foundation::SdkManager::StartSdk(ostra::foundation::HubConfig(), {});
    }

    void TearDown() override {
        // Every wrapper that the test made is gone by now, and each ended its native object.
        EXPECT_EQ(standins::account::Core::Get().NamedObjects(), 0U) << "native objects left behind";
        hub.reset();
        EXPECT_EQ(Ostra::Foundation::Utilities::BridgeAllocator::LiveBlocks(), mBlocksBefore) << "blocks left behind";
        EXPECT_EQ(Ostra::Foundation::Utilities::CallbackHelper::PendingCount(), 0U) << "callbacks left behind";
        EXPECT_EQ(standins::account::Core::Get().HeldPointers(), 0U);
    }

    void Pump() { hub->invokeCallbacks(); }

    std::shared_ptr<ostra::foundation::IHub> hub;

private:
    std::int64_t mBlocksBefore = 0;
};

}  // namespace support
