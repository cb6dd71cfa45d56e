#include "support/play.h"

#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

#include "runtime/log.h"
#include "support/target.h"

namespace {

/// The first error logged since the last Take, from whichever thread logged it.
class FirstError {
public:
    void Note(std::string_view message) {
        const std::scoped_lock lock(mMutex);
        if (!mSeen) mMessage = message;
        mSeen = true;
    }

    std::optional<std::string> Take() {
        const std::scoped_lock lock(mMutex);
        if (!std::exchange(mSeen, false)) return std::nullopt;
        return std::move(mMessage);
    }

private:
    std::mutex mMutex;
    bool mSeen = false;
    std::string mMessage;
};

FirstError& Errors() {
    // Never destroyed: a thread that a target left running may still log as the process ends.
    static auto& errors = *new FirstError();
    static const bool installed = [] {
        runtime::SetLogSink([](runtime::LogLevel level, std::string_view message) {
            if (level == runtime::LogLevel::Error || level == runtime::LogLevel::Exception) errors.Note(message);
        });
        return true;
    }();
    (void)installed;
    return errors;
}

}  // namespace

void DisregardLoggedErrors() { (void)Errors().Take(); }

Verdict Play(runtime::ByteView input) {
    auto& errors = Errors();
    (void)errors.Take();  // what a thread logged after the last input is not this one's
    Verdict verdict;
    try {
        Fuzz(input);
    } catch (const runtime::Error& error) {
        verdict = {.refused = true, .reason = runtime::Describe(error)};
    }
    if (auto logged = errors.Take(); logged && !verdict.refused) verdict = {.refused = true, .reason = *logged};
    return verdict;
}
