#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/utility.h"
#include "content/versions/encrypted_header.h"
#include "content/versions/versions.h"
#include "engine/assets/bundle_file.h"
#include "engine/device/preferences.h"
#include "engine/device/typed_preferences.h"
#include "packing/content_packer.h"
#include "presentation/localization/lang_key.h"
#include "presentation/localization/localizer.h"
#include "runtime/files.h"
#include "support/fault_proxy.h"
#include "support/loopback_server.h"
#include "support/pixels.h"
#include "support/processes.h"
#include "support/sanitizers.h"
#include "support/temporary_folder.h"
#include "support/virtual_display.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kBuild = ZORN_BINARIES;
const fs::path kSample = kBuild / "sample-content";
constexpr std::string_view kModuleAsset = "Assets/Game/GameAsset/Hotfix/HotfixDlls/Game.Hotfix.dll.bytes";

struct ClientRun {
    int exitCode = -1;
    std::string log;
    /// The most memory that the client held at once.
    std::int64_t peakBytes = 0;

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

/// Starts a program with its output in `output`, and leaves it running. It is given this process's environment and
/// `settings` ("NAME=value"), but a variable that is set already keeps its value.
pid_t StartProgram(const std::vector<std::string>& arguments, const fs::path& output,
                   const std::vector<std::string>& settings = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) environment.push_back(*entry);
    for (const auto& setting : settings) environment.push_back(const_cast<char*>(setting.c_str()));
    environment.push_back(nullptr);

    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("Cannot start " + arguments.front());
    return child;
}

/// Waits for a program's end and gives its exit code, and the most memory that it held in `peakBytes`. A program that
/// takes longer than `limit` is killed, as it is at `limit` on purpose.
int AwaitExit(pid_t child, std::chrono::microseconds limit, std::int64_t* peakBytes = nullptr) {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!ended.wait_for(lock, limit, [&] { return done; })) kill(child, SIGKILL);
    });
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    constexpr std::int64_t kKilobyte = 1024;
    if (peakBytes != nullptr) *peakBytes = usage.ru_maxrss * kKilobyte;
    {
        const std::scoped_lock lock(mutex);
        done = true;
    }
    ended.notify_one();
    watchdog.join();
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// The moments at which a test kills the client, drawn evenly from `from` to `to`: ZORN_KILL_MOMENTS of them
/// (`fallback` by default), beginning with the ZORN_KILL_FROM-th draw of the seeded sequence, so that a long run can be
/// shared among several processes, each with draws of its own.
std::vector<std::chrono::microseconds> KillMoments(std::chrono::microseconds from, std::chrono::microseconds to,
                                                   int fallback) {
    const auto setting = [](const char* name, int otherwise) {
        const char* value = std::getenv(name);
        return value ? std::stoi(value) : otherwise;
    };
    const int skipped = setting("ZORN_KILL_FROM", 0);
    const int count = setting("ZORN_KILL_MOMENTS", fallback);
    std::mt19937 random(20261229);
    std::uniform_int_distribution<std::int64_t> draw(from.count(), to.count());
    for (int i = 0; i < skipped; ++i) (void)draw(random);
    std::vector<std::chrono::microseconds> moments;
    for (int i = 0; i < count; ++i) moments.emplace_back(draw(random));
    return moments;
}

/// Every file below `folder` but the temporaries of a replacement, by its path there, with its bytes.
std::map<std::string, runtime::Bytes> FilesBelow(const fs::path& folder) {
    std::map<std::string, runtime::Bytes> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() != ".tmp")
            files[fs::relative(entry.path(), folder).string()] = runtime::ReadFile(entry.path());
    }
    return files;
}

/// The newest time at which a file below `folder` was written.
std::chrono::system_clock::time_point LastWritten(const fs::path& folder) {
    std::chrono::system_clock::time_point last;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) last = std::max(last, std::chrono::file_clock::to_sys(entry.last_write_time()));
    }
    return last;
}

/// The rows of a preference file as they are on disk, by name and type; none for a file that cannot be read.
std::map<std::pair<std::string, int>, runtime::Bytes> StoredEntries(const fs::path& path) {
    std::map<std::pair<std::string, int>, runtime::Bytes> entries;
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        if (sqlite3_prepare_v2(connection, "SELECT name, type, value FROM entries", -1, &rows, nullptr) == SQLITE_OK) {
            while (sqlite3_step(rows) == SQLITE_ROW) {
                const auto* value = static_cast<const std::uint8_t*>(sqlite3_column_blob(rows, 2));
                entries[{reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)), sqlite3_column_int(rows, 1)}] =
                    runtime::Bytes(value, value + sqlite3_column_bytes(rows, 2));
            }
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(connection);
    return entries;
}

/// Runs a program to its end, with its output in `output`; see AwaitExit.
int RunProgram(const std::vector<std::string>& arguments, const fs::path& output, std::chrono::microseconds limit,
               const std::vector<std::string>& settings = {}, std::int64_t* peakBytes = nullptr) {
    return AwaitExit(StartProgram(arguments, output, settings), limit, peakBytes);
}

/// The sample's client in a data folder of its own, with a copy of the package whose endpoints lead to `server`.
class Client : public testing::Test {
protected:
    Client() {
        fs::copy(kSample / "package", package, fs::copy_options::recursive);
        server.ServeFolder("/Client/Android/", serverContent);
        server.ServeFolder("/Models/", kSample / "server/Models");
        server.ServeFolder("/Match/", kSample / "server/Match");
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
        std::vector<std::string> command = launcher;
        command.insert(command.end(), {(kBuild / "bin/zorn-client").string(), "--package", package.string(), "--data",
                                       data.string(), "--headless"});
        command.insert(command.end(), clientOptions.begin(), clientOptions.end());
        command.insert(command.end(), {"--", "--screen", screen});
        run.exitCode = RunProgram(command, output, limit, clientSettings, &run.peakBytes);
        run.log = runtime::ReadTextFile(output);
        return run;
    }

