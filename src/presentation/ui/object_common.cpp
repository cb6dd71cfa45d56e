/*
 * Helpers over scene nodes and their components: finding, cloning, switching, moving and
 * destroying them. They accept a null node and then do nothing or return an empty result, so
 * lookups can be chained without checks between them. Those that switch or destroy children walk a
 * copy of the child list, because such calls can change the list under the loop.
 */
#include "presentation/ui/object_common.h"

#include "engine/scene/scene.h"
#include "engine/ui/bound_call.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "presentation/atlas/ui_icon.h"
#include "presentation/images/ui_texture.h"
#include "runtime/text.h"

namespace Game {

using engine::Node;
using engine::Ref;

// An empty name returns the node itself, and so does its own name when includeSelf is set.
Ref<Node> ObjectCommon::GetChild(const NodeRef& go, std::string_view name, bool includeSelf) {
    if (!go || name.empty() || (includeSelf && go->Name() == name)) return go;
    return go->Find(name);
}

Ref<Node> ObjectCommon::GetDirectChild(const NodeRef& go, std::string_view name) {
    if (!go) return {};
    for (auto* child : go->Children()) {
        if (child->Name() == name) return child;
    }
    return {};
}

// Differs from GetChild in one case: an empty name finds nothing here instead of returning the
// node.
Ref<Node> ObjectCommon::GetTransChild(const NodeRef& trans, std::string_view name, bool includeSelf) {
    return trans && !name.empty() ? GetChild(trans, name, includeSelf) : NodeRef();
}

// The search starts at the parent, so the node itself never matches, and the nearest ancestor of
// that name wins.
Ref<Node> ObjectCommon::GetParentSceneNode(const NodeRef& childObj, std::string_view name) {
    for (auto node = childObj ? childObj->Parent() : NodeRef(); node; node = node->Parent()) {
        if (node->Name() == name) return node;
    }
    return {};
}

std::string ObjectCommon::GetTransFullName(const NodeRef& trans) { return trans ? trans->Path() : "tran is null"; }

// A node whose scene has an empty name counts as being in none.
bool ObjectCommon::InScene(const NodeRef& go) {
    if (!go) return false;
    const auto scene = go->GetScene();
    return scene && !scene->Name().empty();
}

Ref<engine::Text> ObjectCommon::GetChildText(const NodeRef& go, std::string_view name) {
    return GetChildComponent<engine::Text>(go, name);
}

Ref<UITexture> ObjectCommon::GetChildUITexture(const NodeRef& go, std::string_view name) {
    return GetChildComponent<UITexture>(go, name);
}

Ref<engine::TextField> ObjectCommon::GetChildUIInput(const NodeRef& go, std::string_view name) {
    return GetChildComponent<engine::TextField>(go, name);
}

Ref<engine::Toggle> ObjectCommon::GetChildUIToggle(const NodeRef& go, std::string_view name) {
    return GetChildComponent<engine::Toggle>(go, name);
}

Ref<engine::Button> ObjectCommon::GetChildUIButton(const NodeRef& go, std::string_view name) {
    return GetChildComponent<engine::Button>(go, name);
}

Ref<engine::Image> ObjectCommon::GetChildUISprite(const NodeRef& go, std::string_view name) {
    return GetChildComponent<engine::Image>(go, name);
}

Ref<UIIcon> ObjectCommon::GetRenderTextureAtlasIcon(const NodeRef& go, std::string_view name) {
    return GetChildComponent<UIIcon>(go, name);
}

Ref<Node> ObjectCommon::Instantiate(const NodeRef& go, const NodeRef& parentTrs) {
    if (!go) return {};
    const auto clone = engine::Instantiate(go, parentTrs);
    // The clone is shown at scale 1 whatever the template's own state, so a template can be kept
    // hidden.
    clone->SetActive(true);
    clone->SetLocalScale(engine::Vector3(1));
    return clone;
}

Ref<Node> ObjectCommon::DontDestroyOnLoad(const NodeRef& obj) {
    if (obj) engine::KeepAcrossScenes(*obj);
    return obj;
}

// Sets the flag on the whole subtree, children before their parent, and skips nodes that already
// have it. SetObjActive changes the one node alone.
void ObjectCommon::SetActive(const NodeRef& gobj, bool active) {
    if (!gobj) return;
    for (const NodeRef& child : std::vector<NodeRef>(gobj->Children().begin(), gobj->Children().end())) {
        SetActive(child, active);
    }
    if (gobj->ActiveSelf() != active) gobj->SetActive(active);
}

// The node keeps its own flag; everything below it is set.
void ObjectCommon::SetChildrenActive(const NodeRef& gobj, bool active) {
    if (!gobj) return;
    for (const NodeRef& child : std::vector<NodeRef>(gobj->Children().begin(), gobj->Children().end())) {
        SetActive(child, active);
    }
}

void ObjectCommon::SetObjActive(const NodeRef& go, bool active) {
    if (go) go->SetActive(active);
}

// The other direct children get the opposite flag. With children A, B and C, naming B with true
// leaves only B on, and with false leaves A and C on.
void ObjectCommon::SetChildActive(const NodeRef& go, std::string_view child, bool active) {
    if (!go) return;
    // A hook may change the children, so walk a copy.
    for (const NodeRef& node : std::vector<NodeRef>(go->Children().begin(), go->Children().end())) {
        if (node) node->SetActive(node->Name() == child ? active : !active);
    }
}

void ObjectCommon::SetObjectAndChildrenLayer(const NodeRef& gObj, int layer) {
    if (gObj) gObj->ForEachNode([layer](Node& node) { node.SetLayer(layer); });
}

bool ObjectCommon::SetObjAllChildLayer(const NodeRef& parentObj, int layer) {
    if (!parentObj) return false;
    SetObjectAndChildrenLayer(parentObj, layer);
    return true;
}

void ObjectCommon::SetObjLayer(const NodeRef& tran, int layer, bool recursively) {
    if (!tran) return;
    if (recursively) {
        SetObjectAndChildrenLayer(tran, layer);
    } else {
        tran->SetLayer(layer);
    }
}

void ObjectCommon::RevertTransform(const NodeRef& trans) {
    if (trans) trans->ResetLocalPlacement();
}

// Works on the world position, while the SetLocalPosition variants work relative to the parent.
// The position is read, changed in one coordinate and written back, so the other two are kept.
void ObjectCommon::SetPositionX(const NodeRef& transform, float newValue) {
    if (!transform) return;
    auto position = transform->Position();
    position.x = newValue;
    transform->SetPosition(position);
}

void ObjectCommon::SetPositionY(const NodeRef& transform, float newValue) {
    if (!transform) return;
    auto position = transform->Position();
    position.y = newValue;
    transform->SetPosition(position);
}

void ObjectCommon::SetPositionZ(const NodeRef& transform, float newValue) {
    if (!transform) return;
    auto position = transform->Position();
    position.z = newValue;
    transform->SetPosition(position);
}

void ObjectCommon::SetLocalPositionX(const NodeRef& transform, float newValue) {
    if (!transform) return;
    auto position = transform->LocalPosition();
    position.x = newValue;
    transform->SetLocalPosition(position);
}

void ObjectCommon::SetLocalPositionZ(const NodeRef& transform, float newValue) {
    if (!transform) return;
    auto position = transform->LocalPosition();
    position.z = newValue;
    transform->SetLocalPosition(position);
}

// Makes the listeners hear the starting value even when the toggle already has it. A different
// value goes through SetOn; for an equal one the bound calls and then the listeners are run here
// by hand.
void ObjectCommon::InitToggleIsOn(const Ref<engine::Toggle>& tog, bool isOn) {
    if (!tog) return;
    if (tog->IsOn() != isOn) {
        tog->SetOn(isOn);
        return;
    }
    if (tog->group) tog->group->NotifyToggleOn(*tog, true);
    engine::InvokeBoundCalls(tog->calls, isOn);
    // A listener may add or remove listeners while it runs, so a copy is called.
    const auto listeners = tog->onValueChanged;
    listeners(isOn);
}

// A null node or one without a toggle ends as a null toggle, which the other overload ignores.
void ObjectCommon::InitToggleIsOn(const NodeRef& obj, bool isOn) {
    InitToggleIsOn(obj ? obj->GetComponent<engine::Toggle>() : Ref<engine::Toggle>(), isOn);
}

// Adds up the advances of the characters and, if not all fit, drops the last fitting one to make
// way for the dots. At a width of 50 and 10 for each character, "abcdefg" has five that fit and
// becomes "abcd...". If none or only one fits, the dots stand alone. Without a font nothing can be
// measured, and the text is set whole.
void ObjectCommon::SetTextWithEllipsis(const Ref<engine::Text>& text, std::string_view value) {
    if (!text) return;
    const auto& font = text->GetFont();
    if (!font) {
        text->SetText(std::string(value));
        return;
    }
    const auto width = static_cast<float>(static_cast<int>(text->GetRect().Size().x));
    std::size_t length = 0;
    std::size_t fitting = 0;
    // Where the characters before the last fitting one end: the dots go there.
    std::size_t cut = 0;
    float sum = 0;
    for (std::size_t position = 0; position < value.size();) {
        const auto start = position;
        // Moves `position` past the whole character, which ends the loop and keeps `cut` on a
        // character's first byte, so the text is never split inside one.
        const auto character = runtime::NextCodePoint(value, position);
        ++length;
        sum += font->Advance(character, text->FontSize(), text->GetFontStyle());
        if (sum <= width) {
            ++fitting;
            cut = start;
        }
    }
    text->SetText(fitting < length ? std::string(value.substr(0, cut)) + "..." : std::string(value));
}

// Adds to the list without clearing it, and leaves out renderers that have no shared material.
void ObjectCommon::GetRenderComponent(const NodeRef& obj, std::vector<Ref<engine::Renderer>>& list) {
    if (!obj) return;
    obj->ForEachNode([&list](Node& node) {
        for (const auto& renderer : node.GetComponents<engine::Renderer>()) {
            if (renderer->SharedMaterial()) list.push_back(renderer);
        }
    });
}

// Empties the node but keeps it. Each child's own subtree is emptied first, then all the children
// are detached, and only then are they hidden and destroyed, so the node has already let go of
// them when the first one is destroyed.
void ObjectCommon::DestoryChildren(const NodeRef& gobj) {
    if (!gobj) return;
    std::vector<NodeRef> children;
    for (const NodeRef& child : std::vector<NodeRef>(gobj->Children().begin(), gobj->Children().end())) {
        DestoryChildren(child);
        children.push_back(child);
    }
    for (const auto& child : children) {
        if (child) child->SetParent(nullptr, engine::Keep::LocalPlacement);
    }
    for (const auto& child : children) {
        // Destroying one child can run code that destroys another, so each reference is tested
        // again.
        if (!child) continue;
        child->SetActive(false);
        engine::DestroyNow(child);
    }
}

}  // namespace Game
