/*
 * Turns C++ types, fields and functions into registry entries that can be used at run time through
 * Value. Module::Add creates the entry and passes a TypeBuilder to the type's own Describe, whose
 * chained calls fill it in. Pointers to members and functions are captured in lambdas stored with
 * each Member; when one is invoked, Signature converts the arguments through Argument and wraps
 * the result in a Value. Signatures are deduced at compile time, so a description needs only the
 * name and the pointer.
 */
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "runtime/types.h"

namespace runtime {
namespace detail {

// Reaches the object in place, without a conversion. The dereference relies on ThrowCast not
// returning.
template <class T>
T& ObjectOf(const Value& value) {
    auto* object = value.Object<T>();
    if (!object) value.ThrowCast(typeid(T));
    return *object;
}

/// How a Value reaches a parameter of type `P`: as the object itself if it cannot be a copy, else converted.
template <class P>
struct Argument {
    using Bare = std::remove_cvref_t<P>;
    // `Door&` is by reference, so that changes reach the caller's object. `const std::string&` is
    // not, as it differs from `std::string&` and can be copied: the function then gets a converted
    // value. `const Door&` is by reference only if Door cannot be copied.
    static constexpr bool kByReference = std::same_as<P, Bare&> || !std::copy_constructible<Bare>;

    // decltype(auto) keeps the reference that ObjectOf returns; plain auto would try to copy the
    // object.
    static decltype(auto) From(const Value& value) {
        if constexpr (kByReference) {
            return ObjectOf<Bare>(value);
        } else {
            return value.To<Bare>();
        }
    }

    // The type to show for the parameter and a test whether a value fits it. The test must agree
    // with From: a reference needs the very object, whatever conversion is allowed.
    static Member::Parameter Describe() {
        if constexpr (kByReference) {
            return {&typeid(Bare), [](const Value& value, Conversion) { return value.Object<Bare>() != nullptr; }};
        } else {
            return {&typeid(typename ValueTraits<Bare>::Held), [](const Value& value, Conversion conversion) {
                        return value.TryAs<Bare>(conversion).has_value();
                    }};
        }
    }
};

template <class... Params>
struct Signature {
    static std::vector<Member::Parameter> Describe() { return {Argument<Params>::Describe()...}; }

    // `arguments` must hold at least one value for each parameter, as they are indexed without a
    // check. The index sequence pairs them up: for (int, Door&), arguments[0] is converted to int
    // and arguments[1] gives the Door.
    template <class Function>
    static Value Call(const Function& function, std::span<const Value> arguments) {
        return [&]<std::size_t... I>(std::index_sequence<I...>) -> Value {
            using Result = std::invoke_result_t<const Function&, Params...>;
            if constexpr (std::is_void_v<Result>) {
                function(Argument<Params>::From(arguments[I])...);
                return {};
            } else if constexpr (!std::copy_constructible<std::remove_cvref_t<Result>>) {
                // Building a Value from such a result would need a copy, so it is borrowed
                // instead.
                return Value::Borrow(function(Argument<Params>::From(arguments[I])...));
            } else {
                return function(Argument<Params>::From(arguments[I])...);
            }
        }(std::index_sequence_for<Params...>());
    }
};

// These overloads are declared only for decltype to pick apart a function's type; they are never
// called and have no bodies.
template <class R, class... Params>
R ResultOf(R (*)(Params...));
template <class R, class C, class... Params>
R ResultOf(R (C::*)(Params...));
template <class R, class C, class... Params>
R ResultOf(R (C::*)(Params...) const);

template <class R, class... Params>
Signature<Params...> SignatureOf(R (*)(Params...));
template <class R, class C, class... Params>
Signature<Params...> SignatureOf(R (C::*)(Params...));
template <class R, class C, class... Params>
Signature<Params...> SignatureOf(R (C::*)(Params...) const);

}  // namespace detail

/// Describes `T` to the type registry. A type does so once, beside its definition:
///
///     void Door::Describe(runtime::TypeBuilder<Door>& type) {
///         type.Base<Fitting>()
///             .Field("mSpeed", &Door::mSpeed, Access::NonPublic)
///             .Property("Open", &Door::IsOpen, &Door::SetOpen)
///             .Method("Slam", &Door::Slam, SomeAttribute(7));
///     }
///
/// A member's `options` are an Access and attributes. Pointers to static members describe static members.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : mType(type) {}

    /// Members and attributes are inherited from the base, which must be registered for that.
    template <class B>
    TypeBuilder& Base() {
        // The base is also recorded as a parent, which supplies the upcast. A second call would
        // replace mBase but add another parent.
        mType.mBase = &typeid(B);
        return Implements<B>();
    }

    template <class Interface>
    TypeBuilder& Implements() {
        // Going through T* lets the compiler adjust the address: with several bases, Interface may
        // not lie at the start of T, and a direct cast from void* would miss that.
        const auto upcast = [](void* object) -> void* { return static_cast<Interface*>(static_cast<T*>(object)); };
        mType.mParents.push_back({&typeid(Interface), upcast});
        return *this;
    }

    template <std::derived_from<Attribute> A>
    TypeBuilder& Mark(A attribute) {
        Apply(mType, std::move(attribute));
        return *this;
    }

    template <class... Params>
    TypeBuilder& Constructor() {
        // The plus turns the lambda into a plain function pointer, which Factory's `Function*`
        // parameter needs to deduce its type.
        return Factory(+[](Params... arguments) { return std::make_shared<T>(std::forward<Params>(arguments)...); });
    }

