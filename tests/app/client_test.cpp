#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/versions/encrypted_header.h"
#include "engine/assets/bundle_file.h"
#include "packing/content_packer.h"
#include "runtime/files.h"
#include "support/loopback_server.h"
#include "support/processes.h"
#include "support/temporary_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kBuild = ZORN_BINARIES;
const fs::path kSample = kBuild / "sample-content";
constexpr std::string_view kModuleAsset = "Assets/Game/GameAsset/Hotfix/HotfixDlls/Game.Hotfix.dll.bytes";

struct ClientRun {
    int exitCode = -1;
    std::string log;

    /// Whether the log holds these lines' texts in this order.
    [[nodiscard]] bool Shows(std::initializer_list<std::string_view> texts) const {
        std::size_t from = 0;
        for (const auto text : texts) {
            from = log.find(text, from);
            if (from == std::string::npos) return false;
        }
        return true;
    }

    /// The statistics events that the client sent, in order.
    [[nodiscard]] std::vector<std::string> Events() const {
        constexpr std::string_view kMarker = "Analytics event ";
        std::vector<std::string> names;
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);) {
            if (const auto at = line.find(kMarker); at != std::string::npos)
                names.push_back(line.substr(at + kMarker.size()));
        }
        return names;
    }
};

/// Runs a program to its end, with its output in `output`. A program that takes longer than `limit` is killed, as
/// it is at `limit` on purpose.
int RunProgram(const std::vector<std::string>& arguments, const fs::path& output, std::chrono::microseconds limit) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("Cannot start " + arguments.front());

    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!ended.wait_for(lock, limit, [&] { return done; })) kill(child, SIGKILL);
    });
    int status = 0;
    waitpid(child, &status, 0);
    {
        const std::scoped_lock lock(mutex);
        done = true;
    }
    ended.notify_one();
    watchdog.join();
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// The sample's client in a data folder of its own, with a copy of the package whose endpoints lead to `server`.
class Client : public testing::Test {
protected:
    Client() {
        fs::copy(kSample / "package", package, fs::copy_options::recursive);
        server.ServeFolder("/Client/Android/", serverContent);
        fs::copy(kSample / "server/Client/Android", serverContent, fs::copy_options::recursive);
        PointAt(server.Url(""));
    }

