/*
 * Runs the statistics library against a loopback HTTP collector and checks both its log file and
 * the requests that arrive. SendMsg writes a record as one line of the file at Config::FilePath,
 * TimeThread moves the lines into a NetManager queue, and the queue posts them; a record whose
 * upload fails comes back to the file with a higher retryNum. The fixture starts the library and
 * leaves each beat to the test, so a test decides when an upload begins. Config is static state
 * that the tests set directly, before the beat that has to see it. The last test takes the same
 * path through the game's StatsManager, where the channel beats by itself.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/mman.h>

#include "engine/device/application.h"
#include "engine/loop/loop.h"
#include "engine/net/network_settings.h"
#include "publisher_sdk/developer_stats/bi_manager.h"
#include "publisher_sdk/developer_stats/bi_manager_imp.h"
#include "publisher_sdk/developer_stats/config.h"
#include "publisher_sdk/developer_stats/http_response.h"
#include "publisher_sdk/developer_stats/record_json.h"
#include "publisher_sdk/quill_stats_channel.h"
#include "publisher_sdk/stats_manager.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "support/frames.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

namespace QuillStats {
namespace {

using BIMangerImp::SendMsg;
using runtime::ValueList;
using runtime::ValueMap;
using support::RunUntil;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Parses each line of the log back into a SampleParam, so a test reads records as the library
// would read them itself.
std::vector<SampleParam> LoggedRecords() {
    auto lines = runtime::Split(runtime::ReadTextFile(Config::FilePath.Get()), '\n');
    // Each record ends in a line break, so the last piece of the split is the empty text behind
    // it. An empty log gives just that piece, and so no records.
    lines.pop_back();
    return {lines.begin(), lines.end()};
}

std::vector<std::string> Steps(const std::vector<SampleParam>& records) {
    std::vector<std::string> steps;
    for (const auto& record : records) steps.push_back(record.action);
    return steps;
}

// Unpacks a batch request. The body as a whole is not JSON, so the frame is cut off by hand: the
// opening in front and the two characters "}]" at the end. What is left is a JSON array of
// strings, and each string holds the JSON text of one record, hence the second parse when the
// result is built.
std::vector<SampleParam> BatchOf(const support::ReceivedRequest& request) {
    constexpr std::string_view kOpening = R"([{"body":paramsList=)";
    EXPECT_TRUE(request.body.starts_with(kOpening) && request.body.ends_with("}]")) << request.body;
    const auto batch = request.body.substr(kOpening.size(), request.body.size() - kOpening.size() - 2);
    const auto texts = RecordJson::Decode(batch).As<std::vector<std::string>>();
    return {texts.begin(), texts.end()};
}

// Looks in the record's ext map, which is where the library puts Time, LaunchNum, retryNum and
// statusCode, and not among the fields beside it.
int Number(const SampleParam& record, std::string_view key) { return record.getExtDictionaryValue(key).To<int>(); }

/// The library without its front, so that the tests beat the heart themselves.
struct DeveloperStats : testing::Test {
    // Runs after the members are built, so the collector already has an address to give.
    DeveloperStats() { BIMangerImp::initBi("project", "store", false, collector.Url("/c")); }

    /// Has the log uploaded, and waits until a record has come back into it.
    SampleParam BeatUntilReturned() {
        // The beat has to have emptied the file by the time it returns. Otherwise the line break
        // of the old log would end the wait below at once, and the record would be read before its
        // upload.
        TextFileManager::TimeThread(queue);
        EXPECT_TRUE(RunUntil([] { return runtime::ReadTextFile(Config::FilePath.Get()).ends_with('\n'); }));
        return LoggedRecords().at(0);
    }

    // Declared before the queue and so destroyed after it: the server is still there while the
    // queue is torn down.
    support::LoopbackServer collector;
    NetManager queue;
};

TEST_F(DeveloperStats, WritesARecordAsTheCollectorExpectsIt) {
    // The empty connection comes out as "0" below, whereas openId and ip, which are not set, stay
    // empty.
    BIMangerImp::updateGameBiInfo({{"uid", "7"}, {"country", "$"}, {"connection", ""}});
    Config::networkStatus.Set("wifi");
    // 1600 microseconds are written as Time 2, so the time is rounded to the nearest millisecond
    // and not cut to 1.
    support::TestClock().Advance(std::chrono::microseconds(1600));
    // Two of these keys are ones that the library fills in as well. It replaces the caller's
    // sdkVersion, in its place in the order, but keeps the caller's guidId.
    SendMsg(
        "goal",
        ValueMap{{"by", "李😀/"}, {"at", ValueList{5.0F, 0.5, true, nullptr}}, {"sdkVersion", 9}, {"guidId", "own"}});

    EXPECT_EQ(runtime::ReadTextFile(Config::FilePath.Get()),
              R"({"step":"goal", "prod":"project", "uid":"7", "openId":"", "country":"$", "ip":"", "version":"", )"
              R"("platform":"android", "connection":"0", "networkStatus":"wifi", "unionId":"", "queueNum":1, )"
              R"("ext":"{\"by\":\"\\u674e\\ud83d\\ude00/\", \"at\":[5, 0.5, true, null], \"sdkVersion\":\"0.0.1\", )"
              R"(\"guidId\":\"own\", \"sdkVersionName\":\"anvil\", \"adid\":\"store\", \"Time\":2, \"istest\":1, )"
              R"(\"index\":1, \"retryNum\":0, \"statusCode\":0, \"LaunchNum\":0, \"localTime\":1704067200002}"})"
              "\n");
    // Reading a record and writing it again must give the same bytes, because records pass through
    // the file again after a failed upload.
    EXPECT_EQ(LoggedRecords().at(0).dataDictionaryToString() + "\n", runtime::ReadTextFile(Config::FilePath.Get()));
}

TEST_F(DeveloperStats, DescribesTheDeviceOnlyAtALaunch) {
    support::TestClock().Advance(std::chrono::seconds(9));
    // The step name is compared with its case: "launch" is an ordinary event, and "Launch" alone
    // adds systeminfo and raises LaunchNum.
    SendMsg("launch");
    SendMsg("Launch");

    const auto records = LoggedRecords();
    EXPECT_FALSE(records.at(0).ext.Contains("systeminfo"));
    EXPECT_EQ(Number(records.at(0), "Time"), 9000);
    EXPECT_THAT(*records.at(1).ext.At("systeminfo").Map(), SizeIs(9));
    // Time counts from the record before. The first record took up the nine seconds, and the test
    // clock has stood still since.
    EXPECT_EQ(Number(records.at(1), "Time"), 0);
    EXPECT_EQ(Number(records.at(1), "LaunchNum"), 1);
    EXPECT_THAT(records.at(1).ext.At("guidId").ToString(),
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST_F(DeveloperStats, StartsOnlyOnceAndKeepsTheLogOfTheFirstStart) {
    SendMsg("kept");
    // Every argument differs from the first start, so a second start that took effect would show
    // in the project, the debug flag or an emptied log.
    BIMangerImp::initBi("other", "other", true, collector.Url("/other"));

    EXPECT_EQ(Config::prod.Get(), "project");
    EXPECT_FALSE(Config::isDebug);
    EXPECT_THAT(Steps(LoggedRecords()), ElementsAre("kept"));
}

TEST_F(DeveloperStats, DropsWhatTheLogDoesNotTake) {
    // The limit counts lines that were written. If the two dropped records counted too, "last"
    // would no longer fit.
    Config::FileMaxLine = 2;
    SendMsg("filtered", ValueMap{{"unit", "seconds"}});
    // The library adds localTime itself, and a record that brings its own is dropped, unlike one
    // that brings sdkVersion.
    SendMsg("clashing", ValueMap{{"localTime", 1}});
    // A DateTime cannot be encoded. This costs the record its ext, which is written as null, but
    // not its line.
    SendMsg("unwritable", ValueMap{{"time", runtime::DateTime()}});
    SendMsg("last");
    SendMsg("too many");

    EXPECT_THAT(Steps(LoggedRecords()), ElementsAre("unwritable", "last"));
    EXPECT_THAT(runtime::ReadTextFile(Config::FilePath.Get()), HasSubstr(R"("ext":null})"));
}

TEST_F(DeveloperStats, UploadsInBatchesOfTenAndFollowsNoRedirect) {
    // A redirect counts as delivered: the records do not return to the log. The wait counts
    // requests to any path, so a followed redirect would make the third request to "/c" missing
    // below.
    collector.Serve("/c", {.status = 302, .headers = {{"Location", "/elsewhere"}}});
    for (int i = 0; i < 25; ++i) SendMsg("e");
    TextFileManager::TimeThread(queue);
    ASSERT_TRUE(RunUntil([&] { return collector.Requests().size() == 3; }));
    // Stopped before the checks, so that the empty log is the final state and not a moment between
    // two uploads.
    queue.Stop();

    const auto requests = collector.Requests("/c");
    EXPECT_THAT(BatchOf(requests.at(0)), SizeIs(10));
    EXPECT_THAT(BatchOf(requests.at(2)), SizeIs(5));
    EXPECT_EQ(requests.at(0).headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_THAT(LoggedRecords(), SizeIs(0));
}

TEST_F(DeveloperStats, SendsTheRestOfABatchWhenOneRecordCannotBeWritten) {
    collector.Serve("/c", support::Reply());
    // Goes straight into the queue, past the log, since the log would already have replaced the
    // ext that cannot be written. The log is read as soon as the request arrives, so the error
    // must be recorded before the batch is sent.
    queue.PushQueueHttps(
        std::vector{SampleParam("unwritable", ValueMap{{"at", runtime::DateTime()}}, {}), SampleParam("fine", {}, {})});
    ASSERT_TRUE(RunUntil([&] { return !collector.Requests().empty(); }));

    EXPECT_THAT(Steps(BatchOf(collector.Requests().at(0))), ElementsAre("fine"));
    EXPECT_THAT(Steps(LoggedRecords()), ElementsAre("BITryError"));
}

TEST_F(DeveloperStats, ReturnsAFailedRecordToTheLogWithItsStatus) {
    collector.Serve("/c", {.status = 500});
    SendMsg("e");
    // An answer from the server is recorded with its own status in both modes. A refused
    // connection has no status and gets a number that depends on the mode, 1001 in batches and
    // 10001 one by one.
    const struct {
        std::string url;
        bool inBatches;
        int status;
    } attempts[] = {{collector.Url("/c"), true, 500},
                    {support::RefusingUrl(), true, 1001},
                    {collector.Url("/c"), false, 500},
                    {support::RefusingUrl(), false, 10001}};
    // The same record goes round four times, as each pass leaves it in the log for the next, so
    // retryNum climbs from 1 to 4.
    int retries = 0;
    for (const auto& [url, inBatches, status] : attempts) {
        Config::url.Set(url);
        Config::isQueueList = inBatches;
        const auto record = BeatUntilReturned();
        EXPECT_EQ(Number(record, "retryNum"), ++retries);
        EXPECT_EQ(Number(record, "statusCode"), status);
    }
    // The refused attempts never reached the collector, so its second request is the third
    // attempt, the first one sent singly. Such a body holds the fields as key=value pairs instead
    // of an array.
    EXPECT_THAT(collector.Requests().at(1).body, testing::StartsWith(R"([{"body":step=e&prod=project&uid=&)"));
}

TEST_F(DeveloperStats, QueuesNothingFromALogThatCannotBeEmptied) {
    // The shrink seal lets the file grow but makes truncating it fail. Without MFD_ALLOW_SEALING
    // the seal could not be added.
    const int unshrinkable = memfd_create("log", MFD_ALLOW_SEALING);
    ASSERT_EQ(fcntl(unshrinkable, F_ADD_SEALS, F_SEAL_SHRINK), 0);
    Config::FilePath.Set("/proc/self/fd/" + std::to_string(unshrinkable));
    collector.Serve("/c", support::Reply());
    SendMsg("stuck");
    TextFileManager::TimeThread(queue);
    // Queued behind whatever the beat has queued. If "stuck" had gone into the queue, it would be
    // sent before the marker or with it, and since it also stays in the log it would be delivered
    // again later.
    queue.PushQueueHttps(SampleParam("marker", {}, {}));
    ASSERT_TRUE(RunUntil([&] { return !collector.Requests().empty(); }));

    EXPECT_THAT(Steps(BatchOf(collector.Requests().at(0))), ElementsAre("marker"));
    EXPECT_THAT(Steps(LoggedRecords()), ElementsAre("stuck", "BITryError"));
}

TEST_F(DeveloperStats, RestsWithoutTheFocus) {
    // Not used by name; it has to exist while the focus changes.
    const AnvilStatusManager listener;
    SendMsg("e");
    engine::SetFocused(false);
    TextFileManager::TimeThread(queue);
    EXPECT_THAT(LoggedRecords(), SizeIs(1));

    engine::SetFocused(true);
    // Nothing is served at "/c", so the collector answers 404. That status proves that the upload
    // did run once the focus was back.
    EXPECT_EQ(Number(BeatUntilReturned(), "statusCode"), 404);
}

TEST_F(DeveloperStats, StopsInTheMiddleOfARequestWithoutRecordingAFailure) {
    // Long enough that the held request cannot end through its time limit before Stop is called.
    Config::timeOut = 600'000;
    collector.Serve("/c", {.held = true});
    SendMsg("e");
    TextFileManager::TimeThread(queue);
    ASSERT_TRUE(RunUntil([&] { return !collector.Requests().empty(); }));

    queue.Stop();
    // An aborted request is not a failed one: neither the record nor an error is written to the
    // log.
    EXPECT_THAT(LoggedRecords(), SizeIs(0));
}

TEST_F(DeveloperStats, ObeysTheRemoteSwitches) {
    Config::url_switch.Set(collector.Url("/s"));
    Config::uid.Set("me");
    collector.Serve("/elsewhere", {.body = R"({"QL_POST_IS_QUEUE":0, "QL_ACTION_WHITELIST":"x", "QL_BI_APP_LOG":1})"});
    // The steps build on each other, since a reply changes just the switches that it brings. The
    // redirect is not followed, and a reply without QL_POST_IS_QUEUE is ignored as a whole. An
    // empty blacklist leaves the earlier "a|b" in force, so "c" remains allowed, and the whitelist
    // then wins over it. QL_BI_APP_LOG overrides the list of users: with "yes" debugging ends
    // although "me" is listed.
    const struct {
        support::Reply reply;
        std::string allowed;
        bool debug;
    } steps[] = {
        {{.status = 302, .headers = {{"Location", "/elsewhere"}}}, "abc", false},
        {{.body = R"({"QL_ACTION_BLACKLIST":"a", "QL_BI_APP_LOG":true})"}, "abc", false},
        {{.body = R"({"QL_POST_IS_QUEUE":0, "QL_ACTION_BLACKLIST":"a|b", "QL_BI_UID_LOG":"you|me"})"}, "c", true},
        {{.body = R"({"QL_POST_IS_QUEUE":0, "QL_ACTION_BLACKLIST":"", "QL_BI_UID_LOG":"me", "QL_BI_APP_LOG":"yes"})"},
         "c",
         false},
        {{.body = R"({"QL_POST_IS_QUEUE":0, "QL_ACTION_WHITELIST":"a|b", "QL_BI_APP_LOG":"TRUE"})"}, "ab", true},
    };
    for (const auto& [reply, allowed, debug] : steps) {
        SCOPED_TRACE(reply.body);
        collector.ServeOnce("/s", reply);
        // Called directly, so it runs on this thread and the switches are set when it returns.
        SwitchManager::WorkThread();
        for (const auto* name : {"a", "b", "c"}) {
            EXPECT_EQ(BIMangerImp::CheckBlackOrWhiteSwitch(name), runtime::Contains(allowed, name));
        }
        EXPECT_EQ(Config::isDebug, debug);
    }
    EXPECT_EQ(collector.Requests().at(0).body, "prod=project&TempID=" + Config::guidId.Get());
}

TEST(DeveloperStatsBatch, CanBeExpandedToObjects) {
    // Two layers are unfolded, the strings in the array and the ext string within each record.
    // Text that cannot be unfolded comes back as it was.
    EXPECT_EQ(HttpResponse::TryRevertToOriginJson(R"(["{\"step\":\"e\",\"ext\":\"{\\\"k\\\":1}\"}"])"),
              R"([{"step":"e", "ext":{"k":1}}])");
    EXPECT_EQ(HttpResponse::TryRevertToOriginJson("plain"), "plain");
}

TEST(DeveloperStatsChannel, DeliversEveryRecordOnceThroughAnOutage) {
    constexpr int kEvents = 60;
    constexpr int kFailures = 8;
    const support::TemporaryFolder folder;
    support::LoopbackServer collector({.tls = true});
    collector.Serve("/collection/", support::Reply());
    // The single replies are used up before the lasting one, so the first eight requests fail with
    // 503.
    for (int i = 0; i < kFailures; ++i) collector.ServeOnce("/collection/", {.status = 503});
    runtime::ReplaceFile(folder / "collector.pem", collector.CertificatePem());
    engine::Network().trustedCertificates = folder / "collector.pem";
    Game::QuillStatsChannel::CollectionHost = runtime::Replace(collector.Url(""), "https://", "");
    Config::FileHeartTime = 10;

    // Leaves out the requests that were answered with 503. Their records go back to the log and
    // are sent again, and would otherwise count twice.
    const auto delivered = [&] {
        std::vector<std::string> steps;
        for (const auto& request : collector.Requests() | std::views::drop(kFailures)) {
            std::ranges::copy(Steps(BatchOf(request)), std::back_inserter(steps));
        }
        return steps;
    };

    auto& stats = Game::StatsManager::Instance();
    // Adds the channel by hand instead of through StatsManager::Init, so that no other channel
    // takes part.
    stats.statsSdklist.emplace_back(std::make_unique<Game::QuillStatsChannel>())->Init(nullptr);
    // No switch server is configured, and the library reports that too.
    std::vector<std::string> sent{"BITryError"};
    for (int i = 0; i < kEvents; ++i) {
        // The second half is recorded while the worker returns the first to the log.
        ASSERT_TRUE(RunUntil([&] { return i < kEvents / 2 || !collector.Requests().empty(); }));
        stats.SentEvent(sent.emplace_back("event " + std::to_string(i)));
    }
    // Waits for at least as many records as were sent, so a duplicate ends the wait as well and is
    // then reported by the comparison.
    ASSERT_TRUE(RunUntil([&] { return delivered().size() >= sent.size(); }));
    stats.OnApplicationQuit();

    // Compared without order, because records that return after a failure can end up behind newer
    // ones.
    EXPECT_THAT(delivered(), testing::UnorderedElementsAreArray(sent));
    EXPECT_THAT(LoggedRecords(), SizeIs(0));
    EXPECT_EQ(collector.Requests().at(0).version, "HTTP/1.0");
}

}  // namespace
}  // namespace QuillStats
