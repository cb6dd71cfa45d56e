#pragma once

#include <utility>
#include <vector>

namespace Game::ListExtension {

/// Takes the last element off the list; T's default, and the list untouched, when it is empty.
template <class T>
T Pop(std::vector<T>& list) {
    if (list.empty()) return T{};
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

}  // namespace Game::ListExtension
