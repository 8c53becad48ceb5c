// An argument that crosses by reference is converted into a holder, the callee works on the holder, and after
// a successful call the holder writes back. It writes only what the callee has changed, since the way there
// and back does not keep every type: Null would return as Empty and an array as an object.
//
// One list owns the holders of a call. Let go of the call's frame and VARIANTs before the list: an array that
// is still referenced when the list goes has to be copied.
#pragma once

#include <memory>
#include <vector>

#include "classlib/com_ptr.h"
#include "classlib/owners.h"
#include "engine/values/record/value_ops.h"

namespace engine::runtime {

class CYmrSafeArrayObj;

class CByRefArgHolder {
public:
    virtual void WriteBack() = 0;
    virtual ~CByRefArgHolder() = default;
};

class ByRefArgList {
public:
    ByRefArgList();
    ByRefArgList(const ByRefArgList&) = delete;
    ByRefArgList& operator=(const ByRefArgList&) = delete;
    ~ByRefArgList();

    /// Holds the value of the caller's `storage`, and answers the variable that stands for it in the call.
    /// Unless the storage is a VARIANT, the variable is declared with the value's type.
    ValueRecord& AddIncoming(VARTYPE type, void* storage, ValueHolder value);
    /// Keeps an object that works on the caller's own SAFEARRAY, to end the loan with the call.
    void AddLoan(CYmrSafeArrayObj& array);

    /// Holds the converted value of the referenced variable, and answers the VARIANT that the callee may
    /// change.
    VARIANT& AddOutgoing(const ValueRecord& reference, classlib::UniqueVariant converted);
    /// An object through which the callee works on the referenced array itself.
    IDispatch& AddOutgoingArray(const ValueRecord& reference);

    /// The newest holder first.
    void WriteBackAll();
    /// Gives the caller its SAFEARRAYs back; an object that is still referenced goes on with a copy.
    void EndLoans();
    /// Destroys the holders and ends the loans. The destructor does so too, but cannot report a failure.
    void DestroyAll();

private:
    template <class Holder, class... Arguments>
    Holder& Add(Arguments&&... arguments);
    void DestroyHolders() noexcept;

    std::vector<std::unique_ptr<CByRefArgHolder>> holders_;
    std::vector<classlib::ComPtr<CYmrSafeArrayObj>> loans_;
};

/// The variable, element or entry that a reference selects. Null when it is missing, and when the way to it
/// leads through an object or an expression.
ValueRecord* FindReferencedVariable(const ValueRecord& reference);

}  // namespace engine::runtime
