#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/clone.h"
#include "engine/scene/node.h"

namespace engine {
class Button;
class Image;
class Text;
class TextField;
class Toggle;
}  // namespace engine

namespace Game {

class UIIcon;
class UITexture;

/// Helpers over the scene hierarchy for the gameplay scripts and the presentation: finding children by name or path,
/// switching subtrees on and off, moving them to a layer, cloning, getting or adding components, placing, and
/// fitting a label with an ellipsis. A missing or destroyed object is never an error: lookups give null, predicates
/// false, and actions do nothing. Main thread only.
class ObjectCommon {
public:
    using NodeRef = engine::Ref<engine::Node>;

    ObjectCommon() = delete;

    /// `go` itself when it is null, when `name` is empty, or when `includeSelf` holds and `go` bears the name;
    /// else the descendant at `name`, a child's name or a path such as "a/b"; null when nothing is there.
    [[nodiscard]] static NodeRef GetChild(const NodeRef& go, std::string_view name, bool includeSelf = false);

    /// The first direct child of that name, in child order.
    [[nodiscard]] static NodeRef GetDirectChild(const NodeRef& go, std::string_view name);

    /// As GetChild, but null for a null node or an empty name.
    [[nodiscard]] static NodeRef GetTransChild(const NodeRef& trans, std::string_view name, bool includeSelf = false);

    /// The nearest ancestor of that name; `childObj` itself is never looked at.
    [[nodiscard]] static NodeRef GetParentSceneNode(const NodeRef& childObj, std::string_view name);

    /// The names from the top node down to `trans`, joined by "/"; "tran is null" for a null node.
    [[nodiscard]] static std::string GetTransFullName(const NodeRef& trans);

    /// Whether the node lies in a scene that has a name.
    [[nodiscard]] static bool InScene(const NodeRef& go);

    /// The `T` on the child that GetChild finds; null for a null node, an empty name, or a child or component that
    /// is missing.
    template <class T>
    [[nodiscard]] static engine::Ref<T> GetChildComponent(const NodeRef& go, std::string_view name) {
        if (!go || name.empty()) return {};
        const auto child = GetChild(go, name);
        return child ? child->GetComponent<T>() : engine::Ref<T>();
    }

    [[nodiscard]] static engine::Ref<engine::Text> GetChildText(const NodeRef& go, std::string_view name);
    [[nodiscard]] static engine::Ref<UITexture> GetChildUITexture(const NodeRef& go, std::string_view name);
    [[nodiscard]] static engine::Ref<engine::TextField> GetChildUIInput(const NodeRef& go, std::string_view name);
    [[nodiscard]] static engine::Ref<engine::Toggle> GetChildUIToggle(const NodeRef& go, std::string_view name);
    [[nodiscard]] static engine::Ref<engine::Toggle> GetChildToggle(const NodeRef& go, std::string_view name) {
        return GetChildUIToggle(go, name);
    }
    [[nodiscard]] static engine::Ref<engine::Button> GetChildUIButton(const NodeRef& go, std::string_view name);
    [[nodiscard]] static engine::Ref<engine::Image> GetChildUISprite(const NodeRef& go, std::string_view name);
    [[nodiscard]] static engine::Ref<UIIcon> GetRenderTextureAtlasIcon(const NodeRef& go, std::string_view name);

    /// The node's `T`, added first if it has none; null for a null node.
    template <std::derived_from<engine::Component> T>
    static engine::Ref<T> GetOrAddComponent(const NodeRef& go) {
        return go ? go->GetOrAddComponent<T>() : engine::Ref<T>();
    }

    template <std::derived_from<engine::Component> T>
    static engine::Ref<T> AddComponent(const NodeRef& go) {
        return GetOrAddComponent<T>(go);
    }

    /// GetOrAddComponent on the child that GetChild finds; null for an empty name or a missing child.
    template <std::derived_from<engine::Component> T>
    static engine::Ref<T> AddChildComponent(const NodeRef& go, std::string_view name) {
        if (!go || name.empty()) return {};
        return GetOrAddComponent<T>(GetChild(go, name));
    }

