/*
 * Answers the engine's and IDispatch's questions about an object from the member table in its type
 * description, and runs the members. InvokeMember finds the row and its accessor, applies the
 * argument rules and calls the handler. When the argument count does not fit, the call is tried as
 * an item access on the object that the property returns. Type information comes from the
 * registered type library and also serves to find argument names that the table does not list.
 */
#include "engine/runtime/objects/automation_object.h"

#include <vector>

#include "engine/runtime/objects/forwarding_type_info.h"
#include "engine/values/errors/raise.h"
#include "engine/values/objects/interface_ids.h"
#include "engine/values/objects/standard_members.h"

namespace engine::runtime {
namespace {

constexpr WORD kTypeLibraryMajorVersion = 1;
constexpr WORD kTypeLibraryMinorVersion = 0;

// Names in the list are read from index 1, while the answered ids count from 0: a match at index 1
// gives id 0. The asked name is folded first, and an unknown one gives kNoMember.
DISPID PositionOfArgument(const ArgumentNameList& list, const wchar_t* name) {
    const FoldedName folded{name};
    for (std::uint32_t position = 1; position <= list.count; ++position) {
        if (CompareFoldedKey(folded.Text(), list.Name(position)) == 0) return position - 1;
    }
    return kNoMember;
}

}  // namespace

IUnknown* CYmrAutomationObject::GetInterface(REFIID id) {
    const bool known =
        id == kIidEngineObject || id == IID_IDispatch || id == IID_IUnknown || id == *type_.interfaceId;
    return known ? this : nullptr;
}

HRESULT CYmrAutomationObject::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = typeInformation_ == TypeInformation::None ? 0 : 1;
    return S_OK;
}

HRESULT CYmrAutomationObject::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    // Agrees with GetTypeInfoCount, which answers 0 in this case; otherwise there is one type
    // info, at index 0.
    if (typeInformation_ == TypeInformation::None) return E_NOTIMPL;
    if (index != 0) return E_INVALIDARG;

    classlib::ComPtr<ITypeLib> library;
    const HRESULT status = LoadRegTypeLib(kEngineTypeLibraryId, kTypeLibraryMajorVersion,
                                          kTypeLibraryMinorVersion, locale, library.put());
    return FAILED(status) ? status : library->GetTypeInfoOfGuid(*type_.interfaceId, info);
}

HRESULT CYmrAutomationObject::GetEngineTypeInfo(UINT index, LCID locale, IEngineTypeInfo** info) {
    return WrapTypeInfo(*this, index, locale, info);
}

// The caller must have put the id of an existing member into ids[0], since the row found for it is
// used without a null test.
void CYmrAutomationObject::FindArgumentIds(std::span<LPOLESTR> names, LCID locale, std::span<DISPID> ids) {
    const DISPID member = ids[0];
    if (const ArgumentNameList* list = MemberById(type_, member)->argumentNames) {
        for (std::size_t i = 1; i < names.size(); ++i) ids[i] = PositionOfArgument(*list, names[i]);
        return;
    }

    classlib::ComPtr<ITypeInfo> info;
    // Without type information the remaining ids stay as the caller set them.
    if (FAILED(GetTypeInfo(0, locale, info.put()))) return;
    const FoldedName memberName{names[0]};
    std::vector<LPOLESTR> asked(names.begin(), names.end());
    // The library is asked for the folded member name. The cast only satisfies the parameter type
    // of GetIDsOfNames.
    asked[0] = const_cast<LPOLESTR>(memberName.Text());
    info->GetIDsOfNames(asked.data(), asked.size(), ids.data());
    // GetIDsOfNames writes the library's own id for the member into slot 0, so the table's id is
    // put back.
    ids[0] = member;
}

DISPID CYmrAutomationObject::MemberIdByCode(StandardMember member) {
    const auto code = static_cast<std::uint32_t>(member);
    // A code beyond the table of standard members answers kNoMember instead of reading past its
    // end.
    return code < kStandardMemberCount ? type_.standardMembers[code] : kNoMember;
}

DISPID CYmrAutomationObject::MemberIdByFoldedName(const wchar_t* foldedName, std::uint32_t hash) {
    const MemberRow* member = MemberByFoldedName(type_, foldedName, hash);
    return member ? member->id : kNoMember;
}

int CYmrAutomationObject::IsMember(DISPID id, const wchar_t* foldedName) {
    const MemberRow* member = MemberById(type_, id);
    return MemberAnswer(member && member->name == foldedName);
}

const ParameterRecord* CYmrAutomationObject::MemberKind(DISPID id, DispatchKind kind, bool* isMethod) {
    const MemberRow* member = MemberById(type_, id);
    if (!member) return nullptr;
    // Written only for a known member, and a caller that does not need it may pass null.
    if (isMethod) *isMethod = member->isMethod;
    return &GetAccessor(*member, kind).parameters;
}

void CYmrAutomationObject::InvokeMember(DISPID id, const wchar_t*, DispatchKind kind, CArgFrame& arguments,
                                        ValueRecord& result) {
    // Comes before the lookup, so a disallowed id raises CannotExecute whether or not it has a
    // row.
    if (!IsInvokeAllowed(id)) RaiseRuntimeError(EngineError::CannotExecute);
    const MemberRow* member = MemberById(type_, id);
    if (!member) RaiseRuntimeError(EngineError::UndefinedMethod);
    const Accessor& accessor = GetAccessor(*member, kind);

    // The arguments or the member itself may let go of the last other reference.
    const ObjectPtr keepAlive{this};
    // The getter is passed on even when the call is an assignment, because the collection has to
    // be read first in either case.
    if (!accessor.Takes(arguments.count))
        return InvokeItemOfProperty(member->getter, kind, arguments, result);
    arguments.memberInfo = member->argumentNames;
    // The rules may convert slots and extend the frame, so the handler must run after them.
    LoadArguments(arguments, accessor.rules);
    accessor.handler(*this, arguments, result);
}

// `Documents(1)` means `Documents.Item(1)` when the property takes no arguments and gives an object.
void CYmrAutomationObject::InvokeItemOfProperty(const Accessor& getter, DispatchKind kind,
                                                CArgFrame& arguments, ValueRecord& result) {
    // A Boolean property such as BREAKKEY fails this test, so extra arguments there are reported
    // as a wrong count.
    if (!getter.handler || getter.maximumCount != 0 || getter.resultType != TypeCode::Object) {
        RaiseRuntimeError(EngineError::WrongArgumentCount);
    }
    ValueHolder collection;
    {
        // The empty frame ends with this scope, so that the caller's frame is the topmost again
        // when the item is invoked.
        CArgFrame noArguments;
        getter.handler(*this, noArguments, collection);
    }
    // The holder keeps the collection alive during this call, which gets the original kind and
    // arguments.
    InvokeItem(*RequireObject(collection), kind, arguments, result);
}

}  // namespace engine::runtime
