#pragma once

#include <functional>
#include <string>

#include "engine/math/vectors.h"
#include "engine/ui/text.h"

namespace Game {

enum class ReddotType : std::int32_t { Common = 0, Number = 1, Custom = 2 };

/// A badge on an interface element: a graphic shown while its node of the badge graph is on, and a count label shown
/// while the count is above 0. It registers under its key before its first frame and for as long as it lives.
class Reddot : public engine::Component {
public:
    using ReddotSetter = std::function<void(engine::Ref<engine::Node>, bool)>;

    static void Describe(runtime::TypeBuilder<Reddot>& type);

    void SetActive(bool isActive);
    void SetActive(int num);
    void RefreshKey(const std::string& newKey);
    void RegisterReddot();
    void UnRegisterRedot();

    ReddotType reddotType = ReddotType::Common;
    engine::Vector2 offset;
    std::string key;

    /// Required.
    engine::Ref<engine::Node> target;

    /// Shows the count; a badge without one shows its graphic alone.
    engine::Ref<engine::Text> label;
    ReddotSetter reddotSetter;
    bool m_isActive = false;
    int num = 0;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Show(bool shown) const;
    bool mRegistered = false;
};

}  // namespace Game
