#include "engine/runtime/environment/engine_environment.h"
#include "engine/values/text/name_hash.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/automation/calls.h"
#include "tests/support/automation/fake_objects.h"
#include "tests/support/com_apartment.h"
#include "tests/support/values/engine_containers.h"

namespace engine::runtime {
namespace {

using namespace test;

/// Offers a short cut over "Very.Far".
struct ShortCutObject : FakeEngineObject {
    static inline IEngineObject* destination = nullptr;

    PathHandler __stdcall FindPathHandler(const wchar_t* const* segments, std::uint32_t& count) override {
        if (count < 2 || segments[0] != std::wstring_view{L"Very"}) return nullptr;
        count = 2;
        return [](IEngineObject&) { return ObjectPtr{destination}.release(); };
    }
};

struct DefinedObjects : testing::Test {
    ComApartment com;
    ShortCutObject application;
    FakeEngineObject document, page, otherPage;
    IEngineObject* currentPage = &page;
    int documentReads = 0;
    classlib::ComPtr<CEngineEnvironment> environment = CreateNestedEnvironment(application);

    DefinedObjects() {
        application.Define(L"Document", [this](CArgFrame&, ValueRecord& result) {
            ++documentReads;
            document.GetEngineValue(result);
        });
        document.Define(L"Page",
                        [this](CArgFrame&, ValueRecord& result) { currentPage->GetEngineValue(result); });
        document.Define(L"Title", [](CArgFrame&, ValueRecord& result) { result.SetInt32(1); });
        environment->AddDefinedObject(String(L"App").string, application);
    }

