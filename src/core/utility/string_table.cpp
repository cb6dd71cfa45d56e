/*
 * Decodes and encodes a text table as a stream of typed records. The reader first walks the whole
 * stream and keeps each finished object under its id; only after the end record does it start at
 * the root id and follow the references to build the table. The writer works in one pass: table,
 * comparer, array of pairs, with the texts inside the pairs where they first occur. Both sides
 * share the record and type codes below, and each call uses a Reader or Writer of its own, so
 * nothing is carried over between calls.
 */
#include "core/utility/string_table.h"

#include <memory>
#include <unordered_map>
#include <variant>
#include <vector>

#include "runtime/errors.h"
#include "runtime/format.h"

namespace Zorn::Core {
namespace {

// The byte that opens a record. Where a record stands matters: null runs are understood only among
// array elements, and MemberPrimitiveTyped only where a member is expected; elsewhere they end in
// the error of ReadRecord.
enum Record : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// How the type of a member or array element is announced. The code decides what extra description
// follows it: one byte for Primitive and PrimitiveArray, a class name for SystemClass, a class
// name and a library id for Class, nothing for the others.
enum BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Char, Decimal, Null and PrimitiveString are listed but refused by ReadPrimitive.
enum PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    PrimitiveString = 18,
};

// Bounds the recursion, so that deep nesting ends in a FormatError and not in an exhausted stack.
// A table written inline needs little of it: root at 0, array at 1, pair at 2, text at 3.
constexpr int kMaxDepth = 32;
constexpr std::string_view kMscorlib = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string Generic(std::string_view type, std::string_view arguments) {
    return runtime::Format("System.Collections.Generic.{0}[{1}]", type, arguments);
}

// These strings are built in the order of their definition, so kTextArgument has to stay above the
// names made from it. Each argument brings its own brackets, which gives the form
// Dictionary`2[[System.String, ...],[System.String, ...]].
const std::string kTextArgument = runtime::Format("[System.String, {0}]", kMscorlib);
const std::string kTableClass = Generic("Dictionary`2", kTextArgument + "," + kTextArgument);
const std::string kComparerClass = Generic("GenericEqualityComparer`1", kTextArgument);
const std::string kPairClass = Generic("KeyValuePair`2", kTextArgument + "," + kTextArgument);

// ---- Reading -------------------------------------------------------------------------------------------------------

using ObjectId = std::int32_t;

/// What a member holds: nothing, a primitive, or an object named by its id (inline objects get one too).
struct Value {
    // The width of the initialiser picks the alternative: a 32-bit number becomes a reference, a
    // 64-bit one a primitive. ReadPrimitive therefore returns 64 bits for every type, even Int32;
    // a narrower result would be taken for an object id.
    std::variant<std::monostate, std::int64_t, ObjectId> held;
};

// Three parallel lists of equal length, one entry per member. Instances of the same class share
// one shape.
struct ClassShape {
    std::vector<std::string> names;
    std::vector<std::uint8_t> types;
    std::vector<std::uint8_t> primitives;  ///< For Primitive members, else 0.
};

// members[i] belongs to shape->names[i], in the order of the stream.
struct Instance {
    std::shared_ptr<const ClassShape> shape;
    std::vector<Value> members;
};

struct Array {
    std::vector<Value> elements;
};

using Stored = std::variant<std::string, Instance, Array>;

// Good for one Read, since the position in the bytes and the objects collected are not reset.
class Reader {
public:
    explicit Reader(runtime::ByteView bytes) : mBytes(bytes) {}

