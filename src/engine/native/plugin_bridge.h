#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/native/plugin_peer.h"
#include "runtime/value.h"

/// The bridge to the platform's plug-in classes, which are known by name only. Any thread may call.
///
/// Arguments and results keep their exact types, and an empty `std::optional` crosses as null, which is not the empty
/// text. A missing class, method or field is a PluginError; a result of another type than was asked for, a CastError.
namespace engine {

/// A shared handle to a plug-in object, released with its last copy. Using a null one is an InvalidOperationError.
///
///     const auto tool = PluginObject::Create("com.example.Tool");
///     const int length = tool.Call<int>("GetLength", orientation);
class PluginObject {
public:
    PluginObject() = default;
    explicit PluginObject(std::shared_ptr<PluginPeer> peer) : mPeer(std::move(peer)) {}

    /// A new object of the class.
    [[nodiscard]] static PluginObject Create(std::string_view className, const runtime::ValueList& arguments = {});

    /// The class itself: calls on this handle reach its static methods.
    [[nodiscard]] static PluginObject Class(std::string_view className);

    explicit operator bool() const { return mPeer != nullptr; }
    [[nodiscard]] const std::shared_ptr<PluginPeer>& Peer() const { return mPeer; }

    template <class Result = void, class... Arguments>
    Result Call(std::string_view method, Arguments&&... arguments) const {
        [[maybe_unused]] const auto result = Invoke(method, {runtime::Value(std::forward<Arguments>(arguments))...});
        if constexpr (!std::is_void_v<Result>) return result.template As<Result>();
    }

    template <class Result>
    [[nodiscard]] Result Get(std::string_view field) const {
        return runtime::Require(mPeer, "The plug-in object").Field(field).As<Result>();
    }

private:
    runtime::Value Invoke(std::string_view method, const runtime::ValueList& arguments) const;

    std::shared_ptr<PluginPeer> mPeer;
};

/// A scope for the temporary references that calls across the bridge make. A thread has room for only so many.
class LocalFrame {
public:
    static constexpr int kMaxDepth = 512;

    LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame();

    /// False if there was no room.
    [[nodiscard]] bool IsOpen() const { return mIsOpen; }

    /// How many are open on this thread.
    [[nodiscard]] static int Depth();

private:
    bool mIsOpen;
};

}  // namespace engine

/// A handle crosses the bridge as the object that it stands for.
template <>
struct runtime::ValueTraits<engine::PluginObject> {
    using Held = engine::PluginPeer;

    static Value Box(const engine::PluginObject& object) { return object.Peer(); }

    static std::optional<engine::PluginObject> Unbox(const Value& value, Conversion) {
        auto peer = value.TryAs<std::shared_ptr<engine::PluginPeer>>();
        return peer ? std::optional(engine::PluginObject(std::move(*peer))) : std::nullopt;
    }
};
