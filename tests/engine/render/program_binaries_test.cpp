/*
 * Checks the files in which linked shader programs are kept between uses, first as plain bytes and
 * then through drawing. The fixture points the application at a temporary folder, draws with a
 * shader text and compares the folder before and after to find the file that the text produced.
 * The tests then alter that file and draw with the same text again: the colour on screen and the
 * captured log tell whether the program came from the file or was linked again.
 */
#include <set>

#include "engine/device/application.h"
#include "engine/render/gpu/program_binaries.h"
#include "runtime/digest.h"
#include "runtime/files.h"
#include "stage.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace engine::stage {
namespace {
namespace fs = std::filesystem;
namespace binaries = gpu::program_binaries;
using support::Shows;

// Name and colour both become part of the shader's text, so two calls that differ in either give
// different texts and thus different kept files.
std::string Flat(std::string_view name, std::string_view color) {
    return fmt::format("#pragma name \"{}\"\n#pragma fragment\nvoid main() {{ fragColor = {}; }}", name, color);
}

class ProgramBinaries : public testing::Test {
protected:
    ProgramBinaries() {
        // The folders have to be set before the first drawing, since that already writes below
        // data/Cache/Programs.
        Application().SetFolders((folder / "package").string(), (folder / "data").string());
        // So that the programs that the screen itself needs are kept before any test's.
        (void)Drawn(Flat("White", "vec4(1.0)"));
    }

    /// Draws a square with a shader made anew from `text`, and reads its middle.
    static Color32 Drawn(const std::string& text) {
        FlatCamera();
        Square({50, 50, 0}, 20, std::make_shared<Material>(Shader::Register(text)));
        return CaptureScreen().At(50, 50);
    }

    /// The files kept so far.
    [[nodiscard]] std::set<fs::path> Kept() const {
        std::set<fs::path> files;
        // The folder may not exist yet, and directory_iterator throws on a missing one.
        if (!fs::exists(folder / "data/Cache/Programs")) return files;
        for (const auto& entry : fs::directory_iterator(folder / "data/Cache/Programs")) files.insert(entry.path());
        return files;
    }

    /// Draws with a shader of `text` for the first time, which should show `color`, and finds the file it kept.
    [[nodiscard]] fs::path KeptFor(const std::string& text, const Color& color) const {
        // The listing must be taken before Drawn, which is what adds the file.
        const auto before = Kept();
        EXPECT_THAT(Drawn(text), Shows(color));
        std::vector<fs::path> added;
        // set_difference needs sorted input, which is why Kept returns a std::set.
        std::ranges::set_difference(Kept(), before, std::back_inserter(added));
        EXPECT_EQ(added.size(), 1);
        // EXPECT_EQ lets the test go on after a failure, so front() still has to be guarded
        // against an empty list.
        return added.empty() ? fs::path() : added.front();
    }

