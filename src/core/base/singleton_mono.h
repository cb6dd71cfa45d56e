#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "runtime/type_name.h"

namespace Zorn::Core {
namespace detail {

[[nodiscard]] bool HasSingletonNode(std::string_view name);

/// Moves `node` under the persistent root "SingletonMono", which is made if there is none.
void AdoptSingletonNode(engine::Node& node);

}  // namespace detail

/// The base of a manager that has to be a component. The one instance is made on first use, on a persistent node that
/// is named after `T`; nothing makes another if that is destroyed. Main thread only.
template <class T>
class SingletonMono : public engine::Component {
public:
    /// Throws InvalidOperationError once the instance has been destroyed; see TryGetInstance.
    static T& Instance() {
        if (_Instance.InstanceId() == 0) {
            const engine::Ref<engine::Node> node = engine::Node::Create(runtime::FullTypeName<T>());
            _Instance = node->AddComponent<T>();
            detail::AdoptSingletonNode(*node);
        }
        return *_Instance;
    }

    static T& GetInstance() { return Instance(); }

    /// Null before the first use and after the destruction: for code that may run while the program shuts down.
    [[nodiscard]] static engine::Ref<T> TryGetInstance() { return _Instance; }

    /// Whether the scene shows a node for `T` under the root, whoever put it there.
    [[nodiscard]] static bool HaveInstance() { return detail::HasSingletonNode(runtime::FullTypeName<T>()); }

protected:
    /// Runs before the instance is stored, so it must not ask for it.
    virtual void OnInit() {}

    void OnCreated() override { OnInit(); }

private:
    static inline engine::Ref<T> _Instance;
};

}  // namespace Zorn::Core
