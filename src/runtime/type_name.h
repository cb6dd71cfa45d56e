#pragma once

#include <string>
#include <typeinfo>

namespace runtime {

/// A C++ type's dotted name: `Game::ClientTime` is "Game.ClientTime".
[[nodiscard]] std::string FullTypeName(const std::type_info& type);

template <class T>
[[nodiscard]] std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

/// Without its namespaces: "ClientTime".
[[nodiscard]] std::string ShortTypeName(const std::type_info& type);

/// A linker symbol as it reads in source; anything else is returned as it is.
[[nodiscard]] std::string Demangle(const char* symbol);

}  // namespace runtime
