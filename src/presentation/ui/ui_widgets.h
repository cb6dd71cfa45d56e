#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_events.h"

namespace Game {

/// Plays the named clips of animation components by their index and the clip's, and calls back when a clip's length
/// has passed. Main thread only.
class UICommonAnimation : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<UICommonAnimation>& type);

    /// Nothing happens for an index outside the list. With `speed` ≤ 0 the clip plays at the speed it has and
    /// calls nothing back.
    void PlayAnimation(int index, int _num, float speed, std::function<void()> action);
    void StopAnimation(int index, int _num);

    std::vector<engine::Ref<engine::Animation>> _animations;

protected:
    void OnCreated() override;

private:
    [[nodiscard]] const std::string* ClipName(int index, int number) const;
    static engine::Routine CallAfter(float seconds, std::function<void()> action);

    std::map<int, std::vector<std::string>> _listDict;
    std::function<void()> _action;
};

enum class UILineType : std::int32_t { None = 0, StraightLine = 1, FoldedLine = 2 };

/// A line over its rectangle: straight, or folded along the bottom edge and up the right one, `lineWidth` thick.
class UILineMesh : public engine::Graphic {
public:
    static void Describe(runtime::TypeBuilder<UILineMesh>& type);

    float lineWidth = 6;
    float textureBorder = 0.21F;
    UILineType uiLineType = UILineType::StraightLine;

protected:
    void BuildMesh(engine::UiMesh& mesh) override;
};

/// A scroll view whose content two fingers zoom, between `minScale` and `m_maxScale`; it does not scroll meanwhile.
class DragMoveScrollView : public engine::ScrollView {
public:
    static void Describe(runtime::TypeBuilder<DragMoveScrollView>& type);

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;

    float m_maxScale = 1;
    float minScale = 0.48F;
    engine::Touch oldTouch1;
    engine::Touch oldTouch2;
    bool isSceneControl = true;
    int touchNum = 0;
    std::function<void()> TwoFingerOP;

private:
    void OnFrame() override;
    [[nodiscard]] bool Admits(const engine::Vector3& scale) const;
};

/// A background that hides itself at a click and passes the click on to what lies beneath it.
class PenetrableBGMask : public engine::Component, public engine::PointerClickHandler {
public:
    static void Describe(runtime::TypeBuilder<PenetrableBGMask>& type);

    void OnPointerClick(engine::PointerEvent& event) override;
};

/// Loads one asset, before its first frame, and puts a copy of it under each of its children.
class LoadAssetToChild : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<LoadAssetToChild>& type);

    void LoadAsset();

    std::string path;

protected:
    void OnStarted() override { LoadAsset(); }
};

}  // namespace Game
