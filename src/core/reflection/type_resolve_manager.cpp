#include "core/reflection/type_resolve_manager.h"

#include <algorithm>

#include "core/reflection/reflection_assist.h"

namespace Zorn::Core {

TypeResolveAssembly::TypeResolveAssembly(std::string rAssemblyName, bool isHotfix) {
    AssemblyName = std::move(rAssemblyName);
    IsHotfix = isHotfix;
}

void TypeResolveAssembly::Load() {
    const auto& loaded = runtime::LoadedModules();
    const auto found = std::ranges::find(loaded, AssemblyName, &runtime::Module::Name);
    mAssembly = found == loaded.end() ? nullptr : *found;
}

TypeList TypeResolveAssembly::GetAllTypes() { return mAssembly ? mAssembly->Types() : TypeList(); }

runtime::Value TypeResolveAssembly::Instantiate(std::string_view rTypeName, const runtime::ValueList& rArgs) {
    const auto* type = mAssembly ? mAssembly->Find(rTypeName) : nullptr;
    return type ? type->Construct(rArgs) : runtime::Value();
}

runtime::Value TypeResolveAssembly::Invoke(const runtime::Value& rObj, std::string_view rTypeName,
                                           std::string_view rMethodName, const runtime::ValueList& rArgs) {
    const auto* type = rObj.IsNull() || !mAssembly ? nullptr : mAssembly->Find(rTypeName);
    if (!type) return {};
    return ReflectionAssist::MethodMember(rObj, rMethodName, ReflectionAssist::flags_method_inst, rArgs);
}

void TypeResolveManager::Initialize() { DictExpand::Clear(mAssemblies); }

void TypeResolveManager::AddAssembly(std::string rAssemblyName, bool bIsHotfix) {
    auto assembly = std::make_shared<TypeResolveAssembly>(rAssemblyName, bIsHotfix);
    assembly->Load();
    if (!DictExpand::ContainsKey(mAssemblies, rAssemblyName)) mAssemblies.Add(rAssemblyName, std::move(assembly));
}

std::unique_ptr<TypeList> TypeResolveManager::GetTypes(std::string_view rAssemblyName) {
    const auto assembly = mAssemblies[std::string(rAssemblyName)];
    return assembly ? std::make_unique<TypeList>(assembly->GetAllTypes()) : nullptr;
}

TypeResolveAssembly* TypeResolveManager::GetAssembly(const runtime::Type& rType) {
    return mAssemblies[rType.GetModule().Name()].get();
}

const runtime::Type* TypeResolveManager::GetType(std::string_view rTypeName) {
    TypeResolveAssembly* ignored = nullptr;
    return GetType(rTypeName, ignored);
}

const runtime::Type* TypeResolveManager::GetType(std::string_view rTypeName,
                                                 TypeResolveAssembly*& rTypeResolveAssembly) {
    rTypeResolveAssembly = nullptr;
    for (const auto& [name, assembly] : mAssemblies) {
        for (const auto* type : assembly->GetAllTypes()) {
            if (type->FullName() != rTypeName) continue;
            rTypeResolveAssembly = assembly.get();
            return type;
        }
    }
    return nullptr;
}

TypeList TypeResolveManager::GetAllTypes(bool bIsHotfix) {
    TypeList types;
    for (const auto& [name, assembly] : mAssemblies) {
        if (assembly->IsHotfix != bIsHotfix) continue;
        std::ranges::copy(assembly->GetAllTypes(), std::back_inserter(types));
    }
    return types;
}

runtime::Value TypeResolveManager::Instantiate(std::string_view rTypeName, const runtime::ValueList& rArgs) {
    TypeResolveAssembly* assembly = nullptr;
    if (!GetType(rTypeName, assembly)) return {};
    return assembly->Instantiate(rTypeName, rArgs);
}

runtime::Value TypeResolveManager::Invoke(const runtime::Value& rObj, std::string_view rTypeName,
                                          std::string_view rMethodName, const runtime::ValueList& rArgs) {
    TypeResolveAssembly* assembly = nullptr;
    if (!GetType(rTypeName, assembly)) return {};
    return assembly->Invoke(rObj, rTypeName, rMethodName, rArgs);
}

}  // namespace Zorn::Core
