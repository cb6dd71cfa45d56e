/*
 * Converts two one-of records, a dynamic value and a page token, to and from blocks that hold an
 * int32 case followed by the one member it selects. Setters clear everything before storing, which
 * keeps the case and the members in step. Serialize, Deserialize and Discard each branch on that
 * case and must agree on which member belongs to it, so a new member has to be added to all three
 * and to the clearing function. The templates at the top fix the block layout that both records
 * share.
 */
#include "account_sdk/foundation/protobuf_types.h"

#include <cstring>

#include "account_sdk/foundation/common_ids.h"

namespace Ostra::Foundation::Utilities::bridge {
namespace {

/// The parts of a one-of block: an int32 case at 0, and the selected member at 4.
constexpr std::int32_t kMember = 4;

// Allocates the case plus `memberSize` bytes, zeroed, and writes only the case. An 8-byte member
// gives a block of 12 bytes, and a size of 0 gives a bare case of 4. Returns null if no block
// could be had, which the Serialize methods pass on to their caller.
template <class Case>
std::byte* NewOneOf(Case selected, std::int32_t memberSize) {
    // The sum is made in 64 bits, so a large `memberSize` cannot overflow an int32.
    const std::int64_t size = std::int64_t{kMember} + memberSize;
    std::byte* block = NewBlock(size);
    if (!block) return nullptr;
    std::memset(block, 0, static_cast<std::size_t>(size));
    Bridge<Case>::Write(selected, block);
    return block;
}

// Does not test for null; the Deserialize and Discard methods do so before they call it.
template <class Case>
Case CaseOf(const void* block) {
    Case selected{};
    Bridge<Case>::Read(static_cast<const std::byte*>(block), selected);
    return selected;
}

/// A block holding `selected` and then `member`.
template <class Case, class Member>
void* WriteOneOf(Case selected, const Member& member) {
    // The size comes from the member's type, so the argument's type must be the one that
    // Deserialize later reads and Discard releases for the same case.
    std::byte* block = NewOneOf(selected, PartSize<Member>());
    if (block) WritePart(member, block + kMember);
    return block;
}

}  // namespace
}  // namespace Ostra::Foundation::Utilities::bridge

