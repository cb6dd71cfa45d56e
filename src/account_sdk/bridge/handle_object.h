#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "runtime/instance.h"
#include "runtime/log.h"

namespace Ostra::Foundation::Utilities {

class ObjectStore;

/// What the native side knows by an int32 handle. 0 names nothing.
class IHandle : public runtime::Castable {
public:
    [[nodiscard]] virtual std::int32_t GetHandle() const = 0;
    virtual void SetHandle(std::int32_t handle) = 0;
};

/// Lets only the factories below make handle objects, so that each is registered the moment it exists.
class HandleKey {
    friend class HandleObject;
    friend class ObjectStore;
    HandleKey() = default;
};

/// The wrapper of one native object, named by `m_handle`. It is always held by `shared_ptr`, made by Create or Wrap;
/// the handle store holds it weakly, and the last owner's release ends the native object (see Finalise). Any thread
/// may release one.
///
/// A subclass takes a HandleKey in its constructor, passes it on, and calls Finalise with its destroy entry point in
/// its destructor.
class HandleObject : public IHandle {
public:
    explicit HandleObject(HandleKey /*key*/) {}
    HandleObject(const HandleObject&) = delete;
    HandleObject& operator=(const HandleObject&) = delete;
    ~HandleObject() override;

    [[nodiscard]] std::int32_t GetHandle() const final { return m_handle; }
    /// Replaces the handle and nothing else: the weak entry under the old one stays.
    void SetHandle(std::int32_t handle) final { m_handle = handle; }

    /// The create form: registers a new T under a fresh handle, then has `create` (given that handle) make the native
    /// object. Before the store is initialised the handle is 0, and `create` is still called with it.
    template <class T, class Create, class... Arguments>
    static std::shared_ptr<T> Make(Create&& create, Arguments&&... arguments);

    /// The wrap form: registers a new T under a handle that the native side gave out. Makes no native call. Throws
    /// ArgumentError if a live wrapper has that handle already.
    template <class T>
    static std::shared_ptr<T> Wrap(std::int32_t handle);

protected:
    /// From the most derived destructor that has a native destroy: drops the weak entry and, unless another wrapper
    /// took the handle over meanwhile, ends the native object. Logs what fails, since it runs in a destructor.
    template <class Destroy>
    void Finalise(const Destroy& destroy) noexcept {
        if (mState == State::Free) return;
        const bool native = mState == State::Native;
        const bool ownsHandle = Forget();
        if (native && ownsHandle) runtime::Guarded([&] { destroy(m_handle); });
    }

    /// Drops the weak entry without ending the native object; false if another wrapper owns the handle now.
    bool Forget() noexcept;

    std::int32_t m_handle = 0;

private:
    enum class State : std::uint8_t { Free, Registered, Native };

    State mState = State::Free;
};

}  // namespace Ostra::Foundation::Utilities
