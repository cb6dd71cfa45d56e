#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>

#include "account_sdk/bridge/entry_points/types.h"
#include "account_sdk/foundation/client_context.h"
#include "standins/account/core/answers.h"

/// How a test scripts the stand-in's identity service: each call of an operation takes the oldest answer scripted
/// for its request class. At the hub's pump the answer gets the request and the context as they arrived (null when
/// their block was null) and gives the response block and the error block that the completion then delivers, each
/// of which may be null. A call without an answer completes with an error.
namespace standins::account::identity {

using ostra::native::Block;

template <class Request>
using Answer = std::function<std::pair<Block, Block>(const std::optional<Request>& request,
                                                     const std::optional<ostra::foundation::ClientContext>& context)>;

template <class Request>
void Script(Answer<Request> answer) {
    Answers::Push(typeid(Request).name(), std::make_shared<const Answer<Request>>(std::move(answer)));
}

template <class Request>
[[nodiscard]] std::shared_ptr<const Answer<Request>> NextAnswer() {
    return std::static_pointer_cast<const Answer<Request>>(Answers::Pop(typeid(Request).name()));
}

}  // namespace standins::account::identity
