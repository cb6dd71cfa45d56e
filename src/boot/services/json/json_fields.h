#pragma once

#include <string>
#include <type_traits>

#include "runtime/errors.h"
#include "runtime/json.h"

/// Reading configuration records field by field: a missing or null field keeps its default, and one of another type
/// is a FormatError that names it. For source files only, like runtime/json.h.
namespace Game::JsonFields {

template <class T>
void Read(const runtime::Json& record, const char* name, T& field) {
    const auto found = record.find(name);
    if (found == record.end() || found->is_null()) return;
    try {
        if constexpr (std::is_arithmetic_v<T>) {
            field = runtime::JsonNumber<T>(*found);
        } else {
            found->get_to(field);
        }
    } catch (const runtime::Json::exception& error) {
        throw runtime::FormatError(std::string("The field ") + name + " is of the wrong type: " + error.what());
    } catch (const runtime::FormatError& error) {
        throw runtime::FormatError(std::string("The field ") + name + ": " + error.what());
    }
}

/// The object under `name`, or null when there is none.
inline const runtime::Json* Object(const runtime::Json& record, const char* name) {
    const auto found = record.find(name);
    if (found == record.end() || found->is_null()) return nullptr;
    if (!found->is_object()) throw runtime::FormatError(std::string("The field ") + name + " is no object.");
    return &*found;
}

/// The list under `name`, or null when there is none.
inline const runtime::Json* List(const runtime::Json& record, const char* name) {
    const auto found = record.find(name);
    if (found == record.end() || found->is_null()) return nullptr;
    if (!found->is_array()) throw runtime::FormatError(std::string("The field ") + name + " is no list.");
    return &*found;
}

}  // namespace Game::JsonFields
