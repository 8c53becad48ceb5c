// A mutex that processes share by name. It is created unowned, and released when the object goes.
#pragma once

#include "classlib/exception.h"
#include "classlib/owners.h"

namespace classlib {

class CMutex {
public:
    explicit CMutex(const wchar_t* name) : mutex_(CreateMutexW(nullptr, FALSE, name)) {
        if (!mutex_) ThrowOleException(HRESULT_FROM_WIN32(GetLastError()));
    }
    ~CMutex() {
        if (locked_) ReleaseMutex(mutex_.get());
    }

    /// Takes the mutex without waiting. One whose owner was killed is free.
    bool TryLock() {
        const DWORD outcome = WaitForSingleObject(mutex_.get(), 0);
        locked_ = outcome == WAIT_OBJECT_0 || outcome == WAIT_ABANDONED;
        return locked_;
    }

private:
    UniqueHandle mutex_;
    bool locked_ = false;
};

}  // namespace classlib
