#pragma once

#include <memory>

#include "engine/scene/node.h"
#include "runtime/errors.h"

namespace Brae {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// Throws ArgumentError if a factory was given no node to put its facade on.
inline engine::Node& RequireHost(engine::Ref<engine::Node> host) {
    if (!host) throw runtime::ArgumentError("host");
    return *host;
}

/// Adds a facade's component to `host` and has `start` set it up; if that throws, the component is taken away again.
/// The node decides when the component ends. The pointer only keeps its memory, so that a late call fails cleanly.
template <class Facade, class Start>
std::shared_ptr<Facade> AddFacade(engine::Node& host, Start start) {
    const auto facade = std::static_pointer_cast<Facade>(host.AddComponent<Facade>()->shared_from_this());
    try {
        start(*facade);
    } catch (...) {
        engine::DestroyNow(facade);
        throw;
    }
    return facade;
}

}  // namespace Brae
