/*
 * Drives a small automation class by member name, id and standard code, and checks what its
 * table-driven base makes of each request. Constant rules, argument names and rows are gathered
 * into one type description, which the class hands to its base. The base finds the member and
 * applies the rules to the arguments; the handler then writes what it received into its result, so
 * the tests compare exactly what arrived. The last test also puts a generated type library into a
 * private registry root, because argument names can come from there as well.
 */
#include "engine/runtime/objects/automation_object.h"

#include "classlib/ole/guid_text.h"
#include "classlib/owners.h"
#include "engine/runtime/objects/type_info.h"

#include "engine/runtime/variants/value_objects.h"
#include "engine/values/objects/interface_ids.h"
#include "tests/support/automation/calls.h"
#include "tests/support/values/engine_containers.h"

namespace engine::runtime {
namespace {

using namespace test;

/// A class with one member for each feature of the member tables.
class CSample final : public CYmrAutomationObject {
public:
    // Defined below the member table, since the table needs the complete class for its handlers
    // and the constructor needs the table.
    CSample();

    bool allowsCalls = true;
    // Starts with one entry, key 1 with the text "first".
    ObjectPtr items = MakeObject<CYmrArrayObj>(Assoc(Integer(1), String(L"first")));

    bool IsInvokeAllowed(DISPID) override { return allowsCalls; }
    void GetItems(CArgFrame&, ValueRecord& result) { SetObjectValue(result, items); }
    void ShowArguments(CArgFrame& arguments, ValueRecord& result) {
        std::wstring shown;
        for (std::uint32_t i = 0; i < arguments.count; ++i) shown += Describe(arguments[i]) + L';';
        SetStringValue(result, shown);
    }
};

constexpr StaticCountedString kDefaultText{L"none"};
// The kinds allowed are 1, 2 and 9, which leaves a gap for the tests to hit with 3.
constexpr AllowedRange kKinds[] = {Between(1, 2), Between(9, 9)};
// The lower limit itself is excluded: a later test expects 0 to be refused.
constexpr AllowedRange kPositive[] = {NumberRange{kRangeHasLow, 0, 0}};
constexpr ArgumentRule kLoadRules[] = {Argument(0, TypeCode::String),
                                       Argument(1, TypeCode::Int32).WithDefault(1).Within(kKinds),
                                       Argument(2, TypeCode::String).WithDefault(&kDefaultText)};
// Here the second argument may be nil, and no argument has a default, so omitted ones stay absent.
constexpr ArgumentRule kMixedRules[] = {
    KeyArgument(0), Argument(1, TypeCode::Real8).OrNil().Within(kPositive), AnyArgument(2)};
constexpr MemberHandler kShow = kHandler<&CSample::ShowArguments>;

constexpr StaticCountedString kFirstName{L"Path"};
constexpr StaticCountedString kSecondName{L"Kind"};
// The first entry is empty and the arguments begin at the second. "Kind" therefore stands at index
// 2 but names argument 1, counted from zero.
constexpr struct : ArgumentNameList {
    const CountedString* names[3];
} kLoadNames{{2}, {nullptr, &kFirstName, &kSecondName}};

constexpr MemberRow WithNames(MemberRow row) {
    row.argumentNames = &kLoadNames;
    return row;
}

// The pairs in braces are the smallest and largest argument counts. The setter of ITEMS and the
// handler of _NEWENUM raise an internal error, so a test that reached them would fail; writing
// Items with an index must go to the contained object instead.
constexpr MemberTable kMembers{{
    WithNames(Method(1, L"LOAD", kShow, {1, 3}, kLoadRules)),
    Method(2, L"MIXED", kShow, {1, 3}, kMixedRules),
    Property(3, L"ITEMS", Getter(kHandler<&CSample::GetItems>, TypeCode::Object), Setter(RaiseInternalError)),
    Property(4, L"READONLY", Getter(kShow, TypeCode::String)),
    Property(5, L"WRITEONLY", {}, Setter(kShow)),
    Method(DISPID_NEWENUM, L"_NEWENUM", RaiseInternalError),
}};
// The interface id is also the GUID of the interface in the type library below, which is how the
// two are matched.
constexpr TypeDescription kSampleType = kMembers.Describe(kIidDataObject);

CSample::CSample() : CYmrAutomationObject(kSampleType) {}

struct AutomationObject : testing::Test {
    // Made anew for each test, so a test may change the flag or the items without affecting the
    // next.
    classlib::ComPtr<CSample> sample = MakeObject<CSample>();
};

TEST_F(AutomationObject, FindsMembersByFoldedNameAndByStandardCode) {
    for (const MemberRow& row : kSampleType.members) {
        EXPECT_EQ(sample->MemberIdByName(row.name.data()), row.id);
        EXPECT_EQ(sample->IsMember(row.id, row.name.data()), 0);
    }
    // Both case and full-width letters are folded before the comparison.
    EXPECT_EQ(sample->MemberIdByName(L"ｍｉxed"), 2);
    // A mere beginning of a name must not match.
    EXPECT_EQ(sample->MemberIdByName(L"MIXE"), kNoMember);
    EXPECT_EQ(sample->IsMember(1, L"MIXED"), -1);
    EXPECT_EQ(sample->MemberIdByCode(StandardMember::NewEnum), DISPID_NEWENUM);
    EXPECT_EQ(sample->MemberIdByCode(StandardMember::Item), kNoMember);
    // A code one past the last must give no member instead of an entry beyond the table.
    EXPECT_EQ(sample->MemberIdByCode(static_cast<StandardMember>(kStandardMemberCount)), kNoMember);

    bool isMethod = false;
    EXPECT_EQ(sample->MemberKind(1, DispatchKind::Get, &isMethod)->minimumCount, 1);
    EXPECT_TRUE(isMethod);
    EXPECT_EQ(sample->MemberKind(99, DispatchKind::Get, &isMethod), nullptr);
}

TEST_F(AutomationObject, NamesArgumentsOnlyWhereTheMemberHasNames) {
    // Returns the three ids with the status of the call in a fourth place, so one comparison
    // covers both.
    const auto idsOf = [&](const wchar_t* member) {
        const wchar_t* names[] = {member, L"kind", L"other"};
        std::vector<long> answer(4);
        answer[3] = sample->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(names), 3, 0, answer.data());
        return answer;
    };
    EXPECT_EQ(idsOf(L"load"), (std::vector<long>{1, 1, -1, S_OK}));
    // An argument without a known name gets -1 but does not fail the call; only an unknown member
    // does.
    EXPECT_EQ(idsOf(L"mixed"), (std::vector<long>{2, -1, -1, S_OK}));
    EXPECT_EQ(idsOf(L"nothing"), (std::vector<long>{-1, -1, -1, DISP_E_UNKNOWNNAME}));
}

TEST_F(AutomationObject, AppliesTheArgumentRules) {
    ValueHolder variable = Real(8.6);
    EXPECT_EQ(TextOf(Call(*sample, L"Load", Integer(7))), L"string 7;integer(4) 1;string none;");
    // 8.6 is rounded to 9 before the range is checked, and 9 is allowed. The empty third argument
    // takes its default.
    EXPECT_EQ(TextOf(Call(*sample, L"Load", String(L"a"), ReferenceTo(variable), ValueHolder{})),
              L"string a;integer(4) 9;string none;");
    // The argument came by reference, and the conversion must not write back into the caller's
    // variable.
    EXPECT_EQ(Describe(variable), L"real(8) 8.6");
    // A key is made an integer where it is a number, so 2.5 arrives as 3, while the last argument
    // passes unconverted.
    EXPECT_EQ(TextOf(Call(*sample, L"Mixed", Real(2.5), ValueHolder{}, ObjectValue(*sample))),
              L"integer(4) 3;nil;object;");
    EXPECT_EQ(TextOf(Call(*sample, L"Mixed", String(L"k"))), L"string k;");
}

TEST_F(AutomationObject, BlamesTheArgumentThatBreaksARule) {
    EXPECT_ENGINE_ERROR(InvalidValue, Call(*sample, L"Load", String(L"a"), Integer(3)));
    // Positions count from one, so the second argument is 2.
    EXPECT_EQ(CurrentError().argumentPosition, 2u);
    EXPECT_ENGINE_ERROR(InvalidValue, Call(*sample, L"Mixed", Integer(1), Real(0)));
    EXPECT_ENGINE_ERROR(CannotConvert, Call(*sample, L"Load", Assoc()));
    EXPECT_EQ(CurrentError().argumentPosition, 1u);
    // The context must be reset even though the call ended in an error, or a later one would blame
    // the wrong argument.
    EXPECT_EQ(CurrentArgumentContext().position, 0u);
}

TEST_F(AutomationObject, RefusesTheWrongKindOfAccess) {
    EXPECT_ENGINE_ERROR(PropertyNotWritable, Put(*sample, L"ReadOnly", Integer(1)));
    EXPECT_ENGINE_ERROR(PropertyNotReadable, Call(*sample, L"WriteOnly"));
    EXPECT_ENGINE_ERROR(WrongArgumentCount, Call(*sample, L"Load"));
    EXPECT_ENGINE_ERROR(WrongArgumentCount, Call(*sample, L"ReadOnly", Integer(1)));
    // The object's own veto applies even to a property that could be read a moment before.
    sample->allowsCalls = false;
    EXPECT_ENGINE_ERROR(CannotExecute, Call(*sample, L"ReadOnly"));
}

TEST_F(AutomationObject, PassesSurplusArgumentsToTheItemOfAnObjectProperty) {
    // The getter takes no arguments, so the key 2 goes on to the array that it returns, and the
    // text is stored there.
    Put(*sample, L"Items", Integer(2), String(L"second"));
    EXPECT_EQ(TextOf(Call(*sample, L"Items", Integer(1))), L"first");
    EXPECT_EQ(Enumerate(*sample->items), L"first second");
    // A sample object has no standard item member, so there is nothing to pass the surplus
    // argument to.
    sample->items = MakeObject<CSample>();
    EXPECT_ENGINE_ERROR(NotCollection, Call(*sample, L"Items", Integer(1)));
}

TEST_F(AutomationObject, HasNoTypeInformationWithoutARegisteredLibrary) {
    classlib::ComPtr<ITypeInfo> info;
    EXPECT_EQ(sample->GetTypeInfo(0, LOCALE_USER_DEFAULT, info.put()), TYPE_E_LIBNOTREGISTERED);
    EXPECT_EQ(sample->GetTypeInfo(1, LOCALE_USER_DEFAULT, info.put()), E_INVALIDARG);
    EXPECT_FALSE(info);
}

/// The engine's type library, with one dispatch interface that describes MIXED of the sample class. While the
/// test runs it is registered in a private HKEY_CLASSES_ROOT.
class RegisteredTypeLibrary {
public:
    RegisteredTypeLibrary() {
        wchar_t folder[MAX_PATH];
        GetTempPathW(MAX_PATH, folder);
        // The process id keeps test runs at the same time from sharing a file, and likewise the
        // registry key below.
        path_ = std::wstring(folder) + L"engine" + std::to_wstring(GetCurrentProcessId()) + L".tlb";
        // A separate function because the fatal assertions return from where they stand, which
        // gtest does not allow in a constructor.
        Write();
        keyPath_ = L"Software\\RivoTests\\Classes" + std::to_wstring(GetCurrentProcessId());
        EXPECT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, keyPath_.c_str(), classes_.put()), ERROR_SUCCESS);
        // Redirects the root for this process only, so the machine's own registrations stay
        // untouched.
        EXPECT_EQ(RegOverridePredefKey(HKEY_CLASSES_ROOT, classes_.get()), ERROR_SUCCESS);
        // Below the library's id come its version, its language and its platform, and the default
        // value there is the path of the file.
        const std::wstring entry =
            L"TypeLib\\" + classlib::GuidText(kEngineTypeLibraryId) + L"\\1.0\\0\\win32";
        EXPECT_EQ(RegSetValueW(classes_.get(), entry.c_str(), REG_SZ, path_.c_str(), 0), ERROR_SUCCESS);
    }

    ~RegisteredTypeLibrary() {
        // The redirection has to end first, while its key still exists; then the handle is closed
        // and the key deleted.
        RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
        classes_.reset();
        RegDeleteTreeW(HKEY_CURRENT_USER, keyPath_.c_str());
        DeleteFileW(path_.c_str());
    }

