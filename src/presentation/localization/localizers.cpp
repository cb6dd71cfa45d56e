/*
 * Connects scene components to the localiser: each one registers when created, picks an injector
 * for a component on the same node, and later pushes content through it. TextLocalizer resolves
 * its id against the current table, while the image and audio kinds go by the current language
 * index. A localiser without a fitting target stays registered, but its pushes do nothing.
 */
#include "presentation/localization/localizers.h"

#include "presentation/localization/localizer.h"
#include "presentation/ui/link_sprite_text.h"
#include "runtime/log.h"
#include "runtime/type_builder.h"

namespace I18n {

void LocalizerBase::Describe(runtime::TypeBuilder<LocalizerBase>& type) { type.Base<engine::Component>(); }

void LocalizerBase::OnCreated() {
    Localizer::AddLocalizer(*this);
    Prepare();
}

void LocalizerBase::OnDestroyed() {
    Localizer::RemoveLocalizer(*this);
    injector = nullptr;
}

void TextLocalizer::Describe(runtime::TypeBuilder<TextLocalizer>& type) {
    type.Base<LocalizerBase>().Field("textId", &TextLocalizer::textId);
}

void TextLocalizer::Prepare() {
    const auto& node = GetNode();
    // The first match wins, so a node with both a text mesh and a label has only the text mesh
    // localised.
    if (const auto mesh = node.GetComponent<engine::TextMesh>()) {
        injector = InjectorPool::Allocate(mesh);
    } else if (const auto text = node.GetComponent<engine::Text>()) {
        injector = InjectorPool::Allocate(text);
    } else if (const auto rich = node.GetComponent<Game::LinkSpriteText>()) {
        injector = InjectorPool::Allocate(rich);
    }
}

bool TextLocalizer::ChangeID(const std::string& id) {
    // Localize passes `textId` through here, so a localiser with no id, or one that was cleared,
    // stops quietly instead of logging an error.
    if (id.empty()) return false;
    if (!Localizer::Has(id)) {
        runtime::LogError("Text ID: " + id + " is not available.");
        return false;
    }
    // The id is kept even when there is no injector. When the call comes from Localize, `id` is
    // `textId` itself, and the self-assignment changes nothing.
    textId = id;
    if (injector) injector->Inject(Localizer::GetText(id), *this);
    return true;
}

void TextLocalizer::Clear() {
    // With the id gone, a later InjectAll leaves the text blank instead of bringing the old one
    // back.
    textId.clear();
    if (injector) injector->Inject(std::string(), *this);
}

void ImageLocalizer::Describe(runtime::TypeBuilder<ImageLocalizer>& type) {
    type.Base<LocalizerBase>()
        .Field("propertyName", &ImageLocalizer::propertyName)
        .Field("texture2Ds", &ImageLocalizer::texture2Ds)
        .Field("sprites", &ImageLocalizer::sprites)
        .Field("textures", &ImageLocalizer::textures);
}

void ImageLocalizer::Prepare() {
    const auto& node = GetNode();
    // Each kind of target takes its own list: a renderer `texture2Ds`, a raw image `textures`, an
    // image `sprites`. Filling a list that belongs to another kind has no effect on the target
    // found.
    if (const auto renderer = node.GetComponent<engine::Renderer>()) {
        injector = InjectorPool::Allocate(renderer, propertyName, texture2Ds);
    } else if (const auto raw = node.GetComponent<engine::RawImage>()) {
        injector = InjectorPool::Allocate(raw, textures);
    } else if (const auto image = node.GetComponent<engine::Image>()) {
        injector = InjectorPool::Allocate(image, sprites);
    }
}

void ImageLocalizer::Localize() {
    // The injector received the picture list in Prepare, so only the index is sent, for example 1
    // for "zh-cn".
    if (injector) injector->Inject(static_cast<std::int32_t>(Localizer::CurrentLangIndex()), *this);
}

void AudioLocalizer::Describe(runtime::TypeBuilder<AudioLocalizer>& type) {
    type.Base<LocalizerBase>()
        .Field("clips", &AudioLocalizer::clips)
        .Field("playFromSamePositionWhenInject", &AudioLocalizer::playFromSamePositionWhenInject);
}

void AudioLocalizer::Prepare() {
    if (const auto source = GetNode().GetComponent<engine::AudioSource>()) injector = InjectorPool::Allocate(source);
}

void AudioLocalizer::Localize() {
    if (!injector) return;
    const auto index = Localizer::CurrentLangIndex();
    // A list shorter than the languages leaves the sound as it is.
    if (index < 0 || index >= static_cast<int>(clips.size())) return;
    injector->Inject(clips[static_cast<std::size_t>(index)], *this);
}

void AudioLocalizer::OnDestroyed() {
    // Disposing has to come before the base call, which resets `injector` and would leave nothing
    // to dispose.
    if (injector) injector->Dispose();
    LocalizerBase::OnDestroyed();
}

}  // namespace I18n
