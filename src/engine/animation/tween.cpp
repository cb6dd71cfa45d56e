/*
 * Steps a list of tweens in the animation phase, turning elapsed time into an eased fraction and
 * handing it to a callback that writes the value. The functions in tweens supply up to two
 * callbacks, begin to read the starting value and apply to write a step, and Start puts them into
 * a state on the list. The handle shares that state, so settings and kills made through it reach a
 * running tween. Finished tweens leave the list only after the whole step.
 */
#include "engine/animation/tween.h"

#include <random>
#include <vector>

#include "engine/loop/loop.h"
#include "engine/loop/time.h"
#include "engine/scene/node.h"
#include "runtime/immortal.h"
#include "runtime/log.h"

namespace engine {

struct detail::TweenState {
    Ref<Object> target;
    bool hasTarget = false;
    float duration = 0;
    float delay = 0;
    // Counts from the first step and includes the delay, so the running part is elapsed minus
    // delay.
    float elapsed = 0;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    bool started = false;
    bool over = false;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> complete;
};

namespace {

using detail::TweenState;

class Tweens {
public:
    void Add(std::shared_ptr<TweenState> tween) {
        // The step joins the loop with the first tween and only once. It captures this, so the
        // list must outlive the loop.
        if (!std::exchange(mInLoop, true)) AddSystem(Phase::Animation, [this] { Step(); });
        mTweens.push_back(std::move(tween));
    }

    void Step() {
        // By index, since a callback may start tweens, which then take their first step too.
        for (std::size_t i = 0; i < mTweens.size(); ++i) {
            // A copy, not a reference: a callback that starts a tween may make the vector
            // reallocate.
            const auto tween = mTweens[i];
            if (!tween->over) runtime::Guarded([&] { Advance(*tween); });
        }
        // Erasing waits until the loop is done, so that indexes stay valid while callbacks run.
        std::erase_if(mTweens, [](const auto& tween) { return tween->over; });
    }

    static void Finish(TweenState& tween, bool complete) {
        // Marked over before any callback runs, so a callback that kills the same tween changes
        // nothing and completion cannot happen twice.
        if (std::exchange(tween.over, true)) return;
        if (!complete) return;
        if (tween.hasTarget && !tween.target) return;
        // A tween completed during its delay has not read its start yet, and apply would otherwise
        // blend from an unset value.
        if (!tween.started && tween.begin) tween.begin();
        if (tween.apply) tween.apply(Evaluate(tween.ease, 1));
        // Moved to a local so that the function survives its own call, even if it sets another
        // completion on this tween.
        if (auto action = std::move(tween.complete)) action();
    }

    // Gives owning copies, so the caller can run callbacks that add to the list. Tweens that are
    // over but not yet erased are left out.
    [[nodiscard]] std::vector<std::shared_ptr<TweenState>> Of(const Object& target) const {
        std::vector<std::shared_ptr<TweenState>> found;
        for (const auto& tween : mTweens) {
            if (!tween->over && tween->hasTarget && tween->target.Get() == &target) found.push_back(tween);
        }
        return found;
    }

private:
    static void Advance(TweenState& tween) {
        // hasTarget tells a tween that never had a target from one whose target is gone. Checking
        // first also lets the callbacks use their node without a test.
        if (tween.hasTarget && !tween.target) {
            tween.over = true;
            return;
        }
        tween.elapsed += tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (tween.elapsed < tween.delay) return;
        if (!std::exchange(tween.started, true) && tween.begin) tween.begin();
        // Time beyond the delay counts at once. With delay 0.5, duration 2 and elapsed 1, run is
        // 0.5 and the eased fraction is taken at 0.25.
        const float run = tween.elapsed - tween.delay;
        // A duration of 0 never enters here, which avoids dividing by it; the tween goes straight
        // to its end.
        if (run < tween.duration) {
            if (tween.apply) tween.apply(Evaluate(tween.ease, run / tween.duration));
            return;
        }
        Finish(tween, true);
    }