    // The values returned by the records at the top level are dropped, because Table finds the
    // objects again by id. Reading stops at MessageEnd, whatever bytes come after it.
    StringTable Read() {
        if (mBytes.Read<std::uint8_t>() != SerializedStreamHeader)
            throw runtime::FormatError("No serialisation header.");
        const auto root = mBytes.Read<std::int32_t>();
        mBytes.Skip(12);  // header id, major and minor version
        while (true) {
            const auto record = mBytes.Read<std::uint8_t>();
            if (record == MessageEnd) break;
            (void)ReadRecord(record, 0);
        }
        return Table(root);
    }

private:
    // Holds a count to the bytes left before it sizes anything: a count of 1000000 with 200 bytes
    // to go is refused at once, as is a negative one.
    std::int32_t Count() {
        const auto count = mBytes.Read<std::int32_t>();
        if (count < 0 || std::size_t(count) > mBytes.Remaining()) {
            throw runtime::FormatError(runtime::Format("A count of {0} does not fit the data.", count));
        }
        return count;
    }

    std::string Text() { return std::string(mBytes.ReadPrefixedText()); }

    // Stores a finished object. An id may be defined once only, or a reference to it would be
    // ambiguous.
    void Keep(ObjectId id, Stored stored) {
        if (!mObjects.emplace(id, std::move(stored)).second) {
            throw runtime::FormatError(runtime::Format("The object id {0} is given twice.", id));
        }
    }

    // Takes the right number of bytes to stay in step with the stream. The raw bits are enough,
    // even for Single and Double, as Table checks only that such members exist and uses no number
    // from them.
    std::int64_t ReadPrimitive(std::uint8_t type) {
        switch (type) {
            case Boolean:
            case Byte:
            case SByte: return mBytes.Read<std::uint8_t>();
            case Int16:
            case UInt16: return mBytes.Read<std::int16_t>();
            case Int32:
            case UInt32:
            case Single: return mBytes.Read<std::int32_t>();
            case Int64:
            case UInt64:
            case Double:
            case TimeSpan:
            case DateTime: return mBytes.Read<std::int64_t>();
            default: throw runtime::FormatError(runtime::Format("The primitive type {0} is not read here.", type));
        }
    }

    // Reads a class description up to the first member value and registers it. The class name is
    // passed over, since Table knows its objects by their member names. The id goes back through
    // mPending.
    std::shared_ptr<ClassShape> ReadShape(bool withTypes, bool system) {
        const auto id = mBytes.Read<std::int32_t>();
        auto shape = std::make_shared<ClassShape>();
        (void)Text();
        const auto count = Count();
        for (int i = 0; i < count; ++i) shape->names.push_back(Text());
        // Without type information each member counts as Object, so ReadInstance expects a record
        // for each.
        shape->types.assign(std::size_t(count), Object);
        shape->primitives.assign(std::size_t(count), 0);
        if (withTypes) {
            for (auto& type : shape->types) type = mBytes.Read<std::uint8_t>();
            // The extra descriptions come after all the type codes and not between them, hence a
            // second loop in the same member order.
            for (std::size_t i = 0; i < shape->types.size(); ++i) {
                switch (shape->types[i]) {
                    case Primitive:
                    case PrimitiveArray: shape->primitives[i] = mBytes.Read<std::uint8_t>(); break;
                    case SystemClass: (void)Text(); break;
                    case Class:
                        (void)Text();
                        mBytes.Skip(4);
                        break;
                    default: break;
                }
            }
        }
        if (!system) mBytes.Skip(4);  // library id
        // A class goes by the id of the instance that first described it. It is registered before
        // the members are read, so an instance nested in them can already refer to it.
        mShapes[id] = shape;
        mPending = id;
        return shape;
    }

    /// The members of an instance that has just been described.
    ObjectId ReadInstance(std::shared_ptr<const ClassShape> shape, ObjectId id, int depth) {
        // A Primitive member stands in the stream as bare bytes without a record code, so only its
        // declared type tells how many to take. Other members begin with a record.
        Instance instance{shape, {}};
        for (std::size_t i = 0; i < shape->names.size(); ++i) {
            instance.members.push_back(shape->types[i] == Primitive ? Value{ReadPrimitive(shape->primitives[i])}
                                                                    : ReadMember(depth + 1));
        }
        // Kept only once its members are complete, so nested objects are stored before the one
        // around them.
        Keep(id, std::move(instance));
        return id;
    }

