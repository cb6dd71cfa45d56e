/*
 * Gives the content tests their surroundings: a child process whose loopback port is read from its
 * own output, and a content system with its types registered and its platform set. Packing for the
 * package and for a server uses the same packer and differs in the target folder and the package
 * flag.
 */
#include "content_fixture.h"

#include <csignal>
#include <regex>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/download/downloader.h"
#include "content/path_manager.h"
#include "content/register_types.h"
#include "engine/loop/loop.h"
#include "runtime/errors.h"
#include "runtime/files.h"

extern char** environ;

namespace zorn::asset {

Process::Process(std::vector<std::string> command) {
    int output[2];
    if (pipe(output) != 0) throw runtime::IoError("No pipe.");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<char*> arguments;
    for (auto& part : command) arguments.push_back(part.data());
    arguments.push_back(nullptr);
    // posix_spawn does not search PATH, so the command must begin with a path. It returns the
    // error number instead of setting errno.
    const int failed = posix_spawn(&mPid, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end, read would never report the end of the output, and
    // both the loop below and the draining thread could wait forever.
    close(output[1]);
    if (failed != 0) throw runtime::IoError("Cannot start " + command.front() + ".");

    const std::regex port(R"(127\.0\.0\.1:(\d+))");
    std::string seen;
    char buffer[512];
    std::smatch match;
    while (!std::regex_search(seen, match, port)) {
        const auto count = read(output[0], buffer, sizeof buffer);
        if (count <= 0) throw runtime::IoError(command.front() + " ended before it listened: " + seen);
        seen.append(buffer, static_cast<std::size_t>(count));
    }
    mPort = std::stoi(match[1]);
    // Reads on, so that the program never blocks on a full pipe.
    mDrain = std::jthread([reading = output[0]] {
        char rest[512];
        while (read(reading, rest, sizeof rest) > 0) {
        }
        close(reading);
    });
}

Process::~Process() {
    // Ending the program closes its side of the pipe, so the draining thread's read returns. The
    // thread is joined only after this body, when the members are destroyed; joined earlier, it
    // would wait for a program that still runs.
    kill(mPid, SIGTERM);
    waitpid(mPid, nullptr, 0);
}

std::string Process::Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", mPort, path); }

std::filesystem::path Program(std::string_view name) {
    // Found from the running executable, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

pack::SourceFile Text(std::string path, std::string_view text) { return {std::move(path), runtime::ToBytes(text)}; }

ContentTest::ContentTest() {
    // The constructor runs for each test, but a function's static is initialized once per process,
    // so the types and hooks are not registered twice.
    static const bool registered = [] {
        RegisterTypes();
        engine::RunLoadHooks();
        return true;
    }();
    (void)registered;
    PathManager::SetPlatformName("Android");
}

std::filesystem::path ContentTest::PackageFolder() { return PathManager::PlayerDataPath(); }

std::filesystem::path ContentTest::DownloadFolder() { return Downloader::DownloadDataPath; }

pack::PackResult ContentTest::PackPackage(std::vector<pack::SourceFile> files, pack::PackOptions options) {
    options.package = true;
    return pack::Pack(std::move(files), PackageFolder(), options);
}

pack::PackResult ContentTest::PackServer(std::vector<pack::SourceFile> files, const std::filesystem::path& folder,
                                         pack::PackOptions options) {
    return pack::Pack(std::move(files), folder / "Android", options);
}

// The base comes without a closing slash, which is added here.
void ContentTest::UseServer(const std::string& base) { Downloader::DownloadURL = base + "/"; }

}  // namespace zorn::asset
