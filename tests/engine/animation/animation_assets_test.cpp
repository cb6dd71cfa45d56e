/*
 * Writes small asset files into the package's Resources folder and loads them by name, to check
 * that one file finds the others it refers to and that a broken one is refused. Files that others
 * refer to are written along with them before the first lookup. A lookup that fails returns
 * nothing and leaves its reason in the log instead of throwing.
 */
#include "engine/animation/animator.h"
#include "engine/animation/sequencer.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/asset_kinds.h"
#include "engine/audio/audio_clip.h"
#include "engine/device/application.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "runtime/files.h"
#include "support/captured_log.h"

namespace engine {
namespace {

// Puts a file where FindAsset looks for it, replacing one left there under the same name.
void Ship(const std::string& name, std::string_view content) {
    runtime::ReplaceFile(Application().packagePath + "/Resources/" + name, content);
}

TEST(AnimationAssets, FilesReferToTheClipsAndSpritesThatTheyUse) {
    Ship("hop.anim", R"({"wrap": "Loop", "tracks": [{"position.y": [[0, 0], [0.5, 1], [1, 0]]}]})");
    Ship("player.controller", R"({"layers": [{"states": [{"name": "Hop", "clip": "hop.anim"}]}]})");
    Ship("intro.sequence", R"({"tracks": [{"clips": [{"duration": 2, "clip": "hop.anim"}]}]})");
    runtime::ReplaceFile(Application().packagePath + "/Resources/dot.png", EncodePng(Bitmap(2, 2)));
    Ship("dot.skeleton", R"({"parts": [{"name": "dot", "sprite": "dot.png#dot"}]})");

    const auto clip = FindAsset<AnimationClip>("hop.anim");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "hop");
    // Compares the objects themselves: the controller must hold the very clip found above, not a
    // second one read from the same file.
    EXPECT_EQ(FindAsset<AnimatorController>("player.controller")->AnimationClips().front(), clip);
    // The block's duration of 2 counts, not the clip's own last key at 1.
    EXPECT_EQ(FindAsset<Sequence>("intro.sequence")->Duration(), 2);
    EXPECT_EQ(FindAsset<SkeletonData>("dot.skeleton")->Parts().front().sprite, FindAsset<Sprite>("dot.png#dot"));
}

TEST(AnimationAssets, ADamagedFileGivesNoneAndOneReason) {
    // Both pictures exist, so g.skeleton does not fail for want of a file: its part starts with a
    // sprite of one picture and its animation switches to a sprite of another.
    runtime::ReplaceFile(Application().packagePath + "/Resources/red.png", EncodePng(Bitmap(2, 2)));
    runtime::ReplaceFile(Application().packagePath + "/Resources/blue.png", EncodePng(Bitmap(2, 2)));
    for (const auto& [name, text] : std::initializer_list<std::pair<const char*, std::string_view>>{
             {"a.wav", "RIFF\x04\0\0\0WAVE"},
             {"b.ogg", "OggS"},
             {"c.anim", R"({"tracks": [{"position.w": [[0, 1]]}]})"},
             {"d.controller", R"({"layers": [{"states": [{"name": "A", "clip": "none.anim"}]}]})"},
             {"e.sequence", R"({"tracks": 3})"},
             {"f.skeleton", R"({"parts": [{"name": "a", "parent": "a"}]})"},
             {"g.skeleton", R"({"parts": [{"name": "a", "sprite": "red.png#red"}],
                                "animations": [{"name": "b", "parts": {"a": {"sprite": [[0, "blue.png#blue"]]}}}]})"}}) {
        // A fresh log for each row, so that an error counts only for the file that caused it.
        const support::CapturedLog log;
        Ship(name, text);
        EXPECT_FALSE(FindAsset(name)) << name;
        // Exactly one error, which names the file that was asked for. For d.controller that is the
        // controller, although the clip it refers to is what cannot be found.
        EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr(name)));
    }
}

}  // namespace
}  // namespace engine