    /// Runs the client to the end of `screen`, which must go well, and tells how long that took: the span from which
    /// the moments of kills are drawn.
    [[nodiscard]] std::chrono::microseconds TimedStart(const std::string& screen) const {
        const auto begin = std::chrono::steady_clock::now();
        const auto run = Start(screen);
        EXPECT_EQ(run.exitCode, 0) << run.log;
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
    }

    /// Puts the data folder back as `kept` holds it, and kills the client `moment` after its start of `screen`.
    void KillAt(std::chrono::microseconds moment, const std::string& screen, const fs::path& kept) const {
        fs::remove_all(data);
        fs::copy(kept, data, fs::copy_options::recursive);
        (void)Start(screen, moment);
    }

    /// Runs the client to the end of `screen` as Start does, and tells how long after its start its log first showed
    /// `text`, if it did.
    [[nodiscard]] std::pair<ClientRun, std::optional<std::chrono::microseconds>> StartWatching(
        const std::string& screen, std::string_view text) const {
        const auto output = folder / "output.txt";
        std::atomic<bool> ended = false;
        std::optional<std::chrono::microseconds> seen;
        const auto begin = std::chrono::steady_clock::now();
        std::thread watcher([&] {
            for (; !ended && !seen; std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
                if (runtime::FileExists(output) && runtime::ReadTextFile(output).find(text) != std::string::npos) {
                    seen =
                        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
                }
            }
        });
        auto run = Start(screen);
        ended = true;
        watcher.join();
        return {std::move(run), seen};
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
    /// The program that starts the client, with its arguments; none starts it directly.
    std::vector<std::string> launcher;
    /// Added to the client's environment, as StartProgram does.
    std::vector<std::string> clientSettings;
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
    // Every step is one that the offline stand-ins answer.
    EXPECT_TRUE(run.Shows({"Screen account is open.", "Account: A code was sent to player@example.com.",
                           "Account: Logged in as player@example.com.", "Account: Account pid-player@example.com",
                           "Account: Stored and read back", "Account: Notified", "Account: Logged out.",
                           "Screen account did its job."}))
        << run.log;
    EXPECT_THAT(run.log, testing::Not(testing::HasSubstr("has no answer"))) << run.log;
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

TEST_F(Client, RunsTheNewModuleThatTheServerBringsAndFreesTheOldOne) {
    ASSERT_EQ(Start().exitCode, 0);
    const auto modules = [this] {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(data / "Bundles")) {
            if (entry.is_regular_file() && entry.path().string().find("hotfixdlls") != std::string::npos)
                names.insert(fs::relative(entry.path(), data / "Bundles"));
        }
        return names;
    };
    const auto old = modules();
    ASSERT_EQ(old.size(), 1);
    ServeNewContent([](auto& files) {
        const auto module = std::ranges::find(files, kModuleAsset, &zorn::pack::SourceFile::path);
        module->bytes = runtime::ReadFile(kBuild / "lib/libsample_gameplay_next.so");
    });

    const auto run = Start();
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Shows({"The sample's gameplay module 2.0 has started.", "of earlier versions."})) << run.log;
    const auto now = modules();
    EXPECT_EQ(now.size(), 1);
    EXPECT_FALSE(now.contains(*old.begin()));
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
    const auto whole = TimedStart("menu");

    for (const auto moment : KillMoments({}, whole, 12)) {
        SCOPED_TRACE(std::to_string(moment.count()) + " us");
        KillAt(moment, "menu", updated);

        const auto run = Start();
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_TRUE(run.Shows({"module 1.0 has started."}) || run.Shows({"module 2.0 has started."})) << run.log;
    }
}

TEST_F(Client, BuildsThePlayersAfterBeingKilledWhileItDownloadsThem) {
    // The key of the sample's model sections, as its content was made with it.
    clientSettings = {"ZORN_SECTION_KEY=5a3c0ffee15ba11d"};
    ASSERT_EQ(Start().exitCode, 0);
    const fs::path updated = folder / "updated";
    fs::copy(data, updated, fs::copy_options::recursive);

    // The kills fall between the screen's opening and the last model's arrival on disk.
    const auto begin = std::chrono::system_clock::now();
    const auto [first, opened] = StartWatching("match", "Screen match is open.");
    ASSERT_EQ(first.exitCode, 0) << first.log;
    ASSERT_TRUE(opened) << first.log;
    const auto stored = std::chrono::duration_cast<std::chrono::microseconds>(LastWritten(data / "Models") - begin);
    // A model on disk is served from there on the next start, so it has to be the whole file.
    const auto served = FilesBelow(kSample / "server/Models");
    const auto expectWholeModels = [&] {
        for (const auto& [path, bytes] : FilesBelow(data / "Models")) {
            const auto original = served.find(path);
            ASSERT_NE(original, served.end()) << path;
            EXPECT_EQ(bytes, original->second) << path;
        }
    };
    ASSERT_FALSE(FilesBelow(data / "Models").empty());
    expectWholeModels();
    const auto leftBehind = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(data / "Models")) {
            if (entry.path().extension() == ".tmp") names.push_back(entry.path().filename());
        }
        return names;
    };

    for (const auto moment : KillMoments(*opened, std::max(stored, *opened), 3)) {
        SCOPED_TRACE(std::to_string(moment.count()) + " us");
        KillAt(moment, "match", updated);
        expectWholeModels();

        const auto run = Start("match");
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_TRUE(run.Shows({"module 1.0 has started.", "Screen match did its job."})) << run.log;
        // The next start downloads again what the killed one was writing, and so removes what it left.
        EXPECT_THAT(leftBehind(), testing::IsEmpty());
    }
}