    /// A constructor given as a function that returns a `shared_ptr<T>`: the way to one that is not public.
    template <class Function, class... Options>
    TypeBuilder& Factory(Function* make, Options... options) {
        auto& member = AddCallable(Member::Kind::Constructor, std::string(mType.Name()), make, std::move(options)...);
        // AddMember takes whatever is no member pointer for static, and a factory is a plain
        // function, so the flag is put right here.
        member.isStatic = false;
        return *this;
    }

    template <class Pointer, class... Options>
    TypeBuilder& Field(std::string name, Pointer field, Options... options) {
        // Returns a reference to the field itself, so that reading and writing share one way to
        // it. A static field ignores the target.
        const auto reach = [field]([[maybe_unused]] const Value& target) -> auto& {
            if constexpr (std::is_member_pointer_v<Pointer>) {
                return detail::ObjectOf<T>(target).*field;
            } else {
                return *field;
            }
        };
        using Stored = std::remove_reference_t<decltype(reach(Value()))>;

        auto& member = AddMember(Member::Kind::Field, std::move(name), field, std::move(options)...);
        member.valueType = &typeid(std::remove_cv_t<Stored>);
        member.invoke = [reach](const Value& target, std::span<const Value>) { return Value(reach(target)); };
        // A const field gets no `set`: `auto&` keeps the const in Stored, and the assignment would
        // not compile.
        if constexpr (!std::is_const_v<Stored>) {
            member.set = [reach](const Value& target, const Value& value) { reach(target) = value.To<Stored>(); };
        }
        return *this;
    }

    /// `setter` is nullptr for a read-only property.
    template <class Getter, class Setter = std::nullptr_t, class... Options>
    TypeBuilder& Property(std::string name, Getter getter, Setter setter = nullptr, Options... options) {
        auto& member = AddCallable(Member::Kind::Property, std::move(name), getter, std::move(options)...);
        // Without const and reference, so a getter that returns `const std::string&` has the value
        // type std::string.
        member.valueType = &typeid(std::remove_cvref_t<decltype(detail::ResultOf(getter))>);
        if constexpr (!std::is_null_pointer_v<Setter>) {
            // The setter is called like a method, with the one value as a span of length 1.
            member.set = [setter](const Value& target, const Value& value) { Call(setter, target, {&value, 1}); };
        }
        return *this;
    }

    template <class Function, class... Options>
    TypeBuilder& Method(std::string name, Function method, Options... options) {
        AddCallable(Member::Kind::Method, std::move(name), method, std::move(options)...);
        return *this;
    }

    /// Names the members of an enumeration.
    TypeBuilder& Enumerators(std::initializer_list<std::pair<const char*, T>> members) {
        for (const auto& [name, member] : members)
            mType.mEnumerators.push_back({name, static_cast<std::int64_t>(member)});
        return *this;
    }

private:
    // Each option finds its overload by type: an Access sets the visibility, and anything derived
    // from Attribute is added to the list.
    static void Apply(Member& member, Access access) { member.access = access; }

    template <std::derived_from<Attribute> A>
    static void Apply(AttributeProvider& provider, A attribute) {
        provider.mAttributes.push_back(std::make_shared<const A>(std::move(attribute)));
    }

    template <class Function>
    static Value Call(Function function, [[maybe_unused]] const Value& target, std::span<const Value> arguments) {
        using Signature = decltype(detail::SignatureOf(function));
        // Binding the object first leaves a callable that takes just the declared parameters, as a
        // static function does, so one Signature::Call serves both. A target of the wrong type
        // fails in ObjectOf before the function runs.
        if constexpr (std::is_member_pointer_v<Function>) {
            return Signature::Call(std::bind_front(function, &detail::ObjectOf<T>(target)), arguments);
        } else {
            return Signature::Call(function, arguments);
        }
    }

    template <class Pointer, class... Options>
    Member& AddMember(Member::Kind kind, std::string name, Pointer, Options... options) {
        // The callers fill in the rest through the returned reference. Do not keep it beyond the
        // next member, as adding one may move the others.
        auto& member = mType.mMembers.emplace_back();
        member.name = std::move(name);
        member.kind = kind;
        // `&Door::mSpeed` is an `int Door::*` if the field belongs to an object, but an `int*` if
        // it is static.
        member.isStatic = !std::is_member_pointer_v<Pointer>;
        member.declaringType = &mType;
        (Apply(member, std::move(options)), ...);
        return member;
    }

    template <class Function, class... Options>
    Member& AddCallable(Member::Kind kind, std::string name, Function function, Options... options) {
        auto& member = AddMember(kind, std::move(name), function, std::move(options)...);
        member.parameters = decltype(detail::SignatureOf(function))::Describe();
        member.invoke = [function](const Value& target, std::span<const Value> arguments) {
            return Call(function, target, arguments);
        };
        return member;
    }

    Type& mType;
};

template <class T>
TypeBuilder<T> Module::Add(std::string fullName) {
    TypeBuilder<T> type(AddType(std::move(fullName), typeid(T)));
    // Comes before Describe, so a default constructor is listed first and Describe need not add
    // it. Abstract classes and those without a public default constructor are passed over.
    if constexpr (std::is_class_v<T> && std::default_initializable<T>) type.template Constructor<>();
    // A type without a Describe, such as an enumeration, is still added. A Describe inherited from
    // a base that takes the base's builder does not match and is not run again for T.
    if constexpr (requires { T::Describe(type); }) T::Describe(type);
    return type;
}

}  // namespace runtime
