#include "engine/runtime/objects/error_object.h"

#include "engine/values/conversion/conversions.h"
#include "engine/values/errors/current_error.h"
#include "engine/values/objects/interface_ids.h"
#include "engine/values/text/str_holder.h"

namespace engine::runtime {
namespace {

using Record = ErrorRecordLayout;
using TextSetter = void (CYmrExceptionData::*)(const CountedString*, bool) noexcept;

constexpr std::int32_t kArgumentHasName = -1;

CYmrExceptionData& RecordOf(CYmrAutomationObject& owner) {
    return static_cast<CYmrErrorObj&>(owner).Record();
}

/// A missing name leaves the result nil; a static one is shared.
void ReturnName(const CountedString* name, bool owned, ValueRecord& result) {
    if (!name) return;
    if (owned) {
        result.SetOwnedString(DuplicateCountedString(name));
    } else {
        result.SetStaticString(name);
    }
}

template <const CountedString* Record::*Field, std::uint32_t OwnedFlag>
void GetName(CYmrAutomationObject& owner, CArgFrame&, ValueRecord& result) {
    const Record& record = RecordOf(owner);
    ReturnName(record.*Field, record.flags & OwnedFlag, result);
}

template <const wchar_t* Record::*Field>
void GetText(CYmrAutomationObject& owner, CArgFrame&, ValueRecord& result) {
    if (const wchar_t* text = RecordOf(owner).*Field) SetStringValue(result, text);
}

template <TextSetter Set>
void PutText(CYmrAutomationObject& owner, CArgFrame& arguments, ValueRecord&) {
    CStrHolder text;
    MoveValueToStrHolder(arguments[0], text);
    if (text.View().empty()) return (RecordOf(owner).*Set)(nullptr, false);
    text.MakeIndependent();
    const bool owned = std::exchange(text.mode, HolderMode::Transient) == HolderMode::Owned;
    (RecordOf(owner).*Set)(text.block, owned);
}

template <auto Field>
void GetNumber(CYmrAutomationObject& owner, CArgFrame&, ValueRecord& result) {
    result.SetInt32(static_cast<std::int32_t>(RecordOf(owner).*Field));
}

template <auto Field>
void PutNumber(CYmrAutomationObject& owner, CArgFrame& arguments, ValueRecord&) {
    auto& field = RecordOf(owner).*Field;
    field = static_cast<std::remove_reference_t<decltype(field)>>(arguments[0].int32);
}

void GetArgumentPosition(CYmrAutomationObject& owner, CArgFrame&, ValueRecord& result) {
    const Record& record = RecordOf(owner);
    result.SetInt32(record.argumentName ? kArgumentHasName : record.argumentPosition);
}

void PutArgumentPosition(CYmrAutomationObject& owner, CArgFrame& arguments, ValueRecord&) {
    RecordOf(owner).ClearArgumentName();
    RecordOf(owner).argumentPosition = arguments[0].int32;
}

/// An error that was raised only once has its names in the first place alone.
template <ErrorPlace Record::*Place, const CountedString* ErrorPlace::*Field>
void GetPlaceName(CYmrAutomationObject& owner, CArgFrame&, ValueRecord& result) {
    const Record& record = RecordOf(owner);
    const CountedString* name = record.*Place.*Field;
    ReturnName(name ? name : record.first.*Field, true, result);
}

template <ErrorPlace Record::*Place, std::uint32_t ErrorPlace::*Field>
void GetPlaceNumber(CYmrAutomationObject& owner, CArgFrame&, ValueRecord& result) {
    result.SetInt32(RecordOf(owner).*Place.*Field);
}

void RaiseOwnError(CYmrAutomationObject& owner, CArgFrame&, ValueRecord&) {
    static_cast<CYmrErrorObj&>(owner).Raise();
}

constexpr ArgumentRule kInteger[] = {Argument(0, TypeCode::Int32)};

constexpr Accessor Text(MemberHandler handler) {
    return Getter(handler, TypeCode::String);
}

constexpr Accessor Number(MemberHandler handler) {
    return Getter(handler, TypeCode::Int32);
}

template <auto Field>
constexpr MemberRow NumberProperty(DISPID id, const wchar_t* name) {
    return Property(id, name, Number(GetNumber<Field>), Setter(PutNumber<Field>, kInteger));
}

constexpr MemberTable kMembers{{
    Property(0, L"CATEGORY", Text(GetName<&Record::category, kErrorOwnsCategory>),
             Setter(PutText<&CYmrExceptionData::SetCategory>)),
    Property(1, L"MESSAGE", Text(GetText<&Record::message>), Setter(PutText<&CYmrExceptionData::SetMessage>)),
    Property(2, L"HELPFILE", Text(GetText<&Record::helpFile>),
             Setter(PutText<&CYmrExceptionData::SetHelpFile>)),
    NumberProperty<&Record::topicId>(3, L"TOPICID"),
    NumberProperty<&Record::hresult>(4, L"CODE"),
    NumberProperty<&Record::makerCode>(5, L"QVCODE"),
    NumberProperty<&Record::number>(6, L"INNERCODE"),
    Property(7, L"ARGUMENTPOSITION", Number(GetArgumentPosition), Setter(PutArgumentPosition, kInteger)),
    Property(8, L"ARGUMENTNAME", Text(GetName<&Record::argumentName, kErrorOwnsArgumentName>)),
    Property(9, L"OBJECTNAME", Text(GetPlaceName<&Record::first, &ErrorPlace::objectName>)),
    Property(10, L"MACRONAME", Text(GetPlaceName<&Record::first, &ErrorPlace::macroName>)),
    Property(11, L"LINE", Number(GetPlaceNumber<&Record::first, &ErrorPlace::line>)),
    Property(12, L"COLUMN", Number(GetPlaceNumber<&Record::first, &ErrorPlace::column>)),
    Property(13, L"MACROLEVEL", Number(GetPlaceNumber<&Record::first, &ErrorPlace::level>)),
    Property(14, L"RAISEDOBJECTNAME", Text(GetPlaceName<&Record::raised, &ErrorPlace::objectName>)),
    Property(15, L"RAISEDMACRONAME", Text(GetPlaceName<&Record::raised, &ErrorPlace::macroName>)),
    Property(16, L"RAISEDLINE", Number(GetPlaceNumber<&Record::raised, &ErrorPlace::line>)),
    Property(17, L"RAISEDCOLUMN", Number(GetPlaceNumber<&Record::raised, &ErrorPlace::column>)),
    Property(18, L"RAISEDMACROLEVEL", Number(GetPlaceNumber<&Record::raised, &ErrorPlace::level>)),
    Method(19, L"RAISE", RaiseOwnError),
}};
constexpr TypeDescription kErrorType = kMembers.Describe(kIidErrorObject);

}  // namespace

constinit const classlib::CRuntimeClass CYmrErrorObj::kRuntimeClass{"CYmrErrorObj", CreateObject};

CYmrErrorObj::CYmrErrorObj() : CYmrAutomationObject(kErrorType) {
    FillErrorFromTable(record_, EngineError::User);
}

CYmrErrorObj::CYmrErrorObj(const CYmrExceptionData& error) : CYmrAutomationObject(kErrorType) {
    record_.Assign(error);
}

classlib::CCmdTarget* CYmrErrorObj::CreateObject() {
    return new CYmrErrorObj;
}

void CYmrErrorObj::Raise() {
    ClearPendingError();
    RecordErrorFromRecord(record_);
    RethrowCurrentError();
}

void CreateErrorObjectValue(ValueRecord& value) {
    SetObjectValue(value, MakeObject<CYmrErrorObj>(CurrentError()));
}

void CreateErrorObjectInto(ObjectPtr& slot) {
    slot = MakeObject<CYmrErrorObj>(CurrentError());
}

}  // namespace engine::runtime
