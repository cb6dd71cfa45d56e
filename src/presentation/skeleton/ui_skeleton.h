#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/animation/skeleton.h"
#include "engine/loop/routine.h"
#include "engine/scene/component.h"

namespace Game {

/// One animation asked for: its name and whether it loops.
struct SkeletonAnimData {
    SkeletonAnimData() = default;
    SkeletonAnimData(std::string name, bool loop) : anim_name(std::move(name)), isLoop(loop) {}

    std::string anim_name;
    bool isLoop = false;
};

/// Shows the skeleton animation of a key through the skeleton graphic on its node: it takes the asset from the
/// SkeletonResMgr, plays one animation on track 0 and queues others after it, and gives the asset back when it shows
/// another key or is destroyed. What is asked for before the asset arrives plays when it does. Main thread only.
class UISkeleton : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<UISkeleton>& type);

    /// Shows the key's animations; the asset shown so far stays until the new one arrives.
    void SetSkeleton(const std::string& res_name);

    /// Plays `animName`, or the asset's first animation, looping, when it has none of that name.
    void PlayAnim(const std::string& animName, bool isLoop);

    /// Plays `animName` after what plays now; a name that the asset lacks is dropped.
    void QueueAnim(const std::string& animName, bool isLoop);

    [[nodiscard]] const std::shared_ptr<engine::SkeletonData>& DataAsset() const { return _dataAsset; }

    /// The key shown when the widget is made; set in the scene.
    std::string skeleton_name;

protected:
    [[nodiscard]] engine::Ref<engine::SkeletonGraphic> GetGraphic() const { return _skeletonGraphic; }

    void OnCreated() override;
    void OnDestroyed() override { Clear(true); }

private:
    void SetAsset(const std::shared_ptr<engine::SkeletonData>& dataAsset);
    void PlayAnimInternal();
    void QueueAnimInternal();
    [[nodiscard]] bool CheckAnimExist(const std::string& animName) const;
    [[nodiscard]] std::optional<std::string> GetFirstAnimName() const;
    [[nodiscard]] const std::vector<engine::SkeletonData::Animation>* GetAnimList() const;
    bool OnSkeletonLoaded(const std::string& key, const std::shared_ptr<engine::SkeletonData>& dataAsset);
    void Clear(bool clearAsset = false);

    SkeletonAnimData curAnimData;
    engine::Ref<engine::SkeletonGraphic> _skeletonGraphic;
    std::string curSkeletonName;
    std::shared_ptr<engine::SkeletonData> _dataAsset;
    bool _resOK = false;
    std::optional<engine::RoutineHandle> m_LoadRoutine;
    std::optional<std::deque<SkeletonAnimData>> queueAnimData;
};

}  // namespace Game
