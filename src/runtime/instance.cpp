/*
 * Looks for the target type in each view of an object, the declared one first: an exact match
 * wins, then an upcast through TypeOf.
 */
#include "runtime/instance.h"

#include "runtime/types.h"

namespace runtime {

void* Instance::CastByRegistry(const std::type_info& target) const {
    for (const auto& view : {mData->declared, mData->whole}) {
        if (*view.type == target) return view.address;
        const auto* type = TypeOf(*view.type);
        if (void* base = type ? type->Upcast(view.address, target) : nullptr) return base;
    }
    return nullptr;
}

}  // namespace runtime
