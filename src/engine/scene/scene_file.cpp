/*
 * Turns JSON text into detached node trees or a single data asset. Reading a tree takes two
 * passes: the first creates nodes and adds components, noting each component with its JSON, and
 * the second converts that JSON and sets the fields. SceneReader owns the trees until Read hands
 * them over, so an exception in either pass destroys them along with the reader. While it works it
 * tracks the current node and field, which error messages name and relative node paths start from.
 * Each load function uses a reader for one call only.
 */
#include "engine/scene/scene_file.h"

#include <filesystem>

#include <fmt/format.h>

#include "runtime/json.h"
#include "runtime/types.h"

namespace engine {
namespace {
using runtime::FormatError;
using runtime::Json;
using runtime::Value;

const runtime::Type& TypeNamed(const std::string& name) {
    const auto* type = runtime::FindType(name);
    if (!type) throw FormatError(fmt::format("The type {} is unknown.", name));
    return *type;
}

// Returns its own argument, not a copy, so whatever is passed must outlive the loop that runs over
// the result.
const Json& AsList(const Json& json) {
    if (!json.is_array()) throw FormatError("A list is expected.");
    return json;
}

/// Builds the detached trees of one file, and destroys those that are not taken.
class SceneReader {
public:
    explicit SceneReader(const SceneSource& source) : mSource(source) {}
    // Two copies would both destroy the same trees.
    SceneReader(const SceneReader&) = delete;
    SceneReader& operator=(const SceneReader&) = delete;

    ~SceneReader() {
        for (const auto& root : mRoots) DestroyNow(root);
    }

    /// `topNodes` gives the list of top nodes in the parsed file.
    std::vector<Ref<Node>> Read(Json (*topNodes)(Json)) {
        try {
            // This must stay a local that lives through both loops, since `mComponents` keeps
            // pointers into it.
            const auto nodes = topNodes(runtime::ParseJson(mSource.text));
            for (const auto& node : AsList(nodes)) ReadNode(node, *mRoots.emplace_back(Node::CreateDetached("Node")));
            // Fields come second, because they may refer to anything in the file.
            for (const auto& [json, component] : mComponents) FillComponent(*json, *component);
        } catch (const std::exception& error) {
            // Text that does not parse fails before there is a node, and then the message has only
            // the file name.
            const auto place = mNode ? fmt::format(", node '{}', field '{}'", mNode->Path(), mField) : "";
            throw FormatError(fmt::format("{}{}: {}", mSource.fileName, place, error.what()));
        }
        // Leaves `mRoots` empty, so that the destructor does not destroy what the caller now has.
        return std::exchange(mRoots, {});
    }

    // Builds the object from the "type" key and sets every other key as a field of that type. The
    // catch puts the place in front of the message, as in "sword.json, field 'price': ...".
    std::shared_ptr<Object> ReadDataAsset() {
        try {
            const auto json = runtime::ParseJson(mSource.text);
            const auto& type = TypeNamed(json.at("type").get<std::string>());
            if (type.IsA(typeid(Component))) throw FormatError("A component is no data asset.");
            const auto target = type.Construct();
            const auto asset = target.To<std::shared_ptr<Object>>();
            // "items/sword.json" gives the name "sword". It is set before the fields are.
            asset->SetName(std::filesystem::path(mSource.fileName).stem());
            for (const auto& [key, value] : json.items()) {
                mField = key;
                if (key != "type") type.Set(target, key, ToValue(value));
            }
            return asset;
        } catch (const std::exception& error) {
            const auto place = mField.empty() ? "" : fmt::format(", field '{}'", mField);
            throw FormatError(fmt::format("{}{}: {}", mSource.fileName, place, error.what()));
        }
    }

private:
    // More than a note for error messages: NodeAt resolves paths that begin with a dot from
    // `mNode`, so this has to be called before a field's value is converted.
    void NowAt(Node& node, std::string field) {
        mNode = node;
        mField = std::move(field);
    }

    // Takes the name first, wherever it stands in the object, so that errors in the other fields
    // can name the node. A node without a name is an error of the field "name".
    void ReadNode(const Json& json, Node& node) {
        NowAt(node, "name");
        node.SetName(json.at("name").get<std::string>());
        for (const auto& [key, value] : json.items()) {
            // Needed anew for each key, because reading the children leaves the place at a
            // descendant.
            NowAt(node, key);
            if (key != "name") ReadNodeField(key, value, node);
        }
    }

    // Children are read depth first, each created under its parent. Components are added here but
    // keep their default fields until Read's second pass. An unknown key is an error, so a
    // misspelt one does not go unnoticed.
    void ReadNodeField(const std::string& key, const Json& json, Node& node) {
        if (key == "children") {
            for (const auto& child : AsList(json)) ReadNode(child, *Node::Create("Node", node));
        } else if (key == "components") {
            for (const auto& component : AsList(json)) {
                // Stores the address of the JSON element, not a copy of it.
                mComponents.emplace_back(&component,
                                         node.AddComponent(TypeNamed(component.at("type").get<std::string>())));
            }
        } else if (key == "tag") {
            node.tag = json.get<std::string>();
        } else if (key == "active") {
            node.SetActive(json.get<bool>());
        } else if (key == "layer") {
            node.SetLayer(ToValue(json).To<int>());
        } else if (key == "position") {
            node.SetLocalPosition(ToValue(json).To<Vector3>());
        } else if (key == "rotation") {
            node.SetLocalRotation(ToValue(json).To<Quaternion>());
        } else if (key == "scale") {
            node.SetLocalScale(ToValue(json).To<Vector3>());
        } else {
            throw FormatError("A node has no such field.");
        }
    }

