// Saving and loading. RIVO_ALL_BYTE_CHANGES=1 makes the long run of the test that damages an image.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <numeric>

#include "engine/compiler/code/extensions.h"
#include "engine/compiler/code/node_walk.h"
#include "engine/values/objects/counted_object.h"
#include "engine/values/pattern/like_operator.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/units/compiled_units.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::compiler;
using namespace engine::runtime;

// Offsets into the header: 2 bytes, a signature of 13 and a zero byte put the version at 16. A
// module's body starts at 46, which is also the 2E stored at offset 20.
constexpr std::size_t kVersionAt = 16;
constexpr std::size_t kBodyLengthAt = 22;
constexpr std::size_t kArenaWordsAt = 38;
constexpr std::size_t kFullHeader = 46;

// Writes in the byte order of the machine, which is the little-endian order of the format. Only
// the first byte is checked by at(), so the caller must leave room for four.
void PutWord(Bytes& bytes, std::size_t at, std::uint32_t word) {
    std::memcpy(&bytes.at(at), &word, sizeof word);
}

/// The bytes with the first occurrence of one sequence overwritten by another.
Bytes Patched(Bytes bytes, const char* from, const char* to) {
    // The new bytes go to the start of the match and may be fewer than the old ones: patching
    // "7B000000" with "7C" changes one byte. The size stays the same, so later offsets do not
    // move.
    const auto found = std::ranges::search(bytes, Hex(from));
    EXPECT_FALSE(found.empty()) << from;
    if (!found.empty()) std::ranges::copy(Hex(to), found.begin());
    return bytes;
}

template <class Action>
bool IsBadFormat(Action action) {
    try {
        action();
        return false;
    } catch (classlib::COleException* exception) {
        // The exception arrives as a pointer that the handler has to release, so its status is
        // copied out first.
        const HRESULT status = exception->status;
        exception->Delete();
        // Other library exceptions give false, so a test that expects a format error does not
        // accept, say, a lack of memory.
        return status == static_cast<HRESULT>(0x800A0141);
    }
}

bool IsRefused(const Bytes& image) {
    return IsBadFormat([&] { LoadedModule(image); });
}

Bytes BodyOf(IFragmentUnit& unit) {
    CByteHolder buffer;
    // The buffer belongs to the holder, so its bytes are copied into the result before it goes.
    unit.SaveBody(&buffer, 0, nullptr);
    return {buffer.bytes, buffer.bytes + buffer.length};
}

// A bare body has no header to carry a version, so the caller names the one it was written in.
classlib::ComPtr<IFragmentUnit> LoadedBody(const Bytes& body, std::uint32_t version = 3) {
    auto unit = CreateStandaloneFragmentUnit(RootEnvironment());
    unit->LoadBody(PayloadOf(body), version);
    return unit;
}

const wchar_t kSmallSource[] = L"DECLARE VARIABLE $n AS INTEGER\nPUBLIC SUB Go(p)\n$n = p + 1\nEND";

// Lengths and positions can be checked by hand. B0 is the body length, 176 bytes. The line starts
// 0, 1F, 30 and 3B are the character offsets 0, 31, 48 and 59 in the source. In the nodes the
// second word is such an offset too: the plus sign has 37, which is 55, seven characters into the
// third line. The procedure's 7B is its whole record, the last 123 bytes of the body.
const Bytes kSmallImage =
    Hex("0000 596D6272656C616E7469646165 00 03000000 2E 05 B0000000 02000000"  // Header.
        "0C040C04 00030004 00000000 1D000000"                                  // Options, storage.
        "01700000 14000000 04000000 00000000 1F000000 30000000 3B000000"       // Lines.
        "13700000 01000000 19000000 01 02000000 6E000000 05000000"             // $n AS INTEGER
        "1B000000 1F000000 01000000 3B000000 7B000000 01000000 01000000 00000000"
        "03000000 47006F000000 00 02000000 70000000"  // Go(p)
        "02000000 30000000 01000000 48000000"         // The assignment,
        "0A200000 37000000"                           // +
        "00100000 35000000 02000000 70000000"         // p
        "1B100000 39000000 05000000 01000000"         // 1
        "0B100000 30000000 02000000 6E000000");       // to $n.

