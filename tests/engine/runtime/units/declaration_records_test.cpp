/*
 * Tests the binary records through which a compiled project passes its public declarations to
 * units that include it. The fixture plays the project store: Publish compiles a source and keeps
 * its image, and a later Compile with an INCLUDE reads that image through the owner object.
 * ErrorWithRecords takes another route and hands raw records to a unit through its host, which
 * allows malformed input. The tests cover the exact bytes, visibility, passing on, name clashes
 * and damaged data.
 */
#include <algorithm>

#include "engine/values/text/byte_holder.h"
#include "tests/engine/runtime/units/fake_host.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::compiler;
using namespace engine::runtime;

/// The owner of an environment. Whatever project is asked for, it has the one image.
class DeclarationRecordsTest : public testing::Test {
protected:
    // Resolves whatever name it is given to the same member, so 'p', 'one' and 'four' lead to one
    // image.
    struct Owner : ScriptedObject {
        DISPID __stdcall MemberIdByFoldedName(const wchar_t*, std::uint32_t) override { return 1; }
    };

    DeclarationRecordsTest() {
        // Reads the image at the time of the call, so an INCLUDE sees what was published or
        // assigned last.
        owner.get = [this](ValueRecord& result) { SetBinaryValue(result, image); };
    }

    UnitPtr Compile(const std::wstring& source) {
        UnitPtr unit = MakeObject<CDeclaringModuleUnit>(0, *environment);
        unit->Compile(source.c_str(), kCompileModule);
        return unit;
    }

    // The image is replaced after the source has compiled; an INCLUDE in that source would still
    // see the previous one.
    void Publish(const std::wstring& source) { image = ImageOf(*Compile(source)); }

    // Returns a copy, as the temporary unit that owns the slot is released at the end of the
    // statement.
    Bytes RecordsOf(const std::wstring& source) { return *Compile(source)->GetUnit()->GetDeclarationSlot(); }

    /// Compiles the source in a unit whose host declares the records.
    static EngineError ErrorWithRecords(const Bytes& records, const wchar_t* source = L"") {
        FakeHost host;
        // The block starts with its length in four bytes, lowest first. Two are filled in, which
        // covers up to 65535 bytes: 300 becomes 2C 01 00 00.
        host.declarationBlock = {static_cast<std::uint8_t>(records.size()),
                                 static_cast<std::uint8_t>(records.size() >> 8), 0, 0};
        std::ranges::copy(records, std::back_inserter(host.declarationBlock));
        return ErrorOf([&] { host.NewUnit()->Compile(source, kCompileModule); });
    }

    Owner owner;
    Bytes image;
    // Stands last because it is created from the owner, and so that it is destroyed before the
    // owner and the image.
    const classlib::ComPtr<CEngineEnvironment> environment = CreateNestedEnvironment(owner);
};

const std::string kHead = "0100 00000000";
const std::string kEnd = "00FF";
const std::string kNameA = "42000000 08000000 02000000 61000000";
const std::string kStreamHeader = "596D72446174615361766500 01000000";

// Holds a public sample of each kind of declaration, plus the constant hidden without PUBLIC.
// Outer uses Inner, and Named uses Outer, so the records also have to carry links between types.
const wchar_t kProject[] =
    L"DECLARE PUBLIC TYPE Inner\nn AS DECIMAL(5, 2)\nEND\n"
    L"DECLARE PUBLIC TYPE Outer\nBYREF items(2 TO 3) AS Inner\nEND\n"
    L"DECLARE PUBLIC CONST limit = 12, greeting = 'hi'\n"
    L"DECLARE CONST hidden = 1\n"
    L"DECLARE LIBRARY 'lib' PUBLIC SUB Outside(BYREF a AS STRING(3), ...) ALIAS 'out'\n"
    L"PUBLIC FUNCTION Named(a() AS Outer) AS FUNCTION\nEND";

