/*
 * Unpacks archives, some made by the packer and some put together by hand, and looks at what
 * reaches the download folder. An archive is a plain row of entries, each a header followed by its
 * content. Names and sizes are checked over the whole archive before anything is written, while a
 * contradiction to the registered manifests shows only when its entry is reached. Success deletes
 * the archive, and failure keeps it.
 */
#include <gmock/gmock.h>

#include "content/operations/unpack_files.h"
#include "content/utility.h"
#include "content/versions/archive_entry.h"
#include "content/versions/versions.h"
#include "content_fixture.h"
#include "runtime/files.h"

namespace zorn::asset {
namespace {

using testing::HasSubstr;

/// One entry as the archive stores it, its length given separately so that it can lie.
runtime::Bytes Entry(std::string file, std::string_view content, std::int64_t size, std::string bundle = "other") {
    // The hash always fits the content, so only the size can be wrong: Entry("kept", "x", 2)
    // announces two bytes and is followed by one.
    auto bytes = ArchiveEntry{std::move(bundle), std::move(file), Utility::ComputeHash(runtime::AsBytes(content)), size}
                     .ToBytes();
    bytes.insert(bytes.end(), content.begin(), content.end());
    return bytes;
}

// Entries follow each other directly, with no count or table before them, so joining their bytes
// gives a valid archive.
runtime::Bytes Joined(std::initializer_list<runtime::Bytes> parts) {
    runtime::Bytes joined;
    for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

class Unpacking : public ContentTest {
protected:
    std::shared_ptr<UnpackFiles> Unpack(runtime::ByteView archive) const {
        // Writes the archive anew for each call, because a successful unpacking has deleted the
        // one before.
        runtime::ReplaceFile(path, archive);
        return RunToEnd(Versions::UnpackAsync(path));
    }

    // Can use scratch because members of the base class are initialized first.
    const std::filesystem::path path = scratch / "update.bin";
};

TEST_F(Unpacking, WritesWhatIsMissingSkipsWhatIsIntactAndDeletesTheArchive) {
    const auto packed =
        pack::Pack({Text("Assets/A/a.txt", "a"), Text("Assets/B/b.txt", "b")}, scratch / "out", {.archive = path});
    // The pair copies both bundles, and the reference keeps that copy alive to the end of the
    // test.
    const auto& [a, b] = std::pair(packed.bundles[0], packed.bundles[1]);
    runtime::ReplaceFile(DownloadFolder() / a.file, a.bytes);
    // Differs in length from the real bundle, and is longer, so the old tail must not survive
    // behind the new bytes.
    runtime::ReplaceFile(DownloadFolder() / b.file, "a stale copy that is longer than the bundle");

    std::vector<std::string> reported;
    auto unpack = Versions::UnpackAsync(path);
    // Can be attached after the call, since the operation reports only once RunToEnd lets frames
    // pass.
    unpack->updated += [&reported](const std::string& file, float) { reported.push_back(file); };
    RunToEnd(unpack);
    EXPECT_EQ(unpack->status(), OperationStatus::Success) << unpack->error();
    EXPECT_FLOAT_EQ(unpack->progress(), 1);
    EXPECT_EQ(runtime::ReadFile(DownloadFolder() / b.file), b.bytes);
    EXPECT_FALSE(runtime::FileExists(path));
    EXPECT_THAT(reported, testing::Contains(b.file));

    // An empty archive has no entries and so nothing to fail at. It succeeds and is deleted like
    // any other, which is why the next call no longer finds it.
    EXPECT_EQ(Unpack({})->status(), OperationStatus::Success);
    EXPECT_FALSE(runtime::FileExists(path));
    EXPECT_EQ(RunToEnd(Versions::UnpackAsync(path))->error(), "File not found.");
}

TEST_F(Unpacking, RefusesEntriesThatLieBeforeWritingAnything) {
    // Several cases use this name for their entry, so a write that comes before the checks would
    // change the text.
    runtime::ReplaceFile(DownloadFolder() / "kept", "untouched");
    const struct {
        const char* name;
        runtime::Bytes archive;
    } cases[] = {
        {"a name that leads out", Entry("../escaped", "x", 1)},
        {"an absolute name", Entry("/tmp/escaped", "x", 1)},
        {"an empty name", Entry("", "x", 1)},
        {"a negative size", Entry("kept", "x", -1)},
        {"a size beyond the end", Entry("kept", "x", 2)},
        {"a cut header", runtime::Bytes{0x05, 'a', 'b'}},
        {"an absurd name length", runtime::Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const auto unpack = Unpack(row.archive);
        EXPECT_EQ(unpack->status(), OperationStatus::Failed);
        // A refused archive stays in place, unlike one that was unpacked.
        EXPECT_TRUE(runtime::FileExists(path));
        EXPECT_EQ(runtime::ReadTextFile(DownloadFolder() / "kept"), "untouched");
    }
    // This is where "../escaped" would land, seen from the download folder.
    EXPECT_FALSE(runtime::FileExists(DownloadFolder().parent_path() / "escaped"));
}

TEST_F(Unpacking, StopsAtAnEntryThatContradictsTheManifests) {
    // Registers a manifest that knows assets/a with its true size, for the archive to contradict.
    PackPackage({Text("Assets/A/a.txt", "a")}, {.timestamp = 1});
    EXPECT_EQ(RunToEnd(Versions::InitializeAsync())->status(), OperationStatus::Success);
    const auto& known = *Versions::GetBundle("assets/a");
    // The first entry belongs to a bundle that no manifest lists, so there is nothing to compare
    // it with. The second uses a known bundle's name with a size of 2, which agrees with its own
    // content but not with the manifest.
    const auto unpack = Unpack(Joined({Entry("first", "1", 1), Entry(known.nameWithAppendHash, "ab", 2, known.name)}));
    EXPECT_EQ(unpack->error(), "getBundle.size != size");
    // The first entry stays written: this mismatch stops the work midway and does not undo what
    // came before.
    EXPECT_EQ(runtime::ReadTextFile(DownloadFolder() / "first"), "1");
    EXPECT_FALSE(runtime::FileExists(DownloadFolder() / known.nameWithAppendHash));
}

TEST_F(Unpacking, StopsWhenCanceledAndKeepsTheArchive) {
    // The content below, 1,048,576 bytes, is sixteen times this limit of 65,536, so the first
    // unpacking cannot be through before it is canceled.
    UnpackFiles::MaxBandwidth = 64 * 1024;
    const std::string big(1 << 20, 'z');
    runtime::ReplaceFile(path, Entry("big", big, std::ssize(big)));
    const auto first = Versions::UnpackAsync(path);
    first->Cancel();
    RunToEnd(first);
    EXPECT_EQ(first->error(), "User Cancel.");

    // A second worker on the archive waits for the first to let go of it, so this ends only if the first stopped.
    UnpackFiles::MaxBandwidth = 0;
    const auto second = RunToEnd(Versions::UnpackAsync(path));
    EXPECT_EQ(second->status(), OperationStatus::Success) << second->error();
    // The complete content shows that the canceled run kept the archive and that whatever it had
    // written did not spoil the second one.
    EXPECT_EQ(runtime::ReadTextFile(DownloadFolder() / "big"), big);
}

}  // namespace
}  // namespace zorn::asset