TEST(Image, HasTheDocumentedBytes) {
    const UnitPtr unit = CompiledModule(kSmallSource);
    Bytes image = ImageOf(*unit);
    // Without a buffer Save writes nothing and only returns the size it needs.
    EXPECT_EQ(unit->Save(nullptr), image.size());
    PutWord(image, kArenaWordsAt, 0);  // Only a hint, and no part of the format's meaning.
    EXPECT_EQ(image, kSmallImage);
    EXPECT_EQ(FullDescription(*LoadedModule(kSmallImage)), FullDescription(*unit));
}

TEST(Image, HasTheDocumentedHeadsForStatements) {
    const std::pair<const wchar_t*, const char*> kRows[] = {
        {L"f", "04000000 00000000 FCFFFFFF 00000000 1C000000 02000000 46000000"},
        {L"SELF.m", "06000000 04000000 FFFFFFFF 00000000 1C000000 02000000 4D000000"},
        {L"SCAN\nCONTINUE SCAN\nNEXT",
         "10000000 00000000 01000000 20000000 00000000 18000000 05000000 04010000"},
        {L"FOR %i = 1 TO 2\nNEXT", "0E000000 00000000 00 00000000 41000000"},
        {L"WITH 1\nEND", "11000000 00000000 00000000 07000000 24000000"},
        {L"IF 1\nELSE\nSTOP\nEND", "13000000 00000000 00000000 01000000 34000000 00000000 00000000"},
        {L"SELECT CASE 1\nCASE ELSE\nEND", "15000000 00000000 0E000000 00000000 00000000 28000000"},
        {L"TRY\nEXCEPTION\nCASE ELSE\nEND",
         "12000000 00000000 00000000 01000000 04000000 18000000 30000000"
         "1A000000 0E000000 00000000 00000000 14000000"},
        {L"RESIZE %a(1)",
         "19000000 00000000 01000000 3C000000 01000000 08100000 07000000 02000000 61000000 01000000 "
         "01000000"},
    };
    for (const auto& [source, record] : kRows) {
        const Bytes image = ImageOf(*CompiledModule(source));
        // Only the head of each record is given, so it may stand at any place in the image.
        EXPECT_FALSE(std::ranges::search(image, Hex(record)).empty()) << source << '\n'
                                                                      << testing::PrintToString(image);
    }
}

TEST(Image, HasATypesBlockWheneverTheModuleDeclaresTypes) {
    // The image is loaded and saved again, so the block must survive for a type that nothing
    // refers to.
    const UnitPtr loaded = LoadedModule(ImageOf(*CompiledModule(L"DECLARE TYPE unused\nEND")));
    const Bytes image = ImageOf(*loaded);
    EXPECT_EQ(Bytes(image.end() - 12, image.end()), Hex("02700000 00000000 0C000000"));

    // Compiling an empty source into the loaded unit must drop its types, or the image would
    // differ from that of a fresh empty module.
    loaded->Compile(L"", kCompileModule);
    EXPECT_EQ(ImageOf(*loaded), ImageOf(*CompiledModule(L"")));
}

TEST(Image, CarriesEveryConstructOver) {
    const UnitPtr compiled = CompiledModule(kEveryConstruct);
    Bytes image = ImageOf(*compiled);
    // The bodies are compared without their headers, because the storage hints in a header may
    // differ between a compiled and a loaded unit.
    const Bytes body(image.begin() + kFullHeader, image.end());
    const UnitPtr loaded = LoadedModule(image);
    // Overwrites the input after the load, so a unit that still pointed into it would show garbage
    // in its description.
    std::ranges::fill(image, 0xDD);

    EXPECT_EQ(FullDescription(*loaded), FullDescription(*compiled));
    const Bytes again = ImageOf(*loaded);
    EXPECT_EQ(Bytes(again.begin() + kFullHeader, again.end()), body);
}

TEST(Image, LeavesBreakpointsOut) {
    const UnitPtr unit = CompiledModule(kSmallSource);
    const Bytes plain = ImageOf(*unit);
    const ProcedureHeader& procedure = *FindProcedure(*unit, L"GO");
    // Marks both a procedure header and a node of its body, as the bit has to be masked out in
    // either kind of record.
    for (const Node* node : {static_cast<const Node*>(&procedure), procedure.Body()}) {
        const_cast<Node*>(node)->word.SetKindByte(node->word.KindByte() | NodeWord::kBreakpointBit);
    }
    EXPECT_EQ(ImageOf(*unit), plain);
}

