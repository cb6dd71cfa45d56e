#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/immortal.h"

namespace engine {

/// The enabled components of one kind, in the order in which they were enabled. A component adds and removes itself,
/// which it may do during a walk. Main thread only.
template <class T>
class ActiveList {
public:
    static void Add(T& item) {
        State& state = runtime::Immortal<State>();
        if (state.items.size() == state.items.capacity()) state.CloseGaps();
        state.items.push_back(&item);
    }

    static void Remove(T& item) {
        State& state = runtime::Immortal<State>();
        const auto found = std::find(state.items.rbegin(), state.items.rend(), &item);
        if (found == state.items.rend()) return;
        *found = nullptr;
        state.hasGaps = true;
    }

    /// Also reaches what `visit` adds.
    template <class Visit>
    static void ForEach(Visit&& visit) {
        State& state = runtime::Immortal<State>();
        state.CloseGaps();
        const Walk walk(state);
        for (std::size_t i = 0; i < state.items.size(); ++i) {
            if (T* item = state.items[i]) visit(*item);
        }
    }

    /// The first that `accepts`, or null.
    template <class Predicate>
    [[nodiscard]] static T* Find(Predicate&& accepts) {
        for (T* item : runtime::Immortal<State>().items) {
            if (item && accepts(*item)) return item;
        }
        return nullptr;
    }

private:
    struct State {
        void CloseGaps() {
            if (walks == 0 && std::exchange(hasGaps, false)) std::erase(items, nullptr);
        }

        std::vector<T*> items;
        int walks = 0;
        bool hasGaps = false;
    };

    struct Walk {
        explicit Walk(State& state) : state(state) { ++state.walks; }
        Walk(const Walk&) = delete;
        ~Walk() { --state.walks; }

        State& state;
    };
};

}  // namespace engine
