/*
 * Owns the names of OpenGL objects and delays their deletion. A Handle makes its name at once, but
 * its destructor only queues it, and CollectGarbage later deletes the queue with the context at
 * hand.
 */
#include "engine/render/gpu/handle.h"

#include <atomic>
#include <mutex>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/draw.h"
#include "engine/render/gpu/context.h"
#include "runtime/immortal.h"

namespace engine::gpu {
namespace {

struct Garbage {
    std::mutex mutex;
    std::vector<std::pair<Kind, GLuint>> objects;
};

std::atomic<std::size_t> gHeld = 0;

}  // namespace

Handle::Handle(Kind kind) : mKind(kind) {
    // The calls below need a current context, so the first handle may create it.
    RequireContext();
    // Also here, so that a program that only copies textures and never draws a frame does not pile them up.
    CollectGarbage();
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &mName); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &mName); break;
        case Kind::Buffer: glGenBuffers(1, &mName); break;
        case Kind::VertexArray: glGenVertexArrays(1, &mName); break;
        case Kind::Program: mName = glCreateProgram(); break;
    }
    // OpenGL gives 0 on failure. Such a handle is neither counted here nor queued by the
    // destructor.
    if (mName != 0) gHeld.fetch_add(1, std::memory_order_relaxed);
}

// Makes no OpenGL call, so it may run on a thread without the context; the mutex guards the queue.
// The count falls here already, before the object is deleted.
Handle::~Handle() {
    if (mName == 0) return;
    gHeld.fetch_sub(1, std::memory_order_relaxed);
    auto& garbage = runtime::Immortal<Garbage>();
    const std::scoped_lock lock(garbage.mutex);
    garbage.objects.emplace_back(mKind, mName);
}

// Must run on the thread that has the context.
void CollectGarbage() {
    auto& garbage = runtime::Immortal<Garbage>();
    const std::scoped_lock lock(garbage.mutex);
    for (const auto& [kind, name] : garbage.objects) {
        switch (kind) {
            case Kind::Texture: glDeleteTextures(1, &name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
            case Kind::Buffer: glDeleteBuffers(1, &name); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
            case Kind::Program: glDeleteProgram(name); break;
        }
    }
    garbage.objects.clear();
}

}  // namespace engine::gpu

std::size_t engine::HeldGraphicsObjects() { return gpu::gHeld.load(std::memory_order_relaxed); }