    const support::TemporaryFolder folder;
};

TEST(ProgramBinaryFile, ReadsItsLayoutAndRefusesWhatIsDamaged) {
    const runtime::Bytes binary{0xb1, 0xb2, 0xb3};
    const auto check = runtime::Md5::Of(binary);
    runtime::Bytes file{'Z', 'P', 'R', 'G', 1, 0, 0, 0};
    for (std::uint8_t index = 0; index < 16; ++index) file.push_back(0xa0 + index);  // the key
    // Numbers are stored low byte first: 0x34, 0x12 reads as 0x1234, and the length 3 is that of
    // `binary`.
    file.insert(file.end(), {0x34, 0x12, 0, 0, 3, 0, 0, 0});                         // the format, the length
    file.insert(file.end(), check.begin(), check.end());
    file.insert(file.end(), binary.begin(), binary.end());

    const auto kept = binaries::Decode(file);
    EXPECT_EQ(kept.key.front(), 0xa0);
    EXPECT_EQ(kept.key.size(), 16);
    EXPECT_EQ(kept.format, 0x1234U);
    EXPECT_EQ(kept.binary, binary);
    EXPECT_EQ(binaries::Encode(kept), file);

    // Flips one bit in a copy, so that a case differs from the good file at one place only.
    const auto changed = [&](std::size_t at) {
        auto copy = file;
        copy[at] ^= 1;
        return copy;
    };
    // The file has 8 + 16 + 8 + 16 + 3 = 51 bytes, so size - 19 is byte 32, the first of the
    // checksum, and size - 1 is the last of the binary. The other cases are a file one byte short
    // and one with a byte too many.
    for (const auto& damaged : {changed(0), changed(4), changed(file.size() - 1), changed(file.size() - 19),
                                runtime::Bytes(file.begin(), file.end() - 1), [&] {
                                    auto longer = file;
                                    longer.push_back(0);
                                    return longer;
                                }()}) {
        EXPECT_THROW((void)binaries::Decode(damaged), runtime::FormatError);
    }
}

TEST_F(ProgramBinaries, TakeBackWhatWasKeptForTheSameTexts) {
    const auto red = Flat("Red", "vec4(1.0, 0.0, 0.0, 1.0)");
    const fs::path redFile = KeptFor(red, kRed);
    const fs::path greenFile = KeptFor(Flat("Green", "vec4(0.0, 1.0, 0.0, 1.0)"), kGreen);

    // Only a program that really comes from its file can draw what another one's binary draws.
    auto swapped = binaries::Decode(runtime::ReadFile(redFile));
    // The key stays that of the red text and Encode writes a checksum for the new binary, so the
    // file still passes as red's own.
    swapped.binary = binaries::Decode(runtime::ReadFile(greenFile)).binary;
    runtime::ReplaceFile(redFile, binaries::Encode(swapped));
    const support::CapturedLog log;
    EXPECT_THAT(Drawn(red), Shows(kGreen));
    EXPECT_THAT(log.All(), testing::IsEmpty());
}

TEST_F(ProgramBinaries, AreLinkedAgainFromTheTextWhenDamagedForeignOrRefused) {
    const auto blue = Flat("Blue", "vec4(0.0, 0.0, 1.0, 1.0)");
    const fs::path file = KeptFor(blue, kBlue);
    const runtime::Bytes good = runtime::ReadFile(file);

    struct Case {
        std::string name;
        runtime::Bytes bytes;
        std::string logged;
    };
    auto foreign = binaries::Decode(good);
    // The checksum covers the binary alone, so this file decodes well and fails only when its key
    // is compared.
    foreign.key[0] ^= 1;
    auto refused = binaries::Decode(good);
    // Keeps the length, and Encode computes the checksum anew, so the bytes get past Decode and it
    // is the driver that turns them down.
    std::ranges::fill(refused.binary, 0x5a);
    auto damaged = good;
    // Changed in the encoded file itself, so the checksum no longer matches.
    damaged.back() ^= 1;
    for (const auto& [name, bytes, logged] :
         {Case{"damaged", damaged, "unreadable"}, Case{"another key", binaries::Encode(foreign), "another driver's"},
          Case{"not the driver's", binaries::Encode(refused), "refused by the driver"},
          Case{"empty", {}, "unreadable"}}) {
        SCOPED_TRACE(name);
        runtime::ReplaceFile(file, bytes);
        // Begun anew for each case, so that ElementsAre sees that case's single warning and no
        // earlier one.
        const support::CapturedLog log;
        EXPECT_THAT(Drawn(blue), Shows(kBlue));
        EXPECT_THAT(log.At(runtime::LogLevel::Warning), testing::ElementsAre(testing::HasSubstr(logged)));
        // The bad file must have been replaced by a newly linked one. Comparing bytes counts on
        // the driver giving the same binary for the same text.
        EXPECT_EQ(runtime::ReadFile(file), good);
    }
}

}  // namespace
}  // namespace engine::stage
