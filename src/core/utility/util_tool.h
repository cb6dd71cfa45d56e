#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/network/channel.h"
#include "engine/math/values.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "runtime/bytes.h"
#include "runtime/value.h"

namespace Zorn::Core {

/// Small utilities for the services and the gameplay scripts: digests, paths, scene objects, colours, end points and
/// integer lists in text. The scene-object operations are main-thread only; the rest may run on any thread.
class UtilTool {
public:
    /// A setting for the gameplay scripts, empty unless configured; nothing here reads it.
    static inline std::string SessionSecrect;

    /// Calls the callback when it is there; what it throws reaches the caller.
    template <class Callback, class... Args>
    static void SafeExecute(const Callback& rAction, Args&&... args) {
        if (rAction) rAction(std::forward<Args>(args)...);
    }

    /// The callback's result, or `TResult`'s empty value without a callback.
    template <class TResult, class Callback, class... Args>
    static TResult SafeExecute(const Callback& rFunc, Args&&... args) {
        return rFunc ? TResult(rFunc(std::forward<Args>(args)...)) : TResult();
    }

    /// The MD5 of the files, taken as one stream in ascending order of their paths; missing files are skipped. The
    /// list comes back sorted. IoError for a file that is there but unreadable.
    [[nodiscard]] static std::array<std::uint8_t, 16> GetMD5(std::vector<std::string>& rContentFiles);
    [[nodiscard]] static std::array<std::uint8_t, 16> GetMD5(const std::string& rContentFile);

    /// Two upper-case digits a byte.
    [[nodiscard]] static std::string ToHEXString(runtime::ByteView rSelf);

    /// The digest by a name that the platform knows ("MD5", "SHA1", "SHA256"...) of the UTF-8 text, in upper-case hex.
    /// ArgumentError for an unknown name.
    [[nodiscard]] static std::string HashAlgorithmByString(std::string_view rText, std::string_view rHashName);
    [[nodiscard]] static std::string GetMD5String(std::string_view rText) {
        return HashAlgorithmByString(rText, "MD5");
    }

    /// Joins the pieces with `rDirectoryChar`, turning the other separator into it; pieces after the first that are
    /// empty are skipped.
    [[nodiscard]] static std::string PathCombine(char rDirectoryChar, std::initializer_list<std::string_view> rPaths);
    [[nodiscard]] static std::string PathCombine(std::initializer_list<std::string_view> rPaths) {
        return PathCombine('/', rPaths);
    }

    /// The directory part, with "/" for "\".
    [[nodiscard]] static std::string GetParentPath(std::string_view rPath);
    [[nodiscard]] static bool PathIsSame(const std::filesystem::path& rPath1, const std::filesystem::path& rPath2);

    /// Make the file's folders and replace the file whole.
    static void WriteAllText(const std::filesystem::path& rPath, std::string_view rContents);
    static void WriteAllBytes(const std::filesystem::path& rPath, runtime::ByteView rBytes);

    /// A new object at the origin of its parent, or of the active scene, with components of the types.
    template <std::derived_from<engine::Component>... Components>
    static engine::Ref<engine::Node> InstantiateGameObject(engine::Ref<engine::Node> rParentGo, std::string rName) {
        auto node = engine::Node::Create(std::move(rName), rParentGo);
        (node->AddComponent<Components>(), ...);
        return node;
    }

    template <std::derived_from<engine::Component>... Components>
    static engine::Ref<engine::Node> InstantiateGameObject(std::string rName) {
        return InstantiateGameObject<Components...>(nullptr, std::move(rName));
    }

    /// A copy of the template under its own name, placed locally at the origin.
    static engine::Ref<engine::Node> InstantiateGameObject(engine::Ref<engine::Node> rTemplateGo);
    /// The same as a child of `rParentGo`, keeping its world placement unless `resetTra`.
    static engine::Ref<engine::Node> InstantiateGameObject(engine::Ref<engine::Node> rTemplateGo,
                                                           engine::Ref<engine::Node> rParentGo, bool resetTra = true);

    static void ResetTransform(engine::Node& t) { t.ResetLocalPlacement(); }

    /// Destroys it at once; nothing for a null.
    static void SafeDestroy(engine::Ref<engine::Object> rObj);

    /// With `bIsIncludeChildren`, every node below too. RangeError for a layer outside 0 to 31.
    static void SetLayer(engine::Node& rObj, int nLayer, bool bIsIncludeChildren);
    /// The same by the layer's name; RangeError for a name that no layer has.
    static void SetLayer(engine::Node& rObj, std::string_view rLayerName, bool bIsIncludeChildren = false);