    // Looks up the type by the object's dynamic class, so that the fields of the subclass are
    // found. "type" is skipped because it has already served to create the component, and
    // "enabled" goes through SetEnabled instead of a registered field.
    void FillComponent(const Json& json, Component& component) {
        const auto& type = *runtime::TypeOf(typeid(component));
        const auto target = Value::Borrow(component);
        for (const auto& [key, value] : json.items()) {
            NowAt(component.GetNode(), fmt::format("{}.{}", type.Name(), key));
            if (key == "enabled") {
                component.SetEnabled(value.get<bool>());
            } else if (key != "type") {
                type.Set(target, key, ToValue(value));
            }
        }
    }

    // Converts recursively, so lists and maps may hold references at any depth. An object is an
    // asset if it has "$asset", else a node or component if it has "$node", else a plain map. JSON
    // null becomes an empty Value.
    [[nodiscard]] Value ToValue(const Json& json) const {
        switch (json.type()) {
            case Json::value_t::boolean: return json.get<bool>();
            case Json::value_t::number_integer: return json.get<std::int64_t>();
            case Json::value_t::number_unsigned: return json.get<std::uint64_t>();
            case Json::value_t::number_float: return json.get<double>();
            case Json::value_t::string: return json.get<std::string>();
            case Json::value_t::array: return ToList(json);
            case Json::value_t::object:
                if (json.contains("$asset")) return ToAsset(json.at("$asset").get<std::string>());
                return json.contains("$node") ? ToReference(json) : ToMap(json);
            default: return {};
        }
    }

    [[nodiscard]] Value ToList(const Json& json) const {
        runtime::ValueList list;
        for (const auto& item : json) list.push_back(ToValue(item));
        return list;
    }

    [[nodiscard]] Value ToMap(const Json& json) const {
        runtime::ValueMap map;
        for (const auto& [key, item] : json.items()) map.Add(key, ToValue(item));
        return map;
    }

    [[nodiscard]] Value ToAsset(const std::string& name) const {
        // Calling an empty std::function would throw, so a source without a resolver is treated
        // like one that does not know the asset.
        auto asset = mSource.resolveAsset ? mSource.resolveAsset(name) : nullptr;
        if (!asset) throw FormatError(fmt::format("The asset {} is missing.", name));
        return asset;
    }

    // Without "$component" the result is the node itself. With it, the result is the first
    // component whose type is the wanted one or derives from it; components of unregistered types
    // are passed over.
    [[nodiscard]] Value ToReference(const Json& json) const {
        const auto node = NodeAt(json.at("$node").get<std::string>());
        if (!json.contains("$component")) return node;
        const auto& wanted = TypeNamed(json.at("$component").get<std::string>());
        for (const auto& component : node->GetComponents<Component>()) {
            const Component& object = *component;
            const auto* type = runtime::TypeOf(typeid(object));
            if (type && wanted.IsAssignableFrom(*type)) return component;
        }
        throw FormatError(fmt::format("'{}' has no {}.", node->Path(), wanted.FullName()));
    }

    [[nodiscard]] Ref<Node> NodeAt(std::string_view path) const {
        auto found = path.starts_with('.') ? mNode->Find(path) : nullptr;
        const auto top = path.substr(0, path.find('/'));
        for (const auto& root : mRoots) {
            // For "Menu/Title" the top is "Menu" and the rest starts at 5. For "Menu" alone the
            // minimum gives 4, the end of the path; a start of 5 would make substr throw. If
            // several top nodes share the name, later ones are tried until one has the path.
            if (!found && root->Name() == top) found = root->Find(path.substr(std::min(top.size() + 1, path.size())));
        }
        if (!found) throw FormatError(fmt::format("There is no node '{}'.", path));
        return found;
    }

    // Only a reference, so a reader must not outlive its source.
    const SceneSource& mSource;
    std::vector<Ref<Node>> mRoots;
    std::vector<std::pair<const Json*, Ref<Component>>> mComponents;
    Ref<Node> mNode;
    std::string mField;
};

}  // namespace

std::shared_ptr<Node> LoadTemplate(const SceneSource& source) {
    // Wraps the whole file in a list of one, so that Read treats it as the only top node and
    // `front` has an element.
    const auto root = SceneReader(source).Read([](Json file) { return Json::array({std::move(file)}); }).front();
    // The deleter's hold keeps the memory valid should the tree be destroyed before the pointer goes.
    return {root.Get(), [held = root->shared_from_this()](Node*) mutable { DestroyNow(std::exchange(held, nullptr)); }};
}

std::shared_ptr<Object> LoadDataAsset(const SceneSource& source) { return SceneReader(source).ReadDataAsset(); }

Ref<Scene> LoadScene(const SceneSource& source, SceneMode mode) {
    // The file is read in full before Open, so a faulty one throws while the loaded scenes are
    // still there, even in Single mode.
    const auto roots = SceneReader(source).Read([](Json file) { return std::move(file.at("nodes")); });
    const Ref<Scene> scene = Scene::Open(std::filesystem::path(source.fileName).stem(), mode);
    scene->Adopt(roots);
    return scene;
}

}  // namespace engine
