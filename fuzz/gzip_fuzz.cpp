#include <optional>

#include "core/utility/gzip_tools.h"
#include "support/play.h"
#include "support/target.h"

// The gzip reader on its own, under a small bound, then as the language files use it: inflated, and read as a table.
// Only the gzip reader's word counts: most gzip files hold no table.
void Fuzz(runtime::ByteView input) {
    constexpr std::size_t kLimit = std::size_t(1) << 20;
    std::optional<runtime::FormatError> refusal;
    try {
        const auto inflated = Zorn::Core::GZipTools::Gunzip(input, kLimit);
        if (inflated.size() > kLimit) throw std::logic_error("The inflated bytes pass their bound.");
    } catch (const runtime::FormatError& error) {  // damaged, or too long
        refusal = error;
    }
    (void)Zorn::Core::GZipTools::DeCompress(input);
    DisregardLoggedErrors();
    if (refusal) throw *refusal;
}
