#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace QuillStats {

/// Hears the application gain and lose the focus.
class AnvilStatusListener : public engine::Component {
public:
    std::function<void(bool focused)> ListenerHandler;

private:
    void OnAppFocus(bool focused) override;
    void OnAppPause(bool paused) override;
};

/// Keeps Config::isActStats current, through a listener on a node that outlives the scenes. Main thread only.
class AnvilStatusManager {
public:
    AnvilStatusManager();

private:
    static void AnvilListenerHadler(bool focused);

    engine::Ref<AnvilStatusListener> anvilStatusListener;
};

}  // namespace QuillStats
