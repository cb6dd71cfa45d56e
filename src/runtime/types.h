#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "runtime/value.h"

/// The type registry: what the types that opt in tell about themselves (see type_builder.h).
/// Types are added on the main thread and stay for the life of the process.
namespace runtime {

class Module;
class Type;

template <class T>
class TypeBuilder;

/// A tag on a type or a member.
class Attribute {
public:
    virtual ~Attribute() = default;

    /// Whether a type's subclasses carry it too.
    [[nodiscard]] virtual bool IsInherited() const { return true; }
};

/// A type or a member.
class AttributeProvider {
public:
    /// Its own attributes, followed with `inherit` by those that a type inherits, nearest base first.
    [[nodiscard]] virtual std::vector<const Attribute*> Attributes(bool inherit) const;

    /// The first attribute that is an `A`, or null.
    template <class A>
    [[nodiscard]] const A* FindAttribute(bool inherit) const {
        for (const auto* attribute : Attributes(inherit)) {
            if (const auto* found = dynamic_cast<const A*>(attribute)) return found;
        }
        return nullptr;
    }

protected:
    ~AttributeProvider() = default;

private:
    template <class>
    friend class TypeBuilder;

    std::vector<std::shared_ptr<const Attribute>> mAttributes;
};

/// Protected and NonPublic are both non-public to a search. NonPublic is private: where it matters, a derived type does
/// not inherit it.
enum class Access { Public, Protected, NonPublic };

/// A constructor, field, property or method.
class Member final : public AttributeProvider {
public:
    enum class Kind { Constructor, Field, Property, Method };

    struct Parameter {
        const std::type_info* type;  ///< As Value::TypeId reports it.
        bool (*accepts)(const Value&, Conversion);
    };

    [[nodiscard]] bool Accepts(std::span<const Value> arguments, Conversion conversion) const;

    /// Calls a method or constructor, or reads a field or property; `target` is ignored if the member is static.
    /// Throws ArgumentError for a wrong count of arguments, and CastError for a wrong argument or target.
    Value Invoke(const Value& target, std::span<const Value> arguments = {}) const;

    /// Writes a field or property, converting leniently. Throws InvalidOperationError if it is read-only.
    void Set(const Value& target, const Value& value) const;

    std::string name;
    Kind kind = Kind::Field;
    Access access = Access::Public;
    bool isStatic = false;
    const Type* declaringType = nullptr;
    std::vector<Parameter> parameters;
    /// What a field holds or a property gives, as declared; null for a constructor or method.
    const std::type_info* valueType = nullptr;
    std::function<Value(const Value& target, std::span<const Value> arguments)> invoke;
    std::function<void(const Value& target, const Value& value)> set;  ///< Empty unless writable.
};

/// Which members a search considers.
struct MemberFilter {
    [[nodiscard]] bool Admits(const Member& member) const;

    bool publicMembers = true;
    bool nonPublicMembers = true;
    bool instanceMembers = true;
    bool staticMembers = true;
};

class Type final : public AttributeProvider {
public:
    struct Enumerator {
        std::string name;
        std::int64_t number;
    };

    Type(const Module& module, std::string fullName, const std::type_info& id);

    [[nodiscard]] const std::string& FullName() const { return mFullName; }

    /// Without the namespace.
    [[nodiscard]] std::string_view Name() const;
    [[nodiscard]] const Module& GetModule() const { return *mModule; }
    [[nodiscard]] const std::type_info& Id() const { return *mId; }

    /// Null without a base, or if the base is not registered.
    [[nodiscard]] const Type* Base() const;

    /// Whether this is that type, derives from it or implements it.
    [[nodiscard]] bool IsA(const std::type_info& other) const;
    [[nodiscard]] bool IsAssignableFrom(const Type& other) const { return other.IsA(Id()); }

    /// The address of the `target` part of an object of this type; null if it has none.
    [[nodiscard]] void* Upcast(void* object, const std::type_info& target) const;

