/*
 * Writes the input to a scratch file and walks its entries from start to end, checking that each
 * stays inside the archive.
 */
#include "content/versions/archive_entry.h"
#include "runtime/files.h"
#include "support/scratch_folder.h"
#include "support/target.h"

void Fuzz(runtime::ByteView input) {
    // The reader takes a file, as the unpacking does.
    static const auto path = ScratchFolder("archive") / "archive";
    runtime::ReplaceFile(path, input);
    const runtime::File archive(path, runtime::File::Mode::Read);
    for (std::uint64_t position = 0; position < archive.Size();) {
        const auto entry = zorn::asset::ArchiveEntry::Read(archive, position);
        // The sign is tested before the cast: at position 10, a size of -1 would wrap the sum to 9
        // and pass.
        if (entry.size < 0 || position + static_cast<std::uint64_t>(entry.size) > archive.Size()) {
            throw std::logic_error("An entry passes the archive's end.");
        }
        position += static_cast<std::uint64_t>(entry.size);
    }
}
