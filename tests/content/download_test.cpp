/*
 * Downloads files from loopback servers that misbehave on demand and checks the status, the error
 * text and the bytes left on disk. A reply given with ServeOnce is used up before the lasting one
 * given with Serve, which lets a first try fail and a retry of the same object succeed.
 * RunDownload runs frames until a download has settled, and the tests call it again after each
 * Retry.
 */
#include <gmock/gmock.h>

#include "content/download/download.h"
#include "content/download/download_files.h"
#include "content/utility.h"
#include "content/versions/encrypted_header.h"
#include "content/versions/versions.h"
#include "content_fixture.h"
#include "engine/net/network_settings.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "support/loopback_server.h"

namespace zorn::asset {
namespace {

using namespace std::chrono_literals;
using support::LoopbackServer;
using support::Range;
using support::Reply;
using testing::HasSubstr;

// Counting text does not repeat itself at a fixed distance, so bytes written at a wrong offset
// show. With their commas, the numbers below 10 take 20 characters, those below 100 take 270 and
// those below 1000 take 3600, which makes 3890. Another 3222 numbers of 5 characters each end at
// exactly 20,000, with 4221 as the last.
std::string Body() {
    std::string body;
    for (int i = 0; body.size() < 20'000; ++i) body += fmt::format("{},", i);
    return body;
}

std::shared_ptr<Download> RunDownload(const std::shared_ptr<Download>& download) {
    const auto completed = [&] {
        // Being done is not enough: the download must also have left the running list, so that a
        // Retry right afterwards does not meet its old entry.
        return download->isDone() && std::ranges::count(Download::Progressing(), download) == 0;
    };
    EXPECT_TRUE(support::RunUntil(completed));
    return download;
}

std::string Contents(const std::filesystem::path& path) {
    // A missing file gives a text that no served body equals, so a comparison fails readably
    // instead of throwing.
    return runtime::FileExists(path) ? std::string(runtime::AsText(runtime::ReadFile(path))) : "<none>";
}

class Downloads : public ContentTest {
protected:
    LoopbackServer server;
    const std::string body = Body();
};

TEST_F(Downloads, EndInAClearErrorOrTheRightFileAndARetryRecovers) {
    const auto size = std::ssize(body);
    auto wrong = body;
    // Changes the comma after 36 and leaves the length alone, so only the hash can tell this body
    // from the right one.
    wrong[100] = '#';
    // A size of 0 stands for a file whose size is not known beforehand, and the row with the
    // shifted range gets it by leaving the field out. The sign-in page is 20 characters long,
    // which is the number in its two errors: in the second of them the 3000 characters already
    // held are not counted in.
    const struct {
        const char* name;
        Reply reply;
        /// What the device holds beforehand.
        std::optional<std::string> partial;
        /// Empty for a download that succeeds at once.
        std::string error;
        bool checksHash = false;
        std::int64_t size;
        /// What a failure leaves is kept, to be resumed.
        bool keeps = false;
    } cases[] = {
        {"connection cut", {.body = body, .cutAfter = 5000}, {}, "Download lenght 5000 mismatch", false, size, true},
        {"range ignored", {.body = body, .range = Range::Ignored}, body.substr(0, 3000), "", false, size},
        {"range shifted", {.body = body, .range = Range::Shifted}, body.substr(0, 3000), "range does not start"},
        {"range refused", {.body = body, .range = Range::Refused}, body.substr(0, 3000), "", false, size},
        {"file too long", {.body = body}, body + "tail", "", false, size},
        {"chunked, size unknown", {.body = body, .chunked = true}, {}, "", false, 0},
        {"chunked, size known", {.body = body, .chunked = true}, {}, "", true, size},
        {"404 with a body", {.status = 404, .body = "<html>gone</html>"}, {}, "HTTP 404 Not Found", false, size},
        {"500 with a body", {.status = 500, .body = "<html>oops</html>"}, {}, "HTTP 500", false, 0},
        {"a whole page for the file", {.body = "<html>sign in</html>"}, {}, "Download lenght 20 mismatch", false, size},
        {"a whole page for its rest",
         {.body = "<html>sign in</html>", .range = Range::Ignored},
         body.substr(0, 3000),
         "Download lenght 20 mismatch",
         false,
         size},
        {"wrong bytes", {.body = wrong}, {}, "Download hash", true, size},
        {"endless body", {.body = body, .endless = true}, {}, "Download lenght", false, size},
        {"endless body, size unknown", {.body = body, .endless = true}, {}, "no known size and passed 1 MB", false, 0},
        {"stated length past the limit", {.body = std::string(2 << 20, 'x')}, {}, "passed 1 MB", false, 0},
        {"stall", {.body = body, .holdAfter = 5000}, {}, "stopped answering", false, size, true},
    };
    engine::Network().stallTimeout = 500ms;
    // This is 1,048,576 bytes. The 20,000 of the body stay far below it, while the body of 2 << 20
    // characters is twice as long. The rows that expect this limit have no known size; the endless
    // body with a known size fails on its length instead.
    Versions::MaxDownloadSize = 1 << 20;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row gets its own address and file, so replies and leftovers do not mix: "range
        // ignored" becomes "/range_ignored". The leading slash is cut for the file, because
        // appending an absolute path would replace the download folder.
        const auto path = "/" + runtime::Replace(row.name, " ", "_");
        const auto savePath = DownloadFolder() / path.substr(1);
        if (row.partial) runtime::ReplaceFile(savePath, *row.partial);
        // The row's reply answers the first request for this path, and later requests get the
        // whole body.
        server.ServeOnce(path, row.reply);
        server.Serve(path, Reply{.body = body});

        const auto download = RunDownload(
            Download::DownloadAsync({.hash = row.checksHash ? Utility::ComputeHash(runtime::AsBytes(body)) : "",
                                     .savePath = savePath.string(),
                                     .size = row.size,
                                     .url = server.Url(path)}));
        if (row.error.empty()) {
            EXPECT_EQ(download->status(), DownloadStatus::Success) << download->error();
        } else {
            EXPECT_EQ(download->status(), DownloadStatus::Failed);
            EXPECT_THAT(download->error(), HasSubstr(row.error));
            // A failed download must not leave a file that could pass for the right one. Only the
            // rows for the cut and the stall leave a part to resume from.
            EXPECT_NE(Contents(savePath), body);
            EXPECT_EQ(runtime::FileExists(savePath), row.keeps);
            // The stalled reply is still held by the server, so it is let go before the retry asks
            // again.
            if (row.reply.holdAfter) server.Release();
            download->Retry();
            RunDownload(download);
            EXPECT_EQ(download->status(), DownloadStatus::Success) << download->error();
        }
        EXPECT_EQ(Contents(savePath), body);
        // The count covers the whole file, not just what the last request brought: after the cut
        // at 5000 the retry fetches only the rest, yet 20,000 is reported.
        EXPECT_EQ(download->downloadedBytes(), size);
    }
}

TEST_F(Downloads, KeepWhatArrivedBeforeACutAndResumeFromItsLastByte) {
    server.ServeOnce("/a", {.body = body, .cutAfter = 5000});
    server.Serve("/a", Reply{.body = body});
    const auto savePath = DownloadFolder() / "a";
    const auto download = RunDownload(Download::DownloadAsync(server.Url("/a"), savePath, {}, std::ssize(body)));
    EXPECT_EQ(Contents(savePath), body.substr(0, 5000));
    download->Retry();
    RunDownload(download);
    EXPECT_EQ(Contents(savePath), body);
    // The 5000 bytes held have the offsets 0 to 4999, and the request begins at the last of them,
    // so one byte is fetched twice. A range that begins there can be satisfied even when the file
    // is already complete, which one beginning at the file's length cannot.
    EXPECT_EQ(server.Requests("/a").back().headers["range"], "bytes=4999-");
}

TEST_F(Downloads, ResumeOverFtp) {
    std::filesystem::create_directory(scratch / "served");
    runtime::ReplaceFile(scratch / "served/a.bin", body);
    // Port 0 lets the system choose a free one, which Process then reads from the program's
    // output.
    const Process ftp({"/usr/bin/python3", "-m", "pyftpdlib", "-i", "127.0.0.1", "-p", "0", "-d", scratch / "served"});
    // What the device holds differs from the server's file, which shows that only the rest is fetched.
    const std::string partial(5000, 'x');
    const auto savePath = DownloadFolder() / "a.bin";
    runtime::ReplaceFile(savePath, partial);

    const auto url = fmt::format("ftp://127.0.0.1:{}/a.bin", ftp.Port());
    const auto download = RunDownload(Download::DownloadAsync(url, savePath, {}, std::ssize(body)));
    EXPECT_EQ(download->status(), DownloadStatus::Success) << download->error();
    // Of the 5000 characters held, 4999 stay and the last is overwritten by the overlapping byte.
    // With the 15,001 that were fetched this makes 20,000.
    EXPECT_EQ(Contents(savePath), partial.substr(0, 4999) + body.substr(4999));
}

TEST_F(Downloads, FailForAServerWhoseCertificateIsNotTrusted) {
    LoopbackServer secure({.tls = true});
    secure.Serve("/a", Reply{.body = body});
    const auto savePath = DownloadFolder() / "a";
    const auto download = RunDownload(Download::DownloadAsync(secure.Url("/a"), savePath, {}, std::ssize(body)));
    EXPECT_EQ(download->status(), DownloadStatus::Failed);
    EXPECT_THAT(download->error(), HasSubstr("certificate"));

    // Naming the server's own certificate is all that changes between the two tries, so the first
    // failure came from the certificate check and not from the reply.
    runtime::ReplaceFile(scratch / "trusted.pem", secure.CertificatePem());
    engine::Network().trustedCertificates = scratch / "trusted.pem";
    download->Retry();
    RunDownload(download);
    EXPECT_EQ(download->status(), DownloadStatus::Success) << download->error();
    EXPECT_EQ(Contents(savePath), body);
}

TEST_F(Downloads, FailWhenTheFolderCannotBeWrittenAndRecoverOnceItCan) {
    server.Serve("/a", Reply{.body = body});
    // A file where the folder should be stops even a process that may write anywhere.
    runtime::ReplaceFile(scratch / "blocked", "");
    const auto savePath = scratch / "blocked/a";
    const auto download = RunDownload(Download::DownloadAsync(server.Url("/a"), savePath, {}, std::ssize(body)));
    EXPECT_EQ(download->status(), DownloadStatus::Failed);
    EXPECT_NE(download->error(), "");

    // The file has to go first, because a folder cannot be created under a name that a file holds.
    std::filesystem::remove(scratch / "blocked");
    std::filesystem::create_directory(scratch / "blocked");
    download->Retry();
    RunDownload(download);
    EXPECT_EQ(download->status(), DownloadStatus::Success) << download->error();
}

TEST_F(Downloads, CheckAnEncryptedFileAgainstItsOwnHeader) {
    const auto payload = runtime::ToBytes(body);
    // An encrypted file is its header followed by the payload, and the size given to the download
    // covers both.
    auto file = EncryptedHeader::For(payload);
    file.insert(file.end(), payload.begin(), payload.end());
    auto tampered = file;
    // Flips one bit in the payload's last byte. The length and the header stay as they were, so
    // only a check of the contents can notice.
    tampered.back() ^= 1;
    server.ServeOnce("/a", {.body = std::string(runtime::AsText(tampered))});
    server.Serve("/a", Reply{.body = std::string(runtime::AsText(file))});

    const auto savePath = DownloadFolder() / "a";
    // The hash passed here is wrong on purpose. The retry succeeds all the same, which shows that
    // the header decides for an encrypted file.
    const auto download = RunDownload(Download::DownloadAsync({.encryption = true,
                                                               .hash = "not the header's",
                                                               .savePath = savePath.string(),
                                                               .size = std::ssize(file),
                                                               .url = server.Url("/a")}));
    EXPECT_THAT(download->error(), HasSubstr("Download hash"));
    // Bytes that failed the check are removed, so the retry does not resume from them.
    EXPECT_FALSE(runtime::FileExists(savePath));
    download->Retry();
    RunDownload(download);
    EXPECT_EQ(download->status(), DownloadStatus::Success) << download->error();
}

TEST_F(Downloads, JoinOnlyADownloadThatIsStillUnderWay) {
    server.Serve("/a", Reply{.body = "a"});
    server.Serve("/slow", Reply{.held = true});
    const auto slow = Download::DownloadAsync(server.Url("/slow"), DownloadFolder() / "slow");
    const auto first = RunDownload(Download::DownloadAsync(server.Url("/a"), DownloadFolder() / "a"));
    // While the slow download is still open, the finished one stays in the cache. That is the case
    // wanted here: an entry that is found but is already over.
    ASSERT_TRUE(Download::Cache().contains(server.Url("/a")));

    int calls = 0;
    const auto second =
        Download::DownloadAsync(server.Url("/a"), DownloadFolder() / "a", [&calls](Download&) { ++calls; });
    EXPECT_NE(second, first);
    // No frame has run since the second download began, so it is still under way and a further
    // request for its address joins it.
    EXPECT_EQ(Download::DownloadAsync(server.Url("/a"), DownloadFolder() / "a"), second);
    EXPECT_TRUE(support::RunUntil([&] { return calls == 1; }));
    // The held reply is let go and run to its end, so that no download outlives the test.
    server.Release();
    RunDownload(slow);
}

TEST_F(Downloads, CountACanceledFileAsMissingAndFetchItOnRetry) {
    server.Serve("/a", Reply{.body = body});
    // Held, so that it cannot finish before it is canceled; the lasting reply is there for the
    // retry.
    server.ServeOnce("/b", {.body = body, .held = true});
    server.Serve("/b", Reply{.body = body});
    const auto files = std::vector<DownloadInfo>{
        {.savePath = (DownloadFolder() / "a").string(), .size = std::ssize(body), .url = server.Url("/a")},
        {.savePath = (DownloadFolder() / "b").string(), .size = std::ssize(body), .url = server.Url("/b")},
    };
    const auto operation = Versions::DownloadAsync(files);
    ASSERT_TRUE(support::RunUntil([] { return Download::Progressing().size() == 1; }));
    Download::Cache().at(server.Url("/b"))->Cancel();
    RunToEnd(operation);
    // The message says that some of the files failed to download, so a canceled file counts as a
    // failed one.
    EXPECT_EQ(operation->error(), "部分文件下载失败。");

    server.Release();
    operation->Retry();
    RunToEnd(operation);
    EXPECT_EQ(operation->status(), OperationStatus::Success) << operation->error();
    EXPECT_EQ(Contents(DownloadFolder() / "b"), body);
    EXPECT_FLOAT_EQ(operation->progress(), 1);
}

}  // namespace
}  // namespace zorn::asset
