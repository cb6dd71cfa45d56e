#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "runtime/types.h"
#include "runtime/value.h"

/// Small helpers over the type registry for the framework and the gameplay scripts: members used by name, construction
/// from argument values, the base chain and attribute queries. What the registry throws (no such member, arguments that
/// do not fit, a failed conversion) reaches the caller. Main thread only.
namespace Zorn::Core {

/// Which members a use by name considers, and whether it reads and writes fields and properties or calls methods.
struct BindingSet {
    runtime::MemberFilter members;
    bool data = false;
};

class ReflectionAssist {
public:
    /// Instance fields and properties, but neither public nor non-public ones: a base for the next three.
    static constexpr BindingSet flags_common = {
        {.publicMembers = false, .nonPublicMembers = false, .instanceMembers = true, .staticMembers = false}, true};
    static constexpr BindingSet flags_public = {
        {.publicMembers = true, .nonPublicMembers = false, .instanceMembers = true, .staticMembers = false}, true};
    static constexpr BindingSet flags_nonpublic = {
        {.publicMembers = false, .nonPublicMembers = true, .instanceMembers = true, .staticMembers = false}, true};
    static constexpr BindingSet flags_all = {
        {.publicMembers = true, .nonPublicMembers = true, .instanceMembers = true, .staticMembers = false}, true};
    /// Methods, public or not, but neither instance nor static ones: a base for the next two.
    static constexpr BindingSet flags_method = {
        {.publicMembers = true, .nonPublicMembers = true, .instanceMembers = false, .staticMembers = false}, false};
    static constexpr BindingSet flags_method_inst = {
        {.publicMembers = true, .nonPublicMembers = true, .instanceMembers = true, .staticMembers = false}, false};
    static constexpr BindingSet flags_method_static = {
        {.publicMembers = true, .nonPublicMembers = true, .instanceMembers = false, .staticMembers = true}, false};

    /// Selects a parameterless constructor.
    static inline const std::vector<const std::type_info*> empty_types;

    /// The constructor with exactly these parameter types, or null.
    [[nodiscard]] static const runtime::Member* GetConstructorInfo(BindingSet rBindFlags, const runtime::Type& rType,
                                                                   const std::vector<const std::type_info*>& rTypes);

    /// Through the parameterless constructor that `rBindFlags` admits. KeyError if there is none.
    static runtime::Value CreateInstance(const runtime::Type& rType, BindingSet rBindFlags);

    /// Through the parameterless constructor, public or not.
    static runtime::Value Construct(const runtime::Type& rType);
    static runtime::Value Construct(const runtime::Type& rType, const runtime::ValueList& param);
    static runtime::Value Construct(const runtime::Type& rType, const std::vector<const std::type_info*>& rTypes,
                                    const runtime::ValueList& rParams);

    /// Null for a null object; a field or property with a data set, else a method called without arguments.
    static runtime::Value GetAttrMember(const runtime::Value& rObject, std::string_view rMemberName,
                                        BindingSet rBindFlags);

    /// Nothing for a null object; writes a field or property with `rParams[0]` for a data set, else calls a method.
    static void SetAttrMember(const runtime::Value& rObject, std::string_view rMemberName, BindingSet rBindFlags,
                              const runtime::ValueList& rParams);

    /// Null for a null object; otherwise the method's result.
    static runtime::Value MethodMember(const runtime::Value& rObject, std::string_view rMemberName,
                                       BindingSet rBindFlags, const runtime::ValueList& rParams);

    /// A static method of `rType`.
    static runtime::Value MethodMember(const runtime::Type& rType, std::string_view rMemberName, BindingSet rBindFlags,
                                       const runtime::ValueList& rParams);

    /// The text as a value of `rType`, by the registry's lenient conversion. CastError if it does not convert.
    static runtime::Value TypeConvert(const std::type_info& rType, const std::string& rValueStr);
};

/// The registered type of `T`; KeyError if the type registry does not describe it.
template <class T>
[[nodiscard]] const runtime::Type& RequireType() {
    const auto* type = runtime::TypeOf<T>();
    if (!type) throw runtime::KeyError("The type is not registered.");
    return *type;
}

class ReflectExpand {
public:
    /// Through the public constructor whose parameter types are exactly those of the arguments. A null argument has no
    /// type: ArgumentError.
    static runtime::Value Construct(const runtime::Type& rType, const runtime::ValueList& param);

    template <class T>
    static std::shared_ptr<T> Construct(const runtime::ValueList& param) {
        return TConstruct<T>(RequireType<T>(), param);
    }

    /// CastError if the object is no `T`.
    template <class T>
    static std::shared_ptr<T> TConstruct(const runtime::Type& rType, const runtime::ValueList& param) {
        return Construct(rType, param).template As<std::shared_ptr<T>>();
    }
};

class TypeExpand {
public:
    /// The class on `rType`'s base chain that derives directly from `rBaseType`; null if `rBaseType` is no proper
    /// ancestor of it.
    [[nodiscard]] static const runtime::Type* SearchBaseTo(const runtime::Type& rType, const runtime::Type& rBaseType);

    template <class T>
    [[nodiscard]] static const runtime::Type* SearchBaseTo(const runtime::Type& rType) {
        const auto* base = runtime::TypeOf<T>();
        return base ? SearchBaseTo(rType, *base) : nullptr;
    }
};

class ICustomAttributeProviderExpand {
public:
    template <class T>
    [[nodiscard]] static const T* GetCustomAttribute(const runtime::AttributeProvider& rProvider, bool bInherit) {
        return rProvider.FindAttribute<T>(bInherit);
    }

    template <class T>
    [[nodiscard]] static std::vector<const T*> GetCustomAttributes(const runtime::AttributeProvider& rProvider,
                                                                   bool bInherit) {
        std::vector<const T*> found;
        for (const auto* attribute : rProvider.Attributes(bInherit)) {
            if (const auto* match = dynamic_cast<const T*>(attribute)) found.push_back(match);
        }
        return found;
    }

    template <class T>
    [[nodiscard]] static bool IsApplyAttr(const runtime::AttributeProvider& rProvider, bool bInherit) {
        return GetCustomAttribute<T>(rProvider, bInherit) != nullptr;
    }

    /// `rType` is the attribute's registered type; an attribute of a subclass of it counts.
    [[nodiscard]] static bool IsApplyAttr(const runtime::AttributeProvider& rProvider, const runtime::Type& rType,
                                          bool bInherit);
};

/// An exchangeable mapping from one type to another, for the gameplay scripts.
class ITypeRedirect {
public:
    static inline std::function<const runtime::Type*(const runtime::Type*)> GetRedirectTypeHandler;

    [[nodiscard]] static const runtime::Type* GetRedirectType(const runtime::Type* rSrcType) {
        return GetRedirectTypeHandler ? GetRedirectTypeHandler(rSrcType) : rSrcType;
    }
};

/// Tags a field or property with a name or an index for the gameplay scripts; nothing here reads it.
class GameBindingAttribute final : public runtime::Attribute {
public:
    explicit GameBindingAttribute(std::string name) : Name(std::move(name)) {}
    explicit GameBindingAttribute(int index) : Index(index) {}

    std::string Name;
    int Index = 0;
};

}  // namespace Zorn::Core