TEST(Image, CompilesPatternsUnderTheOptionsOfTheModule) {
    const UnitPtr unit =
        LoadedModule(ImageOf(*CompiledModule(L"OPTION MATCH\nOPTION COMPARE TEXT\n%a = %b LIKE 'x'")));
    const auto& like = As<PatternNode>(*As<BodyHeader>(*unit->GetCode()).lastLinkedNode);
    // "X" matches the pattern 'x' only if the pattern was compiled again under the module's OPTION
    // COMPARE TEXT.
    EXPECT_TRUE(MatchPrecompiledLike(String(L"X"), *like.search));
    // The options of the module may apply only during the load; afterwards the engine must be back
    // at its defaults.
    EXPECT_EQ(EngineOptionWord(), kDefaultOptions);
}

TEST(Image, AcceptsOlderVersionsAndAnySignature) {
    // Changes the first three bytes of the signature, and the image stays patched for both version
    // checks.
    Bytes image = Patched(kSmallImage, "596D62", "414243");
    PutWord(image, kVersionAt, 0);
    EXPECT_TRUE(FindProcedure(*LoadedModule(image), L"GO"));
    // One above the current version 3 is reported as a wrong version and not as a bad format.
    PutWord(image, kVersionAt, 4);
    EXPECT_ENGINE_ERROR(BadFileVersion, LoadedModule(image));
}

TEST(Image, BelievesStorageHintsOnlyWithinItsLength) {
    Bytes image = kSmallImage;
    // Taken as four-byte words this hint is 0xFFFFFFFC bytes, which still fits 32 bits, so an
    // overflow check alone would not stop it.
    PutWord(image, kArenaWordsAt, 0x3FFFFFFF);
    PutWord(image, kArenaWordsAt + 4, 0xFFFFFFFF);
    // Drops the record of earlier requests, so that the figure read below belongs to the load.
    TakeLargestRequest();
    LoadedModule(image);
    // The image has only 222 bytes, so a request of 4096 or more could come only from trusting the
    // hints.
    EXPECT_LT(TakeLargestRequest(), 4096u);
}

TEST(Image, RefusesWhatTheGeneratorCouldNotHaveMade) {
    // Each row damages one spot of a good image. For instance, the line starts 1F, 30 become 30,
    // 30, so even equal starts are refused. The bounds 7 TO 9 are stored as 3 elements from 7;
    // with 7FFFFFFF as the lower bound the upper one no longer fits a signed 32-bit number.
    const struct {
        const char* fault;
        const wchar_t* source;
        const char* from;
        const char* to;
    } kRows[] = {
        {"a length that is one off", kSmallSource, "7B000000", "7C"},
        {"lines that do not ascend", kSmallSource, "1F000000 30000000", "30"},
        {"a text without its NUL", kSmallSource, "6F000000 00", "6F004100"},
        {"an unknown parameter", kSmallSource, "35000000 02000000 70", "35000000 02000000 71"},
        {"a value as a target", kSmallSource, "0B100000", "04"},
        {"a reference as a value", kSmallSource, "00100000 35", "07"},
        {"a case item as a value", L"%a = -%b", "02200000", "0050"},
        {"a value as a case item", L"SELECT CASE 1\nCASE 2\nEND", "00500000", "0220"},
        {"a key as a value", L"%a = #[,]", "1D100000", "0060"},
        {"an object as a constant", L"%a = 7", "05000000 07000000", "10"},
        {"an array inside a constant", L"%a = {7}", "05000000 07000000", "12"},
        {"a result outside a procedure", L"%a = [x]", "17100000", "03"},
        {"a missing object alone", L"FUNCTION f\n%a = f\nEND", "03100000", "17"},
        {"a WITH that is not open", L"WITH 1\n..m\nEND", "00000000 00000000 1C000000", "01"},
        {"a constant that does not exist", L"DECLARE CONST c = {1}\n%a = c", "20100000 1B000000 00",
         "20100000 1B000000 01"},
        {"an unknown jump", L"DO\nEXIT DO\nLOOP", "18000000 03000000 01", "18000000 03000000 07"},
        {"a clause as a statement", L"STOP", "FFFFFF00 1C000000 01", "FFFFFF00 1C000000 14"},
        {"a type that contains itself",
         L"DECLARE TYPE a\nEND\nDECLARE TYPE b\nx AS a\nEND\nSUB s(p AS b)\nEND", "78000000 1B000000",
         "78000000 1B000100"},
        {"bounds that overflow", L"SUB s\nDECLARE VARIABLE a(7 TO 9)\nEND", "03000000 07000000",
         "03000000 FFFFFF7F"},
        {"a variable of type expression", kSmallSource, "6E000000 05000000", "6E000000 15"},
        {"one parameter twice", L"SUB s(a, b)\nEND", "02000000 62000000", "02000000 41"},
    };
    for (const auto& row : kRows) {
        EXPECT_TRUE(IsRefused(Patched(ImageOf(*CompiledModule(row.source)), row.from, row.to))) << row.fault;
    }
}

