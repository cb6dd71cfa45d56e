#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "account_sdk/sdk_fixture.h"
#include "identity/client/identity_service_service.h"
#include "standins/account/authentication/identity_answers.h"

/// What the client's tests share: a started SDK with one client, and a record of what one call delivered.
namespace support {

/// A started SDK with one client on its hub; each test ends with no answer left unused.
class IdentityClientTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        client = ostra::lumoid::grpc::model::IIdentityServiceService::createService(hub);
    }

    void TearDown() override {
        client.reset();
        EXPECT_EQ(standins::account::Answers::Pending(), 0U) << "answers left unused";
        SdkTest::TearDown();
    }

    std::shared_ptr<ostra::lumoid::grpc::model::IIdentityServiceService> client;
};

/// What one call delivered: whether the action ran, and with what.
template <class Response>
struct Delivered {
    bool ran = false;
    std::optional<Response> response;
    std::optional<ostra::foundation::Error> error;

    ostra::lumoid::grpc::model::IIdentityServiceService::Callback<Response> Callback(std::uint32_t group = 0) {
        return {[this](std::optional<Response> r, std::optional<ostra::foundation::Error> e) {
                    ran = true;
                    response = std::move(r);
                    error = std::move(e);
                },
                group};
    }
};

}  // namespace support
