#include "content/versions/record_json.h"

namespace zorn::asset {

bool RecordEvents::null() {
    const auto slot = Next();
    return slot.kind == nullptr || slot.nullable;
}

bool RecordEvents::boolean(bool value) {
    const auto slot = Next();
    return slot.kind == nullptr || slot.kind->flag(slot.object, value);
}

bool RecordEvents::number_integer(number_integer_t value) {
    const auto slot = Next();
    return slot.kind == nullptr || slot.kind->integer(slot.object, value);
}

bool RecordEvents::number_unsigned(number_unsigned_t value) {
    const auto slot = Next();
    return slot.kind == nullptr || slot.kind->natural(slot.object, value);
}

bool RecordEvents::number_float(number_float_t /*value*/, const string_t& /*text*/) { return Next().kind == nullptr; }

bool RecordEvents::string(string_t& value) {
    const auto slot = Next();
    return slot.kind == nullptr || slot.kind->text(slot.object, value);
}

bool RecordEvents::start_object(std::size_t /*size*/) { return Open(false); }

bool RecordEvents::key(string_t& name) {
    auto& level = mLevels.back();
    mField = {};
    if (level.into.kind == nullptr) return true;
    const auto position = level.into.kind->find(level.into.object, name, mField);
    if (position < 0) return true;
    // Records have a handful of fields; one with more than a mask holds is left to the document reader.
    if (position >= 64) return false;
    const auto bit = std::uint64_t{1} << static_cast<unsigned>(position);
    if ((level.seen & bit) != 0) return false;
    level.seen |= bit;
    return true;
}

bool RecordEvents::end_object() {
    mLevels.pop_back();
    return true;
}

bool RecordEvents::start_array(std::size_t /*size*/) { return Open(true); }

bool RecordEvents::end_array() {
    mLevels.pop_back();
    return true;
}

RecordSlot RecordEvents::Next() {
    if (mLevels.empty()) return mRoot;
    const auto& level = mLevels.back();
    if (level.into.kind == nullptr) return {};
    return level.list ? level.into.kind->add(level.into.object) : mField;
}

bool RecordEvents::Open(bool list) {
    // A text nested deeper than a document may be is the document reader's to refuse.
    if (std::ssize(mLevels) == runtime::kDeepestJsonNesting) return false;
    const auto slot = Next();
    if (slot.kind != nullptr && (list ? slot.kind->add == nullptr : slot.kind->find == nullptr)) return false;
    if (list && slot.kind != nullptr) slot.kind->clear(slot.object);
    mLevels.push_back({.into = slot, .list = list});
    return true;
}

}  // namespace zorn::asset
