#pragma once

#include <cstdint>
#include <utility>

/// The renderer's dealings with OpenGL ES. Nothing outside engine/render uses this folder.
namespace engine::gpu {

enum class Kind : std::uint8_t { Texture, Framebuffer, Buffer, VertexArray, Program };

/// Owns one object of the graphics context. It may be dropped on any thread and at any time, even as the process
/// exits: the object is only noted then, and deleted by the next CollectGarbage.
class Handle {
public:
    Handle() = default;

    /// Makes the object, and the context if this is the first.
    explicit Handle(Kind kind);

    Handle(Handle&& other) noexcept : mKind(other.mKind), mName(std::exchange(other.mName, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(mKind, other.mKind);
        std::swap(mName, other.mName);
        return *this;
    }
    ~Handle();

    [[nodiscard]] unsigned Name() const { return mName; }
    explicit operator bool() const { return mName != 0; }
    void Reset() { const Handle dropped = std::move(*this); }

private:
    Kind mKind = Kind::Texture;
    unsigned mName = 0;
};

/// Deletes the objects of dropped handles. Main thread only.
void CollectGarbage();

}  // namespace engine::gpu
