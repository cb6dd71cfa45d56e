#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"
#include "core/containers/dict.h"
#include "runtime/types.h"
#include "runtime/value.h"

/// Finds types by full name across the program's own module and the gameplay module, and makes and calls objects by
/// type name. Only modules that the type registry lists as loaded count; nothing here loads one. Main thread only.
namespace Zorn::Core {

using TypeList = std::vector<const runtime::Type*>;

class ITypeResolveAssemblyProxy {
public:
    virtual ~ITypeResolveAssemblyProxy() = default;

    virtual void Load() = 0;
    [[nodiscard]] virtual TypeList GetAllTypes() = 0;
    virtual runtime::Value Instantiate(std::string_view rTypeName, const runtime::ValueList& rArgs) = 0;
    virtual runtime::Value Invoke(const runtime::Value& rObj, std::string_view rTypeName, std::string_view rMethodName,
                                  const runtime::ValueList& rArgs) = 0;
};

/// One registered module. The base does nothing and answers null or nothing.
class ATypeResolveAssembly : public ITypeResolveAssemblyProxy {
public:
    void Load() override {}
    [[nodiscard]] TypeList GetAllTypes() override { return {}; }
    runtime::Value Instantiate(std::string_view, const runtime::ValueList&) override { return {}; }
    runtime::Value Invoke(const runtime::Value&, std::string_view, std::string_view,
                          const runtime::ValueList&) override {
        return {};
    }

    /// The typed form: null for nothing, CastError for an object that is no `T`.
    template <class T>
    std::shared_ptr<T> Instantiate(std::string_view rTypeName, const runtime::ValueList& rArgs) {
        return Instantiate(rTypeName, rArgs).template As<std::shared_ptr<T>>();
    }

    std::string AssemblyName;
    bool IsHotfix = false;
};

class TypeResolveAssembly final : public ATypeResolveAssembly {
public:
    TypeResolveAssembly(std::string rAssemblyName, bool isHotfix);

    /// Takes the loaded module of that exact name, if there is one then.
    void Load() override;

    /// In the module's order; empty without a module.
    [[nodiscard]] TypeList GetAllTypes() override;

    /// Null without a module or without such a type; otherwise through the public constructor that takes `rArgs`.
    runtime::Value Instantiate(std::string_view rTypeName, const runtime::ValueList& rArgs) override;
    using ATypeResolveAssembly::Instantiate;

    /// Null for a null object, without a module or without such a type; otherwise calls the instance method.
    runtime::Value Invoke(const runtime::Value& rObj, std::string_view rTypeName, std::string_view rMethodName,
                          const runtime::ValueList& rArgs) override;

    const runtime::Module* mAssembly = nullptr;
};

class TypeResolveManager final : public TSingleton<TypeResolveManager> {
public:
    /// Forgets every registered module.
    void Initialize();

    /// Registers the module of that name, unless the name is registered already: then the first entry stays.
    void AddAssembly(std::string rAssemblyName, bool bIsHotfix);

    /// Null for a name not registered.
    [[nodiscard]] std::unique_ptr<TypeList> GetTypes(std::string_view rAssemblyName);

    /// The entry of the type's module, or null.
    [[nodiscard]] TypeResolveAssembly* GetAssembly(const runtime::Type& rType);

    /// The first type of that full name, modules in registration order; null if none has it.
    [[nodiscard]] const runtime::Type* GetType(std::string_view rTypeName);
    [[nodiscard]] const runtime::Type* GetType(std::string_view rTypeName, TypeResolveAssembly*& rTypeResolveAssembly);

    /// The types of the modules whose flag equals `bIsHotfix`, module by module.
    [[nodiscard]] TypeList GetAllTypes(bool bIsHotfix);

    /// Null if no registered module has the type.
    runtime::Value Instantiate(std::string_view rTypeName, const runtime::ValueList& rArgs);

    template <class T>
    std::shared_ptr<T> Instantiate(std::string_view rTypeName, const runtime::ValueList& rArgs) {
        return Instantiate(rTypeName, rArgs).template As<std::shared_ptr<T>>();
    }

    runtime::Value Invoke(const runtime::Value& rObj, std::string_view rTypeName, std::string_view rMethodName,
                          const runtime::ValueList& rArgs);

private:
    friend TSingleton<TypeResolveManager>;
    TypeResolveManager() = default;

    Dict<std::string, std::shared_ptr<TypeResolveAssembly>> mAssemblies;
};

}  // namespace Zorn::Core
