/*
 * Tests how a language is chosen and loaded, how its texts, pictures and sounds reach components,
 * and how sheets of cells are parsed. The fixture puts packed string tables on a shelf of assets,
 * and Localizer loads them from there into static state: a key, an index and the table that
 * answers. The key is also stored in the preferences, so the order of initialising, loading and
 * switching matters. After a load, components keep their old content until InjectAll hands out the
 * new one. The sheet tests at the end use none of this state.
 */
#include "core/utility/gzip_tools.h"
#include "engine/animation/sequencer.h"
#include "engine/assets/text_asset.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "presentation/localization/lang_bridge.h"
#include "presentation/localization/lang_key.h"
#include "presentation/localization/localizer.h"
#include "presentation/localization/localizers.h"
#include "presentation/localization/sheet_parser.h"
#include "presentation/support/asset_shelf.h"
#include "presentation/ui/ui_board.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "support/captured_log.h"
#include "support/frames.h"
#include "support/temporary_folder.h"

namespace Game::testing_support {
namespace {

using I18n::Localizer;
using I18n::SheetParser;
using testing::ElementsAre;

/// A language file as the content carries it.
std::shared_ptr<engine::TextAsset> LanguageFile(const Zorn::Core::StringTable& table) {
    // The table is written out first and then gzipped. A language asset lacking this form cannot
    // be loaded, which the broken one below is for.
    return std::make_shared<engine::TextAsset>("lang",
                                               Zorn::Core::GZipTools::Gzip(Zorn::Core::WriteStringTable(table)));
}

/// English and simplified Chinese tables on the shelf, a French one that is empty, and a device in China.
class Localisation : public UiBoard {
protected:
    Localisation() {
        shelf->framesToLoad = 0;
        Zorn::Core::StringTable english;
        english.Add("hello", "Hello");
        // Only English has this entry. Its two placeholders serve the formatting tests.
        english.Add("greet", "Hi {0}, {1}!");
        Zorn::Core::StringTable chinese;
        chinese.Add("hello", "你好");
        shelf->Put("Config/GameLang/en-us", LanguageFile(english));
        shelf->Put("Config/GameLang/zh-cn", LanguageFile(chinese));
        // An empty but well-formed table and three bytes that are no gzip data are separate ways
        // for a load to fail.
        shelf->Put("Config/GameLang/fr-fr", LanguageFile({}));
        shelf->Put("Config/GameLang/broken", std::make_shared<engine::TextAsset>("broken", runtime::Bytes{1, 2, 3}));
        engine::Device().locale = "zh-CN";
    }

