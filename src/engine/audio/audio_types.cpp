/*
 * Registers the sound types and the decoder for sound files. DecodeClip decodes at once, so a bad
 * file throws there and not in the builder, which only hands over the finished clip.
 */
#include "engine/audio/audio_types.h"

#include "engine/assets/asset_kinds.h"
#include "engine/audio/audio_source.h"
#include "runtime/type_builder.h"

namespace engine {
namespace {

AssetBuilder DecodeClip(AssetFile file) {
    return [clip = AudioClip::Decode(file.Name(), file.bytes)]() -> AssetObjects { return {clip}; };
}

}  // namespace

void RegisterAudioTypes(runtime::Module& module) {
    AddAssetKind({".wav", ".ogg"}, DecodeClip);
    module.Add<AudioClip>().Base<Object>();
    module.Add<RolloffMode>().Enumerators({{"Logarithmic", RolloffMode::Logarithmic}, {"Linear", RolloffMode::Linear}});
    module.Add<AudioSource>();
    module.Add<AudioListener>().Base<Component>();
}

}  // namespace engine
