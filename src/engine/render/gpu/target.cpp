/*
 * Chooses, clears and reads the framebuffer that draws go to. The scissor test is expected to stay
 * on with the viewport as its area, since that is what confines ClearViewport.
 */
#include "engine/render/gpu/target.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/handle.h"
#include "engine/render/gpu/pipeline.h"

namespace engine::gpu {
namespace {

void Attach(GLuint framebuffer, GLuint texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

}  // namespace

void BindScratchTarget(unsigned texture) {
    // One framebuffer serves every call, so a new texture replaces the last one, and it stays
    // bound for the draws that follow.
    static const Handle framebuffer(Kind::Framebuffer);
    Attach(framebuffer.Name(), texture);
}

void ClearTexture(unsigned texture) {
    // A texture can be made in the middle of any draw, even one into the scratch target.
    static const Handle framebuffer(Kind::Framebuffer);
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);

    Attach(framebuffer.Name(), texture);
    // The scissor would limit the clear to the current viewport.
    glDisable(GL_SCISSOR_TEST);
    constexpr std::array<GLfloat, 4> kClear{};
    glClearBufferfv(GL_COLOR, 0, kClear.data());
    glEnable(GL_SCISSOR_TEST);

    // Detaching leaves this framebuffer without a hold on the texture between calls.
    Attach(framebuffer.Name(), 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void SetViewport(PixelRect area) {
    glViewport(area.x, area.y, area.width, area.height);
    // glViewport does not limit clears, so the scissor has to follow it.
    glScissor(area.x, area.y, area.width, area.height);
}

void ClearViewport(const std::optional<Color>& color) {
    // Clears obey the depth mask, which the default state leaves open.
    ApplyState({});
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Bitmap ReadTarget(int width, int height) {
    Bitmap bitmap(width, height);
    // Rows come from the bottom up, starting at the corner of the bound framebuffer, with four
    // bytes to a pixel.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

}  // namespace engine::gpu