    // Installed by its initialiser, which runs before the constructor's body fills it.
    std::shared_ptr<support::AssetShelf> shelf = support::AssetShelf::Install();
};

TEST_F(Localisation, TheDevicesLanguageDecidesWhileNoneIsStored) {
    // The script or region picks between the two forms of Chinese: Hant and HK give zh-tw, and a
    // bare zh gives zh-cn. French falls back to English although it has a file on the shelf.
    // zhuang begins with the same letters but is no tag of Chinese, so comparing a prefix is not
    // enough.
    for (const auto& [locale, key] : std::vector<std::pair<std::string, std::string>>{{"zh-CN", "zh-cn"},
                                                                                      {"zh-Hans-CN", "zh-cn"},
                                                                                      {"zh", "zh-cn"},
                                                                                      {"zh-Hant-TW", "zh-tw"},
                                                                                      {"zh-HK", "zh-tw"},
                                                                                      {"fr-FR", "en-us"},
                                                                                      {"zhuang", "en-us"}}) {
        EXPECT_EQ(I18n::LangKey::Get(locale), key) << locale;
    }
    // A setting of blanks counts as none, so the device's locale decides, and Initialize then
    // stores the key that it chose.
    engine::Preferences::Instance().SetString("I18n.Setting", "   ");
    Localizer::Initialize();
    EXPECT_EQ(Localizer::CurrentLangKey(), "zh-cn");
    EXPECT_EQ(Localizer::CurrentLangIndex(), 1);
    EXPECT_EQ(Localizer::GetText("hello"), "你好");
    EXPECT_EQ(engine::Preferences::Instance().GetString("I18n.Setting"), "zh-cn");

    // Now a stored key is there, and it wins over the device, which is still set to Chinese.
    engine::Preferences::Instance().SetString("I18n.Setting", "en-us");
    Localizer::Initialize();
    EXPECT_EQ(Localizer::GetText("hello"), "Hello");
    EXPECT_EQ(Localizer::CurrentLangIndex(), 0);
}

TEST_F(Localisation, ALanguageWithoutAReadableTableLeavesTheActiveOneAsItIs) {
    Localizer::Initialize();
    // The table is empty, unreadable or absent. In all three cases key, texts and stored setting
    // must stay together as they were.
    for (const auto* key : {"fr-fr", "broken", "missing"}) {
        SCOPED_TRACE(key);
        Localizer::LoadLang(key);
        EXPECT_EQ(Localizer::CurrentLangKey(), "zh-cn");
        EXPECT_EQ(Localizer::GetText("hello"), "你好");
        EXPECT_EQ(engine::Preferences::Instance().GetString("I18n.Setting"), "zh-cn");
    }
    // Switching alone keeps the table that answers.
    Localizer::ChangeLanguage("en-us");
    EXPECT_EQ(Localizer::CurrentLangIndex(), 0);
    EXPECT_EQ(engine::Preferences::Instance().GetString("I18n.Setting"), "en-us");
    // The language passed here does not pick a table: the Chinese one is still loaded and answers.
    EXPECT_EQ(Localizer::GetTextFromId("hello", "en-us"), "你好");
    // An id that is not found comes back as its own text. Ids are case-sensitive, so Hello with a
    // capital is not the entry hello.
    EXPECT_EQ(Localizer::GetText("Hello"), "Hello");
    EXPECT_FALSE(Localizer::Has("HELLO"));
}

TEST_F(Localisation, LabelsChangeLanguageOnlyWhenEveryoneIsToldTo) {
    Localizer::Initialize();
    auto& node = Box(root, {0, 0, 100, 20});
    auto& label = *node.AddComponent<engine::Text>();
    auto& localizer = *node.AddComponent<I18n::TextLocalizer>();
    localizer.textId = "hello";
    // The localizer fills its label when frames run, not at the moment it is added.
    support::StepFrames();
    EXPECT_EQ(label.GetText(), "你好");

    Localizer::LoadLang("en-us");
    // Loading replaces the table but leaves labels alone; only InjectAll passes the new texts on.
    EXPECT_EQ(label.GetText(), "你好");
    Localizer::InjectAll();
    EXPECT_EQ(label.GetText(), "Hello");

    const support::CapturedLog log;
    // The new id is checked before anything is changed, so a failure keeps both the old id and the
    // old text.
    EXPECT_FALSE(localizer.ChangeID("nowhere"));
    EXPECT_THAT(log.Errors(), ElementsAre("Text ID: nowhere is not available."));
    EXPECT_EQ(label.GetText(), "Hello");
    EXPECT_EQ(localizer.textId, "hello");
    EXPECT_FALSE(localizer.ChangeID(""));

    localizer.Clear();
    EXPECT_EQ(label.GetText(), "");
    engine::DestroyNow(&node);
    // A destroyed localizer must leave the list, or the next InjectAll would reach a component
    // that is gone.
    EXPECT_TRUE(Localizer::Localizers().empty());
}

TEST_F(Localisation, PicturesAndSoundsFollowTheLanguagesIndex) {
    auto& imageNode = Box(root, {0, 0, 10, 10});
    auto& raw = *imageNode.AddComponent<engine::RawImage>();
    // The node is off while the localizer is added, so that its pictures are set before it is
    // first enabled. The sound below is set up in the same way.
    imageNode.SetActive(false);
    auto& pictures = *imageNode.AddComponent<I18n::ImageLocalizer>();
    pictures.textures = {Plain(kRed), Plain(kGreen), Plain(kBlue)};
    imageNode.SetActive(true);

    auto& soundNode = *engine::Node::Create("Sound");
    auto& source = *soundNode.AddComponent<engine::AudioSource>();
    soundNode.SetActive(false);
    auto& sounds = *soundNode.AddComponent<I18n::AudioLocalizer>();
    const auto english = std::make_shared<engine::AudioClip>("en", 1, 8000, std::vector<std::int16_t>(8000));
    const auto chinese = std::make_shared<engine::AudioClip>("zh", 1, 8000, std::vector<std::int16_t>(8000));
    // The position in the list is the language's index: 0 for English, 1 for simplified Chinese.
    sounds.clips = {english, chinese};
    soundNode.SetActive(true);
    support::StepFrames();

    // Before any table has loaded, the first language's.
    EXPECT_EQ(raw.GetTexture(), pictures.textures[0]);
    EXPECT_EQ(source.Clip(), english);

    Localizer::Initialize();
    Localizer::InjectAll();
    EXPECT_EQ(raw.GetTexture(), pictures.textures[1]);
    EXPECT_EQ(source.Clip(), chinese);
    // The injector is in use while its component lives, so none is waiting. Destroying the node
    // returns it to the pool, where it can be used again.
    EXPECT_EQ(I18n::InjectorPool::Waiting<I18n::AudioSourceInjector>(), 0);
    engine::DestroyNow(&soundNode);
    EXPECT_EQ(I18n::InjectorPool::Waiting<I18n::AudioSourceInjector>(), 1);
}

TEST_F(Localisation, TheBridgeFormatsTextsAndFallsBackOnlyForEmptyOnes) {
    Localizer::Initialize();
    Localizer::LoadLang("en-us");
    EXPECT_EQ(LangBridge::GetZFormat("greet", "Ann", "Bo"), "Hi Ann, Bo!");
    const std::vector<std::string> names{"Cy", "Di"};
    EXPECT_EQ(LangBridge::GetZInternFormat("greet", names), "Hi Cy, Di!");
    const std::vector<runtime::Value> values{runtime::Value(3), runtime::Value(true)};
    // The number becomes 3 and the boolean becomes True, with a capital.
    EXPECT_EQ(LangBridge::GetGCFormat("greet", values), "Hi 3, True!");
    // The text asks for {1} but only {0} is given. This throws instead of leaving the placeholder
    // in the text.
    EXPECT_THROW((void)LangBridge::GetZFormat("greet", "Ann"), runtime::FormatError);
    // The fallback serves only an empty id. An unknown id still comes back as itself.
    EXPECT_EQ(LangBridge::Get("missing", "fallback"), "missing");
    EXPECT_EQ(LangBridge::Get("", "fallback"), "fallback");
}

TEST_F(Localisation, ASequenceSwitchesALabelBetweenTheIdsOfItsClips) {
    Localizer::Initialize();
    Localizer::LoadLang("en-us");
    auto& stage = *engine::Node::Create("Stage");
    auto& node = Box(root, {0, 0, 100, 20}, "Label");
    // The track's path, Label, is looked up from the node that carries the sequencer, so the label
    // has to be its child.
    node.SetParent(&stage);
    auto& label = *node.AddComponent<engine::Text>();
    node.AddComponent<I18n::TextLocalizer>();
    const auto sequence = engine::Sequence::Parse("Intro", R"({"tracks": [{"kind": "textLocalizer", "path": "Label",
        "clips": [{"start": 0, "duration": 1, "textId": "hello"}, {"start": 2, "duration": 1, "textId": "greet"}]}]})");
    auto& sequencer = *stage.AddComponent<engine::Sequencer>();
    sequencer.sequence = sequence;
    // The clip's name in the sequence is its text id, not the translated text.
    EXPECT_EQ(sequence->Tracks()[0].clips[1].custom->DisplayName(), "greet");

    std::vector<std::string> shown;
    for (int step = 0; step < 7; ++step) {
        // The first step shows the time 0, so the seven readings fall at 0, 0.5, 1, 1.5, 2, 2.5
        // and 3 seconds. A clip covers its start but not its end: at 1 and at 3 the label is
        // already empty. The greeting keeps its placeholders because a clip passes no arguments.
        support::StepSeconds(0.5);
        shown.push_back(label.GetText());
    }
    EXPECT_THAT(shown, ElementsAre("Hello", "Hello", "", "", "Hi {0}, {1}!", "Hi {0}, {1}!", ""));
    // A clip without a text id is refused when the sequence is parsed, not when it plays.
    EXPECT_THROW(
        (void)engine::Sequence::Parse("Bad", R"({"tracks": [{"kind": "textLocalizer", "clips": [{"duration": 1}]}]})"),
        runtime::FormatError);
}

