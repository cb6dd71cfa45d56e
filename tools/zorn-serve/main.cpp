#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <httplib.h>

#include "runtime/files.h"

namespace {
namespace fs = std::filesystem;

constexpr auto kHost = "127.0.0.1";
constexpr std::size_t kPieceSize = 64U * 1024;

std::string ContentType(const fs::path& path) {
    return path.extension() == ".json" ? "application/json" : "application/octet-stream";
}

/// The file that a request's path names inside `root`, or none for anything that would lead out of it.
std::optional<fs::path> Resolve(const fs::path& root, std::string path) {
    while (path.starts_with('/')) path.erase(0, 1);
    if (!runtime::IsSafeName(path)) return std::nullopt;
    std::error_code error;
    auto file = fs::canonical(root / path, error);
    if (error || !fs::is_regular_file(file, error)) return std::nullopt;
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (rootEnd != root.end()) return std::nullopt;
    return file;
}

/// Streams a file, so that memory does not grow with its size. The server itself answers a "Range" with the part
/// asked for, or with 416.
void Stream(httplib::Response& response, const fs::path& file) {
    auto input = std::make_shared<std::ifstream>(file, std::ios::binary);
    response.set_header("Accept-Ranges", "bytes");
    response.set_content_provider(fs::file_size(file), ContentType(file),
                                  [input](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      std::string piece(std::min(length, kPieceSize), '\0');
                                      input->seekg(static_cast<std::streamoff>(offset));
                                      input->read(piece.data(), static_cast<std::streamsize>(piece.size()));
                                      return input->gcount() > 0 &&
                                             sink.write(piece.data(), static_cast<std::size_t>(input->gcount()));
                                  });
}

/// Whether every range asked for begins beyond the end; the server's own range handling gets that wrong.
bool IsUnsatisfiable(const httplib::Request& request, std::uint64_t size) {
    return !request.ranges.empty() && std::ranges::all_of(request.ranges, [size](const httplib::Range& range) {
        const auto [first, last] = range;
        return first < 0 ? last == 0 || size == 0 : static_cast<std::uint64_t>(first) >= size;
    });
}

void Answer(const fs::path& root, const httplib::Request& request, httplib::Response& response) {
    const auto file = Resolve(root, request.path);
    if (!file) {
        response.status = 404;
        response.set_content("Not found.\n", "text/plain");
    } else if (const auto size = fs::file_size(*file); IsUnsatisfiable(request, size)) {
        response.status = 416;
        response.set_header("Content-Range", fmt::format("bytes */{}", size));
    } else {
        Stream(response, *file);
    }
}

/// Serves until SIGINT or SIGTERM, which the caller has blocked on every thread.
int Serve(const std::string& folder, int port, const sigset_t& stopping) {
    const auto root = fs::canonical(folder);
    httplib::Server server;
    // Stopping waits for idle connections to time out.
    server.set_keep_alive_timeout(1);
    server.Get(".*", [&root](const httplib::Request& request, httplib::Response& response) {
        Answer(root, request, response);
    });
    const int bound = port == 0 ? server.bind_to_any_port(kHost) : (server.bind_to_port(kHost, port) ? port : -1);
    if (bound < 0) {
        fmt::print(stderr, "zorn-serve: cannot listen on {}:{}\n", kHost, port);
        return 1;
    }
    std::thread listener([&server] { server.listen_after_bind(); });
    fmt::print("Serving {} at http://{}:{}/\n", root.string(), kHost, bound);
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopping, &signal);
    server.stop();
    listener.join();
    return 0;
}

}  // namespace

// Only a mistake in declaring the options escapes: every error of a run is caught below.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    CLI::App app("Serves a folder of content on loopback, with byte ranges, until it is interrupted.", "zorn-serve");
    std::string folder;
    int port = 0;
    app.add_option("FOLDER", folder, "What to serve")->required()->check(CLI::ExistingDirectory);
    app.add_option("--port", port, "The port; 0 takes a free one")->capture_default_str()->check(CLI::Range(0, 65535));
    CLI11_PARSE(app, argc, argv);

    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    try {
        return Serve(folder, port, stopping);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zorn-serve: {}\n", error.what());
        return 1;
    }
}
