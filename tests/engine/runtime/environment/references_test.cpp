#include "engine/compiler/code/expression_nodes.h"
#include "engine/runtime/environment/engine_environment.h"
#include "engine/runtime/environment/macro_code.h"
#include "engine/runtime/units/unit_factories.h"
#include "engine/runtime/variants/value_snapshot.h"
#include "engine/values/text/name_hash.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/automation/calls.h"
#include "tests/support/automation/fake_objects.h"
#include "tests/support/com_apartment.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/values/engine_containers.h"

namespace engine::runtime {
namespace {

using namespace test;
using classlib::ComPtr;

constexpr wchar_t kScriptingLibraryId[] = L"{420B2830-E718-11CF-893D-00A0C9054228}";

struct TypeDefinition {
    TYPEKIND kind;
    std::vector<std::pair<std::wstring, VARIANT>> constants;
};

/// A type library that exists only in memory.
ComPtr<ITypeLib> MakeTypeLibrary(const std::vector<TypeDefinition>& types) {
    ComPtr<ICreateTypeLib2> library;
    EXPECT_EQ(CreateTypeLib2(SYS_WIN32, L"unsaved.tlb", library.put()), S_OK);
    for (const TypeDefinition& type : types) {
        ComPtr<ICreateTypeInfo> info;
        std::wstring typeName = L"Type" + std::to_wstring(&type - types.data());
        EXPECT_EQ(library->CreateTypeInfo(typeName.data(), type.kind, info.put()), S_OK);
        for (UINT index = 0; auto [name, value] : type.constants) {
            VARDESC variable{};
            variable.memid = index + 1;
            variable.varkind = VAR_CONST;
            variable.elemdescVar.tdesc.vt = value.vt;
            variable.lpvarValue = &value;
            EXPECT_EQ(info->AddVarDesc(index, &variable), S_OK);
            EXPECT_EQ(info->SetVarName(index++, name.data()), S_OK);
        }
    }
    return classlib::Query<ITypeLib>(library.get(), IID_ITypeLib);
}

VARIANT I4(LONG number) {
    return Variant(VT_I4, number);
}

struct References : testing::Test {
    ComApartment com;
    FakeEngineObject owner;
    ComPtr<CEngineEnvironment> environment = CreateNestedEnvironment(owner);

    ~References() override { RootEnvironment().ClearReferences(); }

    void AddRow(const ValueRecord& row) { environment->AddReferenceList(AssocOf(Assoc(Integer(1), row))); }