TEST(Sheets, ReadQuotedCellsAndKeepTheCarriageReturnOfAnUnquotedLastCell) {
    using Rows = SheetParser::Sheet;
    const auto comma = SheetParser::Delimiter::Comma;
    struct Case {
        const char* data;
        SheetParser::Delimiter delimiter;
        Rows rows;
    };
    // Each kind of line end acts as a carriage return and a line feed. The row is cut at the line
    // feed, so an unquoted last cell keeps the return: in the fourth case b and c gain one, while
    // d, at the end of the text, has none. Inside quotes a line end stays in the cell but takes
    // the long form too.
    for (const auto& [data, delimiter, rows] : std::vector<Case>{
             {"a,\"b,c\",d", comma, {{"a", "b,c", "d"}}},
             {"\"x\"\"y\"", comma, {{"x\"y"}}},
             {"a,b\r\nc,d\r\n", comma, {{"a", "b\r"}, {"c", "d\r"}}},
             {"a,b\nc\rd", comma, {{"a", "b\r"}, {"c\r"}, {"d"}}},
             {"\"a\"\r\n\"b\"", comma, {{"a"}, {"b"}}},
             {"\"two\nlines\",x", comma, {{"two\r\nlines", "x"}}},
             {"a\"b\"c,d", comma, {{"ab", "d"}}},
             {"\"\"q\"", comma, {{"\"q"}}},
             {"a,b\tc", SheetParser::Delimiter::Tab, {{"a,b", "c"}}},
             // Two quotes are an empty cell, before a delimiter, a line end or the end of the text.
             {"\"\",b\n\"\"\nc,\"\"", comma, {{"", "b\r"}, {""}, {"c", ""}}},
             {"", comma, {}},
         }) {
        SCOPED_TRACE(data);
        // A closing quote ends the cell's content, so in a"b"c the c is dropped. Two quotes stand
        // for one quote when more text follows them, and for an empty cell otherwise. With tabs as
        // the delimiter, a comma is ordinary text.
        EXPECT_EQ(SheetParser::Parse(data, delimiter), rows);
    }
}

