/*
 * Carries by-reference arguments across a call in either direction and brings changes back. A
 * ByRefArgList owns a holder for each such argument; the holder keeps the working value beside
 * what it needs to tell whether that value changed. WriteBackAll comes after the call and
 * DestroyAll after that. Arrays on loan are kept in a list of their own and are given back once
 * the holders are gone, or earlier, when a write-back is about to clear a VARIANT that contains an
 * array.
 */
#include "engine/runtime/variants/by_ref_arguments.h"

#include <limits>
#include <ranges>

#include "engine/runtime/objects/teardown.h"
#include "engine/runtime/variants/ole_date.h"
#include "engine/runtime/variants/safe_array_object.h"
#include "engine/runtime/variants/value_objects.h"
#include "engine/runtime/variants/value_snapshot.h"
#include "engine/runtime/variants/variant_conversion.h"
#include "engine/values/assignment/subscripts.h"
#include "engine/values/conversion/calendar_conversions.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/errors/stack_limit.h"

namespace engine::runtime {
namespace {

using classlib::UniqueVariant;

// One static descriptor for each type code, so that a variable can point at its descriptor for as
// long as it lives.
constexpr TypeTable<TypeDescriptor> kOwnTypeDescriptors = [] {
    TypeTable<TypeDescriptor> descriptors;
    for (std::size_t code = 0; code < kTypeCodeCount; ++code) {
        descriptors[code] = TypeDescriptor{static_cast<TypeCode>(code)};
    }
    return descriptors;
}();

/// Whatever a macro assigns to the variable is then converted to the type that the caller has room for.
void DeclareWithOwnType(ValueRecord& variable) {
    switch (variable.Code()) {
        using enum TypeCode;
        // These stay undeclared; whether a value assigned to them fits is settled only when it is
        // stored.
        case Nil:
        case Array:
        case AssocArray:
        case Structure: return;
        default:
            variable.descriptor = &kOwnTypeDescriptors[variable.type.Index()];
            variable.type = variable.type.With(kDeclaredBit);
    }
}

template <class T>
T& At(void* storage) {
    return *static_cast<T*>(storage);
}

// The test comes before the cast because casting a double that is out of range is undefined. In
// its negated form it also refuses NaN, for which both comparisons are false. For a BYTE, 255
// passes while 256 and -1 raise.
template <class Unsigned>
void StoreUnsigned(void* storage, double number, double maximum = std::numeric_limits<Unsigned>::max()) {
    if (!(number >= 0 && number <= maximum)) RaiseRuntimeError(EngineError::IntegerOutOfRange);
    At<Unsigned>(storage) = static_cast<Unsigned>(number);
}

// The new string is complete before the exchange, so when a conversion raises, the storage keeps
// its old string. The old one is freed only after it has been replaced.
void StoreText(BSTR& storage, const ValueRecord& value) {
    CStrHolder text;
    ValueAsText(value, text);
    SysFreeString(std::exchange(storage, MakeBstr(text.View()).release()));
}

void StoreInterface(IUnknown*& storage, VARTYPE type, const ValueRecord& value) {
    UniqueVariant converted = ValueToVariant(value);
    // An IDispatch may go into IUnknown storage, since it derives from it, but a bare IUnknown is
    // refused for VT_DISPATCH.
    if (converted.vt != VT_DISPATCH && converted.vt != type) RaiseRuntimeError(EngineError::NotObject);
    // After the swap `converted` holds the caller's old pointer and releases it on the way out.
    std::swap(storage, converted.punkVal);
}

SCODE ErrorCodeOf(const ValueRecord& value) {
    const ObjectPtr error = RequireObject(value);
    // The first of the two members that the object has supplies the code; an object with neither
    // is not taken for an error.
    for (const wchar_t* name : {L"ErrorCode", L"CODE"}) {
        const DISPID id = error->MemberIdByName(name);
        if (id == kNoMember) continue;
        ValueHolder code;
        CArgFrame noArguments;
        error->InvokeMember(id, name, DispatchKind::Get, noArguments, code);
        return ValueAsInt32(code);
    }
    RaiseRuntimeError(EngineError::NotErrorObject);
}

// `type` must describe what `storage` really points at, because At casts without a check. Each
// conversion finishes before its assignment, so one that raises leaves the storage as it was.
void StoreData(void* storage, VARTYPE type, const ValueRecord& value) {
    switch (type) {
        case VT_BOOL: At<VARIANT_BOOL>(storage) = ValueIsTrue(value) ? VARIANT_TRUE : VARIANT_FALSE; break;
        case VT_I1: At<std::int8_t>(storage) = ValueAsInt8(value); break;
        case VT_I2: At<SHORT>(storage) = ValueAsInt16(value); break;
        case VT_I4:
        case VT_INT: At<LONG>(storage) = ValueAsInt32(value); break;
        // Unsigned types are read through a wider signed one, so that 200 reaches a BYTE although
        // it would not fit into an Int8.
        case VT_UI1: StoreUnsigned<BYTE>(storage, ValueAsInt16(value)); break;
        case VT_UI2: StoreUnsigned<USHORT>(storage, ValueAsInt32(value)); break;
        case VT_UI4:
        // The ceiling is lower than what a ULONG could hold: 2147483647 is stored and 2147483648
        // raises.
        case VT_UINT: StoreUnsigned<ULONG>(storage, ValueAsReal8(value), INT32_MAX); break;
        case VT_R4: At<FLOAT>(storage) = static_cast<FLOAT>(ValueAsReal8(value)); break;
        case VT_R8: At<DOUBLE>(storage) = ValueAsReal8(value); break;
        case VT_CY: At<CY>(storage).int64 = ValueAsCurrency(value); break;
        case VT_DATE: At<DATE>(storage) = OleDateFromDateTime(ValueToDateTime(value)); break;
        case VT_BSTR: StoreText(At<BSTR>(storage), value); break;
        case VT_DISPATCH:
        case VT_UNKNOWN: StoreInterface(At<IUnknown*>(storage), type, value); break;
        case VT_ERROR: At<SCODE>(storage) = ErrorCodeOf(value); break;
        default: RaiseRuntimeError(EngineError::TypeMismatch);
    }
}

class CIncomingHolder final : public CByRefArgHolder {
public:
    // `received_` is taken from `variable_`, so `variable_` has to stay the earlier member.
    CIncomingHolder(ByRefArgList& list, VARTYPE type, void* storage, ValueHolder value)
        : list_(list), type_(type), storage_(storage), variable_(std::move(value)), received_(variable_) {
        if (type != VT_VARIANT) DeclareWithOwnType(variable_);
    }