    /// The same, where an empty name means `go` itself.
    template <std::derived_from<engine::Component> T>
    static engine::Ref<T> GetChildComponentAddIfNotExist(const NodeRef& go, std::string_view name) {
        return go ? GetOrAddComponent<T>(GetChild(go, name)) : engine::Ref<T>();
    }

    /// The `T`s of `trans`, or with a name of the child that GetTransChild finds; none for a null node or a missing
    /// child.
    template <class T>
    [[nodiscard]] static std::optional<std::vector<engine::Ref<T>>> GetComponents(const NodeRef& trans,
                                                                                  std::string_view name) {
        if (!trans) return std::nullopt;
        const auto holder = name.empty() ? trans : GetTransChild(trans, name);
        if (!holder) return std::nullopt;
        return holder->GetComponents<T>();
    }

    /// A clone under `parentTrs`, or at the top of the active scene, with its local placement kept, switched on and
    /// at scale one.
    static NodeRef Instantiate(const NodeRef& go, const NodeRef& parentTrs);

    /// The same for a component: the clone's `T`.
    template <std::derived_from<engine::Component> T>
    static engine::Ref<T> Instantiate(const engine::Ref<T>& go, const NodeRef& parentTrs) {
        if (!go) return {};
        const auto clone = Instantiate(NodeRef(go->GetNode()), parentTrs);
        return clone ? clone->GetComponent<T>() : engine::Ref<T>();
    }

    /// Keeps the node's tree across scene loads.
    static NodeRef DontDestroyOnLoad(const NodeRef& obj);

    /// Depth first, children before their parent; only flags that differ are changed.
    static void SetActive(const NodeRef& gobj, bool active);
    static void SetChildrenActive(const NodeRef& gobj, bool active);
    static void SetObjActive(const NodeRef& go, bool active);

    /// The direct children named `child` get `active`, all the others the opposite.
    static void SetChildActive(const NodeRef& go, std::string_view child, bool active);

    /// These three reach inactive nodes as well.
    static void SetObjectAndChildrenLayer(const NodeRef& gObj, int layer);
    static bool SetObjAllChildLayer(const NodeRef& parentObj, int layer);
    static void SetObjLayer(const NodeRef& tran, int layer, bool recursively);

    static void RevertTransform(const NodeRef& trans);

    /// Each replaces one coordinate and keeps the others: of the position in the world, or of the local one.
    static void SetPositionX(const NodeRef& transform, float newValue);
    static void SetPositionY(const NodeRef& transform, float newValue);
    static void SetPositionZ(const NodeRef& transform, float newValue);
    static void SetLocalPositionX(const NodeRef& transform, float newValue);
    static void SetLocalPositionZ(const NodeRef& transform, float newValue);

    /// Sets the state so that the toggle's listeners run even when it does not change: the group hears that the
    /// toggle is on, and the value-changed listeners get `isOn`.
    static void InitToggleIsOn(const engine::Ref<engine::Toggle>& tog, bool isOn);
    static void InitToggleIsOn(const NodeRef& obj, bool isOn);

    /// Sets `value`, cut so that it fits the label's width: the last character that still fits and all after it
    /// give way to "...". The dots themselves are not measured.
    static void SetTextWithEllipsis(const engine::Ref<engine::Text>& text, std::string_view value);

    /// Appends, depth first and parents first, every renderer with a shared material, inactive ones included.
    static void GetRenderComponent(const NodeRef& obj, std::vector<engine::Ref<engine::Renderer>>& list);

    /// Kept for the scripts that call it; a button's colours need no update.
    static void UpdateButtonGray(const engine::Ref<engine::Button>& /*btn*/, bool /*disableColorWhite*/) {}

    /// Destroys every descendant within the call, deepest first, and leaves `gobj` without children.
    static void DestoryChildren(const NodeRef& gobj);
};

}  // namespace Game
