#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace Game {

/// The waiting indicator: its panel shows while any named wait is pending, once the waits have lasted `MinWaitTime`,
/// or at once when asked. The first one created is the instance. Main thread only.
class UIWait : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<UIWait>& type);

    [[nodiscard]] static UIWait* Instance() { return sInstance.Get(); }

    /// A name already pending is not added twice.
    void StartWait(const std::string& rWaitName, bool bImmediately);
    void EndWait(const std::string& rWaitName);

    engine::Ref<engine::Node> WaitPanelGO;
    engine::Ref<engine::Text> TxtWaitTips;
    float MinWaitTime = 1;
    float CurWaitTime = 0;
    std::vector<std::string> WaitItems;

protected:
    void OnCreated() override;

private:
    void OnFrame() override;
    void ShowPanel(bool shown) const;

    static inline engine::Ref<UIWait> sInstance;
};

/// Letterboxes the camera on its node, before its first frame, to aspects between 0.56 and 0.61 (height by width).
class UIScreenAdaptor : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<UIScreenAdaptor>& type);

    void UpdateCamera();

    float screenHeight = 0;
    float screenWidth = 0;

protected:
    void OnStarted() override { UpdateCamera(); }
};

}  // namespace Game
