/*
 * Builds a graph of badge nodes from JSON and carries the state and count of its leaves up to
 * their ancestors. Both Init overloads end in one that builds a whole graph, checks it for cycles
 * and only then installs it. A mark goes through LeafOf to SetState or SetNum, which update the
 * node, push the result to its registered badges and then recurse into the parents. That recursion
 * ends only because the graph has no cycle, so RegisterNewLeafCode checks each new link too.
 */
#include "presentation/badges/reddot_manager.h"

#include "core/loading/asset_loader.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/clone.h"
#include "engine/ui/ui_rect.h"
#include "presentation/badges/reddot.h"
#include "runtime/errors.h"
#include "runtime/json.h"
#include "runtime/log.h"

namespace Game {
namespace {

using Zorn::Core::AssetLoader;

[[noreturn]] void ThrowNotInitialized() {
    throw runtime::InvalidOperationError(
        "[Reddot System] please init reddot system before use it  -->  ReddotManager.Instance.Init()");
}

std::vector<ReddotData> ReadEntries(std::string_view jsonText) {
    const auto json = runtime::ParseJson(jsonText);
    if (!json.is_array()) throw runtime::FormatError("The badge graph is no JSON array.");
    std::vector<ReddotData> datas;
    for (const auto& entry : json) {
        if (!entry.is_object()) throw runtime::FormatError("An entry of the badge graph is no JSON object.");
        ReddotData data;
        try {
            data.key = entry.at("key").get<std::string>();
            // Missing or null children mean a node without any; a missing key or a value of the
            // wrong type ends in the FormatError below.
            if (const auto children = entry.find("children"); children != entry.end() && !children->is_null()) {
                data.children = children->get<std::vector<std::string>>();
            }
        } catch (const runtime::Json::exception& error) {
            throw runtime::FormatError(std::string("An entry of the badge graph has no text key and text children: ") +
                                       error.what());
        }
        datas.push_back(std::move(data));
    }
    return datas;
}

}  // namespace

ReddotManager::ReddotNode* ReddotManager::Graph::Find(std::string_view key) const {
    const auto found = byKey.find(std::string(key));
    return found == byKey.end() ? nullptr : found->second;
}

ReddotManager::ReddotNode& ReddotManager::Graph::Take(const std::string& key) {
    if (auto* existing = Find(key)) return *existing;
    // Each node has its own allocation, so the pointers in byKey and in the links stay valid when
    // the vector grows.
    auto& node = *nodes.emplace_back(std::make_unique<ReddotNode>());
    node.Key = key;
    byKey.emplace(key, &node);
    return node;
}

// Walks down the children from one node. A node reaches itself, so linking a key under itself
// counts as a cycle too.
bool ReddotManager::Graph::Reaches(const ReddotNode& from, const ReddotNode& to) const {
    std::vector<const ReddotNode*> pending{&from};
    std::unordered_map<const ReddotNode*, bool> seen;
    while (!pending.empty()) {
        const auto* node = pending.back();
        pending.pop_back();
        if (node == &to) return true;
        // A node with several parents can be queued more than once; its children are followed only
        // the first time.
        if (std::exchange(seen[node], true)) continue;
        pending.insert(pending.end(), node->m_children.begin(), node->m_children.end());
    }
    return false;
}

bool ReddotManager::Graph::HasCycle() const {
    // Peels off nodes without children until none are left; whatever cannot be peeled lies on a cycle.
    std::unordered_map<const ReddotNode*, std::size_t> open;
    std::vector<const ReddotNode*> ready;
    for (const auto& node : nodes) {
        // Counts the children not yet peeled. A child listed twice counts twice, and its doubled
        // parent link takes both off again.
        open[node.get()] = node->m_children.size();
        if (node->m_children.empty()) ready.push_back(node.get());
    }
    std::size_t peeled = 0;
    while (!ready.empty()) {
        const auto* node = ready.back();
        ready.pop_back();
        ++peeled;
        for (const auto* parent : node->m_parents) {
            if (--open[parent] == 0) ready.push_back(parent);
        }
    }
    // For A over B over C, C goes first, then B, then A: 3 peeled of 3. If A and B are each
    // other's child, none is ever ready: 0 of 2. Nodes above a cycle stay unpeeled too.
    return peeled != nodes.size();
}

runtime::Task<> ReddotManager::Initialize() {
    const auto request =
        AssetLoader::Installed().LoadAsset(std::string(kConfigPath), Zorn::Core::ResourceType::Default);
    const auto text = request ? request->ConvertTo<engine::TextAsset>() : nullptr;
    if (!text) throw runtime::IoError("The badge graph " + std::string(kConfigPath) + " is missing.");
    Init(text->Text());
    co_return;
}

void ReddotManager::Init(std::string_view jsonText) { Init(ReadEntries(jsonText)); }

void ReddotManager::Init(const std::vector<ReddotData>& datas) {
    auto graph = std::make_unique<Graph>();
    for (const auto& data : datas) {
        // Take also makes nodes for children named before their own entry, or without one, and
        // merges entries that share a key.
        auto& node = graph->Take(data.key);
        for (const auto& childKey : data.children) {
            auto& child = graph->Take(childKey);
            node.m_children.push_back(&child);
            child.m_parents.push_back(&node);
        }
    }
    // The walks go up through the parents without end around a cycle.
    if (graph->HasCycle()) throw runtime::ArgumentError("[Reddot System] the reddot tree has a cycle");
    // The new nodes start off, with count 0 and no badges; nothing is carried over from the
    // earlier graph, badge registrations included.
    m_ReddotNodeDic = std::move(graph);
}

void ReddotManager::Clear() {
    // Without a graph it stays null, so later calls still report the missing Init; after Init, an
    // empty graph takes its place and lookups fail with KeyError.
    if (m_ReddotNodeDic) m_ReddotNodeDic = std::make_unique<Graph>();
}

const ReddotManager::Graph& ReddotManager::Initialized() const {
    if (!m_ReddotNodeDic) ThrowNotInitialized();
    return *m_ReddotNodeDic;
}

ReddotManager::ReddotNode& ReddotManager::NodeOf(const std::string& key) const {
    auto* node = Initialized().Find(key);
    if (!node) {
        throw runtime::KeyError("[Reddot System] there is no node which key is '" + key +
                                "' in reddot tree，please add node to reddot tree or modify key");
    }
    return *node;
}

ReddotManager::ReddotNode& ReddotManager::LeafOf(const std::string& key) const {
    auto& node = NodeOf(key);
    // A node with children gets its state and count from them, so marking it directly is refused.
    if (!node.m_children.empty()) {
        throw runtime::InvalidOperationError("[红点系统] 不允许标记非叶子节点 节点key为[" + key + "]");
    }
    return node;
}

bool ReddotManager::HasKey(std::string_view key) const { return m_ReddotNodeDic && m_ReddotNodeDic->Find(key); }

ReddotManager::ReddotTag& ReddotManager::TagOf(ReddotNode& node, const std::string& tag) {
    const auto found = std::ranges::find(node.m_tags, tag, &ReddotTag::tag);
    // An unknown tag is added switched off. The reference points into m_tags and holds only until
    // the next tag is added.
    return found != node.m_tags.end() ? *found : node.m_tags.emplace_back(ReddotTag{false, tag});
}

void ReddotManager::MarkReddot(const std::string& key, bool state, const std::string& tag) {
    auto& node = LeafOf(key);
    bool found = false;
    for (auto& entry : node.m_tags) {
        if (entry.tag != tag) continue;
        entry.state = state;
        found = true;
    }
    if (!found) node.m_tags.push_back({state, tag});
    // With tags "a" and "b" both on, switching "a" off leaves the leaf on because of "b".
    SetState(node, std::ranges::any_of(node.m_tags, &ReddotTag::state));
}

void ReddotManager::MarkReddot(const std::string& key, int num, const std::string& tag) {
    auto& node = LeafOf(key);
    TagOf(node, tag).state = num > 0;
    SetNum(node, num);
}

void ReddotManager::SetState(ReddotNode& node, bool value) {
    const auto refresh = [&node] {
        // Iterates over a copy, as a badge's setter may register or unregister badges and so
        // change m_Reddots during the loop.
        for (const auto& reddot : std::vector(node.m_Reddots)) {
            if (reddot) reddot->SetActive(node.m_isActive);
        }
    };
    // An unchanged state still refreshes this node's badges but goes no further up, since the
    // parents already took it into account.
    if (node.m_isActive == value) {
        refresh();
        return;
    }
    // Must be stored before the parents are visited: the check below reads it through their
    // m_children.
    node.m_isActive = value;
    refresh();
    for (auto* parent : node.m_parents) {
        if (value) {
            // One child that is on is enough for the parent, but it goes off only with its last:
            // with X and Y on, X going off changes nothing above, and Y going off then does.
            SetState(*parent, true);
        } else if (std::ranges::none_of(parent->m_children, &ReddotNode::m_isActive)) {
            SetState(*parent, false);
        }
    }
}

void ReddotManager::SetNum(ReddotNode& node, int value) {
    int change = 0;
    if (value != node.num) {
        if (value < 0) return;
        // Parents get the difference, not the value: a leaf going from 2 to 5 raises a parent from
        // 7 to 10.
        change = value - node.num;
        node.num = value;
        if (value != 0) SetState(node, true);
    }
    for (const auto& reddot : std::vector(node.m_Reddots)) {
        if (reddot) reddot->SetActive(node.num);
    }
    // Runs with a change of 0 too, which refreshes the ancestors' badges. An ancestor reached by
    // two paths gets the change once for each: a leaf's 3 more add 3 to both parents and 6 to a
    // shared grandparent.
    for (auto* parent : node.m_parents) SetNum(*parent, parent->num + change);
}

void ReddotManager::RegisterReddot(const std::string& key, Reddot& reddot) {
    auto& node = NodeOf(key);
    const engine::Ref<Reddot> handle(&reddot);
    // Registering again adds no second entry but still pushes the current state and count to the
    // badge.
    if (std::ranges::find(node.m_Reddots, handle) == node.m_Reddots.end()) node.m_Reddots.push_back(handle);
    reddot.SetActive(node.m_isActive);
    reddot.SetActive(node.num);
}

void ReddotManager::UnRegisterReddot(const std::string& key, Reddot& reddot) {
    auto& node = NodeOf(key);
    std::erase(node.m_Reddots, engine::Ref<Reddot>(&reddot));
    reddot.SetActive(false);
}

bool ReddotManager::GetKeyState(const std::string& key) const { return NodeOf(key).m_isActive; }

int ReddotManager::GetKeyNum(const std::string& key) const { return NodeOf(key).num; }

std::vector<std::string> ReddotManager::GetLeafKeys() const {
    std::vector<std::string> keys;
    // Gives an empty list before Init, where the other queries by key throw.
    if (!m_ReddotNodeDic) return keys;
    for (const auto& node : m_ReddotNodeDic->nodes) {
        if (node->m_children.empty()) keys.push_back(node->Key);
    }
    return keys;
}

void ReddotManager::RegisterNewLeafCode(const std::string& nodekey, const std::string& leafkey) {
    if (!m_ReddotNodeDic) ThrowNotInitialized();
    auto& graph = *m_ReddotNodeDic;
    auto* parent = graph.Find(nodekey);
    // If the parent already lies below the leaf, the new link would close a loop. Checked before
    // Take, so a refused call leaves the graph unchanged.
    if (auto* leaf = graph.Find(leafkey); leaf && parent && graph.Reaches(*leaf, *parent)) {
        throw runtime::ArgumentError("[Reddot System] linking '" + leafkey + "' under '" + nodekey +
                                     "' would close a cycle");
    }
    auto& leaf = graph.Take(leafkey);
    // With no node for nodekey, the leaf still exists but stands alone.
    if (!parent) return;
    // A second link between the same two nodes would add each change of the leaf's count to the
    // parent twice.
    if (std::ranges::find(leaf.m_parents, parent) != leaf.m_parents.end()) return;
    // From here on the parent is no leaf, and MarkReddot refuses its key.
    parent->m_children.push_back(&leaf);
    leaf.m_parents.push_back(parent);
}

engine::Ref<Reddot> ReddotManager::CreateReddotSceneNode(const std::string& key, engine::Ref<engine::Node> parent) {
    if (!HasKey(key) || !AssetLoader::Instance) return {};
    const auto request = AssetLoader::Instance->LoadAsset(std::string(reddotPath), Zorn::Core::ResourceType::Default);
    const auto original = request ? request->ConvertTo<engine::Node>() : nullptr;
    if (!original) return {};
    const auto clone = engine::Instantiate(original.get());
    clone->SetName(original->Name());
    clone->ResetLocalPlacement();
    clone->SetParent(parent, engine::Keep::WorldPlacement);
    if (const auto rect = clone->GetComponent<engine::UiRect>()) {
        rect->SetAnchors({1, 1}, {1, 1});
        rect->SetAnchoredPosition({0, 0});
    }
    // Keeping the world placement can change the local scale, for example to 0.5 under a parent
    // scaled by 2, so it is set after SetParent.
    clone->SetLocalScale(engine::Vector3(1));
    const auto reddot = clone->GetOrAddComponent<Reddot>();
    // Reddot::OnStarted registers under this key, so it has to be set before that runs.
    reddot->key = key;
    return reddot;
}

void ReddotManager::DebugState() const {
    std::string text;
    for (const auto& node : Initialized().nodes) {
        text += "key:" + node->Key + ", state:" + (node->m_isActive ? "True" : "False") + "\n";
    }
    runtime::LogInfo(text);
}

}  // namespace Game
