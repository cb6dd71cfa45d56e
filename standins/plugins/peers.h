#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/native/plugin_peer.h"

namespace standins {

/// An object that has only fields.
class Record final : public engine::PluginPeer {
public:
    [[nodiscard]] static runtime::Value Of(runtime::ValueMap fields) {
        return std::make_shared<Record>(std::move(fields));
    }

    explicit Record(runtime::ValueMap fields) : mFields(std::move(fields)) {}

    [[nodiscard]] runtime::Value Field(std::string_view name) const override {
        return mFields.Contains(name) ? mFields.At(name) : PluginPeer::Field(name);
    }

private:
    runtime::ValueMap mFields;
};

/// A class whose objects have one method, which makes a `Client` of its arguments.
template <class Client>
engine::PluginClassDefinition FactoryClass(std::string_view factoryMethod) {
    struct Factory final : engine::PluginPeer {
        explicit Factory(std::string_view name) : make(name) {}

        runtime::Value Invoke(std::string_view method, const runtime::ValueList& arguments) override {
            return method == make ? std::make_shared<Client>(arguments) : PluginPeer::Invoke(method, arguments);
        }

        std::string_view make;
    };
    return {
        .construct = [factoryMethod](const runtime::ValueList&) { return std::make_shared<Factory>(factoryMethod); }};
}

/// A class whose static methods pass the call on to their first argument.
inline engine::PluginClassDefinition UtilityClass() {
    struct Forwarder final : engine::PluginPeer {
        runtime::Value Invoke(std::string_view method, const runtime::ValueList& arguments) override {
            auto& client = runtime::Require(runtime::At(arguments, 0).Object<PluginPeer>(), "The client");
            return client.Invoke(method, runtime::ValueList(arguments.begin() + 1, arguments.end()));
        }
    };
    return {.statics = std::make_shared<Forwarder>()};
}

}  // namespace standins
