#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Game {

/// Makes the trees of a city block, its node's children, grow in and shrink away. Main thread only.
class CityBlockLoadTree : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<CityBlockLoadTree>& type);

    /// Shows every tree at its full size at once, and cancels a pending show or hide.
    void OnShow();

    /// After `delay`, grows the trees over `time`.
    void OnDelayShow();

    /// After `delay`, shrinks the trees over twice `time` and calls `action` as they begin to shrink. A block that is
    /// not active starts nothing and calls nothing.
    void OnDelayHide(std::function<void()> action);

    std::vector<engine::Ref<engine::Node>> treelist;
    /// Seconds.
    float delay = 0;
    float time = 0.5F;
    std::function<void()> _Action;
    /// The trees start grown.
    bool _isAawekShow = false;

protected:
    void OnCreated() override;

private:
    static engine::Routine Show(engine::Ref<CityBlockLoadTree> self);
    static engine::Routine Hide(engine::Ref<CityBlockLoadTree> self);

    void ScaleTrees(const engine::Vector3& to, float duration) const;
};

}  // namespace Game
