/*
 * Collects independent helpers for digests, paths and files, scene nodes, colours and angles, end
 * points, number lists and copies of data. Overloads mostly convert their arguments and hand on to
 * one form that does the work, as the single-file digest does with the list form. The functions
 * keep nothing between calls; some change what the caller passes in, such as a list, a path or a
 * map. Malformed input is treated differently from one to the next: some throw, others log, skip
 * it or return a default.
 */
#include "core/utility/util_tool.h"

#include <algorithm>
#include <cmath>

#include <arpa/inet.h>
#include <openssl/evp.h>

#include "core/utility/log.h"
#include "engine/loop/loop.h"
#include "engine/scene/clone.h"
#include "engine/scene/layers.h"
#include "runtime/digest.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/types.h"

namespace Zorn::Core {

// Sorts the caller's list in place, so that the digest does not depend on the order given. The
// contents are hashed as one run of bytes; paths do not enter the digest, and missing files are
// skipped.
std::array<std::uint8_t, 16> UtilTool::GetMD5(std::vector<std::string>& rContentFiles) {
    std::ranges::sort(rContentFiles);
    runtime::Md5 md5;
    std::vector<std::uint8_t> block(4096);
    for (const auto& path : rContentFiles) {
        if (!runtime::FileExists(path)) continue;
        const runtime::File file(path, runtime::File::Mode::Read);
        for (std::uint64_t offset = 0;;) {
            const auto count = file.ReadAt(offset, block);
            if (count == 0) break;
            // Only the part just filled; the rest of the block may still hold bytes of an earlier
            // read.
            md5.Add(runtime::ByteView(block).first(count));
            offset += count;
        }
    }
    return md5.Finish();
}

std::array<std::uint8_t, 16> UtilTool::GetMD5(const std::string& rContentFile) {
    std::vector<std::string> files = {rContentFile};
    return GetMD5(files);
}

std::string UtilTool::ToHEXString(runtime::ByteView rSelf) { return runtime::ToUpper(runtime::ToHex(rSelf)); }

std::string UtilTool::HashAlgorithmByString(std::string_view rText, std::string_view rHashName) {
    // Copied into a string because OpenSSL needs a terminating zero, which a view does not
    // promise.
    const auto* algorithm = EVP_get_digestbyname(std::string(rHashName).c_str());
    if (!algorithm) throw runtime::ArgumentError(fmt::format("No hash algorithm is called '{}'.", rHashName));
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(rText.data(), rText.size(), digest.data(), &size, algorithm, nullptr) != 1) {
        throw runtime::InvalidOperationError("The digest failed.");
    }
    // The buffer fits the largest digest, so it is cut to the size reported: 32 bytes for SHA256,
    // hence 64 digits.
    return ToHEXString(runtime::ByteView(digest).first(size));
}

// Joins with exactly one separator where each piece has at most one at its ends: for '/', the
// pieces a\b/, /c/, an empty one and d give a/b/c/d. A first piece of just / becomes empty, but
// the root returns with the next piece's separator, so / and a give /a.
std::string UtilTool::PathCombine(char rDirectoryChar, std::initializer_list<std::string_view> rPaths) {
    if (rPaths.size() == 0) return {};
    const char other = rDirectoryChar == '\\' ? '/' : '\\';
    const auto normal = [&](std::string_view piece) {
        std::string text(piece);
        std::ranges::replace(text, other, rDirectoryChar);
        return text;
    };
    auto result = normal(*rPaths.begin());
    if (!result.empty() && result.back() == rDirectoryChar) result.pop_back();
    for (auto piece = rPaths.begin() + 1; piece != rPaths.end(); ++piece) {
        auto text = normal(*piece);
        if (text.empty()) continue;
        if (text.front() != rDirectoryChar) text.insert(text.begin(), rDirectoryChar);
        if (text.back() == rDirectoryChar) text.pop_back();
        result += text;
    }
    return result;
}

// Accepts both separators and answers with '/': a\b/c.txt gives a/b. Without a separator the
// result is empty.
std::string UtilTool::GetParentPath(std::string_view rPath) {
    const auto last = rPath.find_last_of("/\\");
    std::string parent(last == std::string_view::npos ? std::string_view() : rPath.substr(0, last));
    std::ranges::replace(parent, '\\', '/');
    return parent;
}

// Compares the written paths only: a/../b equals b, the files need not exist, and links are not
// followed.
bool UtilTool::PathIsSame(const std::filesystem::path& rPath1, const std::filesystem::path& rPath2) {
    return std::filesystem::absolute(rPath1).lexically_normal() == std::filesystem::absolute(rPath2).lexically_normal();
}

void UtilTool::WriteAllText(const std::filesystem::path& rPath, std::string_view rContents) {
    WriteAllBytes(rPath, runtime::AsBytes(rContents));
}

void UtilTool::WriteAllBytes(const std::filesystem::path& rPath, runtime::ByteView rBytes) {
    // A bare file name has no parent, and there is no directory to make for it.
    if (rPath.has_parent_path()) std::filesystem::create_directories(rPath.parent_path());
    runtime::ReplaceFile(rPath, rBytes);
}

