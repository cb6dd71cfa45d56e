#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "bridge_blocks.h"
#include "bridge_blocks/seeds.h"
#include "filled.h"
#include "runtime/files.h"
#include "runtime/type_name.h"

/// How the identity seeds of the bridge_blocks fuzz target are chosen and written. For each family: the
/// message whose tree is the widest (the most kinds of slot, then the most messages), filled as the identity tests
/// fill messages; the same thinned, with a third of its texts, lists of texts and maps null and a third empty; the
/// message whose tree has the most slots; and for each kind of slot that the family has and the widest lacks, the
/// widest message with it. Each seed is the message's selection followed by the choices from which the target makes
/// again the blocks that Serialize wrote, and is checked to read back as the message.
namespace bridge_blocks {

using Ostra::Foundation::Utilities::MarshalUtility;

/// The kinds of slot, as bits, and the names of the seeds that add one.
enum Kind : unsigned { kText = 1, kTexts = 2, kMap = 4, kMessage = 8, kList = 16 };
inline constexpr const char* kKindNames[] = {"text", "texts", "map", "message", "list"};

/// The kinds of slot in a message's tree, how many message classes it has (a class counted each time that a slot
/// holds it) and how many slots they have together.
struct Variety {
    unsigned kinds = 0;
    std::size_t messages = 0;
    std::size_t slots = 0;

    [[nodiscard]] constexpr auto Width() const { return std::pair(std::popcount(kinds), messages); }
    constexpr Variety operator+(Variety other) const {
        return {kinds | other.kinds, messages + other.messages, slots + other.slots};
    }
};

template <class M>
constexpr Variety VarietyOf();

template <class Field>
constexpr Variety SlotVariety() {
    if constexpr (std::is_same_v<Field, model::Text>) {
        return {kText};
    } else if constexpr (std::is_same_v<Field, model::Texts>) {
        return {kTexts};
    } else if constexpr (std::is_same_v<Field, model::TextMap>) {
        return {kMap};
    } else if constexpr (support::IsNested<Field>::value) {
        return Variety{kMessage} + VarietyOf<typename Field::value_type>();
    } else {
        return Variety{kList} + VarietyOf<typename Field::value_type::value_type::value_type>();
    }
}

template <class M, auto... Fields>
constexpr Variety SlotsVariety(model::SlotList<Fields...> /*slots*/) {
    return (Variety{0U, 1, sizeof...(Fields)} + ... +
            SlotVariety<std::remove_cvref_t<decltype(std::declval<M&>().*Fields)>>());
}

template <class M>
constexpr Variety VarietyOf() {
    return SlotsVariety<M>(M::Slots());
}

/// The messages of one family, and which of them the seeds take; the first of them on a tie.
template <class... M>
struct Choice {
    static constexpr std::array kVarieties{VarietyOf<M>()...};
    static constexpr unsigned kKinds = (VarietyOf<M>().kinds | ...);

    /// The widest of the messages that have all of `kinds`.
    static constexpr std::size_t Widest(unsigned kinds = 0) {
        std::size_t widest = 0;
        for (std::size_t i = 1; i < kVarieties.size(); ++i) {
            const bool has = (kVarieties[i].kinds & kinds) == kinds;
            if (has &&
                ((kVarieties[widest].kinds & kinds) != kinds || kVarieties[i].Width() > kVarieties[widest].Width())) {
                widest = i;
            }
        }
        return widest;
    }

    static constexpr std::size_t Largest() {
        std::size_t largest = 0;
        for (std::size_t i = 1; i < kVarieties.size(); ++i) {
            if (kVarieties[i].slots > kVarieties[largest].slots) largest = i;
        }
        return largest;
    }

    template <std::size_t Index>
    using Nth = std::tuple_element_t<Index, std::tuple<M...>>;
};

template <class... M>
auto ChoiceOf(Types<M...> /*messages*/) -> Choice<M...>;

/// Of the texts, lists of texts and maps of the tree, taken in order from the top, keeps the first of every three,
/// makes the second null and the third empty. Every message in it is thinned in turn.
template <class M>
void Thin(M& message, int& slot) {
    model::VisitSlots(message, [&](auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (support::IsNested<Field>::value) {
            if (field) Thin(*field, slot);
        } else if constexpr (requires { field->front()->Serialize(); }) {
            if (!field) return;
            for (auto& element : *field) {
                if (element) Thin(*element, slot);
            }
        } else {
            const int turn = slot++ % 3;
            if (turn == 1) field.reset();
            if (turn == 2) field.emplace();
        }
    });
}

template <class M>
M Sparse(M message) {
    int slot = 0;
    Thin(message, slot);
    return message;
}

template <class M>
void WriteSeed(const std::filesystem::path& file, std::vector<std::uint8_t> selection, const M& message) {
    void* block = message.Serialize();
    Recording recording;
    recording.Block<M>(block);
    M::Discard(block);
    auto seed = std::move(selection);
    seed.insert(seed.end(), recording.Bytes().begin(), recording.Bytes().end());

    NativeSide native({seed.data() + 2, seed.size() - 2});
    M read{};
    MarshalUtility::ReadFromBridge(native.Block<M>(), read);
    if (!support::Same(read, message)) throw std::logic_error("The seed " + file.string() + " reads otherwise.");
    runtime::ReplaceFile(file, seed);
}

/// Writes the seed `name` of the message at `Index` in its family, filled and, when `thinned`, thinned too.
template <class Messages, std::size_t Index>
void WriteChosen(const std::filesystem::path& name, std::uint8_t family, bool thinned = false) {
    using Message = typename decltype(ChoiceOf(Messages()))::template Nth<Index>;
    const auto message = support::Filled<Message>();
    const std::vector<std::uint8_t> selection{family, static_cast<std::uint8_t>(Index)};
    WriteSeed(name, selection, message);
    if (thinned) WriteSeed(name.string() + "_sparse", selection, Sparse(message));
    std::printf("%s: %s\n", name.filename().c_str(), runtime::ShortTypeName(typeid(Message)).c_str());
}

template <class Messages, std::size_t... Kind>
void WriteFamily(const std::filesystem::path& folder, std::uint8_t family, std::index_sequence<Kind...> /*kinds*/) {
    using Chosen = decltype(ChoiceOf(Messages()));
    constexpr auto widest = Chosen::Widest();
    const auto name = folder / kFamilyNames[family - Bridged::kCount];
    WriteChosen<Messages, widest>(name, family, true);
    if constexpr (Chosen::Largest() != widest) {
        WriteChosen<Messages, Chosen::Largest()>(name.string() + "_largest", family);
    }
    const auto lacking = [&]<std::size_t Bit>() {
        constexpr unsigned kind = 1U << Bit;
        if constexpr ((Chosen::kKinds & kind) && !(Chosen::kVarieties[widest].kinds & kind)) {
            WriteChosen<Messages, Chosen::Widest(kind)>(name.string() + "_" + kKindNames[Bit], family);
        }
    };
    (lacking.template operator()<Kind>(), ...);
}

template <class Messages>
void WriteFamilySeeds(const std::filesystem::path& folder, std::uint8_t family) {
    WriteFamily<Messages>(folder, family, std::make_index_sequence<std::size(kKindNames)>());
}

}  // namespace bridge_blocks