    std::vector<std::shared_ptr<TweenState>> mTweens;
    bool mInLoop = false;
};

Tweens& TheTweens() { return runtime::Immortal<Tweens>(); }

Tween Start(Object* target, float duration, std::function<void()> begin, std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>();
    if (target) {
        state->target = Ref<Object>(target, target->Life());
        state->hasTarget = true;
    }
    // A negative duration becomes 0, which ends the tween on the first step after its delay.
    state->duration = std::max(duration, 0.0F);
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    TheTweens().Add(state);
    return Tween(std::move(state));
}

/// A tween of one property of a node, read at the start and written at each step.
template <class T, class Read, class Write, class Blend>
Tween Change(Node& node, T to, float duration, Read read, Write write, Blend blend) {
    // Shared because begin and apply are separate closures: one stores the start here, the other
    // reads it.
    auto from = std::make_shared<T>();
    const Ref<Node> ref(&node, node.Life());
    return Start(&node, duration, [=] { *from = read(*ref); }, [=](float t) { write(*ref, blend(*from, to, t)); });
}

Vector3 Mix(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
float Mix(float a, float b, float t) { return a + (b - a) * t; }

/// Slerp without holding `t` within 0 to 1, so that elastic and back forms overshoot.
Quaternion Turn(const Quaternion& a, const Quaternion& b, float t) {
    // A quaternion and its negative are the same rotation, and the one with a non-negative dot
    // product lies on the shorter arc. From no rotation to 270 degrees about z the dot is about
    // -0.71, so the turn goes 90 degrees the other way.
    const Quaternion near = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(glm::slerp(a, near, t));
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (mState) mState->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (mState) mState->delay = std::max(seconds, 0.0F);
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (mState) mState->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    if (mState) mState->complete = std::move(action);
    return *this;
}

// Already false inside the completion callback, since Finish marks the tween over first.
bool Tween::IsActive() const { return mState && !mState->over; }

void Tween::Kill(bool complete) {
    if (mState) Tweens::Finish(*mState, complete);
}

Tween tweens::Move(Node& node, const Vector3& to, float duration) {
    return Change(
        node, to, duration, [](Node& n) { return n.Position(); }, [](Node& n, Vector3 v) { n.SetPosition(v); },
        [](Vector3 a, Vector3 b, float t) { return Mix(a, b, t); });
}

Tween tweens::LocalMove(Node& node, const Vector3& to, float duration) {
    return Change(
        node, to, duration, [](Node& n) { return n.LocalPosition(); },
        [](Node& n, Vector3 v) { n.SetLocalPosition(v); }, [](Vector3 a, Vector3 b, float t) { return Mix(a, b, t); });
}

// The other two coordinates are read afresh at each step, so this can run beside LocalMoveY on the
// same node without either undoing the other.
Tween tweens::LocalMoveX(Node& node, float to, float duration) {
    return Change(
        node, to, duration, [](Node& n) { return n.LocalPosition().x; },
        [](Node& n, float x) { n.SetLocalPosition({x, n.LocalPosition().y, n.LocalPosition().z}); },
        [](float a, float b, float t) { return Mix(a, b, t); });
}

Tween tweens::LocalMoveY(Node& node, float to, float duration) {
    return Change(
        node, to, duration, [](Node& n) { return n.LocalPosition().y; },
        [](Node& n, float y) { n.SetLocalPosition({n.LocalPosition().x, y, n.LocalPosition().z}); },
        [](float a, float b, float t) { return Mix(a, b, t); });
}

Tween tweens::Scale(Node& node, const Vector3& to, float duration) {
    return Change(
        node, to, duration, [](Node& n) { return n.LocalScale(); }, [](Node& n, Vector3 v) { n.SetLocalScale(v); },
        [](Vector3 a, Vector3 b, float t) { return Mix(a, b, t); });
}

// The angles become one rotation before the tween starts, so whole turns are lost: 360 degrees
// from no rotation does not move the node.
Tween tweens::LocalRotate(Node& node, const Vector3& degrees, float duration) {
    return Change(
        node, Euler(degrees), duration, [](Node& n) { return n.LocalRotation(); },
        [](Node& n, Quaternion q) { n.SetLocalRotation(q); }, Turn);
}

Tween tweens::LookAt(Node& node, const Vector3& target, float duration, const Vector3& up) {
    auto from = std::make_shared<std::pair<Quaternion, Quaternion>>();
    const Ref<Node> ref(&node, node.Life());
    // Both rotations are fixed when the delay ends. If the node moves later, the final direction
    // is not worked out again.
    return Start(
        &node, duration, [=] { *from = {ref->Rotation(), LookRotation(target - ref->Position(), up)}; },
        [=](float t) { ref->SetRotation(Turn(from->first, from->second, t)); });
}

Tween tweens::ShakePosition(Node& node, float duration, const Vector3& strength, int vibrato, float randomness,
                            bool fadeOut) {
    struct Shake {
        Vector3 origin;
        std::vector<Vector3> points;
    };
    auto shake = std::make_shared<Shake>();
    const Ref<Node> ref(&node, node.Life());
    // Ten jolts a second for 0.5 seconds gives 5. The minimum of 2 leaves at least one displaced
    // point between the resting ends.
    const int jolts = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    const auto begin = [=] {
        shake->origin = ref->LocalPosition();
        // The same shake every time, so that what is recorded or tested plays back alike.
        std::mt19937 random(static_cast<unsigned>(jolts));
        // Clamping also keeps the lower bound from exceeding the upper, which the distribution
        // requires.
        std::uniform_real_distribution<float> turn(-std::clamp(randomness, 0.0F, 180.0F),
                                                   std::clamp(randomness, 0.0F, 180.0F));
        float angle = std::uniform_real_distribution<float>(0, 360)(random);
        shake->points.assign(1, Vector3(0));
        for (int i = 1; i < jolts; ++i) {
            // Each jolt heads roughly opposite to the last: with randomness 90 it turns by 90 to
            // 270 degrees.
            angle += 180 + turn(random);
            // With 5 jolts the factors are 0.8, 0.6, 0.4 and 0.2.
            const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(jolts) : 1;
            const Vector3 direction = Euler({0, 0, angle}) * Vector3(1, 0, 0) +
                                      Vector3(0, 0, std::uniform_real_distribution<float>(-1, 1)(random));
            // Strength multiplies each axis separately, so a zero component keeps that axis still.
            shake->points.push_back(direction * strength * fade);
        }
        // The closing zero brings the node back to its origin; there are now jolts + 1 points.
        shake->points.emplace_back(0);
    };
    const auto apply = [=](float t) {
        // Held within 0 to 1 because an overshooting ease would index outside the points.
        const float at = std::clamp(t, 0.0F, 1.0F) * static_cast<float>(shake->points.size() - 1);
        // The cap leaves a next point to blend with. With 6 points, t = 1 gives at = 5 and index
        // 4, blended fully into point 5; t = 0.5 lies halfway between points 2 and 3.
        const auto index = std::min(static_cast<std::size_t>(at), shake->points.size() - 2);
        const Vector3 offset = Mix(shake->points[index], shake->points[index + 1], at - static_cast<float>(index));
        ref->SetLocalPosition(shake->origin + offset);
    };
    return Start(&node, duration, begin, apply).SetEase(Ease::Linear);
}

Tween tweens::Value(float from, float to, float duration, std::function<void(float)> setter, Ref<Object> target) {
    return Start(target.Get(), duration, nullptr,
                 [=, setter = std::move(setter)](float t) { setter(from + (to - from) * t); });
}

Tween tweens::Delay(float seconds, std::function<void()> action) {
    // Without duration or callbacks, the first step past the delay goes straight to the action.
    // Having no target, it can be killed only through its handle.
    return Start(nullptr, 0, nullptr, nullptr).SetDelay(seconds).OnComplete(std::move(action));
}

int tweens::Kill(const Object& target, bool complete) {
    // Collected before any completion runs, so tweens started by a completion are neither killed
    // nor counted.
    const auto found = TheTweens().Of(target);
    for (const auto& tween : found) Tweens::Finish(*tween, complete);
    return static_cast<int>(found.size());
}

}  // namespace engine