TEST_F(DeclarationRecordsTest, HaveTheDocumentedBytes) {
    // Pairs a source with the bytes expected between head and end. The first row declares nothing
    // public, so nothing stands between them.
    const std::pair<const wchar_t*, std::string> kRows[] = {
        {L"DECLARE CONST a = 1\nSUB b\nEND", ""},
        {L"DECLARE PUBLIC CONST a = 7", "0004" + kNameA + "0500" + kStreamHeader + "05000000 07000000"},
        {L"DECLARE PUBLIC TYPE a\nBYREF a(2 TO 3) AS STRING(5, 2)\nEND",
         "0001 0000" + kNameA + "00000000 04000000 01000000" +       //
             "0002" + kNameA + "0E01 05000000 0100 0000 01000000" +  //
             "0003 02000000 03000000 00000000"},
        {L"DECLARE LIBRARY 'a' PUBLIC FUNCTION a(a()) ALIAS 'a'",
         "0005 08000000 02000000 61000000 01000000 00000000"
         "0006 0000" +
             kNameA + "01000000 01000000 00 00 01 01000000 01000000 01 08000000 02000000 61000000" +
             "0007 0800 1900 00000000 00 00" + "0007 0400" + kNameA + "1900 00000000 01 01"},
        {L"DECLARE PUBLIC SUB a(...)\nPUBLIC SUB a(...)\nEND",
         "0006 0100" + kNameA + "00000000 FFFFFFFF 01 00 00 00000000 00000000"},
    };
    for (const auto& [source, records] : kRows)
        EXPECT_EQ(RecordsOf(source), Hex(kHead + records + kEnd)) << source;
}

TEST_F(DeclarationRecordsTest, MakeAnIncludedProjectVisible) {
    Publish(kProject);
    const UnitPtr unit =
        Compile(L"INCLUDE 'p'\nDECLARE VARIABLE %o AS Outer\n%a = {limit, greeting}\nhidden");
    // The public constants are replaced by their values, 12 and hi, while hidden is unknown here
    // and compiles as a call.
    EXPECT_EQ(Listing(*unit), L"2[44] 155[{1=12,2=hi}] 136[A] 4 142[HIDDEN 213 12 0]");

    const StructTypeTable& types = unit->GetUnit()->GetTypeTable();
    ASSERT_EQ(types.size(), 2u) << "Inner is used only through Outer";
    // Inner is stored before Outer, and the field's element type must point to that same entry
    // rather than to a second copy.
    EXPECT_EQ(types[1]->Fields()[0]->type.element->structure, types[0].get());
    EXPECT_EQ(ErrorOf([&] { Compile(L"INCLUDE 'p'\nSUB Named\nEND"); }), EngineError{71});
}

TEST_F(DeclarationRecordsTest, ArePassedOnOnlyByAPublicInclude) {
    const Bytes records = RecordsOf(kProject);
    Publish(kProject);
    EXPECT_EQ(RecordsOf(L"INCLUDE PUBLIC 'p'"), records);
    // With a plain INCLUDE the public declarations are not passed on. What remains is the library,
    // the same as for a private declaration from it.
    EXPECT_EQ(RecordsOf(L"INCLUDE 'p'"), RecordsOf(L"DECLARE LIBRARY 'lib' SUB a()"));

    const UnitPtr loaded = MakeObject<CDeclaringModuleUnit>(0, *environment);
    // A loaded unit must offer the same records as the unit that was compiled.
    loaded->Load(PayloadOf(image));
    EXPECT_EQ(*loaded->GetUnit()->GetDeclarationSlot(), records);
}

TEST_F(DeclarationRecordsTest, ShareALibraryAndListTheIncludesInSourceOrder) {
    Publish(L"DECLARE LIBRARY 'lib' SUB a()");
    const UnitPtr unit = Compile(L"");
    const auto result = classlib::ComPtr<ICompileResult>::Adopt(
        unit->Compile(L"INCLUDE 'one', 'four'", kCompileListIncludes));
    const auto names = result->GetNameBlock()->Names();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0]->View(), L"one");
    EXPECT_EQ(names[1]->View(), L"four");
    // Both included names bring in 'lib', yet the records equal those of a single include, so the
    // library is stored once.
    EXPECT_EQ(*unit->GetUnit()->GetDeclarationSlot(), RecordsOf(L"INCLUDE 'one'"));
}

