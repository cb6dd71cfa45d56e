#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/base/singleton.h"
#include "core/reflection/type_resolve_manager.h"
#include "runtime/type_builder.h"

/// Lists, once, every registered type that derives from or implements a search type, less those marked to be ignored.
/// A program declares a search by deriving a class from TypeSearchDefault<A> (or TypeSearchFull<A, Ignore>) and
/// registering it with that base; the scan runs when TypeSearchCore is first used and sees only the modules loaded by
/// then. It is never refreshed. Main thread only.
namespace Zorn::Core {

/// Leaves the class that carries it out of a TypeSearchDefault search; its subclasses stay in.
class TSIgnoreAttribute : public runtime::Attribute {
public:
    [[nodiscard]] bool IsInherited() const override { return false; }
};

/// Leaves the class that carries it and all its subclasses out of a TypeSearchDefault search.
class TSIgnoreInheritedAttribute final : public TSIgnoreAttribute {
public:
    [[nodiscard]] bool IsInherited() const override { return true; }
};

class TypeSearchCore final : public TSingleton<TypeSearchCore> {
public:
    /// The types found for a search type; a new empty list for any other type.
    [[nodiscard]] TypeList GetSubClasses(const runtime::Type& rType) const;

private:
    friend TSingleton<TypeSearchCore>;
    TypeSearchCore();

    std::unordered_map<const runtime::Type*, TypeList> mSearchTypes;
};

/// The base of every search declaration.
class TypeSearchBase {
public:
    /// Of a search declaration class; InvalidOperationError for any other type.
    [[nodiscard]] static const TypeList& GetTypes(const runtime::Type& rType);
    [[nodiscard]] static const std::vector<std::string>& GetTypeFullNames(const runtime::Type& rType);
    [[nodiscard]] static const std::vector<std::string>& GetTypeNames(const runtime::Type& rType);

    /// The public static property of that name on the declaration's TypeSearchFull base, or null.
    [[nodiscard]] static const runtime::Member* GetStorePropertyInfo(const runtime::Type& rType,
                                                                     std::string_view rStorePropertyName);

    static void Describe(runtime::TypeBuilder<TypeSearchBase>&) {}
};

/// All types that are a `TSearchType`, less those that carry a `TIgnoreType` (inherited ones included). Both must be
/// registered.
template <class TSearchType, class TIgnoreType>
class TypeSearchFull : public TypeSearchBase {
public:
    [[nodiscard]] static const TypeList& Types() {
        if (!GTypes) {
            const auto* type = runtime::TypeOf<TSearchType>();
            GTypes = type ? TypeSearchCore::Instance().GetSubClasses(*type) : TypeList();
        }
        return *GTypes;
    }

    [[nodiscard]] static const std::vector<std::string>& TypeFullNames() {
        if (!GTypeFullNames) GTypeFullNames = NamesOf([](const runtime::Type* type) { return type->FullName(); });
        return *GTypeFullNames;
    }

    [[nodiscard]] static const std::vector<std::string>& TypeNames() {
        if (!GTypeNames) {
            GTypeNames = NamesOf([](const runtime::Type* type) { return std::string(type->Name()); });
        }
        return *GTypeNames;
    }

    /// Registers the declaration's base: `module.Add<TypeSearchFull<A, B>>("...")`.
    static void Describe(runtime::TypeBuilder<TypeSearchFull>& type) {
        type.template Base<TypeSearchBase>()
            .Property("_Type", &SearchType, nullptr, runtime::Access::NonPublic)
            .Property("_IgnoreAttributeType", &IgnoreAttributeType, nullptr, runtime::Access::NonPublic)
            .Property(
                "Types", +[] { return &Types(); })
            .Property(
                "TypeFullNames", +[] { return &TypeFullNames(); })
            .Property("TypeNames", +[] { return &TypeNames(); });
    }

private:
    static const runtime::Type* SearchType() { return runtime::TypeOf<TSearchType>(); }
    static const runtime::Type* IgnoreAttributeType() { return runtime::TypeOf<TIgnoreType>(); }

    template <class Name>
    static std::vector<std::string> NamesOf(Name name) {
        std::vector<std::string> names;
        for (const auto* type : Types()) names.push_back(name(type));
        return names;
    }

    static inline std::optional<TypeList> GTypes;
    static inline std::optional<std::vector<std::string>> GTypeFullNames;
    static inline std::optional<std::vector<std::string>> GTypeNames;
};

template <class TSearchType>
class TypeSearchDefault : public TypeSearchFull<TSearchType, TSIgnoreAttribute> {};

/// Tags a field with the search declaration whose results it takes.
class TypeSearchAttribute final : public runtime::Attribute {
public:
    explicit TypeSearchAttribute(const runtime::Type& typeSearchType) : TypeSearchType(&typeSearchType) {}

    [[nodiscard]] const std::vector<std::string>& TypeFullNames() const {
        return TypeSearchBase::GetTypeFullNames(*TypeSearchType);
    }

    const runtime::Type* TypeSearchType;
};

}  // namespace Zorn::Core
