// The members of a built-in automation class are a constant table: one row for each member, with its id, its
// upper-case name and an accessor for reading or calling and one for writing. The name index and the ids of
// the standard members are derived from the rows when the class is compiled.
//
//     constexpr MemberTable kMembers{{
//         Property(0, L"COUNT", Getter(kHandler<&CList::GetCount>, TypeCode::Int32)),
//         Method(1, L"ADD", kHandler<&CList::Add>, {1, 1}, kAddRules),
//     }};
//     constexpr TypeDescription kListType = kMembers.Describe(kIidList);
#pragma once

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <string_view>

#include "engine/runtime/objects/argument_rules.h"
#include "engine/values/errors/error_record.h"
#include "engine/values/names/name_pool.h"
#include "engine/values/objects/engine_object.h"
#include "engine/values/text/name_hash.h"

namespace engine::runtime {

class CYmrAutomationObject;

/// `result` comes in nil. A setter finds the new value in the frame's last slot.
using MemberHandler = void (*)(CYmrAutomationObject& owner, CArgFrame& arguments, ValueRecord& result);

namespace detail {

template <class Owner>
Owner* OwnerOf(void (Owner::*)(CArgFrame&, ValueRecord&));

template <auto Function>
void CallMember(CYmrAutomationObject& owner, CArgFrame& arguments, ValueRecord& result) {
    (static_cast<decltype(OwnerOf(Function))>(&owner)->*Function)(arguments, result);
}

}  // namespace detail

/// The handler that calls a member function `void (CArgFrame&, ValueRecord&)` of the object.
template <auto Function>
inline constexpr MemberHandler kHandler = detail::CallMember<Function>;

/// How many slots a frame may have; the value of a put counts.
struct ArgumentCount {
    std::uint16_t minimum = 0;
    std::uint16_t maximum = 0;
};

constexpr ArgumentCount AtLeast(std::uint16_t minimum) {
    return {minimum, CArgFrame::kMaxSlots};
}

struct Accessor {
    MemberHandler handler = nullptr;  ///< Null when the member does not offer this access.
    ParameterRecord parameters{};     ///< Holds the minimum count.
    std::uint16_t maximumCount = 0;
    std::span<const ArgumentRule> rules{};
    TypeCode resultType = TypeCode::Void;

    bool Takes(std::uint32_t count) const {
        return count >= parameters.minimumCount && count <= maximumCount;
    }
};

constexpr Accessor Getter(MemberHandler handler, TypeCode resultType, ArgumentCount count = {},
                          std::span<const ArgumentRule> rules = {}) {
    return {handler, {count.minimum, 0}, count.maximum, rules, resultType};
}

constexpr Accessor Setter(MemberHandler handler, std::span<const ArgumentRule> rules = {},
                          ArgumentCount count = {1, 1}) {
    return Getter(handler, TypeCode::Void, count, rules);
}

struct MemberRow {
    DISPID id = kNoMember;
    std::wstring_view name;
    std::uint32_t hash = 0;
    bool isMethod = false;
    Accessor getter;
    Accessor setter;
    const ArgumentNameList* argumentNames = nullptr;  ///< For named arguments; may be null.

    constexpr NameKey Key() const { return {hash, name}; }
};

/// Either accessor may be left empty.
constexpr MemberRow Property(DISPID id, const wchar_t* name, Accessor getter, Accessor setter = {}) {
    return {id, name, HashName(name), false, getter, setter};
}

constexpr MemberRow Method(DISPID id, const wchar_t* name, MemberHandler handler, ArgumentCount count = {},
                           std::span<const ArgumentRule> rules = {}, TypeCode resultType = TypeCode::Void) {
    return {id, name, HashName(name), true, Getter(handler, resultType, count, rules), {}};
}

struct TypeDescription {
    const IID* interfaceId;
    std::span<const MemberRow> members;       ///< In the order of their ids.
    std::span<const std::uint8_t> nameIndex;  ///< Positions in `members`, in the order of their names.
    std::array<DISPID, kStandardMemberCount> standardMembers;
};

template <std::size_t Count>
class MemberTable {
public:
    static_assert(Count <= UINT8_MAX);

    constexpr explicit MemberTable(const MemberRow (&rows)[Count]) : rows_(std::to_array(rows)) {
        std::ranges::sort(rows_, {}, &MemberRow::id);
        std::iota(nameIndex_.begin(), nameIndex_.end(), 0);
        std::ranges::sort(nameIndex_, {}, [this](std::uint8_t row) { return rows_[row].Key(); });
    }

    constexpr TypeDescription Describe(const IID& interfaceId) const {
        TypeDescription type{&interfaceId, rows_, nameIndex_, {}};
        std::ranges::transform(kStandardMemberNames, type.standardMembers.begin(),
                               [this](const wchar_t* name) {
                                   const auto row = std::ranges::find(rows_, name, &MemberRow::name);
                                   return row != rows_.end() ? row->id : kNoMember;
                               });
        return type;
    }

private:
    std::array<MemberRow, Count> rows_;
    std::array<std::uint8_t, Count> nameIndex_{};
};

// Both give null when there is no such member.
const MemberRow* MemberById(const TypeDescription& type, DISPID id);
const MemberRow* MemberByFoldedName(const TypeDescription& type, std::wstring_view folded,
                                    std::uint32_t hash);

/// The accessor that serves this kind of access; RaiseMemberAccessError when the member has none.
const Accessor& GetAccessor(const MemberRow& member, DispatchKind kind);

[[noreturn]] void RaiseMemberAccessError(const MemberRow& member, DispatchKind kind);

/// The handler of a member that must not be reached.
[[noreturn]] void RaiseInternalError(CYmrAutomationObject&, CArgFrame&, ValueRecord&);

}  // namespace engine::runtime