engine::Ref<engine::Node> UtilTool::InstantiateGameObject(engine::Ref<engine::Node> rTemplateGo) {
    auto copy = engine::Instantiate(rTemplateGo);
    copy->SetName(rTemplateGo->Name());
    copy->ResetLocalPlacement();
    return copy;
}

engine::Ref<engine::Node> UtilTool::InstantiateGameObject(engine::Ref<engine::Node> rTemplateGo,
                                                          engine::Ref<engine::Node> rParentGo, bool resetTra) {
    // The copy is made at the template's position and rotation, and stays there unless resetTra is
    // set.
    auto copy = engine::Instantiate(rTemplateGo, rTemplateGo->Position(), rTemplateGo->Rotation(), rParentGo);
    copy->SetName(rTemplateGo->Name());
    if (resetTra) copy->ResetLocalPlacement();
    return copy;
}

void UtilTool::SafeDestroy(engine::Ref<engine::Object> rObj) {
    if (rObj) engine::DestroyNow(rObj);
}

void UtilTool::SetLayer(engine::Node& rObj, int nLayer, bool bIsIncludeChildren) {
    if (!bIsIncludeChildren) {
        rObj.SetLayer(nLayer);
        return;
    }
    rObj.ForEachNode([&](engine::Node& node) { node.SetLayer(nLayer); });
}

void UtilTool::SetLayer(engine::Node& rObj, std::string_view rLayerName, bool bIsIncludeChildren) {
    SetLayer(rObj, engine::layers::Named(rLayerName), bIsIncludeChildren);
}

std::string UtilTool::GetTransformPath(const engine::Node& rTrans) {
    std::string path;
    GetTransformPath(rTrans, path);
    return path;
}

// Puts the node's path in front of what rPath already holds. The climb stops at the node without a
// parent, so the topmost name is left out: for B under A under the root, with rPath x, the result
// is A/B/x. For the root itself rPath stays as it was.
void UtilTool::GetTransformPath(const engine::Node& rTrans, std::string& rPath) {
    std::vector<std::string_view> names;
    for (const auto* node = &rTrans; node->Parent(); node = node->Parent().Get()) names.push_back(node->Name());
    std::string joined;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!joined.empty()) joined += '/';
        joined += *name;
    }
    if (!rPath.empty()) joined += (joined.empty() ? "" : "/") + rPath;
    rPath = std::move(joined);
}

engine::Ref<engine::Node> UtilTool::GetChildTransformByName(engine::Node& rTransRoot, std::string_view rName) {
    engine::Ref<engine::Node> found;
    rTransRoot.ForEachNode([&](engine::Node& node) {
        // The walk goes on after a match, so the check on found keeps the first one visited.
        if (!found && node.Name() == rName) found = node;
    });
    return found;
}

// Visits a node and its descendants, but leaves out each subtree whose top node has a component of
// the owner type. The start node is exempt, as it may carry such a component itself and nothing
// would be visited.
void UtilTool::CollectUntilOwner(const engine::Node& node, const std::type_info& owner, bool isStart,
                                 const std::function<void(const engine::Node&)>& visit) {
    if (!isStart) {
        for (const auto& component : node.Components()) {
            // Through a reference typeid gives the actual type of a polymorphic object. The match
            // is exact, so a class derived from owner does not stop the walk.
            const auto& object = *component;
            if (typeid(object) == owner) return;
        }
    }
    visit(node);
    for (const auto* child : node.Children()) CollectUntilOwner(*child, owner, false, visit);
}

void UtilTool::ExitApplication() { engine::RequestQuit(); }

// Maps 0 to 255 onto 0 to 1 without clamping; 510 would give 2.
engine::Color UtilTool::ToColor(int r, int g, int b, int a) {
    return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, float(a) / 255.0f};
}

// Knows digits and upper-case A to F; any other character counts as 0.
int UtilTool::Get0XValue(char rChar) {
    if (rChar >= '0' && rChar <= '9') return rChar - '0';
    if (rChar >= 'A' && rChar <= 'F') return rChar - 'A' + 10;
    return 0;
}

// Needs # and eight digits, alpha last, and otherwise logs and returns opaque white. #FF8000FF
// gives the channels 255, 128, 0 and 255.
engine::Color UtilTool::ToColor(std::string_view rColorStr) {
    if (rColorStr.size() != 9 || rColorStr[0] != '#') {
        runtime::LogError("颜色格式错误: " + std::string(rColorStr));
        return {1, 1, 1, 1};
    }
    const auto channel = [&](int at) { return Get0XValue(rColorStr[at]) * 16 + Get0XValue(rColorStr[at + 1]); };
    return ToColor(channel(1), channel(3), channel(5), channel(7));
}

float UtilTool::WrapAngle(float angle) {
    // Far out, a float no longer moves by 360 and the loops below would never end; the remainder is exact.
    if (std::abs(angle) > 360.0f * 1024.0f) angle = std::fmod(angle, 360.0f);
    while (angle > 180) angle -= 360;
    while (angle < -180) angle += 360;
    // Within -180 to 180, where both ends stay as they are: 190 becomes -170 and 540 becomes 180.
    return angle;
}

