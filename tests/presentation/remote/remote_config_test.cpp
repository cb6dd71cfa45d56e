/*
 * Runs HTTP fetches and the remote configuration download against a local server, then checks both
 * the data received and the requests that the server saw. One fixture sends requests straight
 * through HttpAccessorManager and gathers the answers in order. The other points
 * RemoteConfigLoader at the server, so that a download goes from a version's file list to the
 * files it names and on to a label's text. Replies and the chosen version must be in place before
 * a download starts.
 */
#include "core/utility/gzip_tools.h"
#include "engine/device/preferences.h"
#include "presentation/localization/localizers.h"
#include "presentation/remote/remote_config_loader.h"
#include "presentation/ui/toast_panel.h"
#include "presentation/ui/ui_board.h"
#include "support/captured_log.h"
#include "support/frames.h"
#include "support/loopback_server.h"

namespace Game::testing_support {
namespace {

using testing::ElementsAre;

class Accessors : public UiBoard {
protected:
    /// Asks for `path` and notes each answer as "name:true" or "name:false".
    void Ask(const std::string& path, const std::string& name) {
        // The callback holds `this`, so the fixture has to outlive the request; the tests wait for
        // their answers before they end.
        HttpAccessorManager::Instance().StartRequestGet(server.Url(path), [this, name](HttpAccessor&, bool success) {
            answers.push_back(name + ":" + (success ? "true" : "false"));
        });
    }

    support::LoopbackServer server;
    std::vector<std::string> answers;
};

TEST_F(Accessors, OneRequestServesEveryCallerAndASuccessIsKept) {
    server.Serve("/a", support::Reply{.body = "alpha"});
    Ask("/a", "first");
    // Asked before the first reply is in, so it joins the running request; both callers are
    // answered in the order they asked.
    Ask("/a", "second");
    ASSERT_TRUE(support::RunUntil([&] { return answers.size() == 2; }));
    EXPECT_THAT(answers, ElementsAre("first:true", "second:true"));
    Ask("/a", "third");
    // No wait comes before this check: a kept success is answered inside the call, and the server
    // still counts one request.
    EXPECT_THAT(answers, ElementsAre("first:true", "second:true", "third:true"));
    EXPECT_EQ(server.Requests("/a").size(), 1U);

    const auto accessor = HttpAccessorManager::Instance().Find(server.Url("/a"));
    EXPECT_EQ(accessor->DataText(), "alpha");
    EXPECT_TRUE(server.Requests("/a")[0].headers.contains("cache-control"));
}

TEST_F(Accessors, AnErrorPageIsNoDataAndAskingAgainWaitsForTheNextReply) {
    // The first request gets the 404 and the next one "bravo", so the answers show which reply
    // each caller heard.
    server.ServeOnce("/b", support::Reply{.status = 404, .body = "<html>Not here</html>"});
    server.Serve("/b", support::Reply{.body = "bravo"});
    bool askedAgain = false;
    HttpAccessorManager::Instance().StartRequestGet(server.Url("/b"), [&](HttpAccessor& accessor, bool success) {
        answers.push_back(std::string("first:") + (success ? "true" : "false"));
        // The error page's body must not pass for data: the bytes are absent and the text is
        // empty.
        EXPECT_FALSE(accessor.DataBytes());
        EXPECT_EQ(accessor.DataText(), "");
        // From inside the failure: this waits for the retry rather than hearing the old failure again.
        if (!std::exchange(askedAgain, true)) Ask("/b", "again");
    });
    ASSERT_TRUE(support::RunUntil([&] { return answers.size() == 2; }));
    EXPECT_THAT(answers, ElementsAre("first:false", "again:true"));
    EXPECT_EQ(server.Requests("/b").size(), 2U);
    EXPECT_EQ(std::string(runtime::AsText(*HttpAccessorManager::Instance().Find(server.Url("/b"))->DataBytes())),
              "bravo");
}

/// A configuration server with the versions "master" and "v2", a language table and a configuration file.
class RemoteConfigs : public UiBoard {
protected:
    RemoteConfigs() {
        // The root is static while the server belongs to one test, so it is set anew here.
        RemoteConfigLoader::CdnRemoteRoot = server.Url("/");
        for (const auto* version : {"master", "v2"}) {
            // "client/Items.txt" is listed but gets no reply of its own, which makes one download
            // of the set fail.
            server.Serve(std::string("/") + version + "/client/files.json",
                         support::Reply{.body = R"(["lang/zh-cn.bytes", "client/Shop.json", "client/Items.txt"])"});
            // The body names its version, so a test can tell which folder the file came from.
            server.Serve(std::string("/") + version + "/client/Shop.json",
                         support::Reply{.body = std::string("{\"version\": \"") + version + "\"}"});
        }
        Zorn::Core::StringTable table;
        table.Add("title", "商店");
        const auto gzip = Zorn::Core::GZipTools::Gzip(Zorn::Core::WriteStringTable(table));
        // Served at the root, because the language file is fetched without the version in its
        // path.
        server.Serve("/lang/zh-cn.bytes", support::Reply{.body = std::string(runtime::AsText(gzip))});
        server.Serve("/v404/client/files.json", support::Reply{.status = 404, .body = "no such version"});
    }

