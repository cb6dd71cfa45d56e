#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/base/singleton.h"
#include "engine/scene/node.h"
#include "runtime/task.h"

namespace Game {

class Reddot;

/// One entry of the badge graph's file: a node and the keys of its children.
struct ReddotData {
    std::string key;
    std::vector<std::string> children;
};

/// The graph of badges: leaves are marked by the gameplay, per tag or with a count, and every node above them is on
/// while any child is on and counts what its children count. Each node refreshes the badges registered under its key.
/// A graph with a cycle is refused. Misuse throws, with the texts below. Main thread only.
class ReddotManager : public Zorn::Core::TSingleton<ReddotManager> {
public:
    static constexpr std::string_view kConfigPath = "Config/GameINI/ReddotData";
    static constexpr std::string_view reddotPath = "GameUI/Common/Prefabs/Reddot";

    /// Loads the graph's file and builds it; fails with the reason.
    runtime::Task<> Initialize();

    /// A JSON array of {"key", "children"}; FormatError for anything else, and the earlier graph stays.
    void Init(std::string_view jsonText);

    /// Builds the graph anew; ArgumentError for a cycle, and the earlier graph stays.
    void Init(const std::vector<ReddotData>& datas);

    void Clear();

    /// A leaf is on while any of its tags is.
    void MarkReddot(const std::string& key, bool state, const std::string& tag);

    /// Sets the leaf's count, which its ancestors add up; a negative count changes nothing.
    void MarkReddot(const std::string& key, int num, const std::string& tag);

    void RegisterReddot(const std::string& key, Reddot& reddot);
    void UnRegisterReddot(const std::string& key, Reddot& reddot);

    [[nodiscard]] bool GetKeyState(const std::string& key) const;
    [[nodiscard]] bool HasKey(std::string_view key) const;

    /// In the order in which the nodes were made.
    [[nodiscard]] std::vector<std::string> GetLeafKeys() const;

    /// Links a leaf, made if it is new, under an existing node; ArgumentError if that would close a cycle.
    void RegisterNewLeafCode(const std::string& nodekey, const std::string& leafkey);

    /// A ready-made badge for the key under `parent`; null for a key without a node or without the template.
    engine::Ref<Reddot> CreateReddotSceneNode(const std::string& key, engine::Ref<engine::Node> parent);

    /// Logs every node's state.
    void DebugState() const;

    /// The node's count; for tests and tools.
    [[nodiscard]] int GetKeyNum(const std::string& key) const;

private:
    friend TSingleton;
    ReddotManager() = default;

    struct ReddotTag {
        bool state = false;
        std::string tag;
    };

    struct ReddotNode {
        std::string Key;
        bool m_isActive = false;
        int num = 0;
        std::vector<ReddotNode*> m_children;
        std::vector<ReddotNode*> m_parents;
        std::vector<ReddotTag> m_tags;
        std::vector<engine::Ref<Reddot>> m_Reddots;
    };

    struct Graph {
        [[nodiscard]] ReddotNode* Find(std::string_view key) const;
        ReddotNode& Take(const std::string& key);
        [[nodiscard]] bool Reaches(const ReddotNode& from, const ReddotNode& to) const;
        [[nodiscard]] bool HasCycle() const;

        std::vector<std::unique_ptr<ReddotNode>> nodes;
        std::unordered_map<std::string, ReddotNode*> byKey;
    };

    [[nodiscard]] const Graph& Initialized() const;
    [[nodiscard]] ReddotNode& NodeOf(const std::string& key) const;
    [[nodiscard]] ReddotNode& LeafOf(const std::string& key) const;
    static void SetState(ReddotNode& node, bool value);
    static void SetNum(ReddotNode& node, int value);
    static ReddotTag& TagOf(ReddotNode& node, const std::string& tag);

    std::unique_ptr<Graph> m_ReddotNodeDic;
};

}  // namespace Game