    // Handles the records that are a value in themselves, and passes those that define an object
    // inline to ReadRecord, which also checks the depth.
    Value ReadMember(int depth) {
        const auto record = mBytes.Read<std::uint8_t>();
        switch (record) {
            case MemberReference: return {mBytes.Read<std::int32_t>()};
            case ObjectNull: return {};
            case MemberPrimitiveTyped: return {ReadPrimitive(mBytes.Read<std::uint8_t>())};
            default: return ReadRecord(record, depth);
        }
    }

    /// Reads one record that defines something, and refers to it.
    Value ReadRecord(std::uint8_t record, int depth) {
        if (depth > kMaxDepth) throw runtime::FormatError("Objects are nested too deeply.");
        switch (record) {
            case BinaryLibrary:
                mBytes.Skip(4);
                (void)Text();
                // Counted as a level, or a run of libraries would recurse as deep as the stream is long.
                return ReadMember(depth + 1);
            case SystemClassWithMembersAndTypes:
            case ClassWithMembersAndTypes:
            case SystemClassWithMembers:
            case ClassWithMembers: {
                const bool typed = record == SystemClassWithMembersAndTypes || record == ClassWithMembersAndTypes;
                const bool system = record == SystemClassWithMembersAndTypes || record == SystemClassWithMembers;
                auto shape = ReadShape(typed, system);
                // The id is copied into the call before any member is read; a class nested in the
                // members would overwrite mPending.
                return {ReadInstance(std::move(shape), mPending, depth)};
            }
            case ClassWithId: {
                const auto id = mBytes.Read<std::int32_t>();
                const auto metadata = mBytes.Read<std::int32_t>();
                // The shape must have come earlier in the stream, because without it the members
                // that follow could not be read. This is stricter than for object references,
                // which wait until the end.
                const auto shape = mShapes.find(metadata);
                if (shape == mShapes.end()) throw runtime::FormatError("An object refers to a class not described.");
                return {ReadInstance(shape->second, id, depth)};
            }
            case BinaryObjectString: {
                const auto id = mBytes.Read<std::int32_t>();
                Keep(id, Text());
                return {id};
            }
            case BinaryArray: return {ReadBinaryArray(depth)};
            case ArraySingleObject:
            case ArraySingleString: {
                // The id is read in a statement of its own, since C++ does not fix the order in
                // which arguments are evaluated.
                const auto id = mBytes.Read<std::int32_t>();
                return {ReadElements(id, Count(), depth)};
            }
            default: throw runtime::FormatError(runtime::Format("The record type {0} is not read here.", record));
        }
    }

    // The element type is read only to pass over its description, as each element brings its own
    // record.
    ObjectId ReadBinaryArray(int depth) {
        const auto id = mBytes.Read<std::int32_t>();
        const auto kind = mBytes.Read<std::uint8_t>();
        if (kind != 0) throw runtime::FormatError("Only single-dimensional arrays are read here.");
        if (mBytes.Read<std::int32_t>() != 1) throw runtime::FormatError("Only arrays of rank 1 are read here.");
        const auto length = Count();
        const auto type = mBytes.Read<std::uint8_t>();
        if (type == Primitive || type == PrimitiveArray)
            throw runtime::FormatError("Arrays of primitives are not read.");
        if (type == SystemClass) (void)Text();
        if (type == Class) {
            (void)Text();
            mBytes.Skip(4);
        }
        return ReadElements(id, length, depth);
    }