private:
    void Write() const {
        classlib::ComPtr<ICreateTypeLib2> library;
        ASSERT_EQ(CreateTypeLib2(SYS_WIN32, path_.c_str(), library.put()), S_OK);
        library->SetGuid(kEngineTypeLibraryId);
        library->SetVersion(1, 0);
        classlib::ComPtr<ICreateTypeInfo> type;
        ASSERT_EQ(library->CreateTypeInfo(const_cast<LPOLESTR>(L"Sample"), TKIND_DISPATCH, type.put()), S_OK);
        type->SetGuid(kIidDataObject);
        ELEMDESC parameters[3] = {};
        parameters[0].tdesc.vt = VT_BSTR;
        parameters[1].tdesc.vt = VT_R8;
        parameters[2].tdesc.vt = VT_VARIANT;
        FUNCDESC function{};
        // The id of MIXED in the member table, through which the description finds its member.
        function.memid = 2;
        function.funckind = FUNC_DISPATCH;
        function.invkind = INVOKE_FUNC;
        function.callconv = CC_STDCALL;
        function.cParams = 3;
        function.lprgelemdescParam = parameters;
        function.elemdescFunc.tdesc.vt = VT_BSTR;
        ASSERT_EQ(type->AddFuncDesc(0, &function), S_OK);
        // The function's own name comes first, then those of its three parameters, which makes
        // four.
        LPOLESTR names[] = {const_cast<LPOLESTR>(L"MIXED"), const_cast<LPOLESTR>(L"key"),
                            const_cast<LPOLESTR>(L"number"), const_cast<LPOLESTR>(L"rest")};
        ASSERT_EQ(type->SetFuncAndParamNames(0, names, 4), S_OK);
        // Writes the file, which has to be there before the library can be loaded through the
        // registry.
        ASSERT_EQ(library->SaveAllChanges(), S_OK);
    }

    std::wstring path_;
    std::wstring keyPath_;
    classlib::UniqueKey classes_;
};

