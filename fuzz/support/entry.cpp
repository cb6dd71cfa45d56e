#include "runtime/log.h"
#include "support/target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    runtime::SetLogSink(nullptr);
    try {
        Fuzz({data, size});
    } catch (const runtime::Error&) {
        return 0;  // a clean refusal is the right answer to most inputs
    }
    return 0;
}