TEST_F(Client, EndsAnEndlessMatchStreamOnceAndWithinItsMemory) {
    clientSettings = {"ZORN_SECTION_KEY=5a3c0ffee15ba11d"};
    // A server that never stops sending: the stream's records again and again, of no stated length.
    const auto match = runtime::ReadFile(kSample / "server/Match/match.bin");
    server.Serve("/Match/match.bin", {.body = std::string(runtime::AsText(match)), .endless = true});

    const auto run = Start("match");
    EXPECT_LT(run.exitCode, 128) << run.log;
    const auto count = [&run](std::string_view text) {
        std::size_t found = 0;
        for (auto at = run.log.find(text); at != std::string::npos; at = run.log.find(text, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(count("longer than the 268435456 bytes"), 1U) << run.log;
    EXPECT_EQ(count("The match did not download."), 1U) << run.log;
    // The limit, and what the client holds besides, but not what the server sent beyond.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    EXPECT_LT(usage.ru_maxrss, support::MemoryLimit(1200L << 10U));
}

TEST_F(Client, KeepsItsPreferencesAfterBeingKilledWhileItSavesThem) {
    ASSERT_EQ(Start().exitCode, 0);
    // A player's earlier choices, of each kind that the stores hold, beside those of the client's own.
    {
        engine::Preferences plain(data);
        plain.SetInt("Sample.Goals", 7);
        plain.SetString("Sample.Club", "Reds");
        ASSERT_TRUE(plain.Save());
        engine::TypedPreferences typed(data);
        ASSERT_TRUE(typed.Set("Sample.Volume", 0.25F));
        ASSERT_TRUE(typed.Set<std::string>("Sample.Token", "kept to itself", true));
        ASSERT_TRUE(typed.Save());
    }
    // The services screen saves each language that it switches to.
    ASSERT_EQ(Start("services").exitCode, 0);
    const auto language = std::pair(std::string(I18n::Localizer::kSettingKey), 1);
    const std::map<std::string, std::map<std::pair<std::string, int>, runtime::Bytes>> earlier = {
        {"preferences.db", StoredEntries(data / "preferences.db")},
        {"typed_preferences.db", StoredEntries(data / "typed_preferences.db")}};
    ASSERT_TRUE(earlier.at("preferences.db").contains(language));
    const fs::path saved = folder / "saved";
    fs::copy(data, saved, fs::copy_options::recursive);

    const auto whole = TimedStart("services");

    for (const auto moment : KillMoments({}, whole, 4)) {
        SCOPED_TRACE(std::to_string(moment.count()) + " us");
        KillAt(moment, "services", saved);

        // What the next start finds: every earlier entry as it was, but the language, which may be any of them.
        for (const auto& [file, entries] : earlier) {
            const auto now = StoredEntries(data / file);
            for (const auto& [key, value] : entries) {
                const auto found = now.find(key);
                ASSERT_NE(found, now.end()) << file << ": " << key.first;
                if (key == language) {
                    EXPECT_THAT(I18n::LangKey::LangList, testing::Contains(runtime::AsText(found->second)));
                } else {
                    EXPECT_EQ(found->second, value) << file << ": " << key.first;
                }
            }
        }
        EXPECT_EQ(engine::TypedPreferences(data).Get<std::string>("Sample.Token", "", true), "kept to itself");

        const auto run = Start("services");
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_TRUE(run.Shows({"module 1.0 has started.", "Screen services did its job."})) << run.log;
        EXPECT_FALSE(run.Shows({"Cannot use the preferences"})) << run.log;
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

TEST_F(Client, FetchesAgainAtOnceAModuleThatItFindsDamagedOnDisk) {
    ASSERT_EQ(Start().exitCode, 0);
    fs::path module;
    for (const auto& file : fs::recursive_directory_iterator(data / "Bundles")) {
        if (file.path().string().find("hotfixdlls") != std::string::npos) module = file.path();
    }
    ASSERT_FALSE(module.empty());
    const auto whole = runtime::ReadFile(module);
    auto damaged = whole;
    damaged[damaged.size() / 2] ^= 1;
    runtime::ReplaceFile(module, damaged);

    const auto run = Start();
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Shows({"does not match its manifest, and is deleted", "module 1.0 has started."})) << run.log;
    EXPECT_EQ(runtime::ReadFile(module), whole);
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

/// nginx over TLS on a loopback port, with a certificate of its own, as a game's developers deploy the content.
class Nginx {
public:
    /// Serves `locations`, nginx's own lines, from `folder`, where it keeps its files too.
    Nginx(const fs::path& folder, const std::string& locations) : certificate(folder / "server.pem") {
        EXPECT_EQ(RunProgram({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                              "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                              (folder / "server.key").string(), "-out", certificate.string()},
                             folder / "openssl.txt", std::chrono::seconds(60)),
                  0);
        // Its scratch folders go into ours too: the built-in ones are the system's, which a user other than root
        // cannot make, and then the server does not start.
        std::string scratch;
        for (const auto* kind : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"})
            scratch += std::string(kind) + "_temp_path " + (folder / kind).string() + "; ";
        runtime::ReplaceFile(folder / "nginx.conf",
                             "daemon off; master_process off; worker_processes 1;\n"
                             "pid " +
                                 (folder / "nginx.pid").string() + "; error_log " + (folder / "nginx.log").string() +
                                 ";\nevents { worker_connections 64; }\n"
                                 "http { access_log off; types { application/json json; }\n  " +
                                 scratch + "\n  server { listen 127.0.0.1:" + std::to_string(mPort) +
                                 " ssl;\n"
                                 "    ssl_certificate " +
                                 certificate.string() + "; ssl_certificate_key " + (folder / "server.key").string() +
                                 ";\n    " + locations + " } }\n");
        mProcess = support::Spawn({"/usr/sbin/nginx", "-c", (folder / "nginx.conf").string(), "-p", folder.string()});
        while (!support::AcceptsOnLoopback(mPort)) {
            if (waitpid(mProcess, nullptr, WNOHANG) != 0) {
                ADD_FAILURE() << runtime::ReadTextFile(folder / "nginx.log");
                mProcess = 0;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;

    ~Nginx() {
        if (mProcess == 0) return;
        kill(mProcess, SIGTERM);
        waitpid(mProcess, nullptr, 0);
    }

    [[nodiscard]] std::string Url() const { return "https://127.0.0.1:" + std::to_string(mPort); }

    const fs::path certificate;

private:
    int mPort = support::FreeLoopbackPort();
    pid_t mProcess = 0;
};

TEST_F(Client, UpdatesFromNginxOverTls) {
    const Nginx nginx(folder.Path(), "location /Client/Android/ { alias " + serverContent.string() + "/; }");
    PointAt(nginx.Url());
    clientOptions = {"--certificates", nginx.certificate.string()};
    const auto run = Start();
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Shows({"The sample's gameplay module 1.0 has started.", "Screen menu did its job."})) << run.log;
}

TEST_F(Client, FetchesNothingOverTlsThatARedirectSendsInTheClear) {
    const Nginx nginx(folder.Path(), "location /Client/Android/ { return 302 " + server.Url("") + "$request_uri; }");
    PointAt(nginx.Url());
    clientOptions = {"--certificates", nginx.certificate.string()};
    const auto run = Start();
    EXPECT_EQ(run.exitCode, 3) << run.log;
    EXPECT_TRUE(run.Shows({"redirected a transfer over https to http://", "nobody can answer"})) << run.log;
    EXPECT_THAT(Requested(), testing::IsEmpty());
}

/// A file that the download folder may hold, as a version file or a manifest lists it.
struct ListedFile {
    std::int64_t size = 0;
    std::string hash;
};

/// By their names in the download folder, the manifests and bundles of the version files in these content folders,
/// and the version file of the last.
std::map<std::string, ListedFile> ListedFiles(const std::vector<fs::path>& contentFolders) {
    std::map<std::string, ListedFile> listed;
    for (const auto& content : contentFolders) {
        const auto versions = runtime::ReadFile(content / "versions.json");
        listed["versions.json"] = {std::ssize(versions), zorn::asset::Utility::ComputeHash(versions)};
        const auto parsed = nlohmann::json::parse(runtime::AsText(versions));
        for (const auto& entry : parsed["data"]) {
            const auto file = entry["file"].get<std::string>();
            listed[file] = {entry["size"], entry["hash"]};
            const auto manifest = nlohmann::json::parse(runtime::ReadTextFile(content / file));
            const std::string extension = manifest.value("bundleExtension", "");
            for (const auto& bundle : manifest["bundles"]) {
                const fs::path name = bundle["name"].get<std::string>();
                const auto hash = bundle["hash"].get<std::string>();
                listed[extension.empty() ? name.string() + "_" + hash : name.stem().string() + "_" + hash + extension] =
                    {bundle["size"], hash};
            }
        }
    }
    return listed;
}

/// The client updating through a proxy that spoils what it is told to, over TLS. With ZORN_FAULTS_UPSTREAM=nginx the
/// proxy asks nginx over TLS for the content, as a game's developers would deploy it, in place of the tests' server.
class ClientThroughFaults : public Client {
protected:
    /// How the start that the fault spoils ends: short of the screen's job, done, or either.
    enum class Then { Stops, Goes, Either };

    struct FaultCase {
        std::string name;
        std::vector<support::Injection> injections;
        Then then = Then::Stops;
        /// Starts made while the fault lasts; the last ends as `then` says.
        int faultyStarts = 1;
        /// A change to the served content that outlasts the fault.
        std::function<void(const fs::path&)> serve;
        /// The start after the fault resumes the module from what the fault left.
        bool resumes = false;
        /// The sample's screen that each start runs to its end.
        std::string screen = "menu";
    };

    ClientThroughFaults() {
        const char* upstream = std::getenv("ZORN_FAULTS_UPSTREAM");
        if (upstream != nullptr && std::string_view(upstream) == "nginx")
            nginx.emplace(NginxFolder(), "location /Client/Android/ { alias " + serverContent.string() +
                                             "/; } location /Models/ { alias " + (kSample / "server/Models").string() +
                                             "/; } location /Match/ { alias " + (kSample / "server/Match").string() +
                                             "/; }");
        // The key of the sample's model sections, for the rows that play the match.
        clientSettings = {"ZORN_SECTION_KEY=5a3c0ffee15ba11d"};
        proxy.emplace(support::ProxyOptions{
            .upstream = nginx ? nginx->Url() : server.Url(""),
            .upstreamCertificates = nginx ? nginx->certificate.string() : "",
            .tls = true,
        });
        runtime::ReplaceFile(folder / "proxy.pem", proxy->CertificatePem());
        clientOptions = {"--certificates", (folder / "proxy.pem").string()};
        PointAt(proxy->Url(""));
    }

    [[nodiscard]] fs::path NginxFolder() const {
        fs::create_directories(folder / "nginx");
        return folder / "nginx";
    }

    /// Answers with a redirect to the tests' own server, in the clear, as a hostile or misconfigured one does.
    [[nodiscard]] support::Damage RedirectInTheClear() const {
        return [to = server.Url("/Client/Android/versions.json")](support::Reply& reply) {
            reply = {.status = 302, .headers = {{"Location", to}}};
        };
    }

    /// A first start under the fault, with the sample's content served afresh.
    void Begin(const FaultCase& fault) {
        fs::remove_all(data);
        fs::remove_all(serverContent);
        fs::copy(kSample / "server/Client/Android", serverContent, fs::copy_options::recursive);
        proxy->Heal();
        if (fault.serve) fault.serve(serverContent);
        for (const auto& injection : fault.injections) proxy->Inject(injection);
    }

    /// The manifest in `content` gives the module's bundle a size of 0, and the version file agrees with the
    /// manifest.
    static void ListTheModuleWithoutASize(const fs::path& content) {
        const auto versionsPath = content / "versions.json";
        auto versions = nlohmann::json::parse(runtime::ReadTextFile(versionsPath));
        for (auto& entry : versions["data"]) {
            const auto path = content / entry["file"].get<std::string>();
            auto manifest = nlohmann::json::parse(runtime::ReadTextFile(path));
            for (auto& bundle : manifest["bundles"]) {
                if (bundle["name"].get<std::string>().find("hotfixdlls") != std::string::npos) bundle["size"] = 0;
            }
            const auto text = manifest.dump();
            runtime::ReplaceFile(path, text);
            entry["size"] = text.size();
            entry["hash"] = zorn::asset::Utility::ComputeHash(runtime::AsBytes(text));
        }
        runtime::ReplaceFile(versionsPath, versions.dump());
    }

    /// What a start leaves in the download folder: only files that the versions list, none longer than listed, and
    /// none of its listed length with another MD5; so that nothing refused stays, and nothing damaged passes for
    /// whole. A size of 0 is bounded by the content's limit.
    void ExpectNothingDamagedKept(const ClientRun& run) const {
        const auto listed = ListedFiles({package / "Streaming/Bundles", serverContent});
        for (const auto& [name, file] : DownloadedFiles()) {
            SCOPED_TRACE(name);
            const auto found = listed.find(name);
            ASSERT_NE(found, listed.end()) << "a file that no version lists";
            const auto& [size, hash] = found->second;
            const auto length = static_cast<std::int64_t>(fs::file_size(file));
            EXPECT_LE(length, size > 0 ? size : zorn::asset::Versions::MaxDownloadSize);
            if (length == size || (size == 0 && length <= zorn::asset::Versions::MaxDownloadSize)) {
                EXPECT_EQ(zorn::asset::Utility::ComputeHash(file), hash) << "damaged, and kept as whole";
            }
        }
        // A client takes about 160 MiB; the sanitizers' bookkeeping some seven times that.
        constexpr std::int64_t kMemoryBound = support::MemoryLimit(1LL << 30);
        EXPECT_LT(run.peakBytes, kMemoryBound);
    }

    /// The start reached the module, and every file in the download folder is as its version lists it.
    void ExpectHealed(const ClientRun& run, const std::string& screen) const {
        EXPECT_EQ(run.exitCode, 0) << run.log;
        EXPECT_TRUE(run.Shows({"module 1.0 has started.", "Screen " + screen + " did its job."})) << run.log;
        const auto listed = ListedFiles({package / "Streaming/Bundles", serverContent});
        for (const auto& [name, file] : DownloadedFiles()) {
            const auto found = listed.find(name);
            ASSERT_NE(found, listed.end()) << name;
            EXPECT_EQ(zorn::asset::Utility::ComputeHash(file), found->second.hash) << name;
        }
    }

    /// The files of the download folder, by their paths there, but the temporaries of a replacement.
    [[nodiscard]] std::map<std::string, fs::path> DownloadedFiles() const {
        std::map<std::string, fs::path> files;
        if (!fs::exists(data / "Bundles")) return files;
        for (const auto& entry : fs::recursive_directory_iterator(data / "Bundles")) {
            if (entry.is_regular_file() && entry.path().extension() != ".tmp")
                files[fs::relative(entry.path(), data / "Bundles").string()] = entry.path();
        }
        return files;
    }

    static void ExpectEnd(Then then, const ClientRun& run) {
        const bool done = run.Shows({"has started.", "did its job."});
        if (then == Then::Stops) {
            EXPECT_TRUE(run.exitCode != 0 && !done) << run.log;
        } else if (then == Then::Goes) {
            EXPECT_TRUE(run.exitCode == 0 && done) << run.log;
        }
    }

    std::optional<Nginx> nginx;
    std::optional<support::FaultProxy> proxy;
};

TEST_F(ClientThroughFaults, ReachesTheModuleAtTheStartAfterEachFault) {
    using namespace support::damage;
    constexpr std::string_view kModule = "hotfixdlls";
    constexpr std::string_view kVersions = "versions.json";
    constexpr std::string_view kManifest = "/main_";
    constexpr std::string_view kUi = "gameasset/ui_";
    const auto on = [](std::string_view path, support::Damage damage, std::optional<int> times = std::nullopt) {
        return support::Injection{std::string(path), std::move(damage), times};
    };
    const std::vector<FaultCase> cases = {
        {"a reset in the middle of the module", {on(kModule, CutHalfway())}, Then::Stops, 1, {}, true},
        {"a web page for the module", {on(kModule, HtmlPage())}},
        {"a web page for a bundle", {on(kUi, HtmlPage())}},
        {"a web page for the version file", {on(kVersions, HtmlPage())}, Then::Either},
        {"500 for the module", {on(kModule, Status(500))}},
        {"503 for the version file", {on(kVersions, Status(503))}},
        {"a changed byte in the module", {on(kModule, ChangedByte())}},
        {"a changed byte in a bundle", {on(kUi, ChangedByteIn("Assets/Game/GameAsset/UI/Menu.prefab"))}},
        {"a changed byte in the manifest", {on(kManifest, ChangedByte())}, Then::Either},
        {"a trickle", {on(kManifest, Trickle(1024, std::chrono::milliseconds(20)))}, Then::Goes},
        {"the server gone half way", {{std::string(kModule), CutHalfway(), 1, true}}},
        {"an endless body for the module", {on(kModule, Endless())}},
        {"an endless body for a module listed with size 0",
         {on(kModule, Endless())},
         Then::Stops,
         1,
         &ClientThroughFaults::ListTheModuleWithoutASize},
        {"ranges ignored on resume",
         {on(kModule, CutHalfway(), 1), on(kModule, Ranges(support::Range::Ignored))},
         Then::Goes,
         2},
        {"a 206 from the wrong offset",
         {on(kModule, CutHalfway(), 1), on(kModule, Ranges(support::Range::Shifted))},
         Then::Either,
         2},
        {"a redirect from https to http for the module", {on(kModule, RedirectInTheClear())}},
        {"an endless match stream", {on("/Match/", Endless())}, Then::Stops, 1, {}, false, "match"},
    };
    // ZORN_FAULTS_ONLY picks the rows whose names hold its text.
    const std::string only = std::getenv("ZORN_FAULTS_ONLY") != nullptr ? std::getenv("ZORN_FAULTS_ONLY") : "";
    for (const auto& fault : cases) {
        if (fault.name.find(only) == std::string::npos) continue;
        SCOPED_TRACE(fault.name);
        Begin(fault);
        for (int start = 0; start < fault.faultyStarts; ++start) {
            const auto run = Start(fault.screen);
            ExpectNothingDamagedKept(run);
            if (start == fault.faultyStarts - 1) ExpectEnd(fault.then, run);
        }

        proxy->Heal();
        const auto run = Start(fault.screen);
        ExpectHealed(run, fault.screen);
        if (fault.resumes) {
            EXPECT_NE(proxy->Requests(kModule).back().headers["range"], "");
        }
        ExpectNothingDamagedKept(run);
    }
}

TEST(ClientOptions, RefuseWhatTheyCannotRunInOneLine) {
    const support::TemporaryFolder folder;
    const auto client = (kBuild / "bin/zorn-client").string();
    const auto package = folder.Path().string();
    const struct {
        std::vector<std::string> command;
        std::string says;
    } cases[] = {
        {{client, "--package", (folder / "nowhere").string(), "--data", package}, "--package"},
        {{client, "--package", package, "--data", package, "--bogus"}, "--bogus"},
        {{client, "--package", package, "--data", package, "--size", "12x"}, "--size"},
        // A width past an int, which would wrap around to 1280.
        {{client, "--package", package, "--data", package, "--size", "4294968576x720"}, "--size"},
        {{client, "--data", package}, "--package"},
        {{client, "--package", package, "--data", package, "--frames", "0"}, "--frames"},
    };
    for (const auto& [command, says] : cases) {
        SCOPED_TRACE(command.back());
        EXPECT_NE(RunProgram(command, folder / "output.txt", std::chrono::seconds(30)), 0);
        const auto output = runtime::ReadTextFile(folder / "output.txt");
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
        EXPECT_THAT(output, testing::StartsWith("zorn-client: ")) << output;
        EXPECT_THAT(output, testing::HasSubstr(says)) << output;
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

TEST(TypeReference, IsThePageInTheDocsAndNamesWhatScenesSet) {
    const support::TemporaryFolder folder;
    ASSERT_EQ(
        RunProgram({(kBuild / "bin/zorn-client").string(), "--types"}, folder / "types.md", std::chrono::seconds(30)),
        0);
    const auto printed = runtime::ReadTextFile(folder / "types.md");
    for (const auto* component :
         {"engine.UiRect", "engine.Image", "engine.Text", "engine.Button", "engine.Canvas", "engine.AudioSource"})
        EXPECT_THAT(printed, testing::HasSubstr(std::string("### `") + component + "`\n\nDerives from"));
    EXPECT_THAT(printed, testing::HasSubstr("| `anchoredPosition` | property | vector of 2 numbers |"));
    EXPECT_THAT(printed, testing::HasSubstr("| `targetGraphic` | field | component engine.Graphic |"));
    EXPECT_TRUE(printed == runtime::ReadTextFile(fs::path(ZORN_SOURCES) / "docs/reference/types.md"))
        << "docs/reference/types.md is not what the client registers: ./dev reference writes it again.";
}

TEST_F(Client, EndsAHeadlessRunThatWouldWaitForAnAnswer) {
    PointAt("http://127.0.0.1:1");
    const auto run = Start();
    EXPECT_EQ(run.exitCode, 3) << run.log;
    EXPECT_TRUE(run.Shows({"BundleUpdateManager Checking 02", "nobody can answer"})) << run.log;
}

TEST_F(Client, EndsEveryHeadlessRunWithACodeThatTellsHowItWent) {
    const auto withModule = [this](const fs::path& library) {
        return [this, library] {
            ServeNewContent([&](auto& files) {
                std::ranges::find(files, kModuleAsset, &zorn::pack::SourceFile::path)->bytes =
                    runtime::ReadFile(library);
            });
        };
    };
    const auto aFile = folder / "a-file";
    runtime::ReplaceFile(aFile, "not a folder");
    // Root writes through a folder's mode, but not onto a file system that is mounted read-only.
    const auto readOnly = [this] {
        fs::create_directories(data);
        launcher = {"/usr/bin/unshare", "-m", "/bin/sh", "-c", R"(mount -t tmpfs -o ro tmpfs "$0" && exec "$@")",
                    data.string()};
    };
    struct Case {
        std::string name;
        std::function<void()> prepare;
        std::string screen;
        std::vector<std::string> options;
        int exitCode;
        std::vector<std::string> shown;
        bool needsRoot = false;
    };
    const std::vector<Case> cases = {
        {"the module quits", [] {}, "menu", {}, 0, {"Screen menu did its job."}},
        {"an unknown screen", [] {}, "nosuch", {}, 2, {"There is no screen \"nosuch\"; the sample's screens are menu"}},
        {"a start object that throws",
         withModule(kBuild / "lib/libfailing_start_module.so"),
         "menu",
         {},
         4,
         {"The start object cannot start.", "The gameplay module failed as it started"}},
        {"a start object that throws, in a run of a number of frames",
         withModule(kBuild / "lib/libfailing_start_module.so"),
         "menu",
         {"--frames", "600"},
         4,
         {"The start object cannot start.", "The gameplay module failed as it started"}},
        {"a hook of the first frames that throws",
         [this] {
             ServeNewContent([](auto& files) {
                 std::erase_if(files, [](const auto& file) { return file.path.ends_with("UI/Menu.prefab"); });
             });
         },
         "menu",
         {},
         4,
         {"The content has no template \"UI/Menu\"", "The gameplay module failed as it started"}},
        {"players without the key of their sections",
         [] { unsetenv("ZORN_SECTION_KEY"); },
         "match",
         {},
         1,
         {"Screen match did not do its job.", "Only 0 of the 25 players were built: ZORN_SECTION_KEY is not set"}},
        {"a data folder below a file",
         [&] { data = aFile / "data"; },
         "menu",
         {},
         1,
         {"The data folder " + (aFile / "data").string() + " cannot be used: Not a directory."}},
        {"a data folder that is a file",
         [&] { data = aFile; },
         "menu",
         {},
         1,
         {"The data folder " + aFile.string() + " cannot be used: it is a file, not a folder."}},
        {"a data folder on a read-only file system",
         readOnly,
         "menu",
         {},
         1,
         {"cannot be used: Read-only file system."},
         true},
    };
    const auto original = data;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        if (row.needsRoot && geteuid() != 0) {
            std::cout << "Skipped without root, which a read-only mount needs: " << row.name << '\n';
            continue;
        }
        fs::remove_all(serverContent);
        fs::copy(kSample / "server/Client/Android", serverContent, fs::copy_options::recursive);
        data = original / row.name;
        launcher.clear();
        clientOptions = row.options;
        row.prepare();
        const auto before = server.Requests().size();

        const auto run = Start(row.screen, support::TimeLimit(std::chrono::seconds(30)));
        EXPECT_EQ(run.exitCode, row.exitCode) << run.log;
        for (const auto& text : row.shown) EXPECT_THAT(run.log, testing::HasSubstr(text));
        // A folder that cannot be written is told before anything is asked of the network.
        if (row.exitCode == 1 && row.screen == "menu") {
            EXPECT_EQ(server.Requests().size(), before);
        }
    }
}

/// Something that the window shows, counted in pixels from its upper left corner, as the X server counts.
struct Shown {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] engine::Vector2Int Middle() const { return {left + width / 2, top + height / 2}; }
};

/// Whether a pixel belongs to a button's picture, which is white, shaded from top to bottom, and tinted.
bool IsShadeOf(engine::Color32 pixel, engine::Color tint) {
    const float shade = static_cast<float>(pixel.b) / (tint.b * 255);
    const auto near = [&](std::uint8_t channel, float wanted) {
        return std::abs(static_cast<float>(channel) - shade * wanted * 255) <= 4;
    };
    return shade >= 0.75F && shade <= 1.02F && near(pixel.r, tint.r) && near(pixel.g, tint.g);
}

/// The areas of touching pixels that are shades of `tint`, of `smallest` pixels at least, the highest first.
std::vector<Shown> FindShadesOf(const engine::Bitmap& picture, engine::Color tint, int smallest) {
    const int width = picture.Width();
    const int height = picture.Height();
    std::vector<bool> seen(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * width + x; };
    std::vector<Shown> areas;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (seen[index(x, y)] || !IsShadeOf(picture.At(x, y), tint)) continue;
            int count = 0;
            engine::Vector2Int low(x, y);
            engine::Vector2Int high(x, y);
            std::vector<engine::Vector2Int> open = {{x, y}};
            seen[index(x, y)] = true;
            while (!open.empty()) {
                const auto point = open.back();
                open.pop_back();
                ++count;
                low = glm::min(low, point);
                high = glm::max(high, point);
                for (const engine::Vector2Int& step : {engine::Vector2Int(1, 0), engine::Vector2Int(-1, 0),
                                                       engine::Vector2Int(0, 1), engine::Vector2Int(0, -1)}) {
                    const auto next = point + step;
                    if (next.x < 0 || next.y < 0 || next.x >= width || next.y >= height) continue;
                    if (seen[index(next.x, next.y)] || !IsShadeOf(picture.At(next.x, next.y), tint)) continue;
                    seen[index(next.x, next.y)] = true;
                    open.push_back(next);
                }
            }
            // The picture's rows count from the bottom.
            if (count >= smallest)
                areas.push_back({low.x, height - 1 - high.y, high.x - low.x + 1, high.y - low.y + 1});
        }
    }
    std::ranges::sort(areas, {}, &Shown::top);
    return areas;
}

/// The sample's client in a window on an X server of the test's own, looked at and clicked as a user does.
class ClientWindow : public Client {
protected:
    /// The tints that the sample's content gives the menu's buttons and every screen's Back button.
    static constexpr engine::Color kMenuTint{0.16F, 0.45F, 0.85F};
    static constexpr engine::Color kBackTint{0.2F, 0.26F, 0.38F};
    /// Fewer pixels than a button's, labels taken away, and more than any speck of a scene.
    static constexpr int kButtonPixels = 4000;

    ClientWindow() {
        // Away from every button, so that none shows as hovered before the user means it.
        display.MovePointer({0, 0});
    }

    ~ClientWindow() override {
        if (mClient == 0) return;
        kill(mClient, SIGKILL);
        waitpid(mClient, nullptr, 0);
    }

    void Open() {
        mClient = StartProgram(
            {(kBuild / "bin/zorn-client").string(), "--package", package.string(), "--data", data.string()},
            folder / "output.txt");
    }

    /// The client's exit code once it has ended by itself.
    [[nodiscard]] int AwaitEnd() { return AwaitExit(std::exchange(mClient, 0), std::chrono::seconds(60)); }

    [[nodiscard]] std::string Log() const { return runtime::ReadTextFile(folder / "output.txt"); }

    /// Waits until the log shows `text` after what was waited for before.
    [[nodiscard]] bool Logs(const std::string& text) {
        return Within([&] {
            const auto at = Log().find(text, mLogRead);
            if (at != std::string::npos) mLogRead = at + text.size();
            return at != std::string::npos;
        });
    }

    /// The screen's Back button: a shade of its tint in the upper left corner.
    [[nodiscard]] std::optional<Shown> BackButton(const engine::Bitmap& picture) const {
        const auto areas = FindShadesOf(picture, kBackTint, kButtonPixels);
        const auto first = std::ranges::min_element(areas, {}, [](const Shown& area) { return area.left + area.top; });
        if (first == areas.end() || first->left > picture.Width() / 4 || first->top > picture.Height() / 4) {
            return std::nullopt;
        }
        return *first;
    }

    /// Waits until `done`, looking again every little while; false after a time that no screen needs.
    [[nodiscard]] static bool Within(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }

    /// The notice's two buttons, Quit and Retry, once it shows them.
    [[nodiscard]] std::optional<std::pair<Shown, Shown>> NoticeButtons(const std::string& pictureName) const {
        std::optional<std::pair<Shown, Shown>> buttons;
        const bool shown = Within([&] {
            const auto picture = display.Picture();
            const auto quit = FindShadesOf(picture, kQuitTint, kButtonPixels);
            const auto retry = FindShadesOf(picture, kMenuTint, kButtonPixels);
            if (quit.size() != 1 || retry.size() != 1) return false;
            support::WritePicture(pictureName, picture);
            buttons.emplace(quit.front(), retry.front());
            return true;
        });
        return shown ? buttons : std::nullopt;
    }

    /// The tint of the notice's Quit button; its Retry has the menu's.
    static constexpr engine::Color kQuitTint{0.35F, 0.38F, 0.45F};

    support::VirtualDisplay display{{1280, 720}};

private:
    pid_t mClient = 0;
    std::size_t mLogRead = 0;
};

TEST_F(ClientWindow, TellsWhyTheBootStoppedAndRetriesTheUpdateOnceTheServerIsMended) {
    if (support::kSanitized) GTEST_SKIP() << "The window system's libraries, which SDL unloads, leave memory behind.";
    const fs::path intact = folder / "intact";
    fs::copy(serverContent, intact, fs::copy_options::recursive);
    TamperWithTheModule(false);
    Open();
    ASSERT_TRUE(Logs("does not match its manifest")) << Log();
    auto buttons = NoticeButtons("stopped");
    ASSERT_TRUE(buttons) << Log();

    // Tried again while the server still serves the damaged module, the boot stops again and says so again.
    display.Click(buttons->second.Middle());
    ASSERT_TRUE(Logs("BundleUpdateManager Checking 01")) << Log();
    ASSERT_TRUE(Logs("does not match its manifest")) << Log();
    buttons = NoticeButtons("stopped again");
    ASSERT_TRUE(buttons) << Log();

    fs::remove_all(serverContent);
    fs::copy(intact, serverContent, fs::copy_options::recursive);
    display.Click(buttons->second.Middle());
    ASSERT_TRUE(Logs("The sample's gameplay module 1.0 has started.")) << Log();
    ASSERT_TRUE(Logs("Screen menu is open.")) << Log();
    display.AskWindowsToClose();
    EXPECT_EQ(AwaitEnd(), 0) << Log();
}

TEST_F(ClientWindow, QuitsFromTheNoticeOfAStoppedBoot) {
    if (support::kSanitized) GTEST_SKIP() << "The window system's libraries, which SDL unloads, leave memory behind.";
    ServeNewContent([](auto& files) {
        const auto module = std::ranges::find(files, kModuleAsset, &zorn::pack::SourceFile::path);
        module->bytes = runtime::Bytes(module->bytes.begin(), module->bytes.begin() + 64);
    });
    Open();
    const auto buttons = NoticeButtons("unloadable");
    ASSERT_TRUE(buttons) << Log();
    display.Click(buttons->first.Middle());
    EXPECT_EQ(AwaitEnd(), 0) << Log();
    EXPECT_FALSE(Log().find("has started.") != std::string::npos) << Log();
}

TEST_F(ClientWindow, ReachesAndLeavesEveryScreenWithTheMouseAndClosesWhenAsked) {
    if (support::kSanitized) GTEST_SKIP() << "The window system's libraries, which SDL unloads, leave memory behind.";
    Open();
    ASSERT_TRUE(Logs("Screen menu is open.")) << Log();

    // The menu, with a button for each screen in its order, once it has stopped changing: the user must find it so
    // again each time they come back.
    const std::vector<std::string> screens = {"services", "account", "city", "match"};
    engine::Bitmap menu;
    std::vector<Shown> buttons;
    ASSERT_TRUE(Within([&] {
        auto now = display.Picture();
        const bool still = std::ranges::equal(now.Pixels(), menu.Pixels());
        menu = std::move(now);
        buttons = FindShadesOf(menu, kMenuTint, kButtonPixels);
        return still && buttons.size() == screens.size();
    })) << buttons.size();
    support::WritePicture("menu", menu);

    for (std::size_t i = 0; i < screens.size(); ++i) {
        SCOPED_TRACE(screens[i]);
        display.Click(buttons[i].Middle());
        ASSERT_TRUE(Logs("Screen " + screens[i] + " is open.")) << Log();
        std::optional<Shown> back;
        engine::Bitmap screen;
        ASSERT_TRUE(Within([&] {
            screen = display.Picture();
            back = BackButton(screen);
            return back.has_value();
        }));
        EXPECT_FALSE(std::ranges::equal(screen.Pixels(), menu.Pixels()));
        support::WritePicture(screens[i], screen);

        display.Click(back->Middle());
        ASSERT_TRUE(Logs("Screen menu is open.")) << Log();
        EXPECT_TRUE(Within([&] { return std::ranges::equal(display.Picture().Pixels(), menu.Pixels()); }));
    }

    // As a window manager passes on its user's click on the window's close button.
    display.AskWindowsToClose();
    EXPECT_EQ(AwaitEnd(), 0) << Log();
}

}  // namespace
