/*
 * Pins the numeric behaviour of `MathfUtils` and the layer lookup of `LayerUtils` and
 * `UICameraTools`. Much of it rests on static state: a trigonometric table, the last cosine and a
 * ring of random values that advances with each draw. The checks aim at the edges, where float
 * rounding, NaN, infinity or malformed text could push a result out of its range. The last test
 * also changes the global layer names, so its first check needs "Effect" to be undefined still.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "boot/services/utility/layer_utils.h"
#include "boot/services/utility/mathf_utils.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"

namespace Game {
namespace {

TEST(MathfUtils, LooksSinesUpInItsTable) {
    EXPECT_EQ(MathfUtils::Sin(0), 0);
    EXPECT_EQ(MathfUtils::Cos(0), 1);
    // 1.5708 / 0.0015343555 is about 1023.75, yet the expected value is the sine of step 1022; the
    // two differ by more than the float comparison allows.
    EXPECT_FLOAT_EQ(MathfUtils::Sin(1.5708F), static_cast<float>(std::sin(1022 * 0.0015343555)));
    // The added 1e-4 keeps the quotient just above 4094, so rounding cannot drop it into the slot
    // below.
    EXPECT_EQ(MathfUtils::Sin(-0.001F), MathfUtils::Sin(4094 * MathfUtils::_trigTableAngleUnit + 1e-4F));
    MathfUtils::SinAndCos(0);
    EXPECT_EQ(MathfUtils::LastCosValue, 1);
    // Past the 32-bit range of the index, and no number at all: still a value of the table.
    for (const float angle : {1e10F, -1e10F, NAN}) EXPECT_LE(std::abs(MathfUtils::Sin(angle)), 1);
}

TEST(MathfUtils, DrawsFromAFixedRing) {
    std::vector<float> ring;
    // 240 draws are two rounds of 120, so the halves match wherever the ring stood at the start.
    for (int i = 0; i < 240; ++i) ring.push_back(MathfUtils::RandomValue());
    EXPECT_TRUE(std::equal(ring.begin(), ring.begin() + 120, ring.begin() + 120));
    for (const float value : ring) EXPECT_TRUE(value >= 0.01F && value <= 0.99F);
    for (int i = 0; i < 120; ++i) EXPECT_LT(MathfUtils::RandomInt(10), 10);

    std::vector<int> items{1, 2, 3, 4, 5};
    MathfUtils::Shuffle<int>(items, 0);
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5}));
    MathfUtils::Shuffle<int>(items, -1);
    // A count of -1 may reorder the items, so only their contents are compared.
    std::ranges::sort(items);
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(MathfUtils, SquareRootsEndForEveryInput) {
    // The bound on the last step is absolute, so small roots are good to about 1e-5 only.
    for (const float w : {16393.0F, 2'000'000.0F, 1.0F, 0.01F, 3e38F, 1e-40F, 2.0F}) {
        SCOPED_TRACE(w);
        EXPECT_NEAR(MathfUtils::Sqrt(w), std::sqrt(w), std::max(std::sqrt(w) * 1e-5F, 1e-4F));
    }
    EXPECT_EQ(MathfUtils::Sqrt(0), 0);
    EXPECT_TRUE(std::isnan(MathfUtils::Sqrt(-4)));
}

TEST(MathfUtils, WrapsAnglesIntoOneTurn) {
    // -1e-10 + 360 rounds to 360 in a float, which is outside the range, so 0 is expected.
    const struct {
        float angle;
        float expected;
    } cases[] = {{-30, 330}, {720, 0}, {1e10F, std::fmod(1e10F, 360.0F)}, {-1e-10F, 0}, {359.5F, 359.5F}};
    for (const auto& [angle, expected] : cases) {
        SCOPED_TRACE(angle);
        const float wrapped = MathfUtils::RegularAngle(angle);
        EXPECT_FLOAT_EQ(wrapped, expected);
        EXPECT_TRUE(wrapped >= 0 && wrapped < 360);
    }
    EXPECT_LT(MathfUtils::RegularDirection(-1e-9F), MathfUtils::TWO_PI);
    EXPECT_TRUE(std::isnan(MathfUtils::RegularAngle(INFINITY)));
}

TEST(MathfUtils, StepsDistancesAndParses) {
    float current = 0;
    // The step is 2 * 0.25 = 0.5, and the result turns true on the call that reaches the target.
    EXPECT_FALSE(MathfUtils::Lerp(current, 1, 2, 0.25F));
    EXPECT_EQ(current, 0.5F);
    EXPECT_TRUE(MathfUtils::Lerp(current, 1, 2, 0.25F));
    EXPECT_EQ(current, 1);
    EXPECT_FLOAT_EQ(MathfUtils::fastApproxDeltaDistance(3, 4), 5.26F);
    EXPECT_EQ(MathfUtils::atan2(0.005F, 0), -MathfUtils::HALF_PI);
    // Height is left out: 3 and 4 give 5, where all three axes would give about 7.07.
    EXPECT_FLOAT_EQ(MathfUtils::GetDistance({0, 5, 0}, {3, 0, 4}), 5);
    EXPECT_EQ(MathfUtils::ConvertToVector3("[1.5,2,3]"), engine::Vector3(1.5F, 2, 3));
    EXPECT_EQ(MathfUtils::ConvertToVector3("1,2,3"), engine::Vector3());
    EXPECT_EQ(MathfUtils::ConvertToVector3("[1,x,3]"), engine::Vector3(1, 0, 3));
}

TEST(LayerUtils, AsksAgainForALayerThatWasNotDefined) {
    EXPECT_EQ(LayerUtils::EffectLayer(), -1);
    // The -1 above must not be remembered, or the layer named here would never be found.
    engine::layers::SetName(9, "Effect");
    EXPECT_EQ(LayerUtils::EffectLayer(), 9);
    EXPECT_EQ(LayerUtils::UILayer(), 5);

    EXPECT_EQ(UICameraTools::FindCameraForLayer(9), nullptr);
    const auto camera = engine::Node::Create("Camera")->AddComponent<engine::Camera>();
    camera->cullingMask = 1 << 9;
    EXPECT_EQ(UICameraTools::FindCameraForLayer(9), camera.Get());
    EXPECT_EQ(UICameraTools::FindCameraForLayer(5), nullptr);
}

}  // namespace
}  // namespace Game
