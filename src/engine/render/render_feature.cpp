/*
 * Notes down blits, runs them in order with the camera's view, and keeps enabled render features
 * in the active list.
 */
#include "engine/render/render_feature.h"

#include "engine/render/active_list.h"
#include "engine/render/blit.h"
#include "runtime/errors.h"

namespace engine {

void CommandBuffer::Blit(const Texture& source, RenderTexture& target, const Material* material) {
    mCommands.push_back({&source, &target, material});
}

void RenderContext::Execute(CommandBuffer& commands) {
    try {
        for (const auto& [source, target, material] : commands.mCommands) gpu::Blit(*source, *target, material, mView);
    } catch (...) {
        // After a failed blit the remaining ones are dropped too, so none of them runs with the
        // buffer's next use.
        commands.mCommands.clear();
        throw;
    }
    commands.mCommands.clear();
}

void RenderFeature::OnEnabled() { ActiveList<RenderFeature>::Add(*this); }

void RenderFeature::OnDisabled() { ActiveList<RenderFeature>::Remove(*this); }

}  // namespace engine
