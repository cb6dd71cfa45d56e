#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/base/singleton.h"
#include "core/reflection/type_resolve_manager.h"
#include "runtime/value.h"

namespace Zorn::Core {

/// A script object made by type name; `Object` is null when no constructor took the arguments.
class HotfixObject {
public:
    explicit HotfixObject(std::string typeName) : TypeName(std::move(typeName)) {}

    /// Calls by name are not made through this object: they do nothing.
    runtime::Value Invoke(std::string_view, const runtime::ValueList&) { return {}; }
    runtime::Value InvokeParent(std::string_view, const runtime::ValueList&) { return {}; }
    runtime::Value InvokeStatic(std::string_view, const runtime::ValueList&) { return {}; }

    std::string TypeName;
    runtime::Value Object;
};

/// Holds the gameplay module once it is loaded, and makes its script objects by full type name. Main thread only.
class HotfixManager final : public TSingleton<HotfixManager> {
public:
    /// Takes the first loaded module of that name; keeps the one it had when none has it.
    void Initialize(std::string_view rAssemblyName);

    [[nodiscard]] bool HasModule() const { return _assembly != nullptr; }

    /// Through the public constructor whose parameter types are the arguments' own. InvalidOperationError before a
    /// module is held, KeyError for a type that the module lacks.
    std::shared_ptr<HotfixObject> Instantiate(std::string_view rTypeName, const runtime::ValueList& rArgs = {});

    /// The made object as a `T`; null if no constructor took the arguments or the object is no `T`.
    template <class T>
    std::shared_ptr<T> Instantiate(std::string_view rTypeName, const runtime::ValueList& rArgs = {}) {
        auto made = Instantiate(rTypeName, rArgs);
        return made->Object.TryAs<std::shared_ptr<T>>().value_or(nullptr);
    }

    /// Calls a static method of the type, public or not, and returns its result.
    runtime::Value InvokeStatic(std::string_view rTypeName, std::string_view rMethodName,
                                const runtime::ValueList& rArgs = {});

    /// The module's types are reached through TypeResolveManager, not here.
    [[nodiscard]] const TypeList* GetTypes() const { return nullptr; }

private:
    friend TSingleton<HotfixManager>;
    HotfixManager() = default;

    [[nodiscard]] const runtime::Type& RequireType(std::string_view name) const;

    const runtime::Module* _assembly = nullptr;
};

}  // namespace Zorn::Core