    [[nodiscard]] std::vector<const Attribute*> Attributes(bool inherit) const override;
    [[nodiscard]] const std::vector<Enumerator>& Enumerators() const { return mEnumerators; }

    /// The members that this type itself describes, in that order.
    [[nodiscard]] const std::deque<Member>& OwnMembers() const { return mMembers; }

    /// The field or property of that name, here or in a base; a property wins. Null if there is none.
    [[nodiscard]] const Member* FindData(std::string_view name, MemberFilter filter = {}) const;

    /// The method of that name, here or in a base, that takes `arguments`; an exact fit wins. Null if there is none.
    [[nodiscard]] const Member* FindMethod(std::string_view name, std::span<const Value> arguments,
                                           MemberFilter filter = {}) const;

    /// The constructor that takes `arguments`; an exact fit wins. Null if there is none.
    [[nodiscard]] const Member* FindConstructor(std::span<const Value> arguments, MemberFilter filter = {}) const;

    /// The constructor with exactly these parameter types, or null.
    [[nodiscard]] const Member* FindConstructorByTypes(std::span<const std::type_info* const> types,
                                                       MemberFilter filter = {}) const;

    /// Each finds the member, public constructors only, and uses it. They throw KeyError if there is none.
    [[nodiscard]] Value Construct(std::span<const Value> arguments = {}) const;
    [[nodiscard]] Value Get(const Value& target, std::string_view name) const;
    void Set(const Value& target, std::string_view name, const Value& value) const;
    Value Call(const Value& target, std::string_view name, std::span<const Value> arguments = {}) const;

private:
    template <class>
    friend class TypeBuilder;

    /// A base or an interface. It is named by its id, so that types can be registered in any order.
    struct Parent {
        const std::type_info* id;
        void* (*upcast)(void*);
    };

    [[nodiscard]] const Member* Find(Member::Kind kind, MemberFilter filter,
                                     const std::function<bool(const Member&)>& matches) const;
    [[nodiscard]] const Member* FindCallable(Member::Kind kind, std::string_view name, std::span<const Value> arguments,
                                             MemberFilter filter) const;
    [[nodiscard]] const Member& Found(const Member* member, std::string_view name) const;

    const Module* mModule;
    std::string mFullName;
    const std::type_info* mId;
    const std::type_info* mBase = nullptr;
    std::vector<Parent> mParents;
    std::deque<Member> mMembers;
    std::vector<Enumerator> mEnumerators;
};

/// The types of one part of the program, or of a downloaded one, in the order in which they were added.
class Module {
public:
    explicit Module(std::string name) : mName(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return mName; }
    [[nodiscard]] const std::vector<const Type*>& Types() const { return mOrder; }

    /// Null if the module has no type of that full name.
    [[nodiscard]] const Type* Find(std::string_view fullName) const;

    /// Registers `T`, by default under its dotted C++ name, and has its `static void Describe(TypeBuilder<T>&)`, if
    /// any, describe it. A public default constructor is known without that. Adding a type again starts its description
    /// over; a name that another type has is an ArgumentError. Defined in type_builder.h.
    template <class T>
    TypeBuilder<T> Add(std::string fullName = {});

private:
    Type& AddType(std::string fullName, const std::type_info& id);

    std::string mName;
    SlotMap<std::string, std::unique_ptr<Type>> mTypes;
    std::vector<const Type*> mOrder;
};

/// The module of that name, which is listed as loaded from its first use on.
Module& OpenModule(std::string_view name);

/// Null if no module has that name.
[[nodiscard]] const Module* FindModule(std::string_view name);

/// In load order.
[[nodiscard]] const std::vector<const Module*>& LoadedModules();

/// The type of that full name in the first module that has one, or null.
[[nodiscard]] const Type* FindType(std::string_view fullName);

/// Null if the type is not registered.
[[nodiscard]] const Type* TypeOf(const std::type_info& id);

template <class T>
[[nodiscard]] const Type* TypeOf() {
    return TypeOf(typeid(T));
}

}  // namespace runtime