    std::wstring Constant(const wchar_t* foldedName) {
        const ConstantPool* pool = environment->ImportTypeLibConstants();
        const ValueRecord* value = pool ? pool->Find(foldedName, HashName(foldedName)) : nullptr;
        return value ? Describe(*value) : L"none";
    }
};

TEST_F(References, OfEveryKindGiveTheConstantsOfTheScriptingLibrary) {
    ComPtr<ITypeLib> library;
    ASSERT_EQ(LoadTypeLib(L"scrrun.dll", library.put()), S_OK);
    ValueHolder libraryValue;
    libraryValue.SetOwnedUnknown(library.release());
    const ValueHolder rows[] = {
        Assoc(Integer(1), String(kScriptingLibraryId), Integer(2), Integer(1), Integer(3), Integer(0)),
        Assoc(Integer(1), String(L"Scripting.Dictionary")),
        Assoc(Integer(1), ObjectValue(*NewDictionary())),
        Assoc(Integer(1), libraryValue),
        Assoc(Integer(2), String(L"scrrun.dll")),
    };
    for (const ValueHolder& row : rows) {
        SCOPED_TRACE(&row - rows);
        environment->ClearReferences();
        EXPECT_EQ(Constant(L"FORAPPENDING"), L"none");
        AddRow(row);
        EXPECT_EQ(Constant(L"FORAPPENDING"), L"integer(4) 8");
        EXPECT_EQ(Constant(L"COUNT"), L"none");

        ValueHolder list;
        environment->ListReferences(list);
        EXPECT_TRUE(ValueSnapshot{Assoc(Integer(1), row)}.Matches(list));
    }
}

TEST_F(References, RefuseRowsOfAnyOtherShape) {
    const auto versioned = [](const wchar_t* id, int major) {
        return Assoc(Integer(1), String(id), Integer(2), Integer(major), Integer(3), Integer(0));
    };
    for (const ValueHolder& row :
         {Integer(1), Assoc(), Assoc(Integer(1), Integer(1)), versioned(kScriptingLibraryId, 70000),
          versioned(kScriptingLibraryId, -1)}) {
        EXPECT_ENGINE_ERROR(InvalidValue, AddRow(row)) << Contents(row);
    }
    ErrorOf([&] { AddRow(versioned(L"{no id}", 1)); });
    EXPECT_EQ(CurrentError().hresult, CO_E_CLASSSTRING);
}

TEST_F(References, ThatCannotBeLoadedFailOnce) {
    ValueHolder notALibrary;
    notALibrary.SetOwnedUnknown(ObjectPtr{&owner}.release());
    environment->AddTypeLibReference(kEngineTypeLibraryId, 1, 0);
    AddRow(Assoc(Integer(1), notALibrary));
    environment->AddTypeLibObjectReference(nullptr);
    environment->AddProgIdReference(String(L"Scripting.Dictionary").string);
    EXPECT_ENGINE_ERROR(TypeLibraryNotRegistered, Constant(L"X"));
    EXPECT_ENGINE_ERROR(NotOleObject, Constant(L"X"));
    EXPECT_ENGINE_ERROR(InvalidValue, Constant(L"X"));
    EXPECT_EQ(Constant(L"FORREADING"), L"integer(4) 1");
}

TEST_F(References, KeepTheFirstDefinitionOfAName) {
    const classlib::UniqueVariant longText = TextVariant(std::wstring(300, L'x'));
    environment->AddTypeLibObjectReference(
        MakeTypeLibrary({{TKIND_RECORD, {{L"Field", I4(0)}}},
                         {TKIND_MODULE, {{L"Small", Variant(VT_I2, 1)}, {L"Text", longText}}},
                         {TKIND_ENUM, {{L"small", I4(2)}, {L"Other", I4(3)}}}})
            .get());
    EXPECT_EQ(Constant(L"SMALL"), L"integer(2) 1");
    EXPECT_EQ(Constant(L"OTHER"), L"integer(4) 3");
    EXPECT_EQ(Constant(L"TEXT"), L"string " + std::wstring(300, L'x'));
    EXPECT_EQ(Constant(L"FIELD"), L"none");

    environment->AddTypeLibObjectReference(
        MakeTypeLibrary({{TKIND_ENUM, {{std::wstring(256, L'n'), I4(1)}}}}).get());
    EXPECT_ENGINE_ERROR(SymbolTooLong, Constant(L"X"));
}

/// An object whose type information is looked up by calling back, as outside code may.
struct CallingBackObject : FakeEngineObject {
    std::function<void()> onLookup;
    ComPtr<ITypeLib> library;

    HRESULT __stdcall GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        onLookup();
        return library->GetTypeInfo(0, info);
    }
};

TEST_F(References, ThatAreClearedWhileTheirLibraryLoadsGiveNoConstants) {
    CallingBackObject object;
    object.library = MakeTypeLibrary({{TKIND_ENUM, {{L"Cleared", I4(1)}}}});
    const auto later = MakeTypeLibrary({{TKIND_ENUM, {{L"Later", I4(2)}}}});
    const std::tuple<const char*, std::function<void()>, const wchar_t*> cases[] = {
        {"cleared", [&] { environment->ClearReferences(); }, L"none"},
        {"replaced",
         [&] {
             environment->ClearReferences();
             environment->AddTypeLibObjectReference(later.get());
         },
         L"integer(4) 2"},
    };
    for (const auto& [name, onLookup, laterConstant] : cases) {
        SCOPED_TRACE(name);
        object.onLookup = onLookup;
        environment->AddObjectReference(object);
        EXPECT_EQ(Constant(L"CLEARED"), L"none");
        EXPECT_EQ(Constant(L"LATER"), laterConstant);
        EXPECT_EQ(object.references, 0u);
        environment->ClearReferences();
    }
    object.onLookup = [] {};
    environment->AddTypeLibObjectReference(later.get());
    environment->AddObjectReference(object);
    EXPECT_EQ(Constant(L"LATER"), L"integer(4) 2");
    EXPECT_EQ(Constant(L"CLEARED"), L"integer(4) 1");
    environment->ClearReferences();
}

TEST_F(References, LeakNothingWhenMemoryRunsOut) {
    const classlib::UniqueVariant text = TextVariant(L"text");
    const auto library = MakeTypeLibrary({{TKIND_MODULE, {{L"ALongerName", text}, {L"B", I4(1)}}}});
    ExpectNoLeakUnderFailure([&] {
        const auto project = CreateNestedEnvironment(owner);
        project->AddTypeLibObjectReference(library.get());
        project->ImportTypeLibConstants();
    });
}

struct NamesInSource : References {
    ComPtr<IUnit> unit = CreateModuleUnit(*environment);

