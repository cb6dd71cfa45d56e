#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/image.h"

namespace Game {

class RenderTextureAtlas;

/// Shows one icon of the icon atlas of its group through the raw image on its node, which then draws the atlas's
/// texture. The gameplay scripts install the hook that gives the atlas of a group. The widget holds at most one
/// reference to an icon, and gives it back when it is disabled. Main thread only.
class UIIcon : public engine::Component {
public:
    /// The atlas of a group, the same one on every call; `isUrl` tells the scripts where its pictures come from.
    using LoadRenderTextureAtlas =
        std::function<std::shared_ptr<RenderTextureAtlas>(const std::string& group, bool isUrl)>;

    static inline LoadRenderTextureAtlas loadRenderTextureAtlas;

    static void Describe(runtime::TypeBuilder<UIIcon>& type);

    [[nodiscard]] const std::string& Group() const { return mGroup; }

    /// Shows the same icon, in the same state, from the new group's atlas.
    void SetGroup(const std::string& value);

    /// Gives back the icon shown and shows `icon`; the raw image hides when the atlas has no room for it.
    void SetIcon(const std::string& icon, bool isGray = false);
    void SetGray(bool gray);

    [[nodiscard]] engine::Ref<engine::RawImage> GetRawImage() const { return m_RawImage; }
    [[nodiscard]] bool IsGray() const { return m_IsGray; }

    bool m_isurl = false;

protected:
    void OnCreated() override { m_RawImage = GetNode().GetComponent<engine::RawImage>(); }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    [[nodiscard]] RenderTextureAtlas* atlas();

    std::string mGroup = "common140";
    std::shared_ptr<RenderTextureAtlas> mAtlas;
    std::string mLastIcon;
    engine::Ref<engine::RawImage> m_RawImage;
    bool m_IsGray = false;
    bool m_LoadingFlag = false;
};

}  // namespace Game