engine::RaycastHit UtilTool::GetCameraRaycastHit(const engine::Camera* mainCamera, engine::Vector2 screenPoint,
                                                 int layerNum) {
    if (!mainCamera || layerNum < 0) return {};
    // The remainder keeps the shift below 32, so layer 33 selects the same bit as layer 1.
    // Shifting an unsigned 1 lets layer 31 reach the top bit.
    const auto hits = engine::RaycastAll(mainCamera->ScreenPointToRay(screenPoint), int(1u << (layerNum % 32)));
    return hits.empty() ? engine::RaycastHit() : hits.front();
}

// The parsed bytes serve only as a check; the end point keeps the text. Host names are refused, as
// inet_pton looks nothing up.
Endpoint UtilTool::ToIPEndPoint(std::string_view host, int port) {
    std::array<std::uint8_t, 16> address{};
    const std::string text(host);
    if (inet_pton(AF_INET, text.c_str(), address.data()) != 1 &&
        inet_pton(AF_INET6, text.c_str(), address.data()) != 1) {
        throw runtime::FormatError(fmt::format("'{}' is no numeric address.", host));
    }
    if (port < 0 || port > 65535) throw runtime::RangeError(fmt::format("{} is no port.", port));
    return {text, port};
}

Endpoint UtilTool::ToIPEndPoint(std::string_view address) {
    // The last colon, since an IPv6 address has colons of its own: ::1:80 splits into ::1 and 80.
    const auto colon = address.rfind(':');
    if (colon == std::string_view::npos) throw runtime::ArgumentError("An end point needs a ':' before its port.");
    return ToIPEndPoint(address.substr(0, colon), runtime::Parse<int>(address.substr(colon + 1)));
}

// Empties dict first, then files each group's numbers under its position: 1,2;2,2 gives 0 with {1,
// 2} and 1 with {2}. An empty group still uses up its index.
std::map<int, std::set<int>>& UtilTool::GetStringsList(std::string_view str, std::map<int, std::set<int>>& dict) {
    dict.clear();
    int index = 0;
    for (const auto& group : runtime::Split(str, ';')) {
        auto& numbers = dict[index++];
        if (group.empty()) continue;
        for (const auto& piece : runtime::Split(group, ',')) numbers.insert(runtime::Parse<int>(piece));
    }
    return dict;
}

// d separates the groups and x the numbers in them. Pieces that do not parse are dropped, so later
// numbers move up: 1,a,3 gives 1 and 3.
std::vector<std::vector<int>> UtilTool::SplitIntDouhaoAndFenhao(std::string_view str, char d, char x) {
    std::vector<std::vector<int>> groups;
    if (str.empty()) return groups;
    for (const auto& group : runtime::Split(str, d)) {
        auto& numbers = groups.emplace_back();
        for (const auto& piece : runtime::Split(group, x)) {
            if (const auto number = runtime::TryParse<int>(piece)) numbers.push_back(*number);
        }
    }
    return groups;
}

// Copies lists, maps and owned objects recursively, and returns other values as they are. The
// depth limit also ends data that contain themselves, which would otherwise recurse without end.
runtime::Value UtilTool::CopyPublicData(const runtime::Value& value, int depth) {
    constexpr int kDeepest = 32;
    if (depth > kDeepest)
        throw runtime::InvalidOperationError("The data to copy nest too deeply or refer to themselves.");
    if (const auto* list = value.List()) {
        runtime::ValueList items;
        for (const auto& item : *list) items.push_back(CopyPublicData(item, depth + 1));
        return items;
    }
    if (const auto* map = value.Map()) {
        runtime::ValueMap items;
        for (const auto& [key, item] : *map) items.Add(key, CopyPublicData(item, depth + 1));
        return items;
    }
    // Only an object that the value owns a share of is part of the data; a borrowed one lives elsewhere.
    const auto* instance = value.Peek<runtime::Instance>();
    const auto* type = instance && instance->Owner() ? runtime::TypeOf(value.TypeId()) : nullptr;
    if (!type) return value;
    const auto copy = type->Construct();
    // Each level lists its own members, so the walk up the bases is what brings in the inherited
    // ones. A member must be readable and settable to be copied.
    for (const auto* level = type; level; level = level->Base()) {
        for (const auto& member : level->OwnMembers()) {
            const bool data =
                member.kind == runtime::Member::Kind::Field || member.kind == runtime::Member::Kind::Property;
            if (!data || member.isStatic || member.access != runtime::Access::Public || !member.set || !member.invoke)
                continue;
            member.Set(copy, CopyPublicData(member.Invoke(value), depth + 1));
        }
    }
    return copy;
}

// True for any byte outside ASCII. The cast matters where char is signed, as such bytes would be
// negative there and never reach 128.
bool UtilTool::StringHaveCn(std::string_view checkStr) {
    return std::ranges::any_of(checkStr, [](char c) { return static_cast<unsigned char>(c) >= 128; });
}

}  // namespace Zorn::Core
