#pragma once

namespace runtime {

/// The process's one `T`, made on first use and never destroyed, so that it stays usable from other threads and from
/// destructors while the process exits.
template <class T>
T& Immortal() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace runtime
