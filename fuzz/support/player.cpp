#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/files.h"
#include "support/play.h"

namespace {

/// Seeds meant to be turned down carry this at the start of their names; every other seed must be read.
constexpr std::string_view kRefusedPrefix = "refused_";

}  // namespace

/// Stands in for libFuzzer in the other builds: runs the target on each file of a corpus folder, and fails unless
/// each is read or refused as its name says, and at least one is read: a target that turns down every real file
/// tests only its refusals.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return EXIT_FAILURE;
    }
    std::vector<std::filesystem::path> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) seeds.push_back(entry.path());
    std::ranges::sort(seeds);

    int accepted = 0;
    int refused = 0;
    int wrong = 0;
    for (const auto& seed : seeds) {
        const auto name = seed.filename().string();
        const bool meantToBeRefused = name.starts_with(kRefusedPrefix);
        const auto input = runtime::ReadFile(seed);
        const auto verdict = Play(input);
        ++(verdict.refused ? refused : accepted);
        const bool right = verdict.refused == meantToBeRefused;
        wrong += right ? 0 : 1;
        std::fprintf(stderr, "%s %s%s%s\n", verdict.refused ? "refused" : "read   ", name.c_str(),
                     verdict.refused ? ": " : "", verdict.reason.c_str());
        if (!right) {
            std::fprintf(
                stderr, "  wrong: its name says that it is %s\n",
                meantToBeRefused ? "refused" : "read (the name of one meant to be refused starts with refused_)");
        }
    }
    std::fprintf(stderr, "%d read, %d refused, %d not as their names say\n", accepted, refused, wrong);
    if (accepted == 0) std::fprintf(stderr, "The target reads none of its seeds.\n");
    return wrong == 0 && accepted > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