    void PointAt(const std::string& base) const {
        runtime::ReplaceFile(package / "Streaming/Config/RemoteCfg.json",
                             R"({"LumoOnline": {"Login": ")" + base + R"(", "AssetsCDN": ")" + base +
                                 R"(", "AssetsOSS": ")" + base + R"(/oss-file"}})");
    }

    /// Runs the client headless to the end of `screen`, or kills it after `limit`.
    [[nodiscard]] ClientRun Start(const std::string& screen = "menu",
                                  std::chrono::microseconds limit = std::chrono::seconds(120)) const {
        const auto output = folder / "output.txt";
        ClientRun run;
        std::vector<std::string> command = {(kBuild / "bin/zorn-client").string(),
                                            "--package",
                                            package.string(),
                                            "--data",
                                            data.string(),
                                            "--headless"};
        command.insert(command.end(), clientOptions.begin(), clientOptions.end());
        command.insert(command.end(), {"--", "--screen", screen});
        run.exitCode = RunProgram(command, output, limit);
        run.log = runtime::ReadTextFile(output);
        return run;
    }

    /// Packs the sample's second version again, with `change` made to its files, as a newer version on the server.
    void ServeNewContent(const std::function<void(std::vector<zorn::pack::SourceFile>&)>& change) const {
        auto files = zorn::pack::ReadSource(kSample / "stage/v2");
        change(files);
        fs::remove_all(serverContent);
        zorn::pack::Pack(std::move(files), serverContent, {.timestamp = 3});
    }

    /// Changes a byte of the module in its bundle on the server, and makes the rest of the file agree: a well-made
    /// bundle of the same name and size, under a header that vouches for it if it is encrypted, so that only the
    /// manifest's digest tells.
    void TamperWithTheModule(bool encrypted) const {
        for (const auto& file : fs::recursive_directory_iterator(serverContent)) {
            if (file.path().string().find("hotfixdlls") == std::string::npos) continue;
            const auto bytes = runtime::ReadFile(file.path());
            const auto offset = encrypted ? zorn::asset::EncryptedHeader::Read(bytes).value().offset : 0;
            const engine::BundleFile bundle(
                runtime::Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(offset), bytes.end()));
            std::vector<engine::BundleInput> inputs;
            for (const auto& entry : bundle.Entries()) inputs.push_back({entry.path, bundle.Read(entry)});
            inputs.front().bytes[inputs.front().bytes.size() / 2] ^= 0xFF;
            auto tampered = engine::WriteBundle(std::move(inputs));
            if (encrypted) {
                auto header = zorn::asset::EncryptedHeader::For(tampered);
                tampered.insert(tampered.begin(), header.begin(), header.end());
            }
            runtime::ReplaceFile(file.path(), tampered);
        }
    }

    /// The boot stopped before the module ran, and left no copy of the module's bundle behind.
    void ExpectRefused(const ClientRun& run) const {
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.Shows({"does not match its manifest", "The boot has stopped on an error."})) << run.log;
        EXPECT_FALSE(run.Shows({"has started."}));
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            EXPECT_EQ(entry.path().string().find("hotfixdlls"), std::string::npos) << entry.path();
        }
    }

    /// The requests that the server has answered, by path, in order.
    [[nodiscard]] std::vector<std::string> Requested() const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests()) paths.push_back(request.path);
        return paths;
    }

    /// Given to the client before the gameplay module's arguments.
    std::vector<std::string> clientOptions;
    support::TemporaryFolder folder;
    fs::path package = folder / "package";
    fs::path data = folder / "data";
    fs::path serverContent = folder / "server";
    support::LoopbackServer server;
};

TEST_F(Client, UpdatesThenHandsOverToTheDownloadedModule) {
    const auto run = Start();
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(
        run.Shows({"Init.Start 00", "Init.Start 01", "ProcedureDownLoad.OnEnter", "BundleUpdateManager Checking 01",
                   "BundleUpdateManager Checking 02", "BundleUpdateManager Checking 03", "资源检查结束",
                   "BundleUpdateManager Checking 06", "ProcedureDownLoad OnUpdate 01", "ProcedureMain.OnEnter",
                   "LoadMetadataForAOTAssembly:mscorlib.dll. mode:Superset ret:Ok",
                   "The sample's gameplay module 1.0 has started.", "Screen menu did its job."}))
        << run.log;
    EXPECT_TRUE(
        run.Shows({"Analytics event launch", "Init.Start 01", "BundleUpdateManager Checking 01",
                   "Analytics event update_check", "BundleUpdateManager Checking 06", "Analytics event update_finish",
                   "ProcedureMain.OnEnter", "Analytics event enter_game", "module 1.0 has started."}))
        << run.log;
    EXPECT_EQ(run.Events(), (std::vector<std::string>{"first_launch", "launch", "update_check", "update_start",
                                                      "update_finish", "enter_game"}));
}

TEST_F(Client, LogsInStoresAValueIsNotifiedAndLogsOutOnTheAccountScreen) {
    const auto run = Start("account");
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Shows({"Screen account is open.", "Screen account did its job."})) << run.log;
}

TEST_F(Client, PlaysTheCityThrough) {
    const auto run = Start("city");
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Shows({"Screen city did its job."})) << run.log;
}

