/*
 * Turns one Draw into one indexed draw call. Execute picks the program variant from the material,
 * the pose, the lightmap and the view, gives it its uniforms, applies the fixed state and binds
 * the buffers, in that order, and then counts the call. ApplyState remembers the last state in a
 * static, so the settings it covers must not be changed elsewhere, or a later call with an equal
 * state would not put them back.
 */
#include "engine/render/gpu/pipeline.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/program.h"
#include "engine/render/quality.h"

namespace engine {
namespace {

// Execute only adds to these, so a figure for one stretch of time is the difference of two
// readings.
DrawStatistics gTotals;

}  // namespace

const DrawStatistics& DrawTotals() { return gTotals; }

namespace gpu {
namespace {

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// The target's alpha gathers coverage, so that what is drawn into a clear texture can be laid over something else.
void ApplyBlend(BlendMode mode) {
    Switch(GL_BLEND, mode != BlendMode::Off);
    switch (mode) {
        case BlendMode::Off: return;
        case BlendMode::Alpha:
            // The alpha factors differ from the colour's: half-covered source over a clear target
            // gives 0.5, and a second such layer gives 0.5 + 0.5 * 0.5 = 0.75.
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Premultiplied: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Additive and Multiply leave the target's alpha as it is.
        case BlendMode::Additive: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        case BlendMode::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    }
}

RenderState StateIn(const View& view, RenderState state) {
    if (!view.flat) return state;
    return {.blend = state.blend, .cull = CullMode::Off, .depthTest = false, .depthWrite = false};
}

void Scissor(PixelRect area) { glScissor(area.x, area.y, area.width, area.height); }

/// The pixels of the viewport around a rectangle of the mesh's xy plane.
PixelRect Project(const Rect& rect, const Draw& draw, const View& view) {
    const Matrix4 toClip = view.viewProjection * draw.model;
    // The limits start inside out and the corners widen them. A rectangle wholly right of the view
    // keeps min.x at 1, so after clamping its width is 0.
    Vector2 min(1);
    Vector2 max(-1);
    for (const Vector2& corner :
         {rect.Min(), rect.Max(), Vector2(rect.x, rect.Max().y), Vector2(rect.Max().x, rect.y)}) {
        const Vector4 point = toClip * Vector4(corner, 0, 1);
        // A corner at or behind the eye has no usable projection, so the draw is then limited by
        // the viewport alone.
        if (!(point.w > 0)) return view.viewport;
        min = glm::min(min, Vector2(point) / point.w);
        max = glm::max(max, Vector2(point) / point.w);
    }
    const auto toPixels = [&](Vector2 point) {
        const Vector2 size(view.viewport.width, view.viewport.height);
        // In a viewport 200 pixels wide, -0.5 to 0.5 becomes 50 to 150.
        return Vector2Int(glm::round(glm::clamp(point * 0.5F + 0.5F, 0.0F, 1.0F) * size));
    };
    const Vector2Int low = toPixels(min);
    const Vector2Int size = glm::max(toPixels(max) - low, 0);
    return {view.viewport.x + low.x, view.viewport.y + low.y, size.x, size.y};
}

}  // namespace

void View::Reset(const Matrix4& worldToClip, PixelRect area) {
    static const PropertyId viewProjectionId("uViewProjection");
    static const PropertyId viewportSizeId("uViewportSize");
    viewProjection = worldToClip;
    viewport = area;
    // `shadowed` and the other globals keep their values, so a reused view needs them set again by
    // its owner.
    flat = false;
    globals.SetMatrix(viewProjectionId, worldToClip);
    globals.SetVector(viewportSizeId, {area.width, area.height, 0, 0});
}

void ApplyState(const RenderState& state) {
    // Empty until the first call, which therefore sets everything.
    static std::optional<RenderState> applied;
    if (applied == state) return;
    applied = state;

    ApplyBlend(state.blend);
    Switch(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // Switching the test off would switch writing off with it.
    Switch(GL_DEPTH_TEST, state.depthTest || state.depthWrite);
    glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depthWrite);
    Switch(GL_STENCIL_TEST, state.oncePerPixel);
    // A pixel is drawn only while its stencil value is not 1, and drawing sets it to 1. A fragment
    // that fails the depth test leaves the value alone, so a later one can still draw there.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void Execute(const Draw& draw, const View& view) {
    const Shader& shader = *draw.material->GetShader();
    const std::size_t available = draw.mesh->Data().indices.size();
    if (draw.indexCount == 0 || draw.firstIndex >= available || !shader.IsAlive()) return;
    // The range is cut to the mesh: with 12 indices, a draw of 9 from index 6 gets 6. The check
    // above keeps the subtraction from wrapping around.
    const std::size_t count = std::min<std::size_t>(draw.indexCount, available - draw.firstIndex);

    Program* program = shader.ProgramFor({.keywords = draw.material->Keywords(),
                                          .skinned = draw.pose != nullptr,
                                          .shadowed = view.shadowed && shader.Source().queue <= kLastOpaqueQueue,
                                          .lightmapped = draw.lightmap != nullptr,
                                          .lowDetail = shader.Source().detail > RenderQuality().maxShaderDetail});
    if (!program) return;

    program->Use(draw, view.globals);
    ApplyState(StateIn(view, shader.Source().state));
    // A mirroring matrix has a negative determinant and reverses the winding, so the front face is
    // swapped to keep culling the same side.
    glFrontFace(glm::determinant(glm::mat3(draw.model)) < 0 ? GL_CCW : GL_CW);
    draw.mesh->Bind();
    if (draw.pose) draw.pose->Bind();

    if (draw.clip) Scissor(Project(*draw.clip, draw, view));
    const std::size_t offset = draw.firstIndex * sizeof(std::uint32_t);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
    // The scissor is expected to cover the viewport between draws, and clears are limited by it
    // too.
    if (draw.clip) Scissor(view.viewport);

    ++gTotals.drawCalls;
    gTotals.triangles += count / 3;
}

}  // namespace gpu
}  // namespace engine
