#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/image.h"

namespace Game {

/// An image that shows one sprite of a sprite atlas, which the gameplay scripts load by name through the hooks that
/// they install. Only the answer for the atlas asked for last counts. Without the hooks it shows nothing.
/// Main thread only.
class UIAtlasImage : public engine::Image {
public:
    using AtlasCallback = std::function<void(const std::shared_ptr<engine::SpriteAtlas>& atlas)>;

    /// Answers `callBack` once, with the atlas or none, now or later.
    using LoadAtlasRes = std::function<void(const std::string& atlasName, const AtlasCallback& callBack)>;

    /// Gives back what the load hook handed out for that name; the callback is only there to be ignored.
    using RecycleAtlasRes = std::function<void(const std::string& atlasName, const AtlasCallback& callBack)>;

    static inline LoadAtlasRes loadAtlasRes;
    static inline RecycleAtlasRes recycleAtlasRes;

    static void Describe(runtime::TypeBuilder<UIAtlasImage>& type);

    /// Resizes the image to the sprite's own size whenever it shows one.
    [[nodiscard]] bool setNative() const { return mIsSetNative; }
    void setNative(bool value);

    [[nodiscard]] bool isGray() const { return mIsGray; }
    void isGray(bool value);

    /// The sprite of that name in the loaded atlas; nothing while no atlas is loaded.
    void SetSprite(const std::string& name);

    /// Asks for the atlas, unless it is loaded or on its way, and shows the sprite from it.
    void SetAtlasSprite(const std::string& atlasName, const std::string& spriteName);

    [[nodiscard]] const std::shared_ptr<engine::SpriteAtlas>& Atlas() const { return spriteAtlas; }

protected:
    /// Gives the atlas back through the recycle hook and drops it.
    void Clear();

    void OnStarted() override;
    void OnDestroyed() override { Clear(); }
    void BuildMesh(engine::UiMesh& mesh) override;

private:
    void OnSpriteAtlasLoadComplete(const std::shared_ptr<engine::SpriteAtlas>& atlas);
    void SetGray();
    void FitNativeSize();
    [[nodiscard]] AtlasCallback AnswerTo(std::uint64_t request);

    std::shared_ptr<engine::SpriteAtlas> spriteAtlas;
    std::string mDynmicAtlasName;
    std::string mSpriteName;
    bool mIsSetNative = false;
    bool mIsGray = false;
    std::uint64_t mRequest = 0;
};

/// Answers the engine's requests for sprite atlases that images name by tag alone, by loading them from the atlas
/// table or from "GameUI/tag/tag"; it also starts loading that table. It lives on a scene node for the whole run, and
/// the last one created is the instance. Main thread only.
class AtlasLoadListener : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<AtlasLoadListener>& type);

    [[nodiscard]] static AtlasLoadListener* Instance() { return _instance.Get(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void RequestAtlas(const std::string& atlasTag, const engine::SpriteAtlas::Receiver& callback);

    static inline engine::Ref<AtlasLoadListener> _instance;
};

}  // namespace Game
