/*
 * Makes readable, dotted names from the compiler's type names, with std::string shortened to
 * "string".
 */
#include "runtime/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "runtime/text.h"

namespace runtime {

std::string FullTypeName(const std::type_info& type) {
    if (type == typeid(std::string)) return "string";
    return Replace(Replace(Demangle(type.name()), "(anonymous namespace)::", ""), "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
    const auto name = FullTypeName(type);
    // Searches backwards from the first '<', so dots in template arguments do not count:
    // "a.List<b.C>" gives "List<b.C>". Without a dot, npos + 1 is 0 and the whole name stays.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

std::string Demangle(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    // A symbol that cannot be demangled is returned unchanged.
    return name ? name.get() : symbol;
}

}  // namespace runtime
