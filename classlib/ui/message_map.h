// A message map is a constant table that binds window messages, commands and notifications to member
// functions. A handler takes either nothing or (WPARAM, LPARAM); what it returns is the message's result,
// 0 when it returns nothing.
#pragma once

#include <optional>
#include <span>
#include <type_traits>

#include "classlib/win32.h"

namespace classlib {

class CMessageTarget;

/// What a handler is bound to. Only WM_COMMAND and WM_NOTIFY have a sender and a code.
struct MessageKey {
    UINT message = 0;
    UINT sender = 0;
    UINT code = 0;

    bool operator==(const MessageKey&) const = default;
};

struct MessageEntry {
    MessageKey key;
    LRESULT (*handler)(CMessageTarget&, WPARAM, LPARAM);
};

class CMessageTarget {
public:
    /// Calls the handler that the map holds for a message. Nothing when it holds none.
    std::optional<LRESULT> RouteMessage(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    ~CMessageTarget() = default;

    virtual std::span<const MessageEntry> MessageMap() const { return {}; }
};

/// Gets the commands that a window's own map does not hold. The application puts itself here.
inline constinit CMessageTarget* lastCommandTarget = nullptr;

namespace detail {

template <typename Result, typename Class, typename... Parameters>
LRESULT CallHandler(Result (Class::*method)(Parameters...), CMessageTarget& target, WPARAM wParam,
                    LPARAM lParam) {
    const auto call = [&] {
        if constexpr (sizeof...(Parameters) == 0) {
            return (static_cast<Class&>(target).*method)();
        } else {
            return (static_cast<Class&>(target).*method)(wParam, lParam);
        }
    };
    if constexpr (std::is_void_v<Result>) {
        return call(), 0;
    } else if constexpr (std::is_pointer_v<Result>) {
        return reinterpret_cast<LRESULT>(call());
    } else {
        return call();
    }
}

template <auto Method>
LRESULT Handler(CMessageTarget& target, WPARAM wParam, LPARAM lParam) {
    return CallHandler(Method, target, wParam, lParam);
}

}  // namespace detail

template <auto Method>
constexpr MessageEntry OnMessage(UINT message) {
    return {{message}, detail::Handler<Method>};
}

/// A menu command or the click of a button.
template <auto Method>
constexpr MessageEntry OnCommand(UINT id) {
    return {{WM_COMMAND, id, BN_CLICKED}, detail::Handler<Method>};
}

template <auto Method>
constexpr MessageEntry OnNotify(UINT control, UINT code) {
    return {{WM_NOTIFY, control, code}, detail::Handler<Method>};
}

}  // namespace classlib
