#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "boot/services/common/disposable.h"
#include "core/pools/object_pool.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"

namespace Game {
class LinkSpriteText;
}

namespace I18n {

class LocalizerBase;

/// What a localiser pushes: a text, the index of the language, or a sound.
using LocalizedData = std::variant<std::monostate, std::string, std::int32_t, std::shared_ptr<engine::AudioClip>>;

enum class EIngectorType : std::int32_t {
    RawImage = 0,
    Texture = 1,
    UIImage = 2,
    AudioSource = 3,
    UIText = 4,
    TextMesh = 5,
    RichText = 6,
};

/// Pushes localised content into one kind of component. Injectors are pooled: Dispose hands one back to the
/// InjectorPool. Main thread only.
class IInjector : public Zorn::Core::IPoolable, public Game::IDisposable {
public:
    virtual void Inject(const LocalizedData& localizedData, LocalizerBase& localizer) = 0;
    void OnRecycled() override {}
};

/// Text injectors set an empty text for data that is no text.
class UITextInjector final : public IInjector, public std::enable_shared_from_this<UITextInjector> {
public:
    UITextInjector& Set(engine::Ref<engine::Text> text);
    void Inject(const LocalizedData& localizedData, LocalizerBase& localizer) override;
    void Dispose() override;

    engine::Ref<engine::Text> uiText;
};

class TextMeshInjector final : public IInjector, public std::enable_shared_from_this<TextMeshInjector> {
public:
    TextMeshInjector& Set(engine::Ref<engine::TextMesh> mesh);
    void Inject(const LocalizedData& localizedData, LocalizerBase& localizer) override;
    void Dispose() override;

    engine::Ref<engine::TextMesh> textMesh;
};

class RichTextInjector final : public IInjector, public std::enable_shared_from_this<RichTextInjector> {
public:
    RichTextInjector& Set(engine::Ref<Game::LinkSpriteText> text);
    void Inject(const LocalizedData& localizedData, LocalizerBase& localizer) override;
    void Dispose() override;

    engine::Ref<Game::LinkSpriteText> richText;
};

/// Image injectors take the entry of the language's index from their arrays; other data, or an index past the end,
/// changes nothing.
class UIImageInjector final : public IInjector, public std::enable_shared_from_this<UIImageInjector> {
public:
    UIImageInjector& Set(engine::Ref<engine::Image> target, std::vector<std::shared_ptr<engine::Sprite>> list);
    void Inject(const LocalizedData& localizedData, LocalizerBase& localizer) override;
    void Dispose() override;

    engine::Ref<engine::Image> image;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
};

class RawImageInjector final : public IInjector, public std::enable_shared_from_this<RawImageInjector> {
public:
    RawImageInjector& Set(engine::Ref<engine::RawImage> target, std::vector<std::shared_ptr<engine::Texture>> list);
    void Inject(const LocalizedData& localizedData, LocalizerBase& localizer) override;
    void Dispose() override;

    engine::Ref<engine::RawImage> rawImage;
    std::vector<std::shared_ptr<engine::Texture>> textures;
};

/// Sets a texture of the renderer's own copy of its material.
class TextureInjector final : public IInjector, public std::enable_shared_from_this<TextureInjector> {
public:
    TextureInjector& Set(engine::Ref<engine::Renderer> target, std::string property,
                         std::vector<std::shared_ptr<engine::Texture2D>> list);
    void Inject(const LocalizedData& localizedData, LocalizerBase& localizer) override;
    void Dispose() override;

    engine::Ref<engine::Renderer> renderer;
    std::string propertyName;
    std::vector<std::shared_ptr<engine::Texture2D>> texture2Ds;
};

/// Swaps the clip; a source that played goes on, from where it was if its AudioLocalizer asks for that.
class AudioSourceInjector final : public IInjector, public std::enable_shared_from_this<AudioSourceInjector> {
public:
    AudioSourceInjector& Set(engine::Ref<engine::AudioSource> source);
    void Inject(const LocalizedData& localizedData, LocalizerBase& localizer) override;
    void Dispose() override;

    engine::Ref<engine::AudioSource> audio;
};

/// One pool for each kind of injector. Main thread only.
class InjectorPool {
public:
    /// Makes the pools anew.
    static void Initialize();

    static std::shared_ptr<UITextInjector> Allocate(engine::Ref<engine::Text> uiText);
    static std::shared_ptr<TextMeshInjector> Allocate(engine::Ref<engine::TextMesh> textMesh);
    static std::shared_ptr<RichTextInjector> Allocate(engine::Ref<Game::LinkSpriteText> richText);
    static std::shared_ptr<UIImageInjector> Allocate(engine::Ref<engine::Image> image,
                                                     std::vector<std::shared_ptr<engine::Sprite>> sprites);
    static std::shared_ptr<TextureInjector> Allocate(engine::Ref<engine::Renderer> renderer, std::string propertyName,
                                                     std::vector<std::shared_ptr<engine::Texture2D>> texture2Ds);
    static std::shared_ptr<RawImageInjector> Allocate(engine::Ref<engine::RawImage> rawImage,
                                                      std::vector<std::shared_ptr<engine::Texture>> textures);
    static std::shared_ptr<AudioSourceInjector> Allocate(engine::Ref<engine::AudioSource> audio);

    template <class T>
    static void Recycle(std::shared_ptr<T> injector) {
        PoolOf<T>().Recycle(std::move(injector));
    }

    /// Injectors of that kind waiting in the pool.
    template <class T>
    [[nodiscard]] static int Waiting() {
        return PoolOf<T>().GetCurrentlyCachedNums();
    }

private:
    template <class T>
    [[nodiscard]] static Zorn::Core::ObjectPool<T>& PoolOf();
};

}  // namespace I18n
