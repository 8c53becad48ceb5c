// A SAFEARRAY as macros see it: an object with ITEM, COUNT and an enumerator, which stays an object wherever
// it goes. The array is locked while the object uses it.
//
// The object owns its array, except during an incoming call: there it works on the caller's own, so that the
// caller sees what the macro stores, until the call ends the loan.
#pragma once

#include <span>

#include "classlib/owners.h"
#include "engine/runtime/objects/automation_object.h"

namespace engine::runtime {

class CYmrSafeArrayObj final : public CYmrAutomationObject {
public:
    static constexpr classlib::CRuntimeClass kRuntimeClass{"CYmrSafeArrayObj"};

    CYmrSafeArrayObj(VARTYPE elementType, classlib::UniqueSafeArray array);
    /// Borrows the array until EndLoan.
    CYmrSafeArrayObj(VARTYPE elementType, SAFEARRAY* array);

    const classlib::CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    enum class StillNeeded { No, Yes };
    /// Lets go of the borrowed array, however it ends. If it is still needed, the object goes on with a copy;
    /// when that cannot be made, the failure is raised now and at every later use.
    void EndLoan(StillNeeded stillNeeded);

    /// Of all dimensions together.
    ULONG ElementCount() const;
    /// A copy of the element of a one-dimensional array at a position counted from 0.
    classlib::UniqueVariant ElementAt(ULONG position) const;

    void GetItem(CArgFrame& arguments, ValueRecord& result);
    void PutItem(CArgFrame& arguments, ValueRecord&);
    void GetCount(CArgFrame&, ValueRecord& result);
    void NewEnum(CArgFrame&, ValueRecord& result);

private:
    struct Unlocker {
        void operator()(SAFEARRAY* array) const { SafeArrayUnlock(array); }
    };

    void Lock(SAFEARRAY* array);
    std::span<const SAFEARRAYBOUND> Bounds() const;
    classlib::UniqueVariant Element(LONG* indexes) const;

    classlib::AppLock appLock_;
    VARTYPE elementType_;
    classlib::UniqueSafeArray owned_;
    std::unique_ptr<SAFEARRAY, Unlocker> array_;  ///< Null when a loan has ended without a copy.
    HRESULT loss_ = E_UNEXPECTED;                 ///< Why there is no array.
};

}  // namespace engine::runtime