TEST_F(AutomationObject, NamesArgumentsThroughTheRegisteredTypeLibrary) {
    const RegisteredTypeLibrary registered;
    const wchar_t* names[] = {L"mixed", L"REST", L"key", L"other"};
    DISPID ids[4];
    EXPECT_EQ(sample->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(names), 4, 0, ids), S_OK);
    // Without the library the same member knew no argument names. Now "REST" gives 2, the position
    // of the third parameter, and the member's own id happens to be 2 as well.
    EXPECT_EQ(std::vector<DISPID>(ids, ids + 4), (std::vector<DISPID>{2, 2, 0, -1}));

    const classlib::UniqueVariant key = TextVariant(L"k");
    // The first value goes by position; the ids then send 5 to argument 2 and 2.5 to argument 1.
    // The result shows them in the order of the parameters.
    const DispatchOutcome named =
        Dispatch(*sample, L"Mixed", {key, Variant(VT_I4, 5), Variant(VT_R8, 2.5)}, {2, 1});
    EXPECT_EQ(named.status, S_OK) << named.description;
    EXPECT_EQ(Show(named.result), L"8 string k;real(8) 2.5;integer(4) 5;");
    // Argument 0 already has the value given by position, so naming it again must fail.
    EXPECT_EQ(Dispatch(*sample, L"Mixed", {key, Variant(VT_I4, 5)}, {0}).status, DISP_E_PARAMNOTFOUND);

    classlib::ComPtr<IEngineTypeInfo> info;
    ASSERT_EQ(sample->GetEngineTypeInfo(0, LOCALE_USER_DEFAULT, info.put()), S_OK);
    FunctionRecord record;
    ASSERT_EQ(info->BuildFunctionRecord(0, record), S_OK);
    EXPECT_EQ(record.function->memid, 2);
    // The first type is that of the result, and the three parameters follow.
    EXPECT_EQ(
        std::vector<TypeCode>(record.types, record.types + 4),
        (std::vector<TypeCode>{TypeCode::String, TypeCode::String, TypeCode::Real8, TypeCode::Variant}));
    // The record points to data of the type information, so it is given back only after the last
    // look at it.
    info->FreeFunctionRecord(record);
}

}  // namespace
}  // namespace engine::runtime