    bool AddPath(const wchar_t* name, const std::wstring& base, const std::wstring& members) {
        return environment->AddDefinedPath(String(name).string, String(base).string, String(members).string);
    }
    IEngineObject* Find(const wchar_t* name) { return environment->FindNamedObject(name).get(); }
};

TEST_F(DefinedObjects, KeepTheFirstOfTwoNamesThatFoldAlike) {
    EXPECT_FALSE(environment->AddDefinedObject(String(L"ａｐｐ").string, page));
    EXPECT_EQ(Find(L"APP"), &application);
    EXPECT_EQ(Find(L"AP"), nullptr);
}

TEST_F(DefinedObjects, FollowTheBasePathOnceAndTheMemberPathEveryTime) {
    AddPath(L"Page", L"app.Document", L"Page");
    AddPath(L"Doc", L"App.Document", L"");
    EXPECT_TRUE(environment->HasDefinedObject(HashName(L"PAGE"), L"PAGE"));
    EXPECT_EQ(documentReads, 0);
    EXPECT_EQ(Find(L"Page"), &page);
    currentPage = &otherPage;
    EXPECT_EQ(Find(L"Page"), &otherPage);
    EXPECT_EQ(std::pair(documentReads, document.lookups), std::pair(1, 1));
    EXPECT_EQ(Find(L"Doc"), &document);
}

TEST_F(DefinedObjects, TakeAnObjectsShortCut) {
    ShortCutObject::destination = &document;
    AddPath(L"Far", L"App", L"Very.Far.Page");
    EXPECT_EQ(Find(L"Far"), &page);
    ShortCutObject::destination = nullptr;
    EXPECT_ENGINE_ERROR(DefinedObjectUnavailable, Find(L"Far"));
}

TEST_F(DefinedObjects, ReportWhatIsWrongWithAPathEachTime) {
    std::wstring manySegments = L"a";
    for (int i = 0; i < 255; ++i) manySegments += L".a";
    const std::tuple<const wchar_t*, std::wstring, std::wstring, EngineError> cases[] = {
        {L"Loop", L"Loop.Document", L"", EngineError::DefinedObjectLoop},
        {L"NoBase", L"Nowhere", L"Page", EngineError::UndefinedDefinedObject},
        {L"EmptyBase", L"", L"Page", EngineError::UndefinedDefinedObject},
        {L"BadBase", L"App.Nothing", L"", EngineError::UndefinedMethod},
        {L"BadMember", L"App", L"Document..Page", EngineError::UndefinedMethod},
        {L"Number", L"App", L"Document.Title", EngineError::NotObject},
        {L"LongName", L"App", std::wstring(256, L'a'), EngineError::TooComplex},
        {L"ManyNames", L"App", manySegments, EngineError::TooComplex},
    };
    for (const auto& [name, base, members, error] : cases) {
        AddPath(name, base, members);
        for (int use = 0; use < 2; ++use) EXPECT_EQ(ErrorOf([&] { Find(name); }), error) << name;
    }
    EXPECT_ENGINE_ERROR(TooComplex, AddPath(L"Long", L"App", std::wstring(65536, L'a')));
    EXPECT_EQ(Find(L"Long"), nullptr);
}

TEST_F(DefinedObjects, SurviveBeingClearedWhileAPathIsFollowed) {
    application.Define(L"Clear", [this](CArgFrame&, ValueRecord& result) {
        environment->ClearDefinedObjects();
        document.GetEngineValue(result);
    });
    AddPath(L"Page", L"App", L"Clear.Page");
    EXPECT_EQ(Find(L"Page"), &page);
    EXPECT_EQ(Find(L"Page"), nullptr);
}

TEST_F(DefinedObjects, AreCreatedOnFirstUse) {
    environment->AddDefinedProgId(String(L"Words").string, String(L"Scripting.Dictionary").string);
    environment->AddDefinedProgId(String(L"Missing").string, String(L"No.Such.Class").string);
    environment->AddDefinedCreator(String(L"Made").string, [] { return NewDictionary().release(); });
    for (const wchar_t* name : {L"Words", L"Made"}) {
        Call(*Find(name), L"Add", Integer(1), Integer(1));
        EXPECT_EQ(Enumerate(*Find(name)), L"1");
    }
    EXPECT_ENGINE_ERROR(NotOleObject, Find(L"Missing"));
}

ValueHolder Row(const wchar_t* name, const ValueRecord& second, const ValueRecord& third = {}) {
    return Assoc(Integer(1), String(name), Integer(2), second, Integer(3), third);
}

TEST_F(DefinedObjects, ComeBackFromTheirListAsTheyWere) {
    const ValueHolder rows = Assoc(Integer(1), Row(L"c", String(L"App"), String(L"")), Integer(2),
                                   Row(L"B", String(L"Scripting.Dictionary")), Integer(3),
                                   Row(L"d", Integer(5)), Integer(4), Row(L"e", ObjectValue(page)));
    EXPECT_ENGINE_ERROR(InvalidValue, environment->AddDefinedObjectList(AssocOf(rows)));
    Find(L"B");

    ValueHolder exported;
    environment->ExportDefinedObjectList(exported);
    environment->ClearDefinedObjects();
    environment->AddDefinedObjectList(AssocOf(exported));
    EXPECT_EQ(Find(L"C"), &application);
    EXPECT_TRUE(RemoveAssocEntryByNumber(AssocOf(exported), 3));
    EXPECT_EQ(Contents(exported), L"{1:{1:B 2:Scripting.Dictionary} 2:{1:c 2:App 3:}}");
}

TEST_F(DefinedObjects, OfARootComeFromItsCallbackOnceAfterEachClearing) {
    static int runs;
    runs = 0;
    CEngineEnvironment root{[](CEngineEnvironment& self) {
        ++runs;
        self.AddDefinedProgId(String(L"Standard").string, String(L"Any.Class").string);
    }};
    const auto hasStandard = [&] { return root.HasDefinedObject(HashName(L"STANDARD"), L"STANDARD"); };
    { const EnvironmentScope scope{root}; }
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(hasStandard() && hasStandard());
    root.ClearDefinedObjects();
    EXPECT_TRUE(hasStandard());
    EXPECT_EQ(runs, 2);
}

TEST_F(DefinedObjects, OfTheRootAreSeenFromAProject) {
    RootEnvironment().AddDefinedObject(String(L"System").string, document);
    AddPath(L"Page", L"System", L"Page");
    EXPECT_EQ(Find(L"System"), &document);
    EXPECT_EQ(Find(L"Page"), &page);
    RootEnvironment().ClearDefinedObjects();
}

TEST_F(DefinedObjects, LeakNothingWhenMemoryRunsOut) {
    ExpectNoLeakUnderFailure([&] {
        const auto project = CreateNestedEnvironment(application);
        project->AddDefinedObjectList(
            AssocOf(Assoc(Integer(1), Row(L"TheApplication", ObjectValue(application)), Integer(2),
                          Row(L"Page", String(L"TheApplication"), String(L"Document.Page")))));
        project->FindNamedObject(L"Page");
        ValueHolder list;
        project->ExportDefinedObjectList(list);
    });
}

}  // namespace
}  // namespace engine::runtime
