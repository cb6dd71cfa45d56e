#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>

namespace Game::Fsm {

/// The key of a state machine: the class of its owner and the machine's name. A value, compared by both.
class TypeNamePair {
public:
    /// Throws ArgumentError "Type is invalid." for a null type.
    explicit TypeNamePair(const std::type_info* type, std::string name = {});

    [[nodiscard]] const std::type_info& Type() const { return *mType; }
    [[nodiscard]] const std::string& Name() const { return mName; }

    /// The type's full name, followed by "." and the name unless that is empty.
    [[nodiscard]] std::string ToString() const;

    friend bool operator==(const TypeNamePair& a, const TypeNamePair& b) {
        return *a.mType == *b.mType && a.mName == b.mName;
    }

private:
    const std::type_info* mType;
    std::string mName;
};

}  // namespace Game::Fsm

template <>
struct std::hash<Game::Fsm::TypeNamePair> {
    std::size_t operator()(const Game::Fsm::TypeNamePair& pair) const {
        return pair.Type().hash_code() ^ std::hash<std::string>()(pair.Name());
    }
};