    ValueRecord& Variable() { return variable_; }

    void WriteBack() override {
        // An error object can change inside and stay the same object.
        if (!storage_ || (type_ != VT_ERROR && received_.Matches(variable_))) return;
        if (type_ == VT_VARIANT) {
            StoreVariant(At<VARIANT>(storage_));
        } else {
            StoreData(storage_, type_, variable_);
        }
    }

private:
    // Converting first keeps the caller's VARIANT intact if the conversion raises. VariantClear
    // fails on an array that is still locked, so all loans of the list end before an array is
    // cleared.
    void StoreVariant(VARIANT& storage) {
        UniqueVariant converted = ValueToVariant(variable_, VariantMode::Move);
        if (V_ISARRAY(&storage)) list_.EndLoans();
        RaiseIfFailed(VariantClear(&storage));
        storage = converted.release();
    }

    ByRefArgList& list_;
    VARTYPE type_;
    void* storage_;
    ValueHolder variable_;
    ValueSnapshot received_;
};

class COutgoingHolder final : public CByRefArgHolder {
public:
    COutgoingHolder(const ValueRecord& reference, UniqueVariant converted) : variant_(std::move(converted)) {
        DuplicateValue(reference_, reference);
        // VariantCopy gives `sent_` a string of its own, so a callee that alters the BSTR in place
        // is still noticed.
        RaiseIfFailed(VariantCopy(&sent_, &variant_));
    }

    VARIANT& Variant() { return variant_; }

    void WriteBack() override {
        if (!HasChanged()) return;
        ValueHolder value;
        MoveVariantToValue(value, std::move(variant_));
        value.assignKind = DispatchKind::Put;
        // The plain way to the variable is tried first. Where that answers null, as for a missing
        // element or a path through an object, ResolveSubscripts finds the place to store.
        ValueRecord* variable = FindReferencedVariable(reference_);
        StoreValue(variable ? *variable : ResolveSubscripts(reference_, true), value);
    }

private:
    static std::wstring_view TextOf(BSTR text) { return {text, SysStringLen(text)}; }

    // A new type alone counts as a change, even from VT_I4 5 to VT_I2 5. Strings are compared by
    // content and full length, embedded nulls included; other values by the eight bytes of the
    // union, so an object counts as changed only when it is replaced by another.
    bool HasChanged() const {
        if (variant_.vt != sent_.vt) return true;
        if (sent_.vt == VT_BSTR)
            return !variant_.bstrVal || TextOf(variant_.bstrVal) != TextOf(sent_.bstrVal);
        return variant_.llVal != sent_.llVal;
    }

