#include "core/utility/gzip_tools.h"
#include "support/target.h"

// The gzip reader on its own, under a small bound, then as the language files use it: inflated, and read as a table.
void Fuzz(runtime::ByteView input) {
    constexpr std::size_t kLimit = std::size_t(1) << 20;
    try {
        const auto inflated = Zorn::Core::GZipTools::Gunzip(input, kLimit);
        if (inflated.size() > kLimit) throw std::logic_error("The inflated bytes pass their bound.");
    } catch (const runtime::FormatError&) {  // damaged, or too long
    }
    (void)Zorn::Core::GZipTools::DeCompress(input);
}
