/*
 * Tests the calls that leave the engine: native functions found by library and name, and plugin
 * classes reached through PluginObject. A small peer, installed as test.Echo, hands back its first
 * argument or what it was made with, so a value that returns equal has survived the conversion
 * both ways.
 */
#include <deque>

#include <gmock/gmock.h>

#include "engine/device/screen.h"
#include "engine/native/entry_point.h"
#include "engine/native/plugin_bridge.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Echo : PluginPeer {
    explicit Echo(runtime::ValueList arguments) : made(std::move(arguments)) {}

    runtime::Value Invoke(std::string_view method, const runtime::ValueList& arguments) override {
        // Other names go to the base class, whose PluginError the test of missing members expects.
        return method == "echo" ? arguments.at(0) : PluginPeer::Invoke(method, arguments);
    }

    runtime::Value Field(std::string_view name) const override {
        return name == "made" ? made.at(0) : PluginPeer::Field(name);
    }

    runtime::ValueList made;
};

void InstallEcho() {
    InstallPluginClass("test.Echo",
                       {.construct = [](const auto& arguments) { return std::make_shared<Echo>(arguments); },
                        .statics = std::make_shared<Echo>(runtime::ValueList{})});
}

TEST(EntryPoint, TellsAMissingLibraryFromAMissingFunction) {
    // Construction and call both stand inside the lambda, so the error may come from either.
    EXPECT_THAT([] { EntryPoint<void()>("nowhere", "Run")(); },
                ThrowsMessage<LibraryNotFoundError>(HasSubstr("'nowhere'")));
    EXPECT_THAT([] { EntryPoint<void()>("zorn_runtime", "Run")(); },
                ThrowsMessage<EntryPointNotFoundError>(AllOf(HasSubstr("'zorn_runtime'"), HasSubstr("'Run'"))));
}

TEST(PluginBridge, CarriesNullsTextsAndObjectsBothWays) {
    using Text = std::optional<std::string>;
    InstallEcho();
    const auto object = PluginObject::Create("test.Echo", {2.5});
    const auto statics = PluginObject::Class("test.Echo");

    EXPECT_EQ(object.Get<double>("made"), 2.5);
    // An absent text and an empty one must stay distinct on the way out and back.
    EXPECT_EQ(object.Call<Text>("echo", Text()), std::nullopt);
    EXPECT_EQ(object.Call<Text>("echo", ""), "");
    // Comparing the peers shows that the very same object came back, not a copy.
    EXPECT_EQ(statics.Call<PluginObject>("echo", object).Peer(), object.Peer());
    EXPECT_FALSE(statics.Call<PluginObject>("echo", PluginObject()));
}

TEST(PluginBridge, ReportsWhatIsMissingOrOfAnotherType) {
    InstallEcho();
    const auto object = PluginObject::Create("test.Echo");

    EXPECT_THROW((void)PluginObject::Create("test.Missing"), PluginError);
    EXPECT_THROW(object.Call("missing"), PluginError);
    EXPECT_THROW((void)object.Get<int>("missing"), PluginError);
    // The call itself succeeds; it is the returned text that cannot become an int, hence another
    // type of error than for a missing name.
    EXPECT_THROW(object.Call<int>("echo", "text"), runtime::CastError);
    EXPECT_THROW(PluginObject().Call("echo", 1), runtime::InvalidOperationError);
}

TEST(PluginBridge, FindsTheShippedClassesUnlessOneIsInstalledInTheirPlace) {
    constexpr auto kReplaced = "brae.kivaapptracking.anvil.AnvilMarshallingUtil";
    InstallPluginClass(kReplaced, {.statics = std::make_shared<Echo>(runtime::ValueList{})});
    Screen().safeInsets = {0, 0, 44, 0};
    const auto tool = PluginObject::Create("com.quillgame.utils.PluginTool");

    EXPECT_EQ(tool.Call<int>("GetNotchLength", 4), 44);
    EXPECT_EQ(tool.Call<int>("GetNotchLength", 1), -1);
    EXPECT_EQ(PluginObject::Class(kReplaced).Call<int>("echo", 5), 5);
}

TEST(PluginBridge, HasRoomForOnlySoManyFrames) {
    {
        // Makes one frame more than may be open. The frame at index kMaxDepth - 1 is the last to
        // open, and the next one exists but reports itself closed.
        const std::deque<LocalFrame> frames(LocalFrame::kMaxDepth + 1);
        EXPECT_TRUE(frames[LocalFrame::kMaxDepth - 1].IsOpen());
        EXPECT_FALSE(frames.back().IsOpen());
    }
    // The frame that never opened must not be counted down either, or the depth would end at -1.
    EXPECT_EQ(LocalFrame::Depth(), 0);
}

}  // namespace
}  // namespace engine
