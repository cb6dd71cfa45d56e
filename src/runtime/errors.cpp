/*
 * Builds error messages and turns caught exceptions into log text.
 */
#include "runtime/errors.h"

#include "runtime/text.h"
#include "runtime/type_name.h"

namespace runtime {

// The view needs its explicit length of 1; made from the bare literal, it would be empty.
Error::Error(const std::string& message) : std::runtime_error(Replace(message, std::string_view("\0", 1), "\\0")) {}

std::string Describe(const std::exception& error) { return FullTypeName(typeid(error)) + ": " + error.what(); }

std::string Describe(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the held exception's type is recovered; the pointer must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return Describe(known);
    } catch (...) {
        return "an error of unknown type";
    }
}

void ThrowNull(std::string_view what) { throw InvalidOperationError(std::string(what) + " is null."); }

}  // namespace runtime