    // Runs until the array has its full length, which can take fewer records than elements,
    // because one null record may stand for many. With length 5 and 2 elements read, a run of 3
    // completes the array and a run of 4 throws.
    ObjectId ReadElements(ObjectId id, std::int32_t length, int depth) {
        Array array;
        while (std::ssize(array.elements) < length) {
            const auto record = mBytes.Read<std::uint8_t>();
            if (record == ObjectNullMultiple256 || record == ObjectNullMultiple) {
                const std::int64_t nulls =
                    record == ObjectNullMultiple256 ? mBytes.Read<std::uint8_t>() : mBytes.Read<std::int32_t>();
                if (nulls < 0 || nulls > length - std::ssize(array.elements)) {
                    throw runtime::FormatError("More nulls than the array holds.");
                }
                array.elements.resize(array.elements.size() + std::size_t(nulls));
                continue;
            }
            array.elements.push_back(record == MemberReference ? Value{mBytes.Read<std::int32_t>()}
                                     : record == ObjectNull    ? Value{}
                                                               : ReadRecord(record, depth + 1));
        }
        Keep(id, std::move(array));
        return id;
    }

    // Follows a reference to an object of kind T. A null, a primitive, an unknown id and an object
    // of another kind all end in the same error, so a null key or value in a pair is refused too.
    template <class T>
    const T& Resolve(const Value& value, std::string_view what) const {
        const auto* id = std::get_if<ObjectId>(&value.held);
        const auto found = id ? mObjects.find(*id) : mObjects.end();
        const auto* object = found == mObjects.end() ? nullptr : std::get_if<T>(&found->second);
        if (!object) throw runtime::FormatError(runtime::Format("The {0} is missing or of another kind.", what));
        return *object;
    }

    // Null when the class has no such member, which differs from a member that is there and holds
    // nothing.
    static const Value* Member(const Instance& instance, std::string_view name) {
        for (std::size_t i = 0; i < instance.shape->names.size(); ++i) {
            if (instance.shape->names[i] == name) return &instance.members[i];
        }
        return nullptr;
    }

    StringTable Table(ObjectId root) const {
        const auto& table = Resolve<Instance>({root}, "table");
        // These two names are what marks an object as a string table; their values are not looked
        // at.
        if (!Member(table, "Version") || !Member(table, "HashSize")) throw runtime::FormatError("No string table.");
        StringTable result;
        const auto* pairs = Member(table, "KeyValuePairs");
        // Only a missing member means an empty table. One that is present but null fails in
        // Resolve.
        if (!pairs) return result;
        for (const auto& element : Resolve<Array>(*pairs, "list of pairs").elements) {
            const auto& pair = Resolve<Instance>(element, "pair");
            const auto* key = Member(pair, "key");
            const auto* value = Member(pair, "value");
            if (!key || !value) throw runtime::FormatError("A pair lacks its key or its value.");
            result.Add(Resolve<std::string>(*key, "key"), Resolve<std::string>(*value, "value"));
        }
        return result;
    }

