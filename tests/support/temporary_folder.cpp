/*
 * Makes a uniquely named folder under the system's temporary directory, and deletes it with all it
 * holds on destruction.
 */
#include "support/temporary_folder.h"

#include <cstdlib>

#include "runtime/errors.h"

namespace support {

TemporaryFolder::TemporaryFolder() {
    auto name = (std::filesystem::temp_directory_path() / "zorn-test-XXXXXX").string();
    // mkdtemp fills in the X's inside `name` itself, so afterwards it holds the real path.
    if (!mkdtemp(name.data())) throw runtime::IoError("Could not make " + name);
    mPath = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code leftBehind;
    // With an error_code a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(mPath, leftBehind);
}

}  // namespace support