TEST_F(Client, StartsAgainWithNothingButTheVersionFile) {
    ASSERT_EQ(Start().exitCode, 0);
    const auto before = Requested().size();

    const auto run = Start();
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.Events(), (std::vector<std::string>{"launch", "update_check", "enter_game"}));
    const auto requests = Requested();
    EXPECT_EQ(std::vector(requests.begin() + static_cast<std::ptrdiff_t>(before), requests.end()),
              std::vector<std::string>{"/Client/Android/versions.json"});
}

TEST_F(Client, RunsTheNewModuleThatTheServerBrings) {
    ASSERT_EQ(Start().exitCode, 0);
    ServeNewContent([](auto& files) {
        const auto module = std::ranges::find(files, kModuleAsset, &zorn::pack::SourceFile::path);
        module->bytes = runtime::ReadFile(kBuild / "lib/libsample_gameplay_next.so");
    });

    const auto run = Start();
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Shows({"The sample's gameplay module 2.0 has started."})) << run.log;
}

TEST_F(Client, ReachesTheModuleAfterBeingKilledAnywhereInAnUpdate) {
    ASSERT_EQ(Start().exitCode, 0);
    ServeNewContent([](auto& files) {
        const auto module = std::ranges::find(files, kModuleAsset, &zorn::pack::SourceFile::path);
        module->bytes = runtime::ReadFile(kBuild / "lib/libsample_gameplay_next.so");
    });
    const fs::path updated = folder / "updated";
    fs::copy(data, updated, fs::copy_options::recursive);

    // How long a start with the update takes, from which the moments of the kills are drawn.
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(Start().exitCode, 0);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);

    const char* moments = std::getenv("ZORN_KILL_MOMENTS");
    const int count = moments ? std::stoi(moments) : 12;
    std::mt19937 random(20261229);
    for (int i = 0; i < count; ++i) {
        fs::remove_all(data);
        fs::copy(updated, data, fs::copy_options::recursive);
        const std::chrono::microseconds moment(std::uniform_int_distribution<std::int64_t>(0, whole.count())(random));
        SCOPED_TRACE(std::to_string(moment.count()) + " us");
        (void)Start("menu", moment);

        const auto run = Start();
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_TRUE(run.Shows({"module 1.0 has started."}) || run.Shows({"module 2.0 has started."})) << run.log;
    }
}

TEST_F(Client, RefusesAModuleWhoseBundleWasTamperedWith) {
    TamperWithTheModule(false);
    ExpectRefused(Start());
}

TEST_F(Client, RefusesAnEncryptedModuleWhoseHeaderVouchesForItAndFetchesItAgainNextTime) {
    // Both the package and the server encrypted, as a game that ships so has them.
    const auto bundles = package / "Streaming/Bundles";
    fs::remove_all(bundles);
    zorn::pack::Pack(zorn::pack::ReadSource(kSample / "stage/v1"), bundles,
                     {.timestamp = 1, .ship = {"*"}, .package = true, .encrypt = true});
    const auto serveUpdate = [&] {
        fs::remove_all(serverContent);
        zorn::pack::Pack(zorn::pack::ReadSource(kSample / "stage/v2"), serverContent,
                         {.timestamp = 2, .encrypt = true});
    };
    serveUpdate();
    TamperWithTheModule(true);
    ExpectRefused(Start());

    serveUpdate();
    const auto run = Start();
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Shows({"The sample's gameplay module 1.0 has started."})) << run.log;
}

TEST_F(Client, StopsWhenTheModuleHasNoStartObject) {
    ServeNewContent([](auto& files) {
        std::erase_if(files,
                      [](const auto& file) { return file.path.find("Hotfix/HotfixLogic") != std::string::npos; });
    });

    const auto run = Start();
    EXPECT_EQ(run.exitCode, 3) << run.log;
    EXPECT_TRUE(
        run.Shows({"start object Hotfix/HotfixLogic could not be created", "The boot has stopped on an error."}))
        << run.log;
}

