#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>

namespace runtime {

/// Lets others see, without owning an object or touching its memory, whether it still lives.
/// Each lifetime has an id of its own and holds a slot of one global table, which shows that id until it ends.
/// Any thread may make one, end one or test a token.
class Lifetime {
public:
    class Token {
    public:
        Token() = default;

        [[nodiscard]] bool IsAlive() const {
            return mId != 0 && std::atomic_ref(sLiveIds[mSlot]).load(std::memory_order_relaxed) == mId;
        }

        /// Positive and unique; 0 for a token that never stood for anything.
        [[nodiscard]] std::int32_t Id() const { return mId; }

        friend bool operator==(Token, Token) = default;

    private:
        friend Lifetime;

        std::uint32_t mSlot = 0;
        std::int32_t mId = 0;
    };

    Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { End(); }

    void End();
    [[nodiscard]] Token Watch() const { return mToken; }

private:
    // Plain integers, read and written atomically, so that the table is zero from the start without a constructor
    // to run: only the pages in use take memory.
    alignas(std::atomic_ref<std::int32_t>::required_alignment) static inline std::int32_t sLiveIds[1U << 22U];

    Token mToken;
};

/// An object that can be destroyed while its memory is still held.
template <class T>
concept Mortal = requires(const T& object) {
    { object.Life() } -> std::same_as<Lifetime::Token>;
};

}  // namespace runtime