    support::LoopbackServer server;
};

TEST_F(RemoteConfigs, FetchesTheListedFilesAndADownloadedLanguageChangesALabel) {
    // Has to come before Initialize, which takes the version from this preference.
    engine::Preferences::Instance().SetString("RemoteConfigVersion", "v2");
    RemoteConfigLoader::Initialize();
    EXPECT_EQ(RemoteConfigLoader::Version(), "v2");
    const support::CapturedLog log;
    support::Await(RemoteConfigLoader::DownloadAllRemoteConfigs());

    EXPECT_EQ(RemoteConfigLoader::GetAccessor("Shop.json")->DataText(), R"({"version": "v2"})");
    ASSERT_TRUE(RemoteConfigLoader::GetAccessor("Items"));
    // A failed file keeps its accessor, but without data, and does not end the whole download.
    EXPECT_FALSE(RemoteConfigLoader::GetAccessor("Items")->DataBytes());
    EXPECT_THAT(log.Errors(),
                ElementsAre(testing::StartsWith("Http Download Failed! " + server.Url("/v2/client/Items.txt?par="))));
    ASSERT_EQ(server.Requests("/lang/zh-cn.bytes").size(), 1U);
    EXPECT_THAT(server.Requests("/lang/zh-cn.bytes")[0].target,
                testing::MatchesRegex(R"(/lang/zh-cn\.bytes\?par=0\.[0-9]+)"));

    auto& node = Box(root, {0, 0, 100, 20});
    auto& label = *node.AddComponent<engine::Text>();
    node.AddComponent<I18n::TextLocalizer>()->textId = "title";
    // The language is chosen before the localizer starts, so that InjectAll finds "title" in the
    // downloaded zh-cn table.
    engine::Preferences::Instance().SetString("I18n.Setting", "zh-cn");
    I18n::Localizer::Initialize(std::make_shared<RemoteLangLoader>());
    I18n::Localizer::InjectAll();
    EXPECT_EQ(label.GetText(), "商店");
    EXPECT_FALSE(RemoteLangLoader().Load("en-us"));
}

TEST_F(RemoteConfigs, AVersionThatTheServerLacksFallsBackToMasterOnce) {
    // The panel must exist before the download, since the rollback message is queued on its
    // instance.
    Box(root, {0, 0, 10, 10}, "Toasts").AddComponent<ToastPanel>();
    ASSERT_TRUE(RemoteConfigLoader::SetVersion("v404"));
    // Setting the same version again is no change, so the answer is false.
    EXPECT_FALSE(RemoteConfigLoader::SetVersion("v404"));
    support::Await(RemoteConfigLoader::DownloadAllRemoteConfigs());
    EXPECT_EQ(RemoteConfigLoader::Version(), "master");
    EXPECT_EQ(engine::Preferences::Instance().GetString("RemoteConfigVersion"), "master");
    EXPECT_EQ(server.Requests("/v404/client/files.json").size(), 1U);
    EXPECT_EQ(RemoteConfigLoader::GetAccessor("Shop.json")->DataText(), R"({"version": "master"})");
    ASSERT_EQ(ToastPanel::Instance()->showQueue.size(), 1U);
    EXPECT_EQ(ToastPanel::Instance()->showQueue.front().toastStr, "Version not exist, rollback to master!");
}

TEST_F(RemoteConfigs, AnUnreadableListOfMasterEndsTheDownloadWithAnError) {
    // Takes the place of the good list that the constructor served.
    server.Serve("/master/client/files.json", support::Reply{.body = "{not a list"});
    const auto download = RemoteConfigLoader::DownloadAllRemoteConfigs();
    EXPECT_THROW(support::Await(download), runtime::FormatError);
    // Master is what a missing version falls back to, so its own bad list ends the download
    // without a second request.
    EXPECT_EQ(server.Requests("/master/client/files.json").size(), 1U);
}

}  // namespace
}  // namespace Game::testing_support
