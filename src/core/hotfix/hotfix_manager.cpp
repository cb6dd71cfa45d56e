#include "core/hotfix/hotfix_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/hotfix/hotfix_mb.h"
#include "core/reflection/reflection_assist.h"

namespace Zorn::Core {

IHotfixMB::~IHotfixMB() = default;

void AnvilObject::Describe(runtime::TypeBuilder<AnvilObject>& type) {
    type.Field("Name", &AnvilObject::Name).Field("Object", &AnvilObject::Object).Field("Type", &AnvilObject::Type);
}

void HotfixManager::Initialize(std::string_view rAssemblyName) {
    const auto& loaded = runtime::LoadedModules();
    const auto found = std::ranges::find(loaded, rAssemblyName, &runtime::Module::Name);
    if (found != loaded.end()) _assembly = *found;
}

const runtime::Type& HotfixManager::RequireType(std::string_view name) const {
    if (!_assembly) throw runtime::InvalidOperationError("No gameplay module is loaded yet.");
    const auto* type = _assembly->Find(name);
    if (!type)
        throw runtime::KeyError(fmt::format("The gameplay module '{}' has no class '{}'.", _assembly->Name(), name));
    return *type;
}

std::shared_ptr<HotfixObject> HotfixManager::Instantiate(std::string_view rTypeName, const runtime::ValueList& rArgs) {
    const auto& type = RequireType(rTypeName);
    auto made = std::make_shared<HotfixObject>(std::string(rTypeName));
    std::vector<const std::type_info*> types;
    for (const auto& argument : rArgs) types.push_back(&argument.TypeId());
    if (const auto* constructor = type.FindConstructorByTypes(types, {.nonPublicMembers = false})) {
        made->Object = constructor->Invoke({}, rArgs);
    }
    return made;
}

runtime::Value HotfixManager::InvokeStatic(std::string_view rTypeName, std::string_view rMethodName,
                                           const runtime::ValueList& rArgs) {
    return ReflectionAssist::MethodMember(RequireType(rTypeName), rMethodName, ReflectionAssist::flags_method_static,
                                          rArgs);
}

}  // namespace Zorn::Core