TEST_F(Client, StartsFromAnOfflinePackageWithoutAServer) {
    const auto bundles = package / "Streaming/Bundles";
    fs::remove_all(bundles);
    zorn::pack::Pack(zorn::pack::ReadSource(kSample / "stage/v2"), bundles,
                     {.timestamp = 2, .ship = {"*"}, .package = true, .offline = true});
    PointAt("http://127.0.0.1:1");

    const auto run = Start();
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Shows({"The sample's gameplay module 1.0 has started."})) << run.log;
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Client, UpdatesFromNginxOverTls) {
    // As a game's developers deploy it: static files behind a web server, over TLS with a certificate of their own.
    const auto certificate = folder / "server.pem";
    const auto key = folder / "server.key";
    ASSERT_EQ(RunProgram({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                          "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key.string(), "-out",
                          certificate.string()},
                         folder / "openssl.txt", std::chrono::seconds(60)),
              0);
    const int port = support::FreeLoopbackPort();
    runtime::ReplaceFile(folder / "nginx.conf",
                         "daemon off; master_process off; worker_processes 1;\n"
                         "pid " +
                             (folder / "nginx.pid").string() + "; error_log " + (folder / "nginx.log").string() +
                             ";\nevents { worker_connections 64; }\n"
                             "http { access_log off; types { application/json json; }\n"
                             "  server { listen 127.0.0.1:" +
                             std::to_string(port) +
                             " ssl;\n"
                             "    ssl_certificate " +
                             certificate.string() + "; ssl_certificate_key " + key.string() +
                             ";\n    location /Client/Android/ { alias " + serverContent.string() + "/; } } }\n");
    const pid_t nginx =
        support::Spawn({"/usr/sbin/nginx", "-c", (folder / "nginx.conf").string(), "-p", folder.Path().string()});
    while (!support::AcceptsOnLoopback(port)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    PointAt("https://127.0.0.1:" + std::to_string(port));

    clientOptions = {"--certificates", certificate.string()};
    const auto run = Start();
    kill(nginx, SIGTERM);
    waitpid(nginx, nullptr, 0);
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Shows({"The sample's gameplay module 1.0 has started.", "Screen menu did its job."})) << run.log;
}

TEST(ClientOptions, RefuseWhatTheyCannotRunInOneLine) {
    const support::TemporaryFolder folder;
    const auto client = (kBuild / "bin/zorn-client").string();
    const std::vector<std::vector<std::string>> cases = {
        {client, "--package", (folder / "nowhere").string(), "--data", folder.Path().string()},
        {client, "--package", folder.Path().string(), "--data", folder.Path().string(), "--bogus"},
        {client, "--package", folder.Path().string(), "--data", folder.Path().string(), "--size", "12x"},
        {client, "--data", folder.Path().string()},
        {client, "--package", folder.Path().string(), "--data", folder.Path().string(), "--frames", "0"},
    };
    for (const auto& command : cases) {
        SCOPED_TRACE(command.back());
        EXPECT_NE(RunProgram(command, folder / "output.txt", std::chrono::seconds(30)), 0);
        const auto output = runtime::ReadTextFile(folder / "output.txt");
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
        EXPECT_THAT(output, testing::StartsWith("zorn-client: ")) << output;
    }

    // A folder that is there but is no package, told before anything starts.
    EXPECT_EQ(
        RunProgram({client, "--package", folder.Path().string(), "--data", (folder / "data").string(), "--headless"},
                   folder / "output.txt", std::chrono::seconds(30)),
        1);
    const auto output = runtime::ReadTextFile(folder / "output.txt");
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    EXPECT_THAT(output, testing::HasSubstr("holds no scene")) << output;
}

TEST_F(Client, EndsAHeadlessRunThatWouldWaitForAnAnswer) {
    PointAt("http://127.0.0.1:1");
    const auto run = Start();
    EXPECT_EQ(run.exitCode, 3) << run.log;
    EXPECT_TRUE(run.Shows({"BundleUpdateManager Checking 02", "nobody can answer"})) << run.log;
}

}  // namespace
