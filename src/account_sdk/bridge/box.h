#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "runtime/errors.h"

namespace Ostra::Foundation::Utilities {

/// A record that may be absent, kept on the heap so that a record can hold another of its own kind (an error and its
/// cause). It is a value: copies are deep, and comparison compares the records.
template <class T>
class Box {
public:
    Box() = default;
    Box(std::nullptr_t) {}
    Box(T value) : mValue(std::make_unique<T>(std::move(value))) {}
    Box(const Box& other) : mValue(other ? std::make_unique<T>(*other) : nullptr) {}
    Box(Box&&) noexcept = default;
    ~Box() = default;

    Box& operator=(const Box& other) {
        if (this != &other) mValue = other ? std::make_unique<T>(*other) : nullptr;
        return *this;
    }
    Box& operator=(Box&&) noexcept = default;

    [[nodiscard]] explicit operator bool() const { return mValue != nullptr; }
    [[nodiscard]] bool has_value() const { return mValue != nullptr; }

    /// Throws InvalidOperationError when empty.
    [[nodiscard]] T& operator*() const { return runtime::Require(mValue, "The boxed record"); }
    [[nodiscard]] T* operator->() const { return &**this; }
    [[nodiscard]] T* get() const { return mValue.get(); }
    void reset() { mValue.reset(); }

    friend bool operator==(const Box& a, const Box& b) {
        if (!a || !b) return !a && !b;
        return *a == *b;
    }

private:
    std::unique_ptr<T> mValue;
};

}  // namespace Ostra::Foundation::Utilities