TEST(Image, AFailedLoadLeavesNothingCallable) {
    const UnitPtr unit = CompiledModule(L"SUB old\nEND");
    // Renames b to a, which gives the image two procedures of one name while its layout stays
    // intact.
    const Bytes twice = Patched(ImageOf(*CompiledModule(L"SUB a\nEND\nSUB b\nEND")), "62000000", "61");
    EXPECT_ENGINE_ERROR(DuplicateFunction, unit->Load(PayloadOf(twice)));
    // Neither the procedure read before the error nor the old one from the earlier compile may
    // remain.
    EXPECT_EQ(unit->GetUnit()->GetProcedureTable()->Count(), 0u);
    EXPECT_EQ(unit->GetUnit()->GetProcedureTable()->chain, nullptr);
}

TEST(Image, RefusesEveryPrefix) {
    const Bytes image = ImageOf(*CompiledModule(kEveryConstruct));
    for (std::size_t size = 0; size < image.size(); ++size) {
        Bytes prefix(image.begin(), image.begin() + size);
        // Here the body length in the header promises more than there is, so the header check
        // alone can refuse the prefix.
        ASSERT_TRUE(IsRefused(prefix)) << size;
        // A shorter prefix does not hold the whole header, so there is no complete length field
        // worth correcting.
        if (size < kFullHeader) continue;
        // With a header that agrees, it is the records that have to notice.
        PutWord(prefix, kBodyLengthAt, size - kFullHeader);
        ASSERT_TRUE(IsRefused(prefix)) << size;
    }
}

/// Two of the ways to change a byte, or for the long run all of them.
Bytes FlipsToTry() {
    // 01 makes a small change, which keeps many values plausible, and FF inverts the whole byte.
    if (!std::getenv("RIVO_ALL_BYTE_CHANGES")) return {0x01, 0xFF};
    // Parentheses make this 255 elements, which iota fills with 1 to 255. Zero is left out because
    // it would change nothing.
    Bytes flips(0xFF);
    std::iota(flips.begin(), flips.end(), 1);
    return flips;
}

// Each change must fail cleanly, or give a unit whose code can be walked and released.
TEST(Image, SurvivesAChangeOfAnyByte) {
    const Bytes flips = FlipsToTry();
    Bytes image = ImageOf(*CompiledModule(kEveryConstruct));
    // One load fails before the blocks are counted, so whatever a first failure sets up and keeps
    // is in both counts.
    ErrorOf([] { LoadedModule({}); });
    CurrentError().Clear();
    const long before = LiveBlocks();
    for (std::uint8_t& byte : image) {
        for (const std::uint8_t flip : flips) {
            byte ^= flip;
            // Declared inside the loop, so a unit that did load is released before the next change
            // and before the final count.
            UnitPtr unit;
            if (ErrorOf([&] { unit = LoadedModule(image); }) == EngineError::None) {
                // Saving without a buffer visits the loaded code without writing it, which is the
                // walk that has to succeed.
                ASSERT_EQ(ErrorOf([&] { unit->Save(nullptr); }), EngineError::None) << &byte - image.data();
            }
            byte ^= flip;
        }
    }
    // The last failed load may have left an error pending, and what that holds must not be taken
    // for a leak.
    CurrentError().Clear();
    EXPECT_EQ(LiveBlocks(), before);
}

