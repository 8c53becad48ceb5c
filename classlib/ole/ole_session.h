// OLE for one thread, which becomes a single-threaded apartment. The thread that begins the session ends it.
#pragma once

#include <utility>

#include "classlib/win32.h"

namespace classlib {

class OleSession {
public:
    bool Begin() { return active_ = SUCCEEDED(OleInitialize(nullptr)); }

    /// Also cuts off the clients of the thread's objects and releases what they held.
    void End() {
        if (std::exchange(active_, false)) OleUninitialize();
    }

private:
    bool active_ = false;
};

}  // namespace classlib
