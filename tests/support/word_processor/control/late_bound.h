// An automation object of the fake. It records every call, lets the script spoil it, and leaves the rest to
// the members it was given; a member that it was not given is only recorded. It may be bound early too.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <vector>

#include "classlib/com_ptr.h"
#include "classlib/ole/dispatch_map.h"
#include "tests/support/word_processor/control/calls.h"

namespace test::control {

/// Gets the value of a put or the last argument of a method, if there is one, and fills in the result.
using Member = std::function<void(const VARIANT* argument, VARIANT& result)>;

class LateBound : public classlib::CDispatchTarget {
public:
    /// The id of the one member that can be called by name.
    static constexpr DISPID kNamed = 1000;

    explicit LateBound(const wchar_t* name, std::map<DISPID, Member> members = {},
                       const wchar_t* namedMember = L"")
        : name_(name), namedMember_(namedMember), members_(std::move(members)) {}

    HRESULT __stdcall GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override;
    HRESULT __stdcall Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                             EXCEPINFO*, UINT*) override;

private:
    std::span<const classlib::DispatchEntry> DispatchMap() const override { return {}; }
    std::wstring Describe(DISPID id, WORD flags, const DISPPARAMS& arguments) const;

    std::wstring_view name_;
    std::wstring_view namedMember_;
    std::map<DISPID, Member> members_;
    Counted counted_;
};

/// A member that answers a new object each time.
Member Gives(std::function<IDispatch*()> make);
Member GivesNumber(std::function<LONG()> number);

/// The table of an interface of which only a few slots are filled. A call of any other ends the process.
class SlotTable {
public:
    explicit SlotTable(std::size_t size);

    template <typename Function>
    SlotTable& Set(std::size_t slot, Function* function) {
        slots_.at(slot) = reinterpret_cast<void*>(function);
        return *this;
    }
    void* const* data() const { return slots_.data(); }

private:
    std::vector<void*> slots_;
};

/// The interface itself. It shares its identity and its reference count with its owner.
struct EarlyBound {
    void* const* table;
    LateBound& owner;

    IUnknown* AsInterface() { return reinterpret_cast<IUnknown*>(this); }
};

}  // namespace test::control
