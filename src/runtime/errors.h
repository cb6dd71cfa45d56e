#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace runtime {

/// The root of everything that Zorn throws.
class Error : public std::runtime_error {
public:
    /// A NUL in `message`, as a hostile name may hold, is kept as the two characters \0, since what() ends at a NUL.
    explicit Error(const std::string& message);
    explicit Error(const char* message) : std::runtime_error(message) {}
};

/// The caller passed something that the operation does not take: a null, a duplicate, a wrong size.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// An index or a number lies outside what is allowed.
class RangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

/// The object is in no state for the operation; this includes following a null.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

/// A value is not of the type that it was asked for.
class CastError : public InvalidOperationError {
public:
    using InvalidOperationError::InvalidOperationError;
};

/// A key or a name that had to be there is not.
class KeyError : public Error {
public:
    using Error::Error;
};

/// Text or bytes are not in the form that their reader expects.
class FormatError : public Error {
public:
    using Error::Error;
};

/// A file or a connection failed.
class IoError : public Error {
public:
    using Error::Error;
};

/// What awaiting a canceled task throws.
class CanceledError : public Error {
public:
    CanceledError() : Error("The operation was canceled.") {}
};

/// "type: message", for a log.
[[nodiscard]] std::string Describe(const std::exception& error);
[[nodiscard]] std::string Describe(const std::exception_ptr& error);

[[noreturn]] void ThrowNull(std::string_view what);

/// Follows a pointer that may be null. Throws InvalidOperationError, naming `what`, if it is.
template <class Pointer>
decltype(auto) Require(Pointer&& pointer, std::string_view what) {
    if (!pointer) ThrowNull(what);
    return *pointer;
}

/// `items[index]`, or a RangeError.
template <class Items>
decltype(auto) At(Items& items, std::ptrdiff_t index) {
    if (index < 0 || index >= std::ssize(items))
        throw RangeError("Index " + std::to_string(index) + " is out of range.");
    return items[static_cast<std::size_t>(index)];
}

}  // namespace runtime
