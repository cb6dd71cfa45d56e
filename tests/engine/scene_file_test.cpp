/*
 * Loads nodes and components from JSON text, clones the result, and checks what a failed load
 * reports and leaves behind. The fixture registers the component and struct types under the names
 * the text uses, and supplies the function that turns an asset name into an object. References in
 * the text are paths to nodes, which become typed references during loading and are redirected
 * when a template is cloned.
 */
#include <gmock/gmock.h>

#include "engine/scene/clone.h"
#include "engine/scene/scene_file.h"
#include "runtime/type_builder.h"

namespace engine {
namespace {
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Link {
    std::string name;
    Ref<Object> object;
};

// Only the four fields registered in Describe are read from a file or carried into a clone. The
// other two keep their initial values, which lets the tests tell copied state from fresh state.
struct Door : Component {
    static void Describe(runtime::TypeBuilder<Door>& type) {
        type.Base<Component>()
            .Field("tint", &Door::tint)
            .Field("twin", &Door::twin)
            .Field("links", &Door::links)
            .Field("sound", &Door::sound);
    }

    // Records what the reference held when the hook ran, so a reference filled in later would show
    // up as null here.
    void OnCreated() override { twinWhenCreated = twin; }

    Color tint;
    Ref<Door> twin;
    std::vector<Link> links;
    std::shared_ptr<Object> sound;
    Ref<Door> twinWhenCreated;
    int timesOpened = 0;
};

class SceneFile : public testing::Test {
protected:
    SceneFile() {
        auto& module = runtime::OpenModule("Test");
        module.Add<Door>("Door");
        module.Add<Link>().Field("name", &Link::name).Field("object", &Link::object);
    }

    // An unknown asset name yields null, which the loader turns into an error. The resolver
    // captures the fixture, so a source must not be used after it.
    [[nodiscard]] SceneSource Source(std::string_view text) const {
        return {"Doors/hall.json", text, [this](const std::string& name) { return name == "creak" ? creak : nullptr; }};
    }

    const std::shared_ptr<Object> creak = std::make_shared<Object>("creak");
};

// A path such as "./Wing" starts at the node that holds the component, while "Gate" starts at the
// top. The link also names a component, since its field is a plain Object reference and could mean
// any of them.
constexpr std::string_view kGate = R"({
    "name": "Gate", "position": [1, 2, 3],
    "components": [{"type": "Door", "tint": [1, 0, 0], "twin": {"$node": "./Wing"}, "sound": {"$asset": "creak"},
                    "links": [{"name": "self", "object": {"$node": "Gate", "$component": "Door"}}]}],
    "children": [{"name": "Wing", "components": [{"type": "Door", "enabled": false}]}]
})";

TEST_F(SceneFile, AClonesReferencesLeadIntoTheCloneBeforeItsFirstHook) {
    auto gate = LoadTemplate(Source(kGate));
    const auto model = gate->GetComponent<Door>();
    model->timesOpened = 3;
    // Loading a template runs no OnCreated, and its nodes cannot be found by name.
    EXPECT_FALSE(model->twinWhenCreated || FindNode("Gate"));

    const auto door = Instantiate(gate)->GetComponent<Door>();
    // Destroying the template before the checks proves that nothing in the clone still points into
    // it.
    gate.reset();
    EXPECT_FALSE(model);
    EXPECT_EQ(door->Name(), "Gate(Clone)");
    EXPECT_EQ(door->GetNode().Position(), Vector3(1, 2, 3));
    // Three numbers are enough for a colour; alpha then defaults to 1.
    EXPECT_EQ(door->tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(door->twinWhenCreated, door->GetNode().Find("Wing")->GetComponent<Door>());
    EXPECT_FALSE(door->twin->Enabled());
    EXPECT_EQ(door->links.at(0).object, door);
    EXPECT_EQ(door->sound, creak);
    EXPECT_EQ(door->timesOpened, 0);
}

TEST_F(SceneFile, ABadSceneNamesThePlaceAndLeavesTheOldOneAlone) {
    const auto old = LoadScene(Source(R"({"nodes": [)" + std::string(kGate) + "]}"), SceneMode::Single);
    EXPECT_EQ(old->Name(), "hall");

    // Each entry pairs a faulty field of node B with the text its error must contain. In the twin
    // case ".." leads to A, which exists but has no Door.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": [{"type": "Window"}])", "Window"},
        {R"("components": [{"type": "Door", "colour": 1}])", "Door.colour"},
        {R"("components": [{"type": "Door", "tint": [1]}])", "Door.tint"},
        {R"("components": [{"type": "Door", "twin": {"$node": ".."}}])", "Door.twin"},
        {R"("components": [{"type": "Door", "sound": {"$asset": "bang"}}])", "bang"},
        {R"("layer": 32)", "layer"},
    };
    for (const auto& [field, named] : cases) {
        const auto text = R"({"nodes": [{"name": "A", "children": [{"name": "B", )" + field + "}]}]}";
        EXPECT_THAT(
            [&] { LoadScene(Source(text), SceneMode::Single); },
            ThrowsMessage<runtime::FormatError>(AllOf(HasSubstr("hall.json"), HasSubstr("A/B"), HasSubstr(named))));
    }
    // Single mode would replace the loaded scene on success, so after six failures the first one
    // must still own its node.
    EXPECT_EQ(FindNode("Gate")->GetScene(), old);
}

}  // namespace
}  // namespace engine
