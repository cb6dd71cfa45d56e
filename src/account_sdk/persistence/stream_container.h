#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "account_sdk/bridge/callback.h"
#include "account_sdk/bridge/record.h"
#include "account_sdk/foundation/error.h"
#include "account_sdk/foundation/hub.h"

namespace ostra::foundation {

/// What opening a stream for reading gives: a token without content, since the stream's bytes never cross here.
/// Sizes and dates are read from the container.
struct IReadStream : Record<IReadStream> {
    static constexpr auto Fields() { return std::tuple(); }
    bool operator==(const IReadStream&) const = default;
};

/// A stream open for writing one value; releasing the wrapper ends it on the native side.
class IWriteStream : public HandleObject {
public:
    using HandleObject::HandleObject;
    ~IWriteStream() override;

    /// Writes `data` as a text, with `dataSize` beside it as given; the outcome comes through `callback`.
    void write(const std::optional<std::string>& data, std::uint32_t dataSize,
               const Ostra::Foundation::Utilities::Callback<std::optional<Error>>& callback);
};

/// Blobs under text keys, each written through a write stream and having a size and a date. Made only from a
/// handle that IPersistenceService::requestStreamContainer hands out. Main thread; completions arrive while the hub
/// pumps.
class IStreamContainer : public HandleObject {
public:
    using Text = std::optional<std::string>;
    using Outcome = std::optional<Error>;
    template <class... Results>
    using Callback = Ostra::Foundation::Utilities::Callback<Results...>;

    using HandleObject::HandleObject;
    ~IStreamContainer() override;

    [[nodiscard]] bool isEmpty();
    [[nodiscard]] bool hasKey(const Text& key);
    void removeKey(const Text& key, const Callback<Outcome>& callback);
    /// A list that holds an absent key cannot be written, and none is sent.
    void removeKeys(const std::optional<std::vector<Text>>& keysToRemove, const Callback<Outcome>& callback);
    void clear(const Callback<Outcome>& callback);
    [[nodiscard]] std::uint32_t getValueSize(const Text& key);
    [[nodiscard]] std::uint64_t getValueDate(const Text& key);
    /// Absent when the native side gives no list.
    [[nodiscard]] std::optional<std::vector<std::string>> getKeys();
    void openReadStream(const Text& key, const Callback<std::optional<IReadStream>, Outcome>& callback);
    void openWriteStream(const Text& key, const Callback<std::shared_ptr<IWriteStream>, Outcome>& callback);
};

/// The storage behind stream containers, which the persistence service is initialised with. Made only from a handle
/// that PersistenceService::getDefaultStreamDelegate hands out.
class IStreamDelegate : public HandleObject {
public:
    using Text = std::optional<std::string>;
    using Outcome = std::optional<Error>;
    template <class... Results>
    using Callback = Ostra::Foundation::Utilities::Callback<Results...>;

    using HandleObject::HandleObject;
    ~IStreamDelegate() override;

    void openReadStream(const Text& name, const Callback<std::optional<IReadStream>, Outcome>& callback);
    void openWriteStream(const Text& name, const Callback<std::shared_ptr<IWriteStream>, Outcome>& callback);
    void deleteContainer(const Text& name, const Callback<Outcome>& callback);
    void checkDataContainerExistence(const Text& name, const Callback<bool, Outcome>& callback);
};

}  // namespace ostra::foundation
