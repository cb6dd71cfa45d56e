/*
 * Finds constructors, methods and data by name or type at run time and invokes them on type-erased
 * values. Lookups go through the runtime's Type tables, and Require turns a missing member into a
 * KeyError before it is used. A null object is no error for the member functions: reading or
 * calling gives a null value, and setting does nothing. The rest converts text to a given type,
 * walks base types and tests attributes.
 */
#include "core/reflection/reflection_assist.h"

#include <fmt/format.h>

#include "runtime/numbers.h"
#include "runtime/type_name.h"

namespace Zorn::Core {
namespace {

const runtime::Type& TypeOfObject(const runtime::Value& object) {
    // Looks up the type of the value held, so members are searched on that type and it has to be
    // registered.
    const auto* type = runtime::TypeOf(object.TypeId());
    if (!type) throw runtime::KeyError(fmt::format("The type of the object is not registered."));
    return *type;
}

const runtime::Member& Require(const runtime::Member* member, const runtime::Type& type, std::string_view name) {
    if (!member) throw runtime::KeyError(fmt::format("{} has no fitting member '{}'.", type.FullName(), name));
    return *member;
}

// The arguments take part in the lookup, so they select among overloads of one name.
runtime::Value Call(const runtime::Type& type, const runtime::Value& target, std::string_view name, BindingSet bindings,
                    const runtime::ValueList& arguments) {
    return Require(type.FindMethod(name, arguments, bindings.members), type, name).Invoke(target, arguments);
}

}  // namespace

const runtime::Member* ReflectionAssist::GetConstructorInfo(BindingSet rBindFlags, const runtime::Type& rType,
                                                            const std::vector<const std::type_info*>& rTypes) {
    // Constructors are instance members whatever the set says about data.
    auto members = rBindFlags.members;
    members.instanceMembers = true;
    return rType.FindConstructorByTypes(rTypes, members);
}

runtime::Value ReflectionAssist::CreateInstance(const runtime::Type& rType, BindingSet rBindFlags) {
    return Require(GetConstructorInfo(rBindFlags, rType, empty_types), rType, rType.Name()).Invoke({});
}

runtime::Value ReflectionAssist::Construct(const runtime::Type& rType) { return CreateInstance(rType, flags_all); }

runtime::Value ReflectionAssist::Construct(const runtime::Type& rType, const runtime::ValueList& param) {
    return ReflectExpand::Construct(rType, param);
}

runtime::Value ReflectionAssist::Construct(const runtime::Type& rType, const std::vector<const std::type_info*>& rTypes,
                                           const runtime::ValueList& rParams) {
    // With the types given by the caller, a null may be among the parameters, which the overload
    // without types refuses.
    return Require(GetConstructorInfo(flags_all, rType, rTypes), rType, rType.Name()).Invoke({}, rParams);
}

runtime::Value ReflectionAssist::GetAttrMember(const runtime::Value& rObject, std::string_view rMemberName,
                                               BindingSet rBindFlags) {
    if (rObject.IsNull()) return {};
    const auto& type = TypeOfObject(rObject);
    // Without the data flag the name is that of a method, called here with no arguments.
    if (!rBindFlags.data) return Call(type, rObject, rMemberName, rBindFlags, {});
    return Require(type.FindData(rMemberName, rBindFlags.members), type, rMemberName).Invoke(rObject);
}

void ReflectionAssist::SetAttrMember(const runtime::Value& rObject, std::string_view rMemberName, BindingSet rBindFlags,
                                     const runtime::ValueList& rParams) {
    if (rObject.IsNull()) return;
    const auto& type = TypeOfObject(rObject);
    if (!rBindFlags.data) {
        // The method's result is dropped, since this function returns nothing.
        Call(type, rObject, rMemberName, rBindFlags, rParams);
        return;
    }
    if (rParams.size() != 1) throw runtime::ArgumentError("Setting a field or property takes one value.");
    Require(type.FindData(rMemberName, rBindFlags.members), type, rMemberName).Set(rObject, rParams[0]);
}

runtime::Value ReflectionAssist::MethodMember(const runtime::Value& rObject, std::string_view rMemberName,
                                              BindingSet rBindFlags, const runtime::ValueList& rParams) {
    if (rObject.IsNull()) return {};
    return Call(TypeOfObject(rObject), rObject, rMemberName, rBindFlags, rParams);
}

runtime::Value ReflectionAssist::MethodMember(const runtime::Type& rType, std::string_view rMemberName,
                                              BindingSet rBindFlags, const runtime::ValueList& rParams) {
    // There is no object here, so the target is empty, as for a static method.
    return Call(rType, {}, rMemberName, rBindFlags, rParams);
}

runtime::Value ReflectionAssist::TypeConvert(const std::type_info& rType, const std::string& rValueStr) {
    // The template parameter cannot be deduced from an argument, which is why the calls below
    // spell out operator().
    const auto parse = [&]<class T>() -> runtime::Value { return runtime::Parse<T>(rValueStr); };
    if (rType == typeid(std::string)) return rValueStr;
    if (rType == typeid(bool)) return parse.operator()<bool>();
    if (rType == typeid(std::int8_t)) return parse.operator()<std::int8_t>();
    if (rType == typeid(std::uint8_t)) return parse.operator()<std::uint8_t>();
    if (rType == typeid(std::int16_t)) return parse.operator()<std::int16_t>();
    if (rType == typeid(std::uint16_t)) return parse.operator()<std::uint16_t>();
    if (rType == typeid(std::int32_t)) return parse.operator()<std::int32_t>();
    if (rType == typeid(std::int64_t)) return parse.operator()<std::int64_t>();
    if (rType == typeid(std::uint32_t)) return parse.operator()<std::uint32_t>();
    if (rType == typeid(std::uint64_t)) return parse.operator()<std::uint64_t>();
    if (rType == typeid(float)) return parse.operator()<float>();
    if (rType == typeid(double)) return parse.operator()<double>();
    // An enumeration converts from a member's name or number.
    if (const auto* type = runtime::TypeOf(rType); type && !type->Enumerators().empty()) {
        // Names are compared exactly and come first; other text has to parse as a number. With a
        // member Red of number 2, both "Red" and "2" give 2. The number is not compared with the
        // members, so "7" gives 7 whether or not one has it.
        for (const auto& member : type->Enumerators()) {
            if (member.name == rValueStr) return runtime::Value::Of(runtime::EnumValue{&rType, member.number});
        }
        return runtime::Value::Of(runtime::EnumValue{&rType, runtime::Parse<std::int64_t>(rValueStr)});
    }
    throw runtime::CastError(fmt::format("A text does not convert to {}.", runtime::FullTypeName(rType)));
}

runtime::Value ReflectExpand::Construct(const runtime::Type& rType, const runtime::ValueList& param) {
    std::vector<const std::type_info*> types;
    for (const auto& argument : param) {
        // The constructor is chosen by the arguments' types alone, so an integer and a string look
        // for a constructor taking those two.
        if (argument.IsNull()) throw runtime::ArgumentError("A null argument has no type to choose a constructor by.");
        types.push_back(&argument.TypeId());
    }
    // Restricted to public instance constructors, unlike the overloads above, which search with
    // the flags they are given or with flags_all.
    const auto* constructor = rType.FindConstructorByTypes(types, {.nonPublicMembers = false, .staticMembers = false});
    return Zorn::Core::Require(constructor, rType, rType.Name()).Invoke({}, param);
}

// Finds the ancestor, or the type itself, that derives directly from rBaseType. For C from B from
// A, searching from C or B to A gives B; from A to A gives null, as the chain ends first. Types
// are compared by address.
const runtime::Type* TypeExpand::SearchBaseTo(const runtime::Type& rType, const runtime::Type& rBaseType) {
    const auto* type = &rType;
    while (type->Base() && type->Base() != &rBaseType) type = type->Base();
    return type->Base() == &rBaseType ? type : nullptr;
}

bool ICustomAttributeProviderExpand::IsApplyAttr(const runtime::AttributeProvider& rProvider,
                                                 const runtime::Type& rType, bool bInherit) {
    return std::ranges::any_of(rProvider.Attributes(bInherit), [&](const runtime::Attribute* attribute) {
        // The exact match comes first and works without registration; the lookup below is needed
        // for attributes derived from the wanted type.
        if (typeid(*attribute) == rType.Id()) return true;
        const auto* type = runtime::TypeOf(typeid(*attribute));
        return type && type->IsA(rType.Id());
    });
}

}  // namespace Zorn::Core
