/*
 * Keeps track of the process's one OpenGL ES context. A window hands its own over through
 * AdoptCurrentContext; otherwise RequireContext makes one without a surface through EGL on first
 * need and adopts it the same way.
 */
#include "engine/render/gpu/context.h"

#include <array>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/render/quality.h"
#include "runtime/errors.h"

namespace engine::gpu {
namespace {

bool gHasContext = false;

void Check(bool succeeded, std::string_view step) {
    if (succeeded) return;
    throw runtime::IoError(
        fmt::format("Cannot draw without a window: EGL could not {} (error {:#x}).", step, eglGetError()));
}

void MakeSurfacelessContext() {
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    Check(display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr), "start its surfaceless platform");
    Check(eglBindAPI(EGL_OPENGL_ES_API), "select OpenGL ES");

    constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // No config is needed, because the context never gets a surface and draws only into
    // framebuffer objects.
    const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
    Check(context != EGL_NO_CONTEXT, "make an OpenGL ES 3 context");
    Check(eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context), "activate the context");
}

}  // namespace

void RequireContext() {
    if (gHasContext) return;
    // Throws before the flag is set, so a later call tries again.
    MakeSurfacelessContext();
    AdoptCurrentContext();
}

bool HasContext() { return gHasContext; }

void AdoptCurrentContext() {
    gHasContext = true;
    std::string& name = GraphicsDevice().name;
    // A name that is set already is kept.
    if (name.empty()) name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    glDisable(GL_DITHER);
    // Stays on because glClear heeds the scissor rectangle but not the viewport.
    glEnable(GL_SCISSOR_TEST);
}

}  // namespace engine::gpu