    /// The names below the top node, from the highest down, joined with "/"; empty for a top node.
    [[nodiscard]] static std::string GetTransformPath(const engine::Node& rTrans);
    /// The same in front of `rPath`.
    static void GetTransformPath(const engine::Node& rTrans, std::string& rPath);

    /// The first node of that exact name, depth first from `rTransRoot` itself, inactive ones included.
    [[nodiscard]] static engine::Ref<engine::Node> GetChildTransformByName(engine::Node& rTransRoot,
                                                                           std::string_view rName);

    /// The `T`s of the component's node and below, without entering a node that has a component of the same type as
    /// `rComp`: such a node and all below it belong to another owner.
    template <class T>
    [[nodiscard]] static std::vector<engine::Ref<T>> GetComponentsInChildrenUtilOrigin(const engine::Component& rComp) {
        std::vector<engine::Ref<T>> found;
        CollectUntilOwner(rComp.GetNode(), typeid(rComp), true, [&](const engine::Node& node) {
            for (const auto& component : node.GetComponents<T>()) found.push_back(component);
        });
        return found;
    }

    static void ExitApplication();

    /// Components 0 to 255 each divided by 255.
    [[nodiscard]] static engine::Color ToColor(int r, int g, int b, int a);
    [[nodiscard]] static engine::Color ToColor(engine::Color32 rColor32) { return rColor32.ToColor(); }
    /// "#RRGGBBAA" in upper-case digits; anything else is logged and gives white.
    [[nodiscard]] static engine::Color ToColor(std::string_view rColorStr);
    /// "0" to "9" and "A" to "F"; anything else, lower-case letters included, is 0.
    [[nodiscard]] static int Get0XValue(char rChar);

    /// Into [-180, 180], leaving 180 and -180 as they are; not a number for an infinite angle.
    [[nodiscard]] static float WrapAngle(float angle);

    /// The first hit, in the engine's order, of the camera's ray through the point on one layer; an empty hit
    /// without a camera, for a negative layer or when nothing is hit.
    [[nodiscard]] static engine::RaycastHit GetCameraRaycastHit(const engine::Camera* mainCamera,
                                                                engine::Vector2 screenPoint, int layerNum);

    /// From a numeric address (no name look-up) and a port; FormatError for anything else.
    [[nodiscard]] static Endpoint ToIPEndPoint(std::string_view host, int port);
    /// "address:port", split at the last ":"; ArgumentError without one.
    [[nodiscard]] static Endpoint ToIPEndPoint(std::string_view address);

    /// Groups split at ";" and numbers at ","; FormatError for a piece that is no number.
    static std::map<int, std::set<int>>& GetStringsList(std::string_view str, std::map<int, std::set<int>>& dict);
    /// Groups split at `d` and numbers at `x`; pieces that are no number are skipped.
    [[nodiscard]] static std::vector<std::vector<int>> SplitIntDouhaoAndFenhao(std::string_view str, char d = ';',
                                                                               char x = ',');

    /// Whether a character beyond ASCII is in it.
    [[nodiscard]] static bool StringHaveCn(std::string_view checkStr);

    /// An independent copy of the public data of `obj`, which shares no object with it.
    ///
    /// An object of a type that the type registry describes is made anew through its public parameterless constructor
    /// and given copies of its public fields and properties that can be both read and written; the rest of it is as a
    /// new object has it. Lists and maps are copied item by item. A reference to an object that is held elsewhere (an
    /// engine object, a plain pointer) stays a reference, and a value of a type that the registry does not describe
    /// is copied as C++ copies it. KeyError for a described type without that constructor, InvalidOperationError for
    /// data nested deeper than 32 levels, as a cycle is; what a setter throws reaches the caller.
    template <class T>
    [[nodiscard]] static T DeepCopy(const T& obj) {
        return CopyPublicData(runtime::Value(obj), 0).template As<T>(runtime::Conversion::Lenient);
    }

private:
    [[nodiscard]] static runtime::Value CopyPublicData(const runtime::Value& value, int depth);
    static void CollectUntilOwner(const engine::Node& node, const std::type_info& owner, bool isStart,
                                  const std::function<void(const engine::Node&)>& visit);
};

/// Component look-ups on scene objects.
namespace ObjectExpand {

template <std::derived_from<engine::Component> T>
[[nodiscard]] engine::Ref<T> SafeGetComponent(engine::Ref<engine::Node> rGo) {
    return rGo ? rGo->GetComponent<T>() : nullptr;
}

template <std::derived_from<engine::Component> T>
[[nodiscard]] engine::Ref<T> ReceiveComponent(engine::Ref<engine::Node> rGo) {
    return rGo ? rGo->GetOrAddComponent<T>() : nullptr;
}

}  // namespace ObjectExpand
}  // namespace Zorn::Core
