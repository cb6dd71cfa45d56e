/*
 * Checks the helpers of UtilTool and ObjectExpand by their results: digests, path and text
 * parsing, walks over scene nodes, and deep copies. Files are written to a temporary folder, bad
 * input shows as an exception or as an entry in a captured log, and the copied types are described
 * to a runtime module before they are copied. In the scene and copy tests later checks read what
 * earlier calls changed, so the order of their lines matters.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "core/utility/util_tool.h"
#include "runtime/digest.h"
#include "runtime/files.h"
#include "runtime/type_builder.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace Zorn::Core {
namespace {

using testing::ElementsAre;

TEST(UtilTool, DigestsFilesAsOneStreamInPathOrder) {
    const support::TemporaryFolder folder;
    const runtime::Bytes a(3000, 'a');
    const runtime::Bytes b(3000, 'b');
    UtilTool::WriteAllBytes(folder / "deep/b", b);
    UtilTool::WriteAllBytes(folder / "deep/a", a);
    // The list is out of order and names a file that does not exist. The expected digest is that
    // of the 3000 bytes of a followed by the 3000 of b, so the missing file adds nothing and does
    // not stop the call.
    std::vector<std::string> files = {(folder / "deep/b").string(), (folder / "missing").string(),
                                      (folder / "deep/a").string()};
    auto both = a;
    both.insert(both.end(), b.begin(), b.end());
    EXPECT_EQ(UtilTool::GetMD5(files), runtime::Md5::Of(both));
    // GetMD5 sorts the caller's own vector, so a caller that needs its order must pass a copy.
    EXPECT_TRUE(std::ranges::is_sorted(files));
    EXPECT_EQ(UtilTool::GetMD5String("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_THROW((void)UtilTool::HashAlgorithmByString("abc", "NoSuchHash"), runtime::ArgumentError);
}

TEST(UtilTool, JoinsAndSplitsPaths) {
    // One separator is left at each joint, whichever side brought it. Empty parts add none, and
    // separators inside a part are turned into the chosen one, a forward slash unless given.
    EXPECT_EQ(UtilTool::PathCombine({"a/", "/b/", "c"}), "a/b/c");
    EXPECT_EQ(UtilTool::PathCombine({"a\\b", "", "c"}), "a/b/c");
    EXPECT_EQ(UtilTool::PathCombine('\\', {"a/b", "c/"}), "a\\b\\c");
    EXPECT_EQ(UtilTool::PathCombine({}), "");
    EXPECT_EQ(UtilTool::GetParentPath("a\\b/c.txt"), "a/b");
}

TEST(UtilTool, ReadsColoursAnglesEndPointsAndNumberLists) {
    const support::CapturedLog log;
    EXPECT_EQ(UtilTool::ToColor("#FF000080"), engine::Color(1, 0, 0, 128 / 255.0f));
    // Lower-case digits count as zero: "ff" gives a red of 0 where "FF" gives 1. The alpha,
    // written in plain digits, is 128 of 255 in both.
    EXPECT_EQ(UtilTool::ToColor("#ff000080"), engine::Color(0, 0, 0, 128 / 255.0f));
    // Without the leading # the result is white and one error is logged. The count below spans the
    // three calls, so the two before it must log nothing.
    EXPECT_EQ(UtilTool::ToColor("FF0000"), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(log.Errors().size(), 1);

    // Angles so large that subtracting 360 leaves them as they are still wrap, and end.
    for (const auto& [angle, wrapped] :
         {std::pair{540.f, 180.f}, {-190.f, 170.f}, {180.f, 180.f}, {-180.f, -180.f}, {1e10f, -80.f}, {-1e10f, 80.f}}) {
        // Both ends, 180 and -180, stay as they are. 1e10 leaves 280 when divided by 360, and 280
        // - 360 gives -80.
        EXPECT_EQ(UtilTool::WrapAngle(angle), wrapped) << angle;
    }
    // NaN is unequal to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(UtilTool::WrapAngle(std::numeric_limits<float>::infinity())));

    EXPECT_EQ(UtilTool::ToIPEndPoint("10.0.0.1:8080"), (Endpoint{"10.0.0.1", 8080}));
    // The last colon parts address from port, which lets an IPv6 address keep its own colons.
    EXPECT_EQ(UtilTool::ToIPEndPoint("::1:90"), (Endpoint{"::1", 90}));
    EXPECT_THROW((void)UtilTool::ToIPEndPoint("example.com", 80), runtime::FormatError);
    EXPECT_THROW((void)UtilTool::ToIPEndPoint("10.0.0.1"), runtime::ArgumentError);

    // The old entry 9 must be gone afterwards: the call replaces the map's content. Semicolons
    // number the groups from 0, and the empty one between ";;" keeps its number 1 with an empty
    // set.
    std::map<int, std::set<int>> groups = {{9, {9}}};
    EXPECT_EQ(UtilTool::GetStringsList("1,2;;3", groups),
              (std::map<int, std::set<int>>{{0, {1, 2}}, {1, {}}, {2, {3}}}));
    EXPECT_THROW(UtilTool::GetStringsList("1,x", groups), runtime::FormatError);
    // Here "x" is dropped without an error, whereas GetStringsList throws for it.
    EXPECT_EQ(UtilTool::SplitIntDouhaoAndFenhao("1,x,2;3"), (std::vector<std::vector<int>>{{1, 2}, {3}}));
    EXPECT_TRUE(UtilTool::SplitIntDouhaoAndFenhao("").empty());
    EXPECT_FALSE(UtilTool::StringHaveCn("abc"));
    EXPECT_TRUE(UtilTool::StringHaveCn("ab足"));
    // An empty std::function would throw when called; SafeExecute gives the default int instead.
    EXPECT_EQ(UtilTool::SafeExecute<int>(std::function<int(int)>(), 3), 0);
    EXPECT_EQ(UtilTool::SafeExecute<int>(std::function<int(int)>([](int v) { return v + 1; }), 3), 4);
}

struct Owner : engine::Component {};
struct Part : engine::Component {};

TEST(UtilTool, WalksSceneObjects) {
    const auto root = engine::Node::Create("X");
    const auto y = engine::Node::Create("Y", root);
    const auto z = engine::Node::Create("Z", y);
    // The topmost node is left out of the path, so the root's own path is empty. The overload
    // below puts the path in front of the text already in the string.
    EXPECT_EQ(UtilTool::GetTransformPath(*z), "Y/Z");
    EXPECT_EQ(UtilTool::GetTransformPath(*root), "");
    std::string path = "W";
    UtilTool::GetTransformPath(*z, path);
    EXPECT_EQ(path, "Y/Z/W");
    // Switched off first, to show that the search by name also finds inactive nodes, here two
    // levels down.
    z->SetActive(false);
    EXPECT_EQ(UtilTool::GetChildTransformByName(*root, "Z"), z);

    const auto owner = root->AddComponent<Owner>();
    root->AddComponent<Part>();
    y->AddComponent<Part>();
    z->AddComponent<Owner>();
    z->AddComponent<Part>();
    // There are three Parts, but Z, which is inactive and has an Owner of its own, does not count.
    // Those of X and Y remain.
    EXPECT_EQ(UtilTool::GetComponentsInChildrenUtilOrigin<Part>(*owner).size(), 2);

    UtilTool::SetLayer(*root, 5, true);
    EXPECT_EQ(z->Layer(), 5);
    // Without the flag only the node itself changes: Z goes to 4 while Y keeps the 5 that it got
    // from the root.
    UtilTool::SetLayer(*z, "Water");
    EXPECT_EQ(z->Layer(), 4);
    EXPECT_EQ(y->Layer(), 5);
    EXPECT_THROW(UtilTool::SetLayer(*z, "No such layer"), runtime::RangeError);
    const auto copy = UtilTool::InstantiateGameObject(y, root, true);
    EXPECT_EQ(copy->Name(), "Y");
    EXPECT_EQ(copy->Parent(), root);
    UtilTool::SafeDestroy(copy);
    // The handle is const and was not reassigned; it tests false because its node is gone.
    EXPECT_FALSE(copy);
    EXPECT_EQ(ObjectExpand::SafeGetComponent<Owner>(nullptr), nullptr);
    // Y was given only a Part above, yet the call yields an Owner.
    EXPECT_TRUE(ObjectExpand::ReceiveComponent<Owner>(y));
}

struct Badge {
    std::string name;
};

struct Squad {
    std::string name;
    std::vector<std::shared_ptr<Badge>> badges;
    std::shared_ptr<Badge> captain;
    int secret = 0;
};

// Can point to itself, which makes the cycle that DeepCopy must refuse.
struct Link {
    std::shared_ptr<Link> next;
};

TEST(UtilTool, DeepCopiesThePublicDataOfDescribedTypes) {
    auto& game = runtime::OpenModule("Game");
    game.Add<Badge>("Club.Badge").Field("name", &Badge::name);
    // DeepCopy learns the fields from these descriptions, so they come before the first copy. A
    // field marked NonPublic is left out.
    game.Add<Squad>("Club.Squad")
        .Field("name", &Squad::name)
        .Field("badges", &Squad::badges)
        .Field("captain", &Squad::captain)
        .Field("secret", &Squad::secret, runtime::Access::NonPublic);
    game.Add<Link>("Club.Link").Field("next", &Link::next);

    const auto source = std::make_shared<Squad>(Squad{"A", {std::make_shared<Badge>("gold")}, nullptr, 7});
    // The same badge is now reachable by two ways, through the list and as captain; neither may
    // lead from the copy back to the source.
    source->captain = source->badges[0];
    const auto copy = UtilTool::DeepCopy(source);
    ASSERT_NE(copy, source);
    EXPECT_EQ(copy->name, "A");
    ASSERT_EQ(copy->badges.size(), 1);
    EXPECT_NE(copy->badges[0], source->badges[0]);
    EXPECT_EQ(copy->badges[0]->name, "gold");
    ASSERT_NE(copy->captain, nullptr);
    EXPECT_NE(copy->captain, source->captain);
    // The copy has the default 0 and not the source's 7, since the field is not public.
    EXPECT_EQ(copy->secret, 0);

    const auto value = UtilTool::DeepCopy(*source);
    EXPECT_NE(value.captain, source->captain);
    EXPECT_EQ(UtilTool::DeepCopy(std::vector<std::string>{"a", "b"}), (std::vector<std::string>{"a", "b"}));

    const auto loop = std::make_shared<Link>();
    loop->next = loop;
    EXPECT_THROW((void)UtilTool::DeepCopy(loop), runtime::InvalidOperationError);
    // Breaks the cycle of shared pointers, without which the Link would never be freed.
    loop->next = nullptr;
}

}  // namespace
}  // namespace Zorn::Core