    ValueHolder reference_;
    UniqueVariant variant_;
    UniqueVariant sent_;
};

class COutgoingArrayHolder final : public CByRefArgHolder {
public:
    explicit COutgoingArrayHolder(const ValueRecord& reference)
        : object_(MakeObject<CYmrRefArrayObj>(reference)) {}
    // Covers a call after which WriteBack never ran. After a normal call this is the second
    // Detach, so Detach must bear being repeated. A failure is swallowed because a destructor must
    // not throw.
    ~COutgoingArrayHolder() override {
        IgnoreFailure([this] { object_->Detach(); });
    }

    IDispatch& Object() { return *object_; }
    void WriteBack() override { object_->Detach(); }

private:
    classlib::ComPtr<CYmrRefArrayObj> object_;
};

}  // namespace

ByRefArgList::ByRefArgList() = default;

// EndLoans removes a loan before it can fail on it, so calling it again after a failure goes on
// with the rest and the loop ends.
ByRefArgList::~ByRefArgList() {
    DestroyHolders();
    while (!loans_.empty()) IgnoreFailure([this] { EndLoans(); });
}

// Each holder has its own allocation, so the references handed out stay valid while `holders_`
// grows.
template <class Holder, class... Arguments>
Holder& ByRefArgList::Add(Arguments&&... arguments) {
    holders_.push_back(std::make_unique<Holder>(std::forward<Arguments>(arguments)...));
    return static_cast<Holder&>(*holders_.back());
}

ValueRecord& ByRefArgList::AddIncoming(VARTYPE type, void* storage, ValueHolder value) {
    return Add<CIncomingHolder>(*this, type, storage, std::move(value)).Variable();
}

void ByRefArgList::AddLoan(CYmrSafeArrayObj& array) {
    loans_.emplace_back(&array);
}

VARIANT& ByRefArgList::AddOutgoing(const ValueRecord& reference, UniqueVariant converted) {
    return Add<COutgoingHolder>(reference, std::move(converted)).Variant();
}

IDispatch& ByRefArgList::AddOutgoingArray(const ValueRecord& reference) {
    return Add<COutgoingArrayHolder>(reference).Object();
}

void ByRefArgList::WriteBackAll() {
    // When two arguments stand for the same variable and both have changed, the older one is
    // written last and its value remains. A holder that raises stops the ones still to come.
    for (const auto& holder : holders_ | std::views::reverse) holder->WriteBack();
}

void ByRefArgList::EndLoans() {
    using StillNeeded = CYmrSafeArrayObj::StillNeeded;
    while (!loans_.empty()) {
        const classlib::ComPtr<CYmrSafeArrayObj> array = std::move(loans_.back());
        loans_.pop_back();
        // The list's own reference has moved into `array`, so IsShared tells whether someone else
        // still holds the object.
        array->EndLoan(array->IsShared() ? StillNeeded::Yes : StillNeeded::No);
    }
}

// Popping from the back destroys the newest holder first, an order that clearing the vector would
// not promise.
void ByRefArgList::DestroyHolders() noexcept {
    while (!holders_.empty()) holders_.pop_back();
}

void ByRefArgList::DestroyAll() {
    // Holders go first because their values may refer to loaned arrays, and an array that nobody
    // refers to any more needs no copy.
    DestroyHolders();
    EndLoans();
}

ValueRecord* FindReferencedVariable(const ValueRecord& reference) {
    CheckStackLimit();
    ValueRecord* variable = reference.reference.target;
    // The target's own path is followed before this reference's subscripts: if the target refers
    // to `b(1)` and this reference adds `(2)`, the result is `b(1)(2)`. CheckStackLimit guards the
    // recursion along long chains.
    if (variable->Is(TypeCode::Reference)) variable = FindReferencedVariable(*variable);

    if (const SubscriptBlock* block = reference.reference.subscripts) {
        const SubscriptList* group = block->First();
        // Each group of subscripts goes one container deeper. A null from the recursion or from a
        // missing element ends the loop.
        for (std::uint32_t left = block->groupCount; variable && left > 0; --left, group = group->Next()) {
            if (!variable->Is(TypeCode::Array) && !variable->Is(TypeCode::AssocArray)) return nullptr;
            ValueHolder unused;
            variable = SubscriptGet(*variable, group->Values(), unused);
        }
    }
    return variable && !variable->type.IsDeferred() ? variable : nullptr;
}

}  // namespace engine::runtime
