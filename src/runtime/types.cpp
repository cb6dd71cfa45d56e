#include "runtime/types.h"

#include <algorithm>
#include <typeindex>

#include <fmt/format.h>

#include "runtime/immortal.h"
#include "runtime/type_name.h"

namespace runtime {
namespace {

struct Registry {
    SlotMap<std::string, std::unique_ptr<Module>> modules;
    std::vector<const Module*> loadOrder;
    SlotMap<std::type_index, const Type*> typesById;
};

}  // namespace

std::vector<const Attribute*> AttributeProvider::Attributes(bool) const {
    std::vector<const Attribute*> attributes;
    for (const auto& attribute : mAttributes) attributes.push_back(attribute.get());
    return attributes;
}

bool Member::Accepts(std::span<const Value> arguments, Conversion conversion) const {
    return std::ranges::equal(parameters, arguments, [&](const Parameter& parameter, const Value& argument) {
        return parameter.accepts(argument, conversion);
    });
}

Value Member::Invoke(const Value& target, std::span<const Value> arguments) const {
    if (arguments.size() != parameters.size()) {
        throw ArgumentError(fmt::format("{}.{} takes {} arguments, not {}.", declaringType->FullName(), name,
                                        parameters.size(), arguments.size()));
    }
    return invoke(target, arguments);
}

void Member::Set(const Value& target, const Value& value) const {
    if (!set) throw InvalidOperationError(fmt::format("{}.{} cannot be written.", declaringType->FullName(), name));
    set(target, value);
}

bool MemberFilter::Admits(const Member& member) const {
    return (member.access == Access::Public ? publicMembers : nonPublicMembers) &&
           (member.isStatic ? staticMembers : instanceMembers);
}

Type::Type(const Module& module, std::string fullName, const std::type_info& id)
    : mModule(&module), mFullName(std::move(fullName)), mId(&id) {}

std::string_view Type::Name() const {
    return std::string_view(mFullName).substr(mFullName.rfind('.', mFullName.find('<')) + 1);
}

const Type* Type::Base() const { return mBase ? TypeOf(*mBase) : nullptr; }

bool Type::IsA(const std::type_info& other) const {
    return *mId == other || std::ranges::any_of(mParents, [&](const Parent& parent) {
        const auto* type = TypeOf(*parent.id);
        return type ? type->IsA(other) : *parent.id == other;
    });
}

void* Type::Upcast(void* object, const std::type_info& target) const {
    if (*mId == target) return object;
    for (const auto& parent : mParents) {
        if (*parent.id == target) return parent.upcast(object);
        const auto* type = TypeOf(*parent.id);
        if (void* part = type ? type->Upcast(parent.upcast(object), target) : nullptr) return part;
    }
    return nullptr;
}

std::vector<const Attribute*> Type::Attributes(bool inherit) const {
    auto attributes = AttributeProvider::Attributes(false);
    if (const auto* base = inherit ? Base() : nullptr) {
        std::ranges::copy_if(base->Attributes(true), std::back_inserter(attributes), &Attribute::IsInherited);
    }
    return attributes;
}

const Member* Type::Find(Member::Kind kind, MemberFilter filter,
                         const std::function<bool(const Member&)>& matches) const {
    for (const auto& member : mMembers) {
        if (member.kind == kind && filter.Admits(member) && matches(member)) return &member;
    }
    return Base() && kind != Member::Kind::Constructor ? Base()->Find(kind, filter, matches) : nullptr;
}

const Member* Type::FindCallable(Member::Kind kind, std::string_view name, std::span<const Value> arguments,
                                 MemberFilter filter) const {
    for (const auto conversion : {Conversion::Exact, Conversion::Lenient}) {
        const auto fits = [&](const Member& member) {
            return member.name == name && member.Accepts(arguments, conversion);
        };
        if (const auto* member = Find(kind, filter, fits)) return member;
    }
    return nullptr;
}

const Member* Type::FindData(std::string_view name, MemberFilter filter) const {
    const auto named = [&](const Member& member) { return member.name == name; };
    const auto* property = Find(Member::Kind::Property, filter, named);
    return property ? property : Find(Member::Kind::Field, filter, named);
}

const Member* Type::FindMethod(std::string_view name, std::span<const Value> arguments, MemberFilter filter) const {
    return FindCallable(Member::Kind::Method, name, arguments, filter);
}

const Member* Type::FindConstructor(std::span<const Value> arguments, MemberFilter filter) const {
    return FindCallable(Member::Kind::Constructor, Name(), arguments, filter);
}

const Member* Type::FindConstructorByTypes(std::span<const std::type_info* const> types, MemberFilter filter) const {
    return Find(Member::Kind::Constructor, filter, [&](const Member& member) {
        return std::ranges::equal(member.parameters, types,
                                  [](const auto& parameter, const auto* type) { return *parameter.type == *type; });
    });
}

const Member& Type::Found(const Member* member, std::string_view name) const {
    if (!member) throw KeyError(fmt::format("{} has no fitting member '{}'.", mFullName, name));
    return *member;
}

Value Type::Construct(std::span<const Value> arguments) const {
    return Found(FindConstructor(arguments, {.nonPublicMembers = false}), Name()).Invoke({}, arguments);
}

Value Type::Get(const Value& target, std::string_view name) const { return Found(FindData(name), name).Invoke(target); }

void Type::Set(const Value& target, std::string_view name, const Value& value) const {
    Found(FindData(name), name).Set(target, value);
}

Value Type::Call(const Value& target, std::string_view name, std::span<const Value> arguments) const {
    return Found(FindMethod(name, arguments), name).Invoke(target, arguments);
}

const Type* Module::Find(std::string_view fullName) const {
    const auto* type = mTypes.Find(fullName);
    return type ? type->get() : nullptr;
}

Type& Module::AddType(std::string fullName, const std::type_info& id) {
    if (fullName.empty()) fullName = FullTypeName(id);
    auto& type = mTypes[fullName];
    if (!type) {
        type = std::make_unique<Type>(*this, fullName, id);
        mOrder.push_back(type.get());
    } else if (type->Id() == id) {
        *type = Type(*this, fullName, id);
    } else {
        throw ArgumentError(fmt::format("The module {} already has a type named {}.", mName, fullName));
    }
    Immortal<Registry>().typesById.Set(id, type.get());
    return *type;
}

Module& OpenModule(std::string_view name) {
    auto& registry = Immortal<Registry>();
    auto& module = registry.modules[name];
    if (!module) {
        module = std::make_unique<Module>(std::string(name));
        registry.loadOrder.push_back(module.get());
    }
    return *module;
}

const Module* FindModule(std::string_view name) {
    const auto* module = Immortal<Registry>().modules.Find(name);
    return module ? module->get() : nullptr;
}

const std::vector<const Module*>& LoadedModules() { return Immortal<Registry>().loadOrder; }

const Type* FindType(std::string_view fullName) {
    for (const auto* module : LoadedModules()) {
        if (const auto* type = module->Find(fullName)) return type;
    }
    return nullptr;
}

const Type* TypeOf(const std::type_info& id) {
    const auto* type = Immortal<Registry>().typesById.Find(id);
    return type ? *type : nullptr;
}

}  // namespace runtime