namespace ostra::foundation::protobuf {

namespace bridge = Ostra::Foundation::Utilities::bridge;
using Kind = Value::KindCase;

// As in the other setters, the clear has to come first: it resets the case and all members, and
// would wipe a value stored before it.
void Value::setNullValue(NullValue value) {
    clearKindFields();
    nullValue = value;
    kindCase = Kind::kNullValue;
}

void Value::setNumberValue(double value) {
    clearKindFields();
    numberValue = value;
    kindCase = Kind::kNumberValue;
}

// Taking the text by value makes it fine to pass a value its own getStringValue(): the copy exists
// before the clear resets the member.
void Value::setStringValue(Text value) {
    clearKindFields();
    stringValue = std::move(value);
    kindCase = Kind::kStringValue;
}

void Value::setBoolValue(bool value) {
    clearKindFields();
    boolValue = value;
    kindCase = Kind::kBoolValue;
}

void Value::setStructValue(Box<Struct> value) {
    clearKindFields();
    structValue = std::move(value);
    kindCase = Kind::kStructValue;
}

void Value::setListValue(Box<ListValue> value) {
    clearKindFields();
    listValue = std::move(value);
    kindCase = Kind::kListValue;
}

// Leaves the record equal to a newly constructed one, which matters because operator== compares
// the unselected members too.
void Value::clearKindFields() {
    kindCase = Kind::kNotSet;
    nullValue = NullValue::NULL_VALUE;
    numberValue = 0;
    stringValue.reset();
    boolValue = false;
    structValue.reset();
    listValue.reset();
}

void* Value::Serialize() const {
    switch (kindCase) {
        case Kind::kNullValue: return bridge::WriteOneOf(kindCase, nullValue);
        case Kind::kNumberValue: return bridge::WriteOneOf(kindCase, numberValue);
        case Kind::kStringValue: return bridge::WriteOneOf(kindCase, stringValue);
        case Kind::kBoolValue: return bridge::WriteOneOf(kindCase, boolValue);
        case Kind::kStructValue: return bridge::WriteOneOf(kindCase, structValue);
        case Kind::kListValue: return bridge::WriteOneOf(kindCase, listValue);
        // An unset value still gets a block, holding just the case, so it differs from a null
        // pointer. A case number outside the enum is written the same way, without a member.
        default: return bridge::NewOneOf(kindCase, 0);
    }
}

void Value::Deserialize(void* block) {
    // A null block leaves the record as it was, case included.
    if (!block) return;
    kindCase = bridge::CaseOf<Kind>(block);
    // In a bare 4-byte block this points just past the end; the default branch never reads it.
    const auto* member = static_cast<const std::byte*>(block) + bridge::kMember;
    switch (kindCase) {
        case Kind::kNullValue: bridge::ReadPart(member, nullValue); break;
        case Kind::kNumberValue: bridge::ReadPart(member, numberValue); break;
        case Kind::kStringValue: bridge::ReadPart(member, stringValue); break;
        case Kind::kBoolValue: bridge::ReadPart(member, boolValue); break;
        case Kind::kStructValue: bridge::ReadPart(member, structValue); break;
        case Kind::kListValue: bridge::ReadPart(member, listValue); break;
        default: break;
    }
}

// Static, because it works from the block alone: the case stored there tells which kind of member
// has to be released.
void Value::Discard(void* block) {
    if (!block) return;
    const auto* member = static_cast<const std::byte*>(block) + bridge::kMember;
    // Null, number and boolean members lie inside the block itself and need no release of their
    // own.
    switch (bridge::CaseOf<Kind>(block)) {
        case Kind::kStringValue: bridge::DiscardPart<Text>(member); break;
        case Kind::kStructValue: bridge::DiscardPart<Box<Struct>>(member); break;
        case Kind::kListValue: bridge::DiscardPart<Box<ListValue>>(member); break;
        default: break;
    }
    // The block goes last, since the case and the member are read out of it above.
    Ostra::Foundation::Utilities::BridgeAllocator::Deallocate(block);
}

// Every member counts, not just the selected one. A NaN in `numberValue` makes a value unequal
// even to itself.
bool Value::operator==(const Value& other) const {
    return kindCase == other.kindCase && nullValue == other.nullValue && numberValue == other.numberValue &&
           stringValue == other.stringValue && boolValue == other.boolValue && structValue == other.structValue &&
           listValue == other.listValue;
}

}  // namespace ostra::foundation::protobuf

namespace ostra::common::v1 {

namespace bridge = Ostra::Foundation::Utilities::bridge;
using Start = PageToken::StartPointCase;

// An offset of 0 is not the same as no start point: the member is 0 in both, but the case is
// kPageOffset here and kNotSet after a clear.
void PageToken::setPageOffset(std::int32_t value) {
    clearStartPointFields();
    pageOffset = value;
    startPointCase = Start::kPageOffset;
}

void PageToken::setPageDescriptor(Text value) {
    clearStartPointFields();
    pageDescriptor = std::move(value);
    startPointCase = Start::kPageDescriptor;
}

void PageToken::clearStartPointFields() {
    startPointCase = Start::kNotSet;
    pageOffset = 0;
    pageDescriptor.reset();
}

void* PageToken::Serialize() const {
    switch (startPointCase) {
        case Start::kPageOffset: return bridge::WriteOneOf(startPointCase, pageOffset);
        case Start::kPageDescriptor: return bridge::WriteOneOf(startPointCase, pageDescriptor);
        default: return bridge::NewOneOf(startPointCase, 0);
    }
}

void PageToken::Deserialize(void* block) {
    if (!block) return;
    startPointCase = bridge::CaseOf<Start>(block);
    const auto* member = static_cast<const std::byte*>(block) + bridge::kMember;
    // The case can match at most one of these tests; with kNotSet or an unknown case neither
    // member is touched.
    if (startPointCase == Start::kPageOffset) bridge::ReadPart(member, pageOffset);
    if (startPointCase == Start::kPageDescriptor) bridge::ReadPart(member, pageDescriptor);
}

void PageToken::Discard(void* block) {
    if (!block) return;
    // The offset is a plain number within the block, so only the descriptor text needs releasing
    // before the block.
    if (bridge::CaseOf<Start>(block) == Start::kPageDescriptor) {
        bridge::DiscardPart<Text>(static_cast<const std::byte*>(block) + bridge::kMember);
    }
    Ostra::Foundation::Utilities::BridgeAllocator::Deallocate(block);
}

}  // namespace ostra::common::v1
