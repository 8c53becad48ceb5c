// The base of objects that automation clients hold. A command target starts with one reference and ends when
// the last one is released. Each class names itself in a run-time class record, through which a factory can
// create it.
#pragma once

#include <string_view>

#include "classlib/win32.h"

namespace classlib {

class CCmdTarget;

struct CRuntimeClass {
    const char* name;
    /// Gives a new object with one reference. Null for a class that cannot be created this way.
    CCmdTarget* (*createObject)() = nullptr;
};

/// Makes a class known by name for as long as the registration lives.
class ClassRegistration {
public:
    ClassRegistration(const CRuntimeClass& runtimeClass) noexcept;
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;
    ~ClassRegistration();

    /// Null when no class of that name is registered.
    static const CRuntimeClass* Find(std::string_view name) noexcept;

private:
    const CRuntimeClass& class_;
    ClassRegistration* next_;
};

class CCmdTarget {
public:
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    virtual const CRuntimeClass& GetRuntimeClass() const;
    /// Asked before each call of an automation member.
    virtual bool IsInvokeAllowed(DISPID) { return true; }

    virtual HRESULT ExternalQueryInterface(REFIID id, void** object);
    ULONG ExternalAddRef() { return InterlockedIncrement(&references_); }
    ULONG ExternalRelease();

    /// Whether anyone holds a reference besides the caller.
    bool IsShared() const { return references_ > 1; }

protected:
    CCmdTarget() = default;

    /// The object's interface of that id, without a new reference; null when it has none.
    virtual IUnknown* GetInterface(REFIID) { return nullptr; }
    virtual void OnFinalRelease() { delete this; }

private:
    LONG references_ = 1;
};

// An automation server has to keep running while it is locked.
void AfxOleLockApp() noexcept;
void AfxOleUnlockApp() noexcept;
bool AfxOleCanExitApp() noexcept;

/// Keeps the application locked while it lives.
class AppLock {
public:
    AppLock() { AfxOleLockApp(); }
    AppLock(const AppLock&) = delete;
    AppLock& operator=(const AppLock&) = delete;
    ~AppLock() { AfxOleUnlockApp(); }
};

}  // namespace classlib
