#include "engine/runtime/environment/engine_environment.h"
#include "engine/runtime/environment/library_loader.h"
#include "engine/runtime/environment/module_files.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/automation/calls.h"
#include "tests/support/automation/fake_objects.h"
#include "tests/support/com_apartment.h"
#include "tests/support/temp_folder.h"
#include "tests/support/values/engine_containers.h"

namespace engine::runtime {
namespace {

using namespace test;

constexpr StaticCountedString kTools{L"Tools"};
constexpr StaticCountedString kToolsWide{L"ｔｏｏｌｓ"};
constexpr StaticCountedString kShared{L"shared"};
constexpr StaticCountedString kOwn{L"own"};

struct Libraries : testing::Test {
    FakeEngineObject owner, first, second, third;
    classlib::ComPtr<CEngineEnvironment> environment = CreateNestedEnvironment(owner);
};

TEST_F(Libraries, TheOneLoadedLastIsAskedFirst) {
    first.Define(L"Own", [](CArgFrame&, ValueRecord& result) { result.SetInt32(1); });
    first.Define(L"Shared", {});
    second.Define(L"Shared", [](CArgFrame&, ValueRecord& result) { result.SetInt32(2); });
    environment->AddLibrary(first, &kTools);
    environment->AddLibrary(second, nullptr);

    const auto call = [&](const CountedString* name) {
        LibraryMember member;
        ValueHolder result;
        CArgFrame none;
        if (environment->FindMember(member, name))
            environment->InvokeLibraryMember(member, nullptr, none, result);
        return Contents(result);
    };
    EXPECT_EQ(call(&kOwn) + call(&kShared) + call(&kTools), L"12-");
}

TEST_F(Libraries, AreKnownByFoldedName) {
    environment->AddLibrary(first, &kTools);
    environment->AddLibrary(second, nullptr);
    EXPECT_ENGINE_ERROR(InvalidValue, environment->AddLibrary(third, &kToolsWide));
    EXPECT_EQ(ObjectPtr::Adopt(environment->FindLibrary(&kToolsWide)).get(), &first);

    ValueHolder list;
    environment->ListLibraries(list);
    ASSERT_EQ(AssocOf(list).count, 2u);
    const AssocArrayValue& row = AssocOf(LookupAssocEntryByNumber(AssocOf(list), 1)->value);
    EXPECT_EQ(TextOf(LookupAssocEntryByNumber(row, 1)->value), L"Tools");
    EXPECT_EQ(LookupAssocEntryByNumber(row, 2)->value.object, &first);

    environment->RemoveLibraryByName(&kToolsWide);
    EXPECT_EQ(environment->FindLibrary(&kTools), nullptr);
}

TEST_F(Libraries, ReuseOnlyTheSlotsOfSingleRemovals) {
    environment->AddLibrary(first, nullptr);
    environment->AddLibrary(second, nullptr);
    environment->RemoveLibrary(first);
    EXPECT_EQ(environment->GetLibrary(0), nullptr);
    environment->AddLibrary(third, nullptr);
    EXPECT_EQ(environment->GetLibrary(0), &third);
    environment->RemoveAllLibraries();
    environment->AddLibrary(first, nullptr);
    EXPECT_EQ(environment->GetLibrary(2), &first);
    EXPECT_EQ(environment->GetLibrary(3), nullptr);
}

TEST_F(Libraries, EveryRegistrationChangesTheCounterThatCachedCallsCompare) {
    const auto counters = [] {
        return std::pair{CurrentEnvironment().ProjectLibraryCount(),
                         CurrentEnvironment().SystemLibraryCount()};
    };
    const auto inProject = [&] {
        const EnvironmentScope scope{*environment};
        return counters();
    };
    EXPECT_EQ(inProject(), std::pair(0u, 0u));
    environment->AddLibrary(first, nullptr);
    EXPECT_EQ(inProject(), std::pair(1u, 0u));

    const auto [project, system] = counters();
    RootEnvironment().AddLibrary(second, nullptr);
    RootEnvironment().RemoveLibrary(second);
    EXPECT_EQ(counters(), std::pair(project + 1, system + 1));
    EXPECT_EQ(inProject(), std::pair(1u, 1u));
    EXPECT_EQ(inProject(), std::pair(1u, 1u));
    EXPECT_EQ(&CurrentEnvironment(), &RootEnvironment());
}

struct FailingLibrary : FakeEngineObject {
    explicit FailingLibrary(EngineError failure) : error(failure) {}
    ULONG __stdcall Release() override {
        --references;
        RaiseRuntimeError(error);
    }
    EngineError error;
};

TEST_F(Libraries, TeardownFinishesAndRaisesOnlyTheFirstFailure) {
    FailingLibrary early{EngineError::DiskFull}, late{EngineError::Locked};
    const auto load = [&] {
        for (IEngineObject* library : std::initializer_list<IEngineObject*>{&early, &first, &late}) {
            environment->AddLibrary(*library, nullptr);
        }
    };
    load();
    EXPECT_ENGINE_ERROR(DiskFull, environment->RemoveAllLibraries());
    EXPECT_EQ(first.references + late.references, 0u);

    load();
    environment->AddObjectReference(early);
    environment->AddDefinedObject(&kOwn, late);
    environment.reset();
    EXPECT_FALSE(IsErrorPending());
}

TEST_F(Libraries, LeakNothingWhenMemoryRunsOut) {
    ExpectNoLeakUnderFailure([&] {
        const auto project = CreateNestedEnvironment(owner);
        project->AddLibrary(first, &kTools);
        project->AddLibrary(second, nullptr);
        ValueHolder list;
        project->ListLibraries(list);
    });
}

TEST(LibraryLoaderHook, IsNeverCalledWhenThereIsNone) {
    const ComApartment com;
    EXPECT_ENGINE_ERROR(TypeLibraryNotRegistered, RequireLibraryLoader());
    EXPECT_EQ(CurrentError().hresult, REGDB_E_CLASSNOTREG);
}

TEST(ModuleFiles, AreFoundBesideTheModule) {
    EXPECT_EQ(FindFileBesideModule(nullptr, L"environment_tests.exe"), BuiltFile("environment_tests.exe"));
    EXPECT_EQ(FindFileBesideModule(nullptr, L"kernel32.dll"), L"kernel32.dll");
}

}  // namespace
}  // namespace engine::runtime
