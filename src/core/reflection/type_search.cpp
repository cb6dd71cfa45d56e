#include "core/reflection/type_search.h"

#include <fmt/format.h>

#include "core/reflection/reflection_assist.h"

namespace Zorn::Core {
namespace {

constexpr runtime::MemberFilter kPrivateStatic = {
    .publicMembers = false, .nonPublicMembers = true, .instanceMembers = false, .staticMembers = true};
constexpr runtime::MemberFilter kPublicStatic = {
    .publicMembers = true, .nonPublicMembers = false, .instanceMembers = false, .staticMembers = true};

struct SearchPair {
    const runtime::Type* searchType;
    const runtime::Type* ignoreAttribute;
};

const runtime::Type* ReadType(const runtime::Type& declaration, std::string_view name) {
    const auto* member = declaration.FindData(name, kPrivateStatic);
    return member ? member->Invoke({}).Object<const runtime::Type>() : nullptr;
}

template <class Visit>
void ForEachLoadedType(Visit visit) {
    for (const auto* module : runtime::LoadedModules()) {
        for (const auto* type : module->Types()) visit(*type);
    }
}

}  // namespace

TypeSearchCore::TypeSearchCore() {
    const auto* searchBase = runtime::TypeOf<TypeSearchBase>();
    if (!searchBase) return;

    std::vector<SearchPair> pairs;
    ForEachLoadedType([&](const runtime::Type& type) {
        if (&type == searchBase || !type.IsA(searchBase->Id())) return;
        // The closed TypeSearchFull is registered only to describe its declarations; it is none itself.
        const auto* declaration = TypeExpand::SearchBaseTo(type, *searchBase);
        if (!declaration || declaration == &type) return;
        const auto* searchType = ReadType(*declaration, "_Type");
        const auto* ignore = ReadType(*declaration, "_IgnoreAttributeType");
        if (searchType && ignore) pairs.push_back({searchType, ignore});
    });

    ForEachLoadedType([&](const runtime::Type& type) {
        for (const auto& [searchType, ignore] : pairs) {
            if (!searchType->IsAssignableFrom(type)) continue;
            if (ICustomAttributeProviderExpand::IsApplyAttr(type, *ignore, true)) continue;
            mSearchTypes[searchType].push_back(&type);
        }
    });
}

TypeList TypeSearchCore::GetSubClasses(const runtime::Type& rType) const {
    const auto found = mSearchTypes.find(&rType);
    return found == mSearchTypes.end() ? TypeList() : found->second;
}

namespace {

template <class List>
const List& Stored(const runtime::Type& declaration, std::string_view name) {
    const auto* property = TypeSearchBase::GetStorePropertyInfo(declaration, name);
    if (!property) {
        throw runtime::InvalidOperationError(fmt::format("{} is no type search declaration.", declaration.FullName()));
    }
    const auto* list = property->Invoke({}).Object<const List>();
    if (!list) throw runtime::InvalidOperationError(fmt::format("{} holds no such list.", name));
    return *list;
}

}  // namespace

const TypeList& TypeSearchBase::GetTypes(const runtime::Type& rType) { return Stored<TypeList>(rType, "Types"); }

const std::vector<std::string>& TypeSearchBase::GetTypeFullNames(const runtime::Type& rType) {
    return Stored<std::vector<std::string>>(rType, "TypeFullNames");
}

const std::vector<std::string>& TypeSearchBase::GetTypeNames(const runtime::Type& rType) {
    return Stored<std::vector<std::string>>(rType, "TypeNames");
}

const runtime::Member* TypeSearchBase::GetStorePropertyInfo(const runtime::Type& rType,
                                                            std::string_view rStorePropertyName) {
    const auto* searchBase = runtime::TypeOf<TypeSearchBase>();
    const auto* declaration = searchBase ? TypeExpand::SearchBaseTo(rType, *searchBase) : nullptr;
    if (!declaration) return nullptr;
    const auto* member = declaration->FindData(rStorePropertyName, kPublicStatic);
    return member && member->kind == runtime::Member::Kind::Property ? member : nullptr;
}

}  // namespace Zorn::Core
