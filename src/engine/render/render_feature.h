#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace engine {

namespace gpu {
struct View;
}

class Camera;

/// The moments of a camera's drawing at which a pass can run.
enum class RenderPassEvent { BeforeOpaques, AfterOpaques, BeforeTransparents, AfterTransparents };

/// Work for the graphics card that a pass notes down and then has executed.
class CommandBuffer {
public:
    /// As engine::Blit, but the material also sees the camera's values and its depth. What the commands name must
    /// stay until they have run.
    void Blit(const Texture& source, RenderTexture& target, const Material* material = nullptr);

private:
    friend class RenderContext;

    struct Command {
        const Texture* source;
        RenderTexture* target;
        const Material* material;
    };

    std::vector<Command> mCommands;
};

/// A camera in the middle of its drawing.
class RenderContext {
public:
    RenderContext(const Camera& camera, RenderTexture& colorTarget, gpu::View& view)
        : camera(camera), colorTarget(colorTarget), mView(view) {}

    /// Runs the commands and empties the buffer, which can then be used again.
    void Execute(CommandBuffer& commands);

    const Camera& camera;
    RenderTexture& colorTarget;

private:
    gpu::View& mView;
};

/// An extra step in a camera's drawing. It must not change the scene. What it throws is logged.
class RenderPass {
public:
    virtual ~RenderPass() = default;

    virtual void Execute(RenderContext& context) = 0;

    /// Runs once the camera is done, to give back what Execute took.
    virtual void FrameCleanup() {}

    RenderPassEvent renderPassEvent = RenderPassEvent::AfterOpaques;
};

/// Adds passes to the camera on its own node, while it is enabled.
/// A subclass that overrides OnEnabled or OnDisabled must call this class's.
class RenderFeature : public Component {
public:
    /// Called each time the camera is about to draw. The feature keeps owning the passes that it appends.
    virtual void AddRenderPasses(RenderContext& context, std::vector<RenderPass*>& passes) = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
