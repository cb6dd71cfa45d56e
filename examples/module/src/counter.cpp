#include "counter.h"

#include <string>

#include "engine/ui/selectable.h"
#include "presentation/audio/audio_manager.h"
#include "runtime/errors.h"
#include "runtime/log.h"

namespace Clicks {

void Counter::Awake_Proxy(engine::Ref<engine::Node> rGo, const std::vector<Zorn::Core::AnvilObject>& rObjs) {
    for (const auto& object : rObjs) {
        if (object.Name == "label") mLabel = object.Object.As<engine::Text>();
    }
    const auto button = rGo->Find("Button");
    if (!mLabel || !button) throw runtime::IoError("The clicker's template lacks its label or its button.");
    // The container and this object go with the node, and the button with them.
    button->GetComponent<engine::Button>()->onClick += [this] { OnClick(); };
}

void Counter::OnClick() {
    ++mClicks;
    mLabel->SetText("Clicked " + std::to_string(mClicks) + (mClicks == 1 ? " time" : " times"));
    // The clip is the asset "Audios/Pop": Assets/Game/GameAsset/Audios/Pop.wav.
    Game::AudioManager::PlayOnce("Pop");
    runtime::LogInfo("Click " + std::to_string(mClicks) + ".");
}

}  // namespace Clicks
