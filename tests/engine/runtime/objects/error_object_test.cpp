/*
 * Drives the engine's error object by member name, with Call and Put for the scripted side and
 * Record() for filling its record directly. Read turns a list of properties into one string, so
 * most tests compare a whole snapshot at once. Raising stores the object's contents as the current
 * error, from which CreateErrorObjectInto builds a fresh object. The last test repeats the string
 * handling while allocations are counted.
 */
#include "engine/runtime/objects/error_object.h"

#include "tests/support/allocation/counted_heap.h"
#include "tests/support/automation/calls.h"
#include "tests/support/values/engine_containers.h"

namespace engine::runtime {
namespace {

using namespace test;

// Adds a bar after each property, so an expected text ends in one too. An unset value reads as a
// dash.
std::wstring Read(IEngineObject& error, std::initializer_list<const wchar_t*> properties) {
    std::wstring all;
    for (const wchar_t* property : properties) all += Contents(Call(error, property)) + L'|';
    return all;
}

TEST(ErrorObject, StartsAsAUserErrorAndLocksTheApplication) {
    {
        // The object comes from its registered class name, as a client would create it. Adopt has
        // to take over the one reference from createObject: an additional one would keep the
        // object alive past the scope and fail the last check.
        const auto* runtimeClass = classlib::ClassRegistration::Find("CYmrErrorObj");
        const auto error = ObjectPtr::Adopt(static_cast<CYmrErrorObj*>(runtimeClass->createObject()));
        EXPECT_EQ(Read(*error, {L"Category", L"Message", L"TopicId", L"Code", L"QvCode", L"InnerCode",
                                L"ArgumentPosition", L"ArgumentName", L"ObjectName", L"Line"}),
                  L"UserError|ユーザーエラーが発生しました。|196788|-2147352577|800|180|0|-|-|0|");
        EXPECT_EQ(error->MemberIdByName(L"RaisedMacroLevel"), 18);
        EXPECT_EQ(error->MemberIdByCode(StandardMember::Raise), 19);
        EXPECT_FALSE(classlib::AfxOleCanExitApp());
    }
    EXPECT_TRUE(classlib::AfxOleCanExitApp());
}

TEST(ErrorObject, ShowsBothPlacesAndFallsBackToTheFirstNames) {
    static constexpr StaticCountedString kBook{L"Book"};
    static constexpr StaticCountedString kInner{L"Inner"};
    static constexpr StaticCountedString kOuter{L"Outer"};
    const auto error = MakeObject<CYmrErrorObj>();
    const auto places = [&] {
        return Read(*error,
                    {L"ObjectName", L"MacroName", L"Line", L"Column", L"MacroLevel", L"RaisedObjectName",
                     L"RaisedMacroName", L"RaisedLine", L"RaisedColumn", L"RaisedMacroLevel"});
    };
    // The first place recorded fills both the original and the raised group. The second call
    // changes the raised group alone, and its null object name falls back to Book.
    error->Record().SetPlace({&kBook, &kInner, 3, 4, 2});
    EXPECT_EQ(places(), L"Book|Inner|3|4|2|Book|Inner|3|4|2|");
    error->Record().SetPlace({nullptr, &kOuter, 7, 8, 1});
    EXPECT_EQ(places(), L"Book|Inner|3|4|2|Book|Outer|7|8|1|");
    EXPECT_ENGINE_ERROR(PropertyNotWritable, Put(*error, L"Line", Integer(1)));
}

TEST(ErrorObject, HidesTheArgumentPositionBehindAName) {
    static constexpr StaticCountedString kName{L"Size"};
    const auto error = MakeObject<CYmrErrorObj>();
    error->Record().argumentPosition = 2;
    error->Record().argumentName = &kName;
    EXPECT_EQ(Read(*error, {L"ArgumentPosition", L"ArgumentName"}), L"-1|Size|");
    // Writing a position converts the text to 5 and drops the name. While a name is set, the
    // position reads as -1, although the record holds 2.
    Put(*error, L"ArgumentPosition", String(L"5"));
    EXPECT_EQ(Read(*error, {L"ArgumentPosition", L"ArgumentName"}), L"5|-|");
}

TEST(ErrorObject, RaisesWhatWasWrittenEvenOverAPendingError) {
    ObjectPtr copy;
    {
        const auto error = MakeObject<CYmrErrorObj>();
        Put(*error, L"Category", String(L"Mine"));
        Put(*error, L"Message", Integer(12));
        Put(*error, L"HelpFile", String(L""));
        Put(*error, L"InnerCode", Real(47.2));
        Put(*error, L"QvCode", Integer(9));
        // Leaves an error pending, which Raise must replace with what the object describes.
        RecordRuntimeError(EngineError::Overflow);
        EXPECT_ENGINE_ERROR(DivisionByZero, Call(*error, L"Raise"));
    }
    CreateErrorObjectInto(copy);
    // Raising again after the copy was made shows that the copy keeps its own values: InnerCode
    // still reads 47, converted from 47.2.
    EXPECT_ENGINE_ERROR(Overflow, RaiseRuntimeError(EngineError::Overflow));
    EXPECT_EQ(Read(*copy, {L"Category", L"Message", L"HelpFile", L"InnerCode", L"QvCode"}),
              L"Mine|12|-|47|9|");
}

TEST(ErrorObject, LeaksNothingWhenMemoryRunsOut) {
    ExpectNoLeakUnderFailure([] {
        const auto error = MakeObject<CYmrErrorObj>();
        Put(*error, L"Message", String(L"one"));
        // Replaces a message already held as text, so the earlier string has to be released.
        Put(*error, L"Message", Integer(2));
        Put(*error, L"Category", String(L"three"));
        // Builds a second object from the first one's record, so both hold the same strings and
        // both must let go of them.
        Call(*MakeObject<CYmrErrorObj>(error->Record()), L"Category");
    });
}

}  // namespace
}  // namespace engine::runtime
