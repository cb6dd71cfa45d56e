#pragma once

#include <memory>
#include <string>

/// The answers that a test scripts for a stand-in's calls, queued by kind (one kind for each operation) and taken
/// first in first out. A stand-in that finds none for a call fails that call. Any thread may call.
namespace standins::account {

class Answers {
public:
    static void Push(const std::string& kind, std::shared_ptr<const void> answer);
    /// The oldest answer of `kind`, taken off its queue; null if there is none.
    [[nodiscard]] static std::shared_ptr<const void> Pop(const std::string& kind);
    /// Answers scripted and not yet taken, of every kind.
    [[nodiscard]] static std::size_t Pending();
};

}  // namespace standins::account
