#pragma once

#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

#include "runtime/value.h"

namespace QuillStats {

/// Fetches the remote switches once, on a thread of its own: the allow and block lists, and the debug log.
class SwitchManager {
public:
    SwitchManager();

    /// Ends the fetch, if it still runs, and waits for its thread.
    void Stop();

    /// What the thread does. A failure is recorded as an event.
    static void WorkThread(const std::stop_token& stop = {});

    /// Takes the switches from the server's reply. Throws runtime::Error for a reply that is no JSON object.
    static void ApplyReply(std::string_view reply);

    /// The reply to a form, following no redirect. A failure, an error status or a redirect too, is recorded as an
    /// event and gives the empty text.
    [[nodiscard]] static std::string SendPost(const std::string& url, const runtime::ValueMap& dic,
                                              const std::stop_token& stop = {});

private:
    std::jthread m_switch;
};

}  // namespace QuillStats
