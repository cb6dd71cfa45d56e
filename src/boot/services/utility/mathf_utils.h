#pragma once

#include <cstdint>
#include <numbers>
#include <span>
#include <string_view>
#include <utility>

#include "engine/math/vectors.h"

namespace Game {

/// Fast approximate maths for gameplay code: table sines, a fixed ring of pseudo-random values, cheap distances,
/// stepping, angle wrapping and tolerant comparisons. Its tables and ring are shared: main thread only.
class MathfUtils {
public:
    MathfUtils() = delete;

    static constexpr float MIN_DIS = 0.01F;
    static constexpr float EPSILON = 1e-6F;
    static constexpr float FLOAT_THRESHHOLD = 1e-4F;
    static constexpr float PI = std::numbers::pi_v<float>;
    static constexpr float TWO_PI = 2 * PI;
    static constexpr float HALF_PI = PI / 2;
    static constexpr float ONE_HALF_PI = 3 * PI / 2;
    static constexpr float PI_ANGLE = 180;
    static constexpr float TWO_PI_ANGLE = 360;
    static constexpr float HALF_PI_ANGLE = 90;
    static constexpr float ONE_HALF_PI_ANGLE = 270;

    static constexpr std::int32_t _trigTableSize = 4095;
    static constexpr std::int32_t _trigTableSizeMask = 4094;
    static constexpr float _trigTableFactor = 651.7395F;
    static constexpr float _trigTableAngleUnit = 0.0015343555F;

    static void InitOptimizeTable();

    /// From a table of 4095 steps over a turn; the index is kept even, so the steps are twice as coarse.
    [[nodiscard]] static float Sin(float fValue);
    [[nodiscard]] static float Cos(float fValue);

    /// Both, into LastSinValue and LastCosValue.
    static void SinAndCos(float fValue);
    static inline float LastSinValue = 0;
    static inline float LastCosValue = 0;

    /// The next value of the ring of 120, each in [0.01, 0.99].
    [[nodiscard]] static float RandomValue();
    [[nodiscard]] static float RandomBeteen(float low, float top);

    /// From 0 to `range` - 1.
    [[nodiscard]] static std::int32_t RandomInt(std::int32_t range);

    /// `num` attempts at swapping two random places, or as many as there are elements with -1.
    template <class T>
    static std::span<T> Shuffle(std::span<T> objects, std::int32_t num) {
        const auto count = static_cast<std::int32_t>(objects.size());
        const auto attempts = num == -1 ? count : num;
        for (std::int32_t i = 0; i < attempts; ++i) {
            const auto a = RandomInt(count);
            const auto b = RandomInt(count);
            if (a != b) std::swap(objects[static_cast<std::size_t>(a)], objects[static_cast<std::size_t>(b)]);
        }
        return objects;
    }

    [[nodiscard]] static std::int32_t Clamp(std::int32_t sou, std::int32_t min, std::int32_t max);
    [[nodiscard]] static float Clamp(float sou, float min, float max);

    /// Newton's method, until the estimate settles; 0 for 0, and not a number below 0.
    [[nodiscard]] static float Sqrt(float w);

    [[nodiscard]] static bool inScope(float p1x, float p1y, float p2x, float p2y, float scopex, float scopey);

    /// The larger difference plus 0.42 times the smaller; for 3-vectors in the horizontal plane.
    [[nodiscard]] static float fastApproxDistance(const engine::Vector3& p1, const engine::Vector3& p2);
    [[nodiscard]] static float fastApproxDistance(float p1x, float p1y, float p2x, float p2y);
    [[nodiscard]] static float fastApproxDistance(float p1x, float p1y, float p1z, float p2x, float p2y, float p2z);
    [[nodiscard]] static float fastApproxDeltaDistance(float deltax, float deltay);
    [[nodiscard]] static float fastApproxDeltaDistance(float deltax, float deltay, float deltaz);

    /// The direction of (deltax, deltay); straight up or down when deltax is nearly 0.
    [[nodiscard]] static float atan2(float deltax, float deltay);

    [[nodiscard]] static float LerpFloat(float from, float to, float factor);

    /// Steps `current` towards `to` by speed × time, or by `delta`; true once it is there.
    static bool Lerp(float& current, float to, float speed, float deltaTime);
    static bool LerpDelta(float& current, float to, float delta);

    /// In [0, 2π) and [0, 360); not a number stays one.
    [[nodiscard]] static float RegularDirection(float direction);
    [[nodiscard]] static float RegularAngle(float angle);

    [[nodiscard]] static bool Approximately(float f1, float f2);
    [[nodiscard]] static float GetDistanceEx(const engine::Vector3& pos1, const engine::Vector3& pos2);

    /// In the horizontal plane.
    [[nodiscard]] static float GetDistance(const engine::Vector3& pos1, const engine::Vector3& pos2);
    [[nodiscard]] static bool IsXZEqual(const engine::Vector3& pos1, const engine::Vector3& pos2);
    [[nodiscard]] static bool IsEqualEx(const engine::Vector3& pos1, const engine::Vector3& pos2);

    /// "[x,y,z]"; anything else gives the zero vector, and a part that is no number gives 0.
    [[nodiscard]] static engine::Vector3 ConvertToVector3(std::string_view value);

    [[nodiscard]] static bool IsApproximatelyEqualTo(double initialValue, double value,
                                                     double maximumDifferenceAllowed = 1e-5);

private:
    [[nodiscard]] static std::int32_t TableIndex(float fValue);
    [[nodiscard]] static float Draw();
};

}  // namespace Game
