#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/value.h"

/// The developer's own statistics library: it logs events to a file and uploads them in batches. See BIManager.
namespace QuillStats {

/// A value that threads read and replace whole.
template <class T>
class Shared {
public:
    Shared() = default;
    explicit Shared(T value) : mValue(std::move(value)) {}

    [[nodiscard]] T Get() const {
        const std::scoped_lock lock(mMutex);
        return mValue;
    }

    void Set(T value) {
        const std::scoped_lock lock(mMutex);
        mValue = std::move(value);
    }

private:
    mutable std::mutex mMutex;
    T mValue;
};

/// The library's settings and state. Any thread may read or write a field.
struct Config {
    using Text = Shared<std::string>;
    using NameList = Shared<std::optional<std::vector<std::string>>>;

    /// Fills in what describes this run and this device. Main thread only.
    static void initCoinf();

    /// The top-level fields of a new record.
    [[nodiscard]] static runtime::ValueMap getData();

    /// Adds the library's own fields to an event's parameters and gives the record its number.
    /// Throws ArgumentError if they already hold "localTime".
    static runtime::ValueMap& getExtData(runtime::ValueMap& extMap);

    /// These ask the engine, on the main thread.
    [[nodiscard]] static std::string NetWorkStatus();
    [[nodiscard]] static std::string getPlatform();
    [[nodiscard]] static runtime::ValueMap getSystemInfo();

    /// Uploads in batches rather than one record to a request.
    static inline std::atomic<bool> isQueueList = true;
    /// Keeps a batch's records as texts rather than expanding them to objects.
    static inline std::atomic<bool> isMulLevelsJson = true;
    /// Records to a batch.
    static inline std::atomic<std::int32_t> maxQueueList = 10;
    /// Lines that the log takes between two heartbeats.
    static inline std::atomic<std::int32_t> FileMaxLine = 3000;
    static inline Text FilePath;
    /// The heartbeat's period in milliseconds, read when the front is made.
    static inline std::atomic<std::int32_t> FileHeartTime = 5000;
    static inline Text url;
    static inline Text url_switch;
    /// Of an upload, in milliseconds.
    static inline std::atomic<std::int32_t> timeOut = 5000;

    static inline Text sdkVersion{"0.0.1"};
    static inline Text sdkVersionName{"anvil"};
    /// The project's id.
    static inline Text prod{"999999"};
    /// This run's id.
    static inline Text guidId;
    static inline Text uid;
    static inline Text openId;
    static inline Text country;
    static inline Text ip;
    static inline Text version;
    static inline Text platform;
    static inline Text connection{"0"};
    static inline Text networkStatus;
    static inline Text unionId;
    static inline Text channel;
    static inline Shared<runtime::Value> systemInfo{""};
    /// The device's id.
    static inline Text roz_uid;
    static inline std::atomic<std::int64_t> queueNum = 1;
    /// The number of the last record.
    static inline std::atomic<std::int64_t> index = 0;
    /// 1 if the debug log was off at the start.
    static inline std::atomic<std::int32_t> istest = 0;
    /// The time stamp of the start, or of the last "Launch" event.
    static inline std::atomic<std::int64_t> startTime = 0;
    static inline std::atomic<std::int32_t> LaunchNum = 0;

    static inline std::atomic<bool> isDebug = false;
    static inline std::atomic<bool> isInit = false;
    /// The application has the focus.
    static inline std::atomic<bool> isActStats = true;

    /// Event names to allow and to block; with an allow list, the block list is ignored.
    static inline NameList white_switch_array;
    static inline NameList black_switch_array;
};

}  // namespace QuillStats
