/*
 * Pushes localised texts, sprites, textures and sounds into components through pooled injectors.
 * InjectorPool::Allocate takes an injector from the pool of its kind and binds it to a target with
 * Set; Inject then reads the one alternative of LocalizedData that it understands and writes it to
 * the target. Dispose returns the injector to the same kind of pool, after which its user must let
 * go of it, since the next Allocate may hand it out again for another target.
 */
#include "presentation/localization/injectors.h"

#include <tuple>

#include "presentation/localization/localizers.h"
#include "presentation/ui/link_sprite_text.h"

namespace I18n {
namespace {

using Pools = std::tuple<Zorn::Core::ObjectPool<UITextInjector>, Zorn::Core::ObjectPool<TextMeshInjector>,
                         Zorn::Core::ObjectPool<RichTextInjector>, Zorn::Core::ObjectPool<UIImageInjector>,
                         Zorn::Core::ObjectPool<RawImageInjector>, Zorn::Core::ObjectPool<TextureInjector>,
                         Zorn::Core::ObjectPool<AudioSourceInjector>>;

std::unique_ptr<Pools>& ThePools() {
    static std::unique_ptr<Pools> pools;
    // Built on first use, so allocating works even if Initialize was not called before.
    if (!pools) pools = std::make_unique<Pools>();
    return pools;
}

std::string TextOf(const LocalizedData& data) {
    const auto* text = std::get_if<std::string>(&data);
    // An index, a sound or no data at all becomes an empty text, so the old text does not stay on
    // screen.
    return text ? *text : std::string();
}

/// The entry of the language's index, or none for other data and for an index past the list.
template <class T>
const T* EntryOf(const LocalizedData& data, const std::vector<T>& list) {
    const auto* index = std::get_if<std::int32_t>(&data);
    // The sign is checked before the index is used as a size. With three entries, 0 to 2 are
    // found, while -1 and 3 give none. The result points into the list and holds only until the
    // list changes.
    if (!index || *index < 0 || *index >= static_cast<std::int32_t>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(*index)];
}

}  // namespace

template <class T>
Zorn::Core::ObjectPool<T>& InjectorPool::PoolOf() {
    // Lookup by type compiles only if the tuple holds that pool exactly once, so a new kind of
    // injector needs its own entry in Pools.
    return std::get<Zorn::Core::ObjectPool<T>>(*ThePools());
}

// The body of PoolOf is in this file, but the header's Recycle and Waiting templates call it from
// wherever they are used. These instantiations give the linker something to find; a new kind of
// injector needs a line here too.
template Zorn::Core::ObjectPool<UITextInjector>& InjectorPool::PoolOf<UITextInjector>();
template Zorn::Core::ObjectPool<TextMeshInjector>& InjectorPool::PoolOf<TextMeshInjector>();
template Zorn::Core::ObjectPool<RichTextInjector>& InjectorPool::PoolOf<RichTextInjector>();
template Zorn::Core::ObjectPool<UIImageInjector>& InjectorPool::PoolOf<UIImageInjector>();
template Zorn::Core::ObjectPool<RawImageInjector>& InjectorPool::PoolOf<RawImageInjector>();
template Zorn::Core::ObjectPool<TextureInjector>& InjectorPool::PoolOf<TextureInjector>();
template Zorn::Core::ObjectPool<AudioSourceInjector>& InjectorPool::PoolOf<AudioSourceInjector>();

// Drops the old pools together with their hold on the waiting injectors. An injector handed out
// earlier goes to the new pool when it is disposed, because the pool is looked up at that moment.
void InjectorPool::Initialize() { ThePools() = std::make_unique<Pools>(); }

std::shared_ptr<UITextInjector> InjectorPool::Allocate(engine::Ref<engine::Text> uiText) {
    // A reused injector still has the fields of its last use, as OnRecycled does nothing. Set
    // therefore has to overwrite every field, in this and the other overloads; a field added later
    // must be covered there as well.
    auto injector = PoolOf<UITextInjector>().Allocate();
    injector->Set(std::move(uiText));
    return injector;
}

std::shared_ptr<TextMeshInjector> InjectorPool::Allocate(engine::Ref<engine::TextMesh> textMesh) {
    auto injector = PoolOf<TextMeshInjector>().Allocate();
    injector->Set(std::move(textMesh));
    return injector;
}

std::shared_ptr<RichTextInjector> InjectorPool::Allocate(engine::Ref<Game::LinkSpriteText> richText) {
    auto injector = PoolOf<RichTextInjector>().Allocate();
    injector->Set(std::move(richText));
    return injector;
}

std::shared_ptr<UIImageInjector> InjectorPool::Allocate(engine::Ref<engine::Image> image,
                                                        std::vector<std::shared_ptr<engine::Sprite>> sprites) {
    auto injector = PoolOf<UIImageInjector>().Allocate();
    injector->Set(std::move(image), std::move(sprites));
    return injector;
}

std::shared_ptr<TextureInjector> InjectorPool::Allocate(engine::Ref<engine::Renderer> renderer,
                                                        std::string propertyName,
                                                        std::vector<std::shared_ptr<engine::Texture2D>> texture2Ds) {
    auto injector = PoolOf<TextureInjector>().Allocate();
    injector->Set(std::move(renderer), std::move(propertyName), std::move(texture2Ds));
    return injector;
}

std::shared_ptr<RawImageInjector> InjectorPool::Allocate(engine::Ref<engine::RawImage> rawImage,
                                                         std::vector<std::shared_ptr<engine::Texture>> textures) {
    auto injector = PoolOf<RawImageInjector>().Allocate();
    injector->Set(std::move(rawImage), std::move(textures));
    return injector;
}

std::shared_ptr<AudioSourceInjector> InjectorPool::Allocate(engine::Ref<engine::AudioSource> audio) {
    auto injector = PoolOf<AudioSourceInjector>().Allocate();
    injector->Set(std::move(audio));
    return injector;
}

UITextInjector& UITextInjector::Set(engine::Ref<engine::Text> text) {
    uiText = std::move(text);
    return *this;
}

void UITextInjector::Inject(const LocalizedData& localizedData, LocalizerBase& /*localizer*/) {
    if (uiText) uiText->SetText(TextOf(localizedData));
}

// Needs an injector owned by a shared_ptr, as those from Allocate are; for one on the stack
// shared_from_this throws.
void UITextInjector::Dispose() { InjectorPool::Recycle(shared_from_this()); }

TextMeshInjector& TextMeshInjector::Set(engine::Ref<engine::TextMesh> mesh) {
    textMesh = std::move(mesh);
    return *this;
}

void TextMeshInjector::Inject(const LocalizedData& localizedData, LocalizerBase& /*localizer*/) {
    if (textMesh) textMesh->text = TextOf(localizedData);
}

void TextMeshInjector::Dispose() { InjectorPool::Recycle(shared_from_this()); }

RichTextInjector& RichTextInjector::Set(engine::Ref<Game::LinkSpriteText> text) {
    richText = std::move(text);
    return *this;
}

void RichTextInjector::Inject(const LocalizedData& localizedData, LocalizerBase& /*localizer*/) {
    if (richText) richText->SetText(TextOf(localizedData));
}

void RichTextInjector::Dispose() { InjectorPool::Recycle(shared_from_this()); }

UIImageInjector& UIImageInjector::Set(engine::Ref<engine::Image> target,
                                      std::vector<std::shared_ptr<engine::Sprite>> list) {
    image = std::move(target);
    sprites = std::move(list);
    return *this;
}

void UIImageInjector::Inject(const LocalizedData& localizedData, LocalizerBase& /*localizer*/) {
    // Only a missing entry is skipped. An entry that is there but holds a null sprite is still
    // passed on to the image.
    if (const auto* sprite = EntryOf(localizedData, sprites); sprite && image) image->SetSprite(*sprite);
}

void UIImageInjector::Dispose() { InjectorPool::Recycle(shared_from_this()); }

RawImageInjector& RawImageInjector::Set(engine::Ref<engine::RawImage> target,
                                        std::vector<std::shared_ptr<engine::Texture>> list) {
    rawImage = std::move(target);
    textures = std::move(list);
    return *this;
}

void RawImageInjector::Inject(const LocalizedData& localizedData, LocalizerBase& /*localizer*/) {
    if (const auto* texture = EntryOf(localizedData, textures); texture && rawImage) rawImage->SetTexture(*texture);
}

void RawImageInjector::Dispose() { InjectorPool::Recycle(shared_from_this()); }

TextureInjector& TextureInjector::Set(engine::Ref<engine::Renderer> target, std::string property,
                                      std::vector<std::shared_ptr<engine::Texture2D>> list) {
    renderer = std::move(target);
    propertyName = std::move(property);
    texture2Ds = std::move(list);
    return *this;
}

void TextureInjector::Inject(const LocalizedData& localizedData, LocalizerBase& /*localizer*/) {
    const auto* texture = EntryOf(localizedData, texture2Ds);
    if (!texture || !renderer) return;
    // The property name is turned into its id on each call, so a name changed through Set takes
    // effect with the next Inject.
    if (const auto material = renderer->OwnMaterial()) material->SetTexture(engine::PropertyId(propertyName), *texture);
}

void TextureInjector::Dispose() { InjectorPool::Recycle(shared_from_this()); }

AudioSourceInjector& AudioSourceInjector::Set(engine::Ref<engine::AudioSource> source) {
    audio = std::move(source);
    return *this;
}

void AudioSourceInjector::Inject(const LocalizedData& localizedData, LocalizerBase& localizer) {
    if (!audio) return;
    // Both values are read before the source is stopped and its clip replaced, as they describe
    // the old playback.
    const bool playing = audio->IsPlaying();
    const float time = audio->Time();
    if (playing) audio->Stop();
    const auto* clip = std::get_if<std::shared_ptr<engine::AudioClip>>(&localizedData);
    // Data that is no sound clears the clip, unlike the image injectors, which leave their target
    // as it was.
    audio->SetClip(clip ? *clip : nullptr);
    // A silent source only gets its new clip; changing the language does not start it.
    if (!playing) return;
    audio->Play();
    const auto* owner = dynamic_cast<const AudioLocalizer*>(&localizer);
    // The position is set after Play, on the new clip. A source stopped at 12.5 goes on at 12.5 if
    // its AudioLocalizer asks for that, and at 0 if it does not or if the localizer is of another
    // type.
    audio->SetTime(owner && owner->playFromSamePositionWhenInject ? time : 0);
}

void AudioSourceInjector::Dispose() { InjectorPool::Recycle(shared_from_this()); }

}  // namespace I18n
