#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "runtime/files.h"
#include "support/target.h"

/// Stands in for libFuzzer in the other builds: runs the target on each file of a corpus folder.
int main(int argc, char** argv) {
    if (argc != 2) return EXIT_FAILURE;
    int played = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        std::fprintf(stderr, "%s\n", entry.path().c_str());
        const auto input = runtime::ReadFile(entry.path());
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++played;
    }
    return played > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
