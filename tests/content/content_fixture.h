#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "content/operations/operation.h"
#include "packing/content_packer.h"
#include "support/frames.h"
#include "support/temporary_folder.h"

namespace zorn::asset {

/// A program that runs beside a test on loopback, such as a content server. It is stopped with the object.
class Process {
public:
    /// Returns once the program has named its loopback port in its output.
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    [[nodiscard]] int Port() const { return mPort; }
    [[nodiscard]] std::string Url(std::string_view path = "/") const;

private:
    int mPid = 0;
    int mPort = 0;
    std::jthread mDrain;
};

/// A program that is built beside the tests.
[[nodiscard]] std::filesystem::path Program(std::string_view name);

[[nodiscard]] pack::SourceFile Text(std::string path, std::string_view text);

/// The content system as the boot sets it up, with an empty package and an empty download folder, for the platform
/// "Android".
class ContentTest : public testing::Test {
protected:
    ContentTest();

    [[nodiscard]] static std::filesystem::path PackageFolder();
    [[nodiscard]] static std::filesystem::path DownloadFolder();

    /// Into the package's bundle folder, with only what ships.
    static pack::PackResult PackPackage(std::vector<pack::SourceFile> files, pack::PackOptions options);

    /// Into `folder` + "/Android", the platform's folder on a server.
    static pack::PackResult PackServer(std::vector<pack::SourceFile> files, const std::filesystem::path& folder,
                                       pack::PackOptions options);

    /// The content server's base, without the platform.
    static void UseServer(const std::string& base);

    /// Runs frames until it has ended, and fails the test if it never does.
    template <class T>
    static std::shared_ptr<T> RunToEnd(std::shared_ptr<T> operation) {
        const std::shared_ptr<Operation> base = operation;
        const auto completed = [&] {
            const auto running = Operation::Processing();
            return base->isDone() && std::find(running.begin(), running.end(), base) == running.end();
        };
        EXPECT_TRUE(support::RunUntil(completed));
        return operation;
    }

    support::TemporaryFolder scratch;
};

}  // namespace zorn::asset
