/*
 * Provides approximate and exact math helpers: table-based sine and cosine, a cyclic table of
 * random values, distances, stepping towards a target, angle wrapping and vector parsing. The
 * trigonometric tables are filled by the first lookup, and all random helpers advance one shared
 * position through Draw, so a call to one shifts what the others return next. The remaining
 * functions work on their arguments alone.
 */
#include "boot/services/utility/mathf_utils.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/loop/clock.h"
#include "runtime/numbers.h"

namespace Game {
namespace {

constexpr std::size_t kTableSize = MathfUtils::_trigTableSize;

struct TrigTables {
    std::array<float, kTableSize> sin{};
    std::array<float, kTableSize> cos{};
    bool needInited = true;
};

// A function-local static is built on first use, so lookups also work during the static
// initialization of other files.
TrigTables& Tables() {
    static TrigTables tables;
    return tables;
}

// Every value lies from 0.01 to 0.99, so a draw is never 0 or 1. The sequence repeats after 120
// draws.
constexpr std::array<float, 120> kRandTable{
    0.06F, 0.83F, 0.74F, 0.15F, 0.33F, 0.91F, 0.21F, 0.67F, 0.95F, 0.13F, 0.88F, 0.85F, 0.29F, 0.46F, 0.24F,
    0.85F, 0.61F, 0.25F, 0.88F, 0.82F, 0.73F, 0.16F, 0.91F, 0.04F, 0.68F, 0.63F, 0.23F, 0.74F, 0.07F, 0.87F,
    0.10F, 0.79F, 0.48F, 0.92F, 0.60F, 0.87F, 0.24F, 0.87F, 0.49F, 0.55F, 0.37F, 0.69F, 0.73F, 0.12F, 0.83F,
    0.10F, 0.45F, 0.78F, 0.58F, 0.51F, 0.67F, 0.57F, 0.09F, 0.72F, 0.58F, 0.10F, 0.26F, 0.77F, 0.93F, 0.83F,
    0.36F, 0.15F, 0.85F, 0.69F, 0.84F, 0.49F, 0.45F, 0.75F, 0.64F, 0.86F, 0.71F, 0.83F, 0.77F, 0.39F, 0.19F,
    0.49F, 0.52F, 0.28F, 0.34F, 0.99F, 0.13F, 0.83F, 0.33F, 0.99F, 0.18F, 0.97F, 0.99F, 0.88F, 0.28F, 0.76F,
    0.96F, 0.16F, 0.01F, 0.22F, 0.65F, 0.98F, 0.68F, 0.59F, 0.69F, 0.18F, 0.85F, 0.44F, 0.99F, 0.45F, 0.17F,
    0.72F, 0.08F, 0.39F, 0.17F, 0.33F, 0.63F, 0.77F, 0.55F, 0.45F, 0.50F, 0.68F, 0.77F, 0.36F, 0.22F, 0.39F};

/// Starts where the millisecond tick happens to be, as a 32-bit count that may be negative.
std::int32_t& NextRandId() {
    static std::int32_t next = [] {
        const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(engine::GetClock().Elapsed()).count();
        // The remainder lies from -119 to 119; Draw turns a negative position into 0.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks)) % 120;
    }();
    return next;
}

// Estimates the hypotenuse without a root; both sides must be non-negative. Sides 3 and 4 give 4 +
// 0.42 * 3 = 5.26 instead of 5.
float Approx(float dx, float dy) { return dx > dy ? dx + 0.42F * dy : dy + 0.42F * dx; }

/// `value` into [0, period): a remainder, so that no input makes it loop, and no tiny negative one gives the period.
float Regular(float value, float period) {
    auto rest = std::fmod(value, period);
    // std::fmod keeps the sign of the value: -30 with a period of 360 stays -30 and becomes 330
    // here.
    if (rest < 0) rest += period;
    // Adding the period to a tiny negative remainder can round to the period itself, which lies
    // outside the range.
    return rest >= period ? 0.0F : rest;
}

// Moves `current` towards `to` and returns true once it is there. `step` must not be negative, as
// the direction is found here.
bool Step(float& current, float to, float step) {
    if (std::abs(current - to) <= MathfUtils::EPSILON) return true;
    const bool up = to > current;
    const float next = up ? current + step : current - step;
    const float remaining = up ? to - next : next - to;
    // Also true when the step overshoots: from 9 to 10 with step 3, next is 12 and remaining -2,
    // so current lands on 10.
    if (remaining < MathfUtils::EPSILON) {
        current = to;
        return true;
    }
    current = next;
    return false;
}

float ParseFloat(std::string_view text) {
    // The decimal point is ".", whatever the device's language: "," separates the parts.
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "1.5x" gives 0, as does an empty text.
    return error == std::errc() && end == text.data() + text.size() ? value : 0.0F;
}

}  // namespace

void MathfUtils::InitOptimizeTable() {
    auto& tables = Tables();
    tables.needInited = false;
    float angle = 0;
    for (std::size_t i = 0; i < kTableSize; ++i) {
        tables.sin[i] = static_cast<float>(std::sin(static_cast<double>(angle)));
        tables.cos[i] = static_cast<float>(std::cos(static_cast<double>(angle)));
        angle += _trigTableAngleUnit;
    }
}

// Fills the tables if needed, so every lookup has to get its index here before it reads an entry.
std::int32_t MathfUtils::TableIndex(float fValue) {
    if (Tables().needInited) InitOptimizeTable();
    // Saturated, not cast: an angle past the 32-bit range, or one that is no number, must still give an index.
    const auto index =
        fValue >= 0 ? runtime::TruncateTo(fValue * _trigTableFactor) : ~runtime::TruncateTo(-fValue * _trigTableFactor);
    return index & _trigTableSizeMask;
}

float MathfUtils::Sin(float fValue) { return Tables().sin[static_cast<std::size_t>(TableIndex(fValue))]; }

float MathfUtils::Cos(float fValue) { return Tables().cos[static_cast<std::size_t>(TableIndex(fValue))]; }

// Finds the index once for both results, which the next call overwrites.
void MathfUtils::SinAndCos(float fValue) {
    const auto index = static_cast<std::size_t>(TableIndex(fValue));
    LastSinValue = Tables().sin[index];
    LastCosValue = Tables().cos[index];
}

float MathfUtils::Draw() {
    auto& next = NextRandId();
    ++next;
    // Wraps at the end of the table and also catches a negative starting position.
    if (next >= 120 || next < 0) next = 0;
    return kRandTable[static_cast<std::size_t>(next)];
}

float MathfUtils::RandomValue() { return Draw(); }

float MathfUtils::RandomBeteen(float low, float top) { return (top - low) * Draw() + low; }

// Truncates towards 0, so a range of 10 gives 0 to 9.
std::int32_t MathfUtils::RandomInt(std::int32_t range) {
    return static_cast<std::int32_t>(Draw() * static_cast<float>(range));
}

std::int32_t MathfUtils::Clamp(std::int32_t sou, std::int32_t min, std::int32_t max) {
    return sou < min ? min : sou > max ? max : sou;
}

float MathfUtils::Clamp(float sou, float min, float max) { return sou < min ? min : sou > max ? max : sou; }

// Newton's method, starting from a quarter of the input: for 4 the estimates run 1, 2.5, 2.05,
// about 2.0006, then 2.
float MathfUtils::Sqrt(float w) {
    if (w == 0) return 0;
    // Written as a negation so that an input that is no number ends here too, along with negative
    // ones.
    if (!(w > 0)) return std::numeric_limits<float>::quiet_NaN();
    // Iterating on infinity would divide infinity by infinity.
    if (std::isinf(w)) return w;
    // The smallest inputs would start from 0.
    float a = w * 0.25F > 0 ? w * 0.25F : w;
    double lastDiff = std::numeric_limits<double>::infinity();
    while (true) {
        const float r = (a + w / a) * 0.5F;
        const double diff = std::abs(static_cast<double>(r) - static_cast<double>(w / a));
        a = r;
        // In 32-bit floats the difference may never get under the bound: stop once it no longer shrinks.
        if (!(diff > 1e-5) || !(diff < lastDiff)) return r;
        lastDiff = diff;
    }
}

bool MathfUtils::inScope(float p1x, float p1y, float p2x, float p2y, float scopex, float scopey) {
    return std::abs(p1x - p2x) < scopex && std::abs(p1y - p2y) < scopey;
}

// Measures on the ground plane, x and z; the height is ignored.
float MathfUtils::fastApproxDistance(const engine::Vector3& p1, const engine::Vector3& p2) {
    return Approx(std::abs(p1.x - p2.x), std::abs(p1.z - p2.z));
}

float MathfUtils::fastApproxDistance(float p1x, float p1y, float p2x, float p2y) {
    return Approx(std::abs(p1x - p2x), std::abs(p1y - p2y));
}

float MathfUtils::fastApproxDistance(float p1x, float p1y, float p1z, float p2x, float p2y, float p2z) {
    // The estimate for x and y serves as one side of a second estimate with z.
    return Approx(Approx(std::abs(p1x - p2x), std::abs(p1y - p2y)), std::abs(p1z - p2z));
}

float MathfUtils::fastApproxDeltaDistance(float deltax, float deltay) {
    return Approx(std::abs(deltax), std::abs(deltay));
}

float MathfUtils::fastApproxDeltaDistance(float deltax, float deltay, float deltaz) {
    return Approx(Approx(std::abs(deltax), std::abs(deltay)), std::abs(deltaz));
}

// Takes x before y, the reverse of std::atan2. For an x within MIN_DIS of 0 only the sign of y
// decides, and a y of 0 gives -HALF_PI.
float MathfUtils::atan2(float deltax, float deltay) {
    if (std::abs(deltax) > MIN_DIS)
        return static_cast<float>(std::atan2(static_cast<double>(deltay), static_cast<double>(deltax)));
    return deltay > 0 ? HALF_PI : -HALF_PI;
}

float MathfUtils::LerpFloat(float from, float to, float factor) {
    if (factor < 0) return from;
    // Returns the target itself, free of the rounding that the formula below could add.
    if (factor >= 1) return to;
    return from + (to - from) * factor;
}

bool MathfUtils::Lerp(float& current, float to, float speed, float deltaTime) {
    // The sign of speed is dropped, because Step picks the direction: a negative speed also
    // approaches the target.
    return Step(current, to, std::abs(speed * deltaTime));
}

bool MathfUtils::LerpDelta(float& current, float to, float delta) { return Step(current, to, std::abs(delta)); }

float MathfUtils::RegularDirection(float direction) { return Regular(direction, TWO_PI); }

float MathfUtils::RegularAngle(float angle) { return Regular(angle, TWO_PI_ANGLE); }

bool MathfUtils::Approximately(float f1, float f2) { return std::abs(f1 - f2) < EPSILON; }

// The larger of the x and z differences, so offsets of 3 and 4 give 4.
float MathfUtils::GetDistanceEx(const engine::Vector3& pos1, const engine::Vector3& pos2) {
    return std::max(std::abs(pos1.x - pos2.x), std::abs(pos1.z - pos2.z));
}

float MathfUtils::GetDistance(const engine::Vector3& pos1, const engine::Vector3& pos2) {
    // Lifting pos1 to the height of pos2 leaves only x and z: offsets of 3 and 4 give 5 at any
    // height difference.
    return glm::distance(engine::Vector3(pos1.x, pos2.y, pos1.z), pos2);
}

bool MathfUtils::IsXZEqual(const engine::Vector3& pos1, const engine::Vector3& pos2) {
    return GetDistanceEx(pos1, pos2) < FLOAT_THRESHHOLD;
}

bool MathfUtils::IsEqualEx(const engine::Vector3& pos1, const engine::Vector3& pos2) {
    return std::abs(pos1.x - pos2.x) <= FLOAT_THRESHHOLD && std::abs(pos1.y - pos2.y) <= FLOAT_THRESHHOLD &&
           std::abs(pos1.z - pos2.z) <= FLOAT_THRESHHOLD;
}

// Expects a leading bracket: "[1,2,3]" splits into "", "1", "2", "3" and "", and parts 1 to 3 are
// read. "1,2,3" has only three parts and yields the default vector.
engine::Vector3 MathfUtils::ConvertToVector3(std::string_view value) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one past the last character so that the final part is stored too.
    for (std::size_t i = 0; i <= value.size(); ++i) {
        if (i == value.size() || value[i] == '[' || value[i] == ',' || value[i] == ']') {
            parts.push_back(value.substr(start, i - start));
            start = i + 1;
        }
    }
    if (value.empty() || parts.size() <= 3) return {};
    return {ParseFloat(parts[1]), ParseFloat(parts[2]), ParseFloat(parts[3])};
}

bool MathfUtils::IsApproximatelyEqualTo(double initialValue, double value, double maximumDifferenceAllowed) {
    // The comparison is strict, so an allowed difference of 0 rejects even equal values.
    return std::abs(initialValue - value) < maximumDifferenceAllowed;
}

}  // namespace Game
