/*
 * Ties the animation file extensions to the functions that load them and adds the animation types
 * to the runtime module. Each loading function hands a file's name and text to a Parse method and
 * yields the single object made from it. Clips are registered with their decoder directly, while
 * controllers, sequences and skeletons go through OnMainThread.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/motion.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/sequencer.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/asset_kinds.h"
#include "runtime/type_builder.h"

namespace engine {
namespace {

// Parses before it returns, so the builder only hands over the finished clip, and text that cannot
// be parsed fails here and not in the builder.
AssetBuilder DecodeClip(AssetFile file) {
    return [clip = AnimationClip::Parse(file.Name(), file.Text())]() -> AssetObjects { return {clip}; };
}

// Parsing looks up the clips named by the states with FindAsset, and a controller belongs to the
// main thread, hence the OnMainThread wrapper where this is registered.
AssetObjects BuildController(const AssetFile& file) { return {AnimatorController::Parse(file.Name(), file.Text())}; }

AssetObjects BuildSequence(const AssetFile& file) { return {Sequence::Parse(file.Name(), file.Text())}; }

AssetObjects BuildSkeleton(const AssetFile& file) { return {SkeletonData::Parse(file.Name(), file.Text())}; }

}  // namespace

void RegisterAnimationTypes(runtime::Module& module) {
    AddAssetKind({".anim"}, DecodeClip);
    AddAssetKind({".controller"}, OnMainThread(BuildController));
    AddAssetKind({".sequence"}, OnMainThread(BuildSequence));
    AddAssetKind({".skeleton"}, OnMainThread(BuildSkeleton));
    module.Add<AnimationClip>().Base<Object>();
    module.Add<AnimatorController>().Base<Object>();
    module.Add<Animation>();
    module.Add<Animator>();
    module.Add<SpringMover>();
    module.Add<EmitterShape>().Enumerators(
        {{"Point", EmitterShape::Point}, {"Sphere", EmitterShape::Sphere}, {"Cone", EmitterShape::Cone}});
    module.Add<SimulationSpace>().Enumerators({{"World", SimulationSpace::World}, {"Local", SimulationSpace::Local}});
    // Plain structs such as this one have their fields listed here; Animator, SpringMover and the
    // particle components list theirs in their own Describe.
    module.Add<RandomRange>().Field("min", &RandomRange::min).Field("max", &RandomRange::max);
    module.Add<ParticleSystem::Burst>()
        .Field("time", &ParticleSystem::Burst::time)
        .Field("count", &ParticleSystem::Burst::count);
    module.Add<ParticleSystem>();
    module.Add<ParticleRenderer>();
    module.Add<TrailRenderer>();
    module.Add<Sequence>().Base<Object>();
    module.Add<SequenceWrap>().Enumerators(
        {{"None", SequenceWrap::None}, {"Loop", SequenceWrap::Loop}, {"Hold", SequenceWrap::Hold}});
    module.Add<Sequencer>();
    module.Add<SkeletonData>().Base<Object>();
    module.Add<SkeletonGraphic>();
}

}  // namespace engine
