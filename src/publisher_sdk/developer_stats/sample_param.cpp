#include "publisher_sdk/developer_stats/sample_param.h"

#include "publisher_sdk/developer_stats/bi_utils.h"
#include "publisher_sdk/developer_stats/record_json.h"

namespace QuillStats {

SampleParam::SampleParam(std::string eventName, runtime::ValueMap dataFields, runtime::ValueMap extFields)
    : action(std::move(eventName)), data(std::move(dataFields)), ext(std::move(extFields)) {}

runtime::ValueMap SampleParam::getSendMap() const {
    runtime::ValueMap fields{{"step", action}};
    for (const auto& [key, value] : data) fields.Add(key, value);
    fields.Add("ext", extDataDictionaryToHashTable());
    return fields;
}

std::string SampleParam::dataDictionaryToString() const {
    auto text = RecordJson::Encode(getSendMap());
    if (!text) throw runtime::FormatError("The record '" + action + "' has no JSON form.");
    return std::move(*text);
}

std::optional<std::string> SampleParam::extDataDictionaryToHashTable() const { return RecordJson::Encode(ext); }

runtime::Value SampleParam::getExtDictionaryValue(std::string_view key) const {
    const auto* value = ext.Find(key);
    return value ? *value : runtime::Value();
}

void SampleParam::updateSampleParam(std::string_view info) {
    const auto parsed = RecordJson::Decode(info);
    if (parsed.IsNull()) return;
    try {
        for (const auto& [key, value] : parsed.As<runtime::ValueMap>()) ReadMember(key, value);
    } catch (const runtime::Error& error) {
        BIUtils::DLog("NetManager updateSampleParam e:", error.what());
        BIUtils::DLog("NetManager updateSampleParam info:", info);
    }
}

void SampleParam::ReadMember(const std::string& key, const runtime::Value& value) {
    if (key == "step") {
        action = value.ToString();
    } else if (key == "ext") {
        for (const auto& [name, field] : RecordJson::Decode(value.ToString()).As<runtime::ValueMap>())
            ext.Add(name, field);
    } else {
        data.Add(key, value);
    }
}

}  // namespace QuillStats
