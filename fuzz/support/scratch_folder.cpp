/*
 * Keeps one folder per process in a function-local static, made on the first call and removed with
 * its contents at exit.
 */
#include "support/scratch_folder.h"

#include <string>

#include <unistd.h>

namespace {

struct Scratch {
    explicit Scratch(std::string_view name) {
        namespace fs = std::filesystem;
        std::error_code ignored;
        const fs::path memory("/dev/shm");
        // The process id keeps parallel runs apart: "package" in process 42 gives
        // "zorn-package-fuzz-42".
        path = (fs::is_directory(memory, ignored) ? memory : fs::temp_directory_path()) /
               (std::string("zorn-").append(name).append("-fuzz-") + std::to_string(getpid()));
        fs::create_directories(path);
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::filesystem::path path;
};

}  // namespace

const std::filesystem::path& ScratchFolder(std::string_view name) {
    static const Scratch scratch(name);
    // Repeated on each call, as a target may have removed the folder since.
    std::filesystem::create_directories(scratch.path);
    return scratch.path;
}
