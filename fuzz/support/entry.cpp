#include "support/play.h"
#include "support/target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)Play({data, size});  // a clean refusal is the right answer to most inputs
    return 0;
}
