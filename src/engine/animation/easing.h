#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How a tween's progress turns into the share of the way covered. The Flash forms start slowly (in), fast (out) or
/// both, with the strength of a quadratic.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

/// What a tween uses unless it is told otherwise.
constexpr Ease kDefaultEase = Ease::OutQuad;

/// `t` from 0 to 1 gives 0 to 1, overshooting between them for the elastic and back forms.
[[nodiscard]] float Evaluate(Ease ease, float t);

/// By the enumerator's name, such as "OutBack", in any letter case; none for an unknown one.
[[nodiscard]] std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace engine
