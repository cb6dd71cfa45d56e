#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "presentation/localization/injectors.h"

namespace I18n {

/// A component that pushes localised content into a component beside it: on creation it registers and takes an
/// injector for the first target that it finds, before its first frame it localises, and it does so again on every
/// Localizer::InjectAll. Without a target it injects nothing. Main thread only.
class LocalizerBase : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<LocalizerBase>& type);

    /// Pushes the content of the current language.
    virtual void Localize() = 0;

    [[nodiscard]] const std::shared_ptr<IInjector>& Injector() const { return injector; }

protected:
    virtual void Prepare() = 0;

    void OnCreated() override;
    void OnStarted() override { Localize(); }
    void OnDestroyed() override;

    std::shared_ptr<IInjector> injector;
};

/// The text of an id, in a text mesh, a label or a rich-text label.
class TextLocalizer : public LocalizerBase {
public:
    static void Describe(runtime::TypeBuilder<TextLocalizer>& type);

    /// Shows the text of `textId`. False, changing nothing, for an empty id or one that the table lacks, which is
    /// logged.
    bool ChangeID(const std::string& textId);

    /// Forgets the id and shows an empty text.
    void Clear();

    void Localize() override { ChangeID(textId); }

    std::string textId;

protected:
    void Prepare() override;
};

/// The picture of the current language, on a renderer's texture property, a raw image or an image.
class ImageLocalizer : public LocalizerBase {
public:
    static void Describe(runtime::TypeBuilder<ImageLocalizer>& type);

    void Localize() override;

    std::string propertyName = "_MainTex";
    /// One for each language, in the order of LangKey::LangList.
    std::vector<std::shared_ptr<engine::Texture2D>> texture2Ds;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::vector<std::shared_ptr<engine::Texture>> textures;

protected:
    void Prepare() override;
};

/// The sound of the current language, on an audio source.
class AudioLocalizer : public LocalizerBase {
public:
    static void Describe(runtime::TypeBuilder<AudioLocalizer>& type);

    void Localize() override;

    /// One for each language.
    std::vector<std::shared_ptr<engine::AudioClip>> clips;

    /// A source that plays goes on from where it was, rather than from the start.
    bool playFromSamePositionWhenInject = false;

protected:
    void Prepare() override;
    void OnDestroyed() override;
};

}  // namespace I18n