TEST(Image, LeaksNothingWhenMemoryRunsOut) {
    const UnitPtr unit = CompiledModule(kEveryConstruct);
    // The unit is compiled beforehand, so only the allocations of saving and loading are made to
    // fail.
    ExpectNoLeakUnderFailure([&] { LoadedModule(ImageOf(*unit)); });
}

TEST(Image, NestingWithoutEndIsAnErrorButAChainOfOperatorsIsNot) {
    // Puts 100000 copies of a record in front of one nil value, so each record has the next as its
    // operand. With the 8 bytes of a negation and the 12 of the nil that makes a body of 800012
    // bytes.
    const auto repeated = [](const char* record) {
        const Bytes one = Hex(record);
        Bytes body;
        for (int level = 0; level < 100000; ++level) body.insert(body.end(), one.begin(), one.end());
        const Bytes nil = Hex("1B100000 00000000 01000000");
        body.insert(body.end(), nil.begin(), nil.end());
        return body;
    };
    // This record makes the loader nest for each level, and the depth must end in an engine error
    // before the thread's stack does.
    EXPECT_ENGINE_ERROR(StackExhausted, LoadedBody(repeated("1D100000 00000000 10000000")));
    const Bytes negations = repeated("02200000 00000000");
    // The same depth of negations has to load, save and be released, so none of these steps may
    // recurse for each operator.
    EXPECT_EQ(BodyOf(*LoadedBody(negations)), negations);
}

TEST(FragmentImage, HasABodyFormAndAFullOne) {
    const auto unit = CompiledFragment(L"-$a");
    const Bytes body = Hex("02200000 00000000 04100000 01000000 02000000 61000000");
    EXPECT_EQ(BodyOf(*unit), body);
    // Version 0 is accepted for a bare body as well.
    EXPECT_EQ(Listing(*LoadedBody(body, 0)), L"164 132[A]");

    // The fragment header ends after 30 bytes, the 1E in it, as it lacks the options and storage
    // words of a module. The 18 is the body length, 24.
    Bytes full = Hex("0000 596D6272656C616E7469646165 00 03000000 1E 00 18000000 01000000");
    full.insert(full.end(), body.begin(), body.end());
    EXPECT_EQ(ImageOf(*unit), full);
    const auto loaded = CompiledFragment(L"1");
    loaded->Load(PayloadOf(full));
    EXPECT_EQ(Listing(*loaded), L"164 132[A]");

    std::uint32_t version = 0;
    // Asking for version 0 gets the current one, and the number actually used comes back through
    // the pointer.
    EXPECT_EQ(unit->SaveBody(nullptr, 0, &version), body.size());
    EXPECT_EQ(version, 3u);
    EXPECT_ENGINE_ERROR(BadFileVersion, unit->SaveBody(nullptr, 4, &version));
    EXPECT_ENGINE_ERROR(BadFileVersion, LoadedBody(body, 4));
    // Each kind of unit must refuse the other's image, though both headers begin alike.
    EXPECT_TRUE(IsRefused(full)) << "a module is no fragment";
    EXPECT_TRUE(IsBadFormat([&] { loaded->Load(PayloadOf(kSmallImage)); }));
    EXPECT_TRUE(IsBadFormat([&] { LoadedBody(Patched(body, "0410", "0110")); }))
        << "a fragment has no locals";
    EXPECT_TRUE(IsBadFormat([&] { LoadedBody(Hex("1B100000 00000000 01000000 00")); })) << "a byte too many";
}

/// Knows the one name BEEP, and fails on BAD.
class Resolver final : public CountedObject<Resolver, INativeMemberResolver> {
public:
    HRESULT __stdcall QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    HRESULT __stdcall Resolve(NativeMember* member, std::uint32_t, const CountedString* name) override {
        *member = {nullptr, 5};
        // The three answers differ for the compiler: S_OK makes a native call, S_FALSE leaves an
        // ordinary one, and a failure ends the compile.
        return name->View() == L"BEEP" ? S_OK : name->View() == L"BAD" ? E_OUTOFMEMORY : S_FALSE;
    }
    HRESULT __stdcall GetStableId(const NativeMember* member, std::uint32_t* id) override {
        *id = member->memberId + 0x100;
        // The offset keeps stable ids apart from member ids, so a test can tell which of them was
        // written.
        return S_OK;
    }
    HRESULT __stdcall ResolveStableId(std::uint32_t id, NativeMember* member) override {
        *member = {nullptr, static_cast<DISPID>(id - 0x100)};
        return S_OK;
    }
};