TEST_F(DeclarationRecordsTest, ClashWithTheSourceByName) {
    Publish(kProject);
    // The INCLUDE follows the local declaration, so the clash is found while records are read. The
    // message ends with the spelling of the included project, Inner rather than INNER.
    const std::tuple<std::wstring, int, const wchar_t*> kRows[] = {
        {L"DECLARE TYPE INNER\nEND", 38, L":Inner"},
        {L"DECLARE CONST LIMIT = 1", 36, L":limit"},
        {L"SUB NAMED\nEND", 42, L":Named"}};
    for (const auto& [source, error, name] : kRows) {
        EXPECT_EQ(ErrorOf([&] { Compile(source + L"\nINCLUDE 'p'"); }), static_cast<EngineError>(error));
        EXPECT_TRUE(std::wstring_view(CurrentError().message).ends_with(name)) << source;
    }
}

TEST_F(DeclarationRecordsTest, AreMissingForAnUnknownProject) {
    EXPECT_ENGINE_ERROR(IncludeNotFound, CompiledModule(L"INCLUDE 'p'"));
    // This module is compiled outside the fixture's environment; its image exists but has no
    // declarations to offer.
    image = ImageOf(*CompiledModule(L"SUB a\nEND"));
    EXPECT_NE(ErrorOf([&] { Compile(L"INCLUDE 'p'"); }), EngineError::None) << "an image without records";
}

TEST_F(DeclarationRecordsTest, AreCheckedAsTheyAreRead) {
    const std::string constant = "0004" + kNameA;
    const std::string type = "0001 0000" + kNameA + "00000000 04000000 01000000";
    const std::tuple<const char*, std::string, int> kRows[] = {
        {"unknown tags and extensions are stepped over", kHead + "3412 00F0 02000000 0001", 0},
        {"a newer version", "6400 00000000", 19},
        {"a type that cannot be stored", kHead + constant + "0000", 18},
        {"unknown bits in a type", kHead + constant + "0502", 18},
        {"a value of another version", kHead + constant + "0500 596D72446174615361766500 02000000", 17},
        {"a wrong tag for a member", kHead + type + "0003", 18},
        {"a type that contains itself", kHead + type + "0002" + kNameA + "1400 08000000 02000000 61000000",
         118},
        {"an unknown library", kHead + "0006 0100" + kNameA + "00000000 00000000 00 00 00 00000000 05000000",
         18},
    };
    for (const auto& [what, records, error] : kRows) {
        // The end mark is added to each row, so an error stems from the row's own content and not
        // from a missing end.
        EXPECT_EQ(ErrorWithRecords(Hex(records + kEnd)), static_cast<EngineError>(error)) << what;
    }

    const std::string value = kHead + constant + "1900" + kStreamHeader;
    // A constant may hold an array, and using it in an expression must work too.
    EXPECT_EQ(ErrorWithRecords(Hex(value + "13000000 01000000 00010000 01000000 01000000" + kEnd), L"%x = a"),
              EngineError::None);
    // Records cut off before the end mark supply the expected code, so the check below compares
    // two failures without naming a number.
    const EngineError badFormat = ErrorWithRecords(Hex(kHead));
    EXPECT_NE(badFormat, EngineError::None);
    EXPECT_EQ(ErrorWithRecords(Hex(value + "10000000" + std::string(40, '0') + kEnd)), badFormat)
        << "an object";
}

TEST_F(DeclarationRecordsTest, SurviveAnyDamage) {
    const Bytes records = RecordsOf(kProject);
    // Uses the type, both constants and the function, so damaged records are also put to use and
    // not merely read.
    const wchar_t* source = L"DECLARE VARIABLE %o AS Outer\n%a = {limit, greeting, Named(1)}";
    ASSERT_EQ(ErrorWithRecords(records, source), EngineError::None);
    for (std::size_t at = 0; at < records.size(); ++at) {
        // Cutting at position n keeps n bytes, and such a prefix must be refused. Position 0 would
        // leave no records at all and is not checked.
        if (at != 0) {
            EXPECT_NE(ErrorWithRecords({records.begin(), records.begin() + at}), EngineError::None) << at;
        }
        for (const std::uint8_t flip : {0x01, 0x10, 0xFF}) {
            Bytes damaged = records;
            damaged[at] ^= flip;
            // The result is ignored on purpose: a changed byte can still form valid records, for
            // instance another constant value. What counts is that compiling returns.
            ErrorWithRecords(damaged, source);
        }
    }
}

}  // namespace
}  // namespace test