    runtime::ByteReader mBytes;
    // Finished objects by id, of all kinds together.
    std::unordered_map<ObjectId, Stored> mObjects;
    // Keyed by the id of the describing instance, not by library or class name.
    std::unordered_map<ObjectId, std::shared_ptr<const ClassShape>> mShapes;
    // The id ReadShape read last; valid only until the next class description.
    ObjectId mPending = 0;
};

// ---- Writing -------------------------------------------------------------------------------------------------------

class Writer {
public:
    // Moves its bytes out and keeps the texts it has seen, so a Writer serves for one table only.
    runtime::Bytes Write(const StringTable& table) {
        Byte(SerializedStreamHeader);
        // Root id 1, header id -1, version 1.0. Read takes the first and skips the other twelve
        // bytes.
        Int32(1);
        Int32(-1);
        Int32(1);
        Int32(0);

        // Id 1 is the table itself. Both objects are referred to before they are written, so these
        // ids are fixed in advance and the running ids start above them.
        const ObjectId comparerId = 2;
        const ObjectId pairsId = 3;
        Byte(SystemClassWithMembersAndTypes);
        Int32(1);
        Text(kTableClass);
        Int32(4);
        for (const auto* name : {"Version", "Comparer", "HashSize", "KeyValuePairs"}) Text(name);
        // Codes for all four members first, then one extra description for each in the same order,
        // and then the four values. ReadShape and ReadInstance rely on this layout.
        for (const auto type : {Primitive, SystemClass, Primitive, SystemClass}) Byte(type);
        Byte(PrimitiveType::Int32);
        Text(kComparerClass);
        Byte(PrimitiveType::Int32);
        Text(kPairClass + "[]");
        Int32(table.Count());
        Reference(comparerId);
        Int32(table.Count());
        Reference(pairsId);

        Byte(SystemClassWithMembersAndTypes);
        Int32(comparerId);
        Text(kComparerClass);
        // No members, so no type codes and no values follow.
        Int32(0);

        Byte(BinaryArray);
        Int32(pairsId);
        // Single-dimensional, rank 1, then the length and the element type, in the order
        // ReadBinaryArray expects.
        Byte(0);
        Int32(1);
        Int32(table.Count());
        Byte(SystemClass);
        Text(kPairClass);

        // One counter numbers pairs and texts alike, pairs with a minus sign. For a=x, b=x the ids
        // are pair -4, a 5, x 6, pair -7, b 8, and the second x becomes a reference to 6.
        ObjectId next = 4;
        ObjectId pairShape = 0;
        for (const auto& [key, value] : table) {
            const auto id = -next++;
            // Zero means that no pair is written yet; it cannot be a real id, as the counter
            // starts at 4. The first pair describes the class, and later ones name that pair's id.
            if (pairShape == 0) {
                pairShape = id;
                Byte(SystemClassWithMembersAndTypes);
                Int32(id);
                Text(kPairClass);
                Int32(2);
                Text("key");
                Text("value");
                Byte(String);
                Byte(String);
            } else {
                Byte(ClassWithId);
                Int32(id);
                Int32(pairShape);
            }
            // Keys and values share one map, so a value equal to an earlier key is also written as
            // a reference.
            for (const auto* text : {&key, &value}) {
                if (const auto known = mTexts.find(*text); known != mTexts.end()) {
                    Reference(known->second);
                    continue;
                }
                // Must record the same number that is written two lines on, so the counter moves
                // only there.
                mTexts.emplace(*text, next);
                Byte(BinaryObjectString);
                Int32(next++);
                Text(*text);
            }
        }
        Byte(MessageEnd);
        return std::move(mBytes);
    }

private:
    void Byte(std::uint8_t value) { mBytes.push_back(value); }

    // Low byte first, by shifting, so the byte order of the machine does not matter.
    void Int32(std::int32_t value) {
        const auto bits = std::uint32_t(value);
        for (int shift = 0; shift < 32; shift += 8) mBytes.push_back(std::uint8_t(bits >> shift));
    }

    // The length in bytes goes first, seven bits at a time from the low end, with 0x80 set while
    // more follow. 300 becomes 0xAC 0x02; an empty text is a single 0.
    void Text(std::string_view text) {
        for (auto length = std::uint32_t(text.size());; length >>= 7) {
            if (length < 0x80) {
                Byte(std::uint8_t(length));
                break;
            }
            Byte(std::uint8_t(length | 0x80));
        }
        mBytes.insert(mBytes.end(), text.begin(), text.end());
    }

    void Reference(ObjectId id) {
        Byte(MemberReference);
        Int32(id);
    }

    runtime::Bytes mBytes;
    std::unordered_map<std::string, ObjectId> mTexts;
};

}  // namespace

runtime::Bytes WriteStringTable(const StringTable& table) { return Writer().Write(table); }

StringTable ReadStringTable(runtime::ByteView bytes) { return Reader(bytes).Read(); }

}  // namespace Zorn::Core
