#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/sequencer.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/register_types.h"
#include "support/target.h"

// The first byte picks the reader: a clip, an animator controller, a sequence, a skeleton or a sound. References to
// other assets find none.
void Fuzz(runtime::ByteView input) {
    static const bool registered = (engine::RegisterTypes(), true);
    (void)registered;
    if (input.empty()) return;
    const auto file = input.subspan(1);
    const auto text = runtime::AsText(file);
    switch (input[0] % 5) {
        case 0: (void)engine::AnimationClip::Parse("Fuzz", text); break;
        case 1: (void)engine::AnimatorController::Parse("Fuzz", text); break;
        case 2: (void)engine::Sequence::Parse("Fuzz", text); break;
        case 3: (void)engine::SkeletonData::Parse("Fuzz", text); break;
        default: (void)engine::AudioClip::Decode("Fuzz", file); break;
    }
}
