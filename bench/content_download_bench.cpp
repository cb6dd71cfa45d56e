/*
 * Times the download of 2,000 files through Versions::DownloadAsync beside a curl process that
 * fetches the same files from the same local nginx. StaticServer writes the files and the
 * configuration into a temporary folder, runs nginx for as long as it lives and supplies the names
 * and addresses to both sides. Each side deletes what it fetched before and starts again, and the
 * best of three rounds counts.
 */
#include <csignal>
#include <filesystem>
#include <random>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/download/download_files.h"
#include "content/download/downloader.h"
#include "content/path_manager.h"
#include "content/register_types.h"
#include "content/versions/versions.h"
#include "engine/device/application.h"
#include "engine/loop/loop.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "support/figure.h"
#include "support/processes.h"
#include "support/temporary_folder.h"

namespace {
using namespace zorn::asset;
namespace fs = std::filesystem;

constexpr int kFiles = 2'000;
constexpr std::int64_t kTotalBytes = 250LL << 20;

/// Files of sizes from 1 KiB to about 1 MiB that add up to the total, served by nginx on loopback.
class StaticServer {
public:
    StaticServer() {
        // The fixed seed gives the same sizes in every run, so that results can be compared.
        std::minstd_rand random(7);
        std::vector<std::int64_t> sizes(kFiles);
        double sum = 0;
        std::vector<double> weights(kFiles);
        // An even draw of the exponent from 0 to 7 gives weights from 1 to about 1,097, with as
        // many files between 1 and e as between e^6 and e^7. The sum is gathered on the way, to
        // scale the weights to the total.
        for (auto& weight : weights) sum += weight = std::exp(std::uniform_real_distribution(0.0, 7.0)(random));
        fs::create_directories(mFolder / "www/Android");
        std::string block(1 << 20, 'x');
        for (int i = 0; i < kFiles; ++i) {
            // The mean weight is about 157, so the sum is near 313,000 and a weight of 1 earns
            // some 840 bytes, which the lower limit raises to 1,024. The largest weight earns
            // about 918,000 bytes. That has to stay below the block's 1,048,576, because substr
            // cuts silently and the recorded size would then differ from the file's.
            const auto size = std::max<std::int64_t>(1024, static_cast<std::int64_t>(weights[i] / sum * kTotalBytes));
            runtime::ReplaceFile(mFolder / "www/Android" / Name(i), std::string_view(block).substr(0, size));
            mSizes.push_back(size);
        }
        // With the daemon and the master process off, nginx stays the one process that was
        // spawned, so a signal to mPid stops the whole server. The doubled braces are fmt's way to
        // write single ones.
        runtime::ReplaceFile(mFolder / "nginx.conf", fmt::format(R"(daemon off; master_process off; worker_processes 1;
pid {0}/nginx.pid; error_log {0}/error.log;
events {{ worker_connections 1024; }}
http {{ access_log off; sendfile on; keepalive_requests 100000;
       server {{ listen 127.0.0.1:{1}; root {0}/www; }} }}
)",
                                                                 mFolder.Path().string(), mPort));
        // The process exists before it listens, so the constructor asks the port every millisecond
        // and returns once connections are accepted.
        mPid =
            support::Spawn({"/usr/sbin/nginx", "-c", (mFolder / "nginx.conf").string(), "-p", mFolder.Path().string()});
        while (!support::AcceptsOnLoopback(mPort)) usleep(1000);
    }

    StaticServer(const StaticServer&) = delete;
    StaticServer& operator=(const StaticServer&) = delete;

    ~StaticServer() {
        // SIGTERM makes nginx quit, and waitpid reaps it. Only after this body is the folder
        // member destroyed, so the server is gone before its files are.
        kill(mPid, SIGTERM);
        waitpid(mPid, nullptr, 0);
    }

    [[nodiscard]] static std::string Name(int index) { return fmt::format("file{}.bin", index); }
    [[nodiscard]] std::string Base() const { return fmt::format("http://127.0.0.1:{}/", mPort); }
    [[nodiscard]] const std::vector<std::int64_t>& Sizes() const { return mSizes; }
    [[nodiscard]] const fs::path& Folder() const { return mFolder.Path(); }

private:
    support::TemporaryFolder mFolder;
    // Chosen before the constructor's body runs, which writes it into the configuration.
    int mPort = support::FreeLoopbackPort();
    pid_t mPid = 0;
    std::vector<std::int64_t> mSizes;
};

const bench::Figure kDownloads(
    "content: 2,000 files (250 MB) from nginx on loopback / curl --parallel --parallel-max 10", 1.5, [] {
        const StaticServer server;
        const auto data = server.Folder() / "data";
        engine::Application().SetFolders(server.Folder() / "package", data);
        RegisterTypes();
        engine::RunLoadHooks();
        Downloader::DownloadURL = server.Base();
        // The server keeps its files under "Android". The list for curl spells that folder out,
        // while the downloads below are given bare file names.
        PathManager::SetPlatformName("Android");

        std::string config;
        for (int i = 0; i < kFiles; ++i) {
            // curl pairs each url with the output that follows it, so the two lines must stay
            // together.
            config += fmt::format("url = \"{}Android/{}\"\noutput = \"{}/curl/{}\"\n", server.Base(), server.Name(i),
                                  data.string(), server.Name(i));
        }
        runtime::ReplaceFile(server.Folder() / "curl.conf", config);

        const auto ours = [&] {
            // Files left by the round before would spare this one its downloads. The removal is
            // part of the time, as it is on curl's side.
            fs::remove_all(Downloader::DownloadDataPath);
            std::vector<DownloadInfo> files;
            for (int i = 0; i < kFiles; ++i) {
                files.push_back(Versions::GetDownloadInfo(server.Name(i), "", server.Sizes()[i]));
            }
            const auto download = Versions::DownloadAsync(std::move(files));
            while (!download->isDone()) engine::RunFrame();
            if (download->status() != OperationStatus::Success) throw runtime::IoError(download->error());
        };
        const auto curl = [&] {
            fs::remove_all(data / "curl");
            // curl does not make missing output folders unless told to, so this one has to exist
            // before it starts.
            fs::create_directories(data / "curl");
            const auto pid =
                support::Spawn({"/usr/bin/curl", "--silent", "--no-progress-meter", "--fail", "--parallel",
                                "--parallel-max", "10", "--config", (server.Folder() / "curl.conf").string()});
            int status = 0;
            waitpid(pid, &status, 0);
            // The raw wait status is 0 only after a normal exit with code 0, so an error code and
            // a death by signal both end up here.
            if (status != 0) throw runtime::IoError("curl failed.");
        };
        double best = 1e9;
        double baseline = 1e9;
        // The two sides take turns, so that a slow spell of the machine is likely to touch both,
        // and the minimum leaves out the disturbed rounds.
        for (int round = 0; round < 3; ++round) {
            best = std::min(best, bench::SecondsOf(ours));
            baseline = std::min(baseline, bench::SecondsOf(curl));
        }
        return bench::Measurement{best, baseline};
    });

}  // namespace