    void Compile(const std::wstring& source) { unit->Compile(source.c_str(), compiler::kCompileModule); }
};

TEST_F(NamesInSource, AreTheProjectsConstantsBeforeTheRoots) {
    environment->AddTypeLibObjectReference(MakeTypeLibrary({{TKIND_ENUM, {{L"Both", I4(1)}}}}).get());
    RootEnvironment().AddTypeLibObjectReference(
        MakeTypeLibrary({{TKIND_ENUM, {{L"Both", I4(0)}, {L"Zero", I4(0)}}}}).get());
    // Constants are folded, so a divisor of 0 shows when the source is compiled.
    EXPECT_ENGINE_ERROR(None, Compile(L"DECLARE CONST Quotient = 1 DIV both\n"));
    EXPECT_ENGINE_ERROR(DivisionByZero, Compile(L"DECLARE CONST Quotient = 1 DIV zero\n"));
}

TEST_F(NamesInSource, ReportAConstantThatOneTypeDefinesTwice) {
    environment->AddTypeLibObjectReference(
        MakeTypeLibrary({{TKIND_ENUM, {{L"Twice", I4(1)}, {L"Ｔｗｉｃｅ", I4(2)}}}}).get());
    EXPECT_ENGINE_ERROR(DuplicateConstant, Compile(L"DECLARE CONST Copy = Anything\n"));
    EXPECT_TRUE(std::wstring_view{CurrentError().message}.ends_with(L":TWICE"));
}

TEST_F(NamesInSource, IncludeTheDefinedObjects) {
    const auto designator =
        [&](CEngineEnvironment& unitEnvironment) -> std::optional<compiler::DesignatorCode> {
        const auto fragment = CreateStandaloneFragmentUnit(unitEnvironment);
        fragment->Compile(L"Page", compiler::kCompileExpression);
        const Node& node = *fragment->GetCode();
        if (node.word.Kind() != NodeKind::NamedObject) return std::nullopt;
        return compiler::As<compiler::NamedObjectNode>(node).object.code;
    };
    EXPECT_EQ(designator(*environment), std::nullopt);
    RootEnvironment().AddDefinedObject(String(L"page").string, owner);
    EXPECT_EQ(designator(*environment), compiler::DesignatorCode::Registered);
    environment->AddDefinedObject(String(L"PAGE").string, owner);
    EXPECT_EQ(designator(*environment), compiler::DesignatorCode::UnitRegistered);
    EXPECT_EQ(designator(RootEnvironment()), compiler::DesignatorCode::Registered);
    RootEnvironment().ClearDefinedObjects();
}

TEST_F(References, MacroCodeComesFromTheOwner) {
    const ValueHolder project = String(L"Project");
    ValueHolder image;
    const auto fetch = [&] {
        ClearValue(image);
        return environment->GetMacroCode(project.string, image);
    };
    EXPECT_EQ(RootEnvironment().GetMacroCode(project.string, image), nullptr);
    EXPECT_ENGINE_ERROR(UndefinedMethod, fetch());

    const Bytes bytes = Hex(std::string(40, '0') + "1e" + std::string(18, '0') +
                            "01700000 04000000 00000000 00700000 02000000 abcd");
    std::size_t length = 0;
    owner.Define(L"GetMacroCode", [&](CArgFrame& arguments, ValueRecord& result) {
        EXPECT_EQ(TextOf(arguments[0]), L"Project");
        if (length != 0) result.Set(BaseTypeWord(TypeCode::Binary), BinaryPayload{length, bytes.data()});
    });
    EXPECT_ENGINE_ERROR(TypeMismatch, fetch());
    while (++length < bytes.size()) EXPECT_ENGINE_ERROR(BadFileFormat, fetch()) << length;
    const auto records = DeclarationRecordsAt(fetch()).value();
    EXPECT_EQ(Bytes(records.begin(), records.end()), Hex("abcd"));
}

}  // namespace
}  // namespace engine::runtime