TEST(FragmentImage, StoresNativeCallsThroughTheResolver) {
    // The temporary owner lets go at the end of this statement, so the registration has to hold a
    // reference of its own.
    SetNativeMemberResolver(MakeObject<Resolver>().get());
    const auto unit = CompiledFragment(L"Beep");
    EXPECT_EQ(Listing(*unit), L"142[BEEP 213 12 0]") << "only the native mode asks";
    EXPECT_ENGINE_ERROR(OutOfMemory, unit->Compile(L"bad", kCompileNativeExpression));
    // Beep is resolved to member 5, while f is unknown to the resolver and stays an ordinary call.
    unit->Compile(L"Beep(f)", kCompileNativeExpression);
    const std::wstring listing = L"161[5 213 52 1 16] 142[F 213 12 0]";
    EXPECT_EQ(Listing(*unit), listing);

    const Bytes body = BodyOf(*unit);
    // The last word is 0x105, the stable id of member 5, so the image does not depend on member
    // ids that may change.
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 20), Hex("21100000 00000000 01000000 30000000 05010000"));
    EXPECT_EQ(Listing(*LoadedBody(body)), listing);
    // Without a resolver the stored id cannot be turned back into a member. This also clears the
    // registration for later tests.
    SetNativeMemberResolver(nullptr);
    EXPECT_TRUE(IsBadFormat([&] { LoadedBody(body); }));
}

/// Saves the record that it was loaded from, or else a substitute.
struct Replacement final : IReplacement {
    // The object deletes itself, so it must come from new and must not be used after its release.
    void __stdcall Release() override { delete this; }
    void __stdcall Evaluate(ValueRecord*) override {}
    std::uint32_t __stdcall GetRecordSize() override { return record.size(); }
    void __stdcall WriteRecord(std::uint8_t* out, std::uint32_t) override { std::ranges::copy(record, out); }
    const Node* __stdcall GetSubstitute() override { return substitute; }

    Bytes record;
    const Node* substitute = nullptr;
};

TEST(FragmentImage, LeavesReplacedNodesToTheirObjects) {
    // The length 0F counts the whole record: 12 bytes of head, the loader's number 3 and two bytes
    // of data.
    const Bytes body = Hex("1F100000 00000000 0F000000 03 ABCD");
    EXPECT_ENGINE_ERROR(CannotExecute, LoadedBody(body));
    const ObjectNodeLoader loader = [](std::span<const std::uint8_t> record) -> IReplacement* {
        auto* object = new Replacement;
        object->record.assign(record.begin(), record.end());
        return object;
    };
    EXPECT_ENGINE_ERROR(CannotExecute, RegisterObjectNodeLoader(2, loader));
    RegisterObjectNodeLoader(3, loader);
    EXPECT_TRUE(IsBadFormat([&] { LoadedBody(Patched(body, "03AB", "02")); }));

    auto unit = LoadedBody(body);
    EXPECT_EQ(BodyOf(*unit), body);
    auto& object = static_cast<Replacement&>(*As<ReplacedNode>(*unit->GetCode()).object);
    // With neither a record nor a substitute the node cannot be written, and saving has to say so.
    object.record.clear();
    EXPECT_ENGINE_ERROR(CannotExecute, BodyOf(*unit));
    const auto substitute = CompiledFragment(L"1");
    // The node is only borrowed, so the fragment that owns it has to live until the unit has been
    // saved.
    object.substitute = substitute->GetCode();
    EXPECT_EQ(BodyOf(*unit), BodyOf(*substitute));

    const long before = LiveBlocks();
    LoadedBody(body);
    EXPECT_EQ(LiveBlocks(), before) << "the unit releases the object";
    // The registration outlasts the test, so it is taken back here.
    RegisterObjectNodeLoader(3, nullptr);
}

}  // namespace
}  // namespace test
