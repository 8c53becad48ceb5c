#include "engine/runtime/objects/automation_object.h"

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
    CSample();

    bool allowsCalls = true;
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
constexpr AllowedRange kKinds[] = {Between(1, 2), Between(9, 9)};
constexpr AllowedRange kPositive[] = {NumberRange{kRangeHasLow, 0, 0}};
constexpr ArgumentRule kLoadRules[] = {Argument(0, TypeCode::String),
                                       Argument(1, TypeCode::Int32).WithDefault(1).Within(kKinds),
                                       Argument(2, TypeCode::String).WithDefault(&kDefaultText)};
constexpr ArgumentRule kMixedRules[] = {
    KeyArgument(0), Argument(1, TypeCode::Real8).OrNil().Within(kPositive), AnyArgument(2)};
constexpr MemberHandler kShow = kHandler<&CSample::ShowArguments>;

constexpr StaticCountedString kFirstName{L"Path"};
constexpr StaticCountedString kSecondName{L"Kind"};
constexpr struct : ArgumentNameList {
    const CountedString* names[3];
} kLoadNames{{2}, {nullptr, &kFirstName, &kSecondName}};

constexpr MemberRow WithNames(MemberRow row) {
    row.argumentNames = &kLoadNames;
    return row;
}

constexpr MemberTable kMembers{{
    WithNames(Method(1, L"LOAD", kShow, {1, 3}, kLoadRules)),
    Method(2, L"MIXED", kShow, {1, 3}, kMixedRules),
    Property(3, L"ITEMS", Getter(kHandler<&CSample::GetItems>, TypeCode::Object), Setter(RaiseInternalError)),
    Property(4, L"READONLY", Getter(kShow, TypeCode::String)),
    Property(5, L"WRITEONLY", {}, Setter(kShow)),
    Method(DISPID_NEWENUM, L"_NEWENUM", RaiseInternalError),
}};
constexpr TypeDescription kSampleType = kMembers.Describe(kIidDataObject);

CSample::CSample() : CYmrAutomationObject(kSampleType) {}

struct AutomationObject : testing::Test {
    classlib::ComPtr<CSample> sample = MakeObject<CSample>();
};

TEST_F(AutomationObject, FindsMembersByFoldedNameAndByStandardCode) {
    for (const MemberRow& row : kSampleType.members) {
        EXPECT_EQ(sample->MemberIdByName(row.name.data()), row.id);
        EXPECT_EQ(sample->IsMember(row.id, row.name.data()), 0);
    }
    EXPECT_EQ(sample->MemberIdByName(L"ｍｉxed"), 2);
    EXPECT_EQ(sample->MemberIdByName(L"MIXE"), kNoMember);
    EXPECT_EQ(sample->IsMember(1, L"MIXED"), -1);
    EXPECT_EQ(sample->MemberIdByCode(StandardMember::NewEnum), DISPID_NEWENUM);
    EXPECT_EQ(sample->MemberIdByCode(StandardMember::Item), kNoMember);
    EXPECT_EQ(sample->MemberIdByCode(static_cast<StandardMember>(kStandardMemberCount)), kNoMember);

    bool isMethod = false;
    EXPECT_EQ(sample->MemberKind(1, DispatchKind::Get, &isMethod)->minimumCount, 1);
    EXPECT_TRUE(isMethod);
    EXPECT_EQ(sample->MemberKind(99, DispatchKind::Get, &isMethod), nullptr);
}

TEST_F(AutomationObject, NamesArgumentsOnlyWhereTheMemberHasNames) {
    const auto idsOf = [&](const wchar_t* member) {
        const wchar_t* names[] = {member, L"kind", L"other"};
        std::vector<long> answer(4);
        answer[3] = sample->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(names), 3, 0, answer.data());
        return answer;
    };
    EXPECT_EQ(idsOf(L"load"), (std::vector<long>{1, 1, -1, S_OK}));
    EXPECT_EQ(idsOf(L"mixed"), (std::vector<long>{2, -1, -1, S_OK}));
    EXPECT_EQ(idsOf(L"nothing"), (std::vector<long>{-1, -1, -1, DISP_E_UNKNOWNNAME}));
}

TEST_F(AutomationObject, AppliesTheArgumentRules) {
    ValueHolder variable = Real(8.6);
    EXPECT_EQ(TextOf(Call(*sample, L"Load", Integer(7))), L"string 7;integer(4) 1;string none;");
    EXPECT_EQ(TextOf(Call(*sample, L"Load", String(L"a"), ReferenceTo(variable), ValueHolder{})),
              L"string a;integer(4) 9;string none;");
    EXPECT_EQ(Describe(variable), L"real(8) 8.6");
    EXPECT_EQ(TextOf(Call(*sample, L"Mixed", Real(2.5), ValueHolder{}, ObjectValue(*sample))),
              L"integer(4) 3;nil;object;");
    EXPECT_EQ(TextOf(Call(*sample, L"Mixed", String(L"k"))), L"string k;");
}

TEST_F(AutomationObject, BlamesTheArgumentThatBreaksARule) {
    EXPECT_ENGINE_ERROR(InvalidValue, Call(*sample, L"Load", String(L"a"), Integer(3)));
    EXPECT_EQ(CurrentError().argumentPosition, 2u);
    EXPECT_ENGINE_ERROR(InvalidValue, Call(*sample, L"Mixed", Integer(1), Real(0)));
    EXPECT_ENGINE_ERROR(CannotConvert, Call(*sample, L"Load", Assoc()));
    EXPECT_EQ(CurrentError().argumentPosition, 1u);
    EXPECT_EQ(CurrentArgumentContext().position, 0u);
}

TEST_F(AutomationObject, RefusesTheWrongKindOfAccess) {
    EXPECT_ENGINE_ERROR(PropertyNotWritable, Put(*sample, L"ReadOnly", Integer(1)));
    EXPECT_ENGINE_ERROR(PropertyNotReadable, Call(*sample, L"WriteOnly"));
    EXPECT_ENGINE_ERROR(WrongArgumentCount, Call(*sample, L"Load"));
    EXPECT_ENGINE_ERROR(WrongArgumentCount, Call(*sample, L"ReadOnly", Integer(1)));
    sample->allowsCalls = false;
    EXPECT_ENGINE_ERROR(CannotExecute, Call(*sample, L"ReadOnly"));
}

TEST_F(AutomationObject, PassesSurplusArgumentsToTheItemOfAnObjectProperty) {
    Put(*sample, L"Items", Integer(2), String(L"second"));
    EXPECT_EQ(TextOf(Call(*sample, L"Items", Integer(1))), L"first");
    EXPECT_EQ(Enumerate(*sample->items), L"first second");
    sample->items = MakeObject<CSample>();
    EXPECT_ENGINE_ERROR(NotCollection, Call(*sample, L"Items", Integer(1)));
}

TEST_F(AutomationObject, HasNoTypeInformationWithoutARegisteredLibrary) {
    classlib::ComPtr<ITypeInfo> info;
    EXPECT_EQ(sample->GetTypeInfo(0, LOCALE_USER_DEFAULT, info.put()), TYPE_E_LIBNOTREGISTERED);
    EXPECT_EQ(sample->GetTypeInfo(1, LOCALE_USER_DEFAULT, info.put()), E_INVALIDARG);
    EXPECT_FALSE(info);
}

}  // namespace
}  // namespace engine::runtime
