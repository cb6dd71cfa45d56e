#include <cstdio>
#include <filesystem>

#include "runtime/files.h"
#include "sample/generators/match/match_script.h"

// Plays the sample's match from its seed and writes the stream, so that nothing generated is committed.
// Usage: zorn-sample-match FILE
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: zorn-sample-match FILE\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path file = argv[1];
        std::filesystem::create_directories(file.parent_path());
        runtime::ReplaceFile(file, sample::PlayMatch({}).stream);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zorn-sample-match: %s\n", error.what());
        return 1;
    }
    return 0;
}
