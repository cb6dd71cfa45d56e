#include <algorithm>
#include <stdexcept>

#include "engine/render/gpu/program_binaries.h"
#include "support/target.h"

// A linked program's binary as an earlier start kept it in the cache folder. What reads back must write again as the
// same bytes: the layout has one way to hold each file.
void Fuzz(runtime::ByteView input) {
    const auto kept = engine::gpu::program_binaries::Decode(input);
    const auto again = engine::gpu::program_binaries::Encode(kept);
    if (!std::ranges::equal(again, input)) throw std::logic_error("A program binary does not write back as it read.");
}