TEST(Sheets, ReadFilesInTheEncodingNamedAndByTheirMarkFirst) {
    const support::TemporaryFolder folder;
    const auto tab = SheetParser::Delimiter::Tab;
    struct Case {
        const char* name;
        runtime::Bytes file;
        std::string_view encoding;
        SheetParser::Sheet rows;
    };
    // The mark 0xFF 0xFE means UTF-16 with the low byte first; it overrules the encoding named and
    // does not end up in the first cell. Bytes that the encoding cannot hold become U+FFFD, which
    // is EF BF BD in UTF-8, instead of failing the whole file. That literal is split in two
    // because the letter b would otherwise be read as another hexadecimal digit.
    for (const auto& [name, file, encoding, rows] : std::vector<Case>{
             {"UTF-8 when none is named", {0xE4, 0xB8, 0xAD, '\t', 'b'}, "", {{"中", "b"}}},
             {"GB18030", {0xD6, 0xD0, 0xCE, 0xC4, '\t', 'b'}, "GB18030", {{"中文", "b"}}},
             {"Latin-1", {'c', 'a', 'f', 0xE9}, "ISO-8859-1", {{"café"}}},
             {"a mark over the name", {0xFF, 0xFE, 'a', 0, '\t', 0, 'b', 0}, "GB18030", {{"a", "b"}}},
             {"bytes the encoding cannot hold",
              {'a', 0x80, 'b', 0x81},
              "GB18030",
              {{"a\xEF\xBF\xBD"
                "b\xEF\xBF\xBD"}}},
         }) {
        SCOPED_TRACE(name);
        runtime::ReplaceFile(folder / "sheet.txt", runtime::ByteView(file));
        EXPECT_EQ(SheetParser::LoadFromPath(folder / "sheet.txt", tab, encoding), rows);
    }
    // The file from the last case is still there, so the exception is about the encoding's name.
    // An unknown name does not fall back to UTF-8.
    EXPECT_THROW((void)SheetParser::LoadFromPath(folder / "sheet.txt", tab, "no such encoding"),
                 runtime::ArgumentError);
}

}  // namespace
}  // namespace Game::testing_support
