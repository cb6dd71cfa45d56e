#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "account_sdk/bridge/object_store.h"
#include "account_sdk/bridge/record.h"
#include "account_sdk/foundation/hub.h"

namespace ostra::foundation {

/// A callback group object of the native side, made only from a handle that it gives out.
class Callback : public HandleObject {
public:
    static constexpr std::uint32_t kIdleInvokeGroupId = 65535;

    /// A record without fields.
    struct Persistence : Ostra::Foundation::Utilities::Record<Persistence> {
        static constexpr auto Fields() { return std::tuple(); }
    };

    using HandleObject::HandleObject;
    ~Callback() override;

    [[nodiscard]] std::uint32_t getGroupId();
    void setGroupId(std::uint32_t groupId);
    [[nodiscard]] bool isValid();
    void reset();
};

/// Work for the native job runner, which calls execute and isDone until it is done, then cleanup, possibly on a
/// thread of its own: a subclass makes all three safe there. Made with IJob::Create; IHub::addJob hands it over.
class IJob : public HandleObject {
public:
    /// A new job of type T, which takes the HandleKey and `arguments`; its native job exists once this returns.
    template <class T, class... Arguments>
    [[nodiscard]] static std::shared_ptr<T> Create(Arguments&&... arguments) {
        return HandleObject::Make<T>([](std::int32_t handle) { Bind(handle); }, std::forward<Arguments>(arguments)...);
    }

    using HandleObject::HandleObject;
    ~IJob() override;

    virtual void execute() = 0;
    /// Lets go of the job: drops its hold in the store and its handle, so that its release ends no native job.
    virtual void cleanup();
    [[nodiscard]] virtual bool isDone() = 0;

private:
    static void Bind(std::int32_t handle);
};

}  // namespace ostra::foundation
