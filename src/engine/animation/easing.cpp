/*
 * Computes easing curves and finds them by name. Only the in forms have formulas, in the function
 * In; Evaluate derives the out and in-out forms by mirroring them through Out and InOut. Which
 * form and family an Ease belongs to is worked out from its number, so the order of the
 * enumerators is part of the logic, and the table of names has to follow the same order.
 */
#include "engine/animation/easing.h"

#include <array>
#include <cmath>
#include <numbers>

#include "runtime/text.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the back forms overshoot: with this value InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158F;

// Four parabolas of equal curvature, each narrower than the one before. The factor is the square
// of the span, so that the first reaches 1 exactly at t = 1 / 2.75.
float OutBounce(float t) {
    constexpr float kSpan = 2.75F;
    constexpr float kFactor = 7.5625F;
    // An arc with its lowest point `floor` at `middle`. The second one runs from 1 to 2 around
    // 1.5, so at its ends it stands 0.5 * 0.5 = 0.25 above its floor of 0.75, which is 1, and
    // joins its neighbors without a gap.
    const auto arc = [&](float middle, float floor) {
        const float x = t - middle / kSpan;
        return kFactor * x * x + floor;
    };
    if (t < 1 / kSpan) return kFactor * t * t;
    if (t < 2 / kSpan) return arc(1.5F, 0.75F);
    if (t < 2.5F / kSpan) return arc(2.25F, 0.9375F);
    return arc(2.625F, 0.984375F);
}

float InElastic(float t) {
    // The ends are given exactly, because the formula would yield about -0.0005 at 0.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::pow(2.0F, 10 * (t - 1)) * std::sin((t - 1.075F) * 2 * kPi / 0.3F);
}

/// The in form mirrored, for the out form.
template <class In>
float Out(In in, float t) {
    // For the quadratic at 0.25 this is 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}

/// The in form for the first half, the out form for the second.
template <class In>
float InOut(In in, float t) {
    // The halves meet at 0.5, because the in form ends at 1. For the quadratic at 0.75 the second
    // half gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int power) { return std::pow(t, static_cast<float>(power)); }

// Expects the in form of a family and a `t` from 0 to 1; anything else falls through to the
// straight line.
float In(Ease family, float t) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return Power(t, 2);
        case Ease::InCubic: return Power(t, 3);
        case Ease::InQuart: return Power(t, 4);
        case Ease::InQuint: return Power(t, 5);
        // The power would still be about 0.001 at the start, so 0 is given explicitly.
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0F, 10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(std::max(0.0F, 1 - t * t));
        case Ease::InElastic: return InElastic(t);
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        // The bounce is written in its out form, so here the in form is the mirrored one.
        // Mirroring it again in Out gives OutBounce back.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        default: return t;
    }
}

// In the order of Ease, since EaseNamed turns an index straight into an enumerator. A new
// enumerator needs its name at the same place.
constexpr std::array<std::string_view, 35> kNames{
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce", "Flash",        "InFlash",   "OutFlash",   "InOutFlash"};

}  // namespace

float Evaluate(Ease ease, float t) {
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    // Linear and the Flash forms are dealt with first, because they do not fit the groups of three
    // that the arithmetic below relies on.
    if (ease == Ease::Linear || ease == Ease::Flash) return t;
    if (ease == Ease::InFlash) return In(Ease::InQuad, t);
    if (ease == Ease::OutFlash) return Out([](float x) { return In(Ease::InQuad, x); }, t);
    if (ease == Ease::InOutFlash) return InOut([](float x) { return In(Ease::InQuad, x); }, t);

    // The forms come in threes from InSine on: in, out, in-out.
    const int offset = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
    // OutCubic, for example, is 8 and InSine is 1: 7 % 3 gives offset 1, the out form, and 8 - 1
    // leads back to InCubic.
    const auto family = static_cast<Ease>(static_cast<int>(ease) - offset);
    const auto in = [family](float x) { return In(family, x); };
    return offset == 0 ? in(t) : offset == 1 ? Out(in, t) : InOut(in, t);
}

std::optional<Ease> EaseNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (runtime::EqualsIgnoreCase(kNames[i], name)) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine
