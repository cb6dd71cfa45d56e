#include <thread>

#include <gmock/gmock.h>

#include "boot/services/config/service_settings.h"
#include "boot/services/encrypt/encrypt_tools.h"
#include "support/address_space.h"
#include "support/captured_log.h"

namespace Game {
namespace {

constexpr const char* kKey = "0123456789abcdef";

runtime::Bytes Xored(const runtime::Bytes& input) {
    const auto* output = EncryptTools::Xor(&input);
    return output ? *output : runtime::Bytes{0xEE};
}

TEST(EncryptTools, RepeatsTheKeyFromTheStartOfEachInput) {
    Settings().sectionKey = kKey;
    // Written by hand: '0' is 0x30 and 'f' is 0x66.
    EXPECT_EQ(Xored({0x00}), (runtime::Bytes{0x30}));
    runtime::Bytes seventeen(17, 0xFF);
    const auto scrambled = Xored(seventeen);
    ASSERT_EQ(scrambled.size(), 17U);
    EXPECT_EQ(scrambled[15], 0xFF ^ 0x66);
    EXPECT_EQ(scrambled[16], 0xFF ^ 0x30);
    EXPECT_EQ(Xored({0x31, 0x31}), (runtime::Bytes{0x01, 0x00}));
    EXPECT_EQ(Xored(Xored(seventeen)), seventeen);

    const runtime::Bytes empty;
    EXPECT_EQ(EncryptTools::Xor(&empty), &empty);
    EXPECT_EQ(EncryptTools::Xor(nullptr), nullptr);
}

TEST(EncryptTools, EachThreadHasItsOwnBuffer) {
    Settings().sectionKey = kKey;
    const runtime::Bytes a(100'000, 0x11);
    const runtime::Bytes b(70'001, 0x22);
    runtime::Bytes fromA;
    runtime::Bytes fromB;
    {
        std::jthread first([&] {
            for (int i = 0; i < 50; ++i) fromA = *EncryptTools::Xor(&a);
        });
        std::jthread second([&] {
            for (int i = 0; i < 50; ++i) fromB = *EncryptTools::Xor(&b);
        });
    }
    EXPECT_EQ(fromA, Xored(a));
    EXPECT_EQ(fromB, Xored(b));
    EXPECT_NE(EncryptTools::Xor(&a), nullptr);
}

TEST(EncryptTools, RefusesToWorkWithoutAProperKey) {
    const support::CapturedLog log;
    Settings().sectionKey = "0123456789ABCDEF";
    const runtime::Bytes input{1, 2, 3};
    EXPECT_EQ(EncryptTools::Xor(&input), nullptr);
    EXPECT_EQ(log.Errors().size(), 1U);
}

TEST(EncryptTools, GivesNoneRatherThanTheLastFilesBytesWhenItRunsOutOfMemory) {
    if (support::kSanitized) GTEST_SKIP() << "The sanitizers reserve more address space than any limit leaves.";
    Settings().sectionKey = kKey;
    const runtime::Bytes small(100, 0x11);
    const runtime::Bytes large(256U << 20U, 0x22);
    ASSERT_NE(EncryptTools::Xor(&small), nullptr);
    const support::CapturedLog log;
    const runtime::Bytes* result = nullptr;
    {
        const support::AddressSpaceLimit limit(64U << 20U);
        result = EncryptTools::Xor(&large);
    }
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(log.Errors().size(), 1U);
    ASSERT_NE(EncryptTools::Xor(&large), nullptr);
}

}  // namespace
}  // namespace Game
