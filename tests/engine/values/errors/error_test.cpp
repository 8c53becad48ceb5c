#include <map>
#include <stdexcept>

#include "classlib/scope_exit.h"
#include "classlib/standard_failures.h"
#include "engine/values/errors/error_table.h"
#include "engine/values/errors/system_errors.h"
#include "engine/values/objects/raise_statement.h"
#include "engine/values/source/node_word.h"
#include "engine/values/state/running_code.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/values/scripted_object.h"

namespace {

using namespace engine;
using namespace test;
using classlib::ScopedValue;

constexpr StaticCountedString kObjectName{L"Book"};
constexpr StaticCountedString kMacroName{L"Main"};
constexpr StaticCountedString kOwnCategory{L"searchＥrror"};

struct ThreeLines final : CodeModule {
    const LineStartTable lines{0, 10, 25};

    const CountedString* ErrorObjectName() const override { return &kObjectName; }
    const CountedString* ErrorMacroName() const override { return &kMacroName; }
    std::uint32_t ErrorMacroLevel() const override { return 2; }
    const LineStartTable& LineStarts() const override { return lines; }
};

std::pair<std::uint32_t, std::uint32_t> LineAndColumn(const ErrorPlace& place) {
    return {place.line, place.column};
}

/// An error whose texts the record has to copy.
ErrorParts OwnError(const wchar_t* message) {
    return {.category = &kOwnCategory,
            .message = message,
            .number = EngineError::User,
            .helpFile = L"help",
            .flags = kErrorCopyCategory | kErrorCopyMessage | kErrorCopyHelpFile};
}

template <class Action>
void CatchInClause(Action action) {
    ErrorOf(action);
    CatchCurrentError();
}

TEST(ErrorTable, EachCategoryHasItsRows) {
    std::map<std::wstring_view, int> rows;
    for (std::uint32_t number = 0; number < kEngineErrorCount; ++number) {
        ++rows[ErrorRow(EngineError{number}).category->View()];
    }
    const std::map<std::wstring_view, int> expected{
        {L"SyntaxError", 65},     {L"ProgramError", 50}, {L"ConstraintError", 46}, {L"SystemError", 30},
        {L"ArithmeticError", 14}, {L"SearchError", 12},  {L"StorageError", 5},     {L"SecurityError", 5},
        {L"ShareError", 4},       {L"TimeOutError", 3},  {L"BreakError", 2},       {L"VendorError", 1},
        {L"UserError", 1}};
    EXPECT_EQ(rows, expected);
}

TEST(ErrorTable, TranslatesHresults) {
    EXPECT_EQ(ErrorIndexFromHresult(S_OK), EngineError::None);
    EXPECT_EQ(ErrorIndexFromHresult(DISP_E_BADINDEX), EngineError::UndefinedSubscript);
    EXPECT_EQ(ErrorIndexFromHresult(CTL_E_INVALIDFILEFORMAT), EngineError::BadFileFormat);
    EXPECT_EQ(ErrorIndexFromHresult(0x12345678), EngineError::UnexpectedAutomation);
    EXPECT_EQ(ErrorIndexFromHresult(-1), EngineError::UnexpectedAutomation);
}

TEST(Raise, FillsTheRecordFromTheTableAndTheFirstErrorWins) {
    RecordRuntimeError(EngineError::TypeMismatch);
    try {
        RaiseRuntimeError(EngineError::CannotConvert);
    } catch (CYmrExceptionData* error) {
        EXPECT_EQ(error->number, EngineError::TypeMismatch);
        EXPECT_STREQ(error->message, L"データ型が不正です。");
        EXPECT_EQ(error->category, &kConstraintError);
        EXPECT_EQ(error->hresult, DISP_E_TYPEMISMATCH);
        EXPECT_EQ(error->makerCode, 212u);
        EXPECT_EQ(error->topicId, 0x30043u);
        EXPECT_EQ(error->first.line, 0u);
    }

    const long before = LiveBlocks();
    RecordError({.message = MakeCountedString(L"handed over")->Units(), .flags = kErrorOwnsMessage});
    EXPECT_EQ(LiveBlocks(), before);
    ClearPendingError();
    EXPECT_ENGINE_ERROR(LikeNoMatch, RaiseLikeSearchError(3));
}

TEST(Raise, AnHresultBringsTheSystemsTextWithoutBlanks) {
    EXPECT_ENGINE_ERROR(FileNotFound, RaiseHresultError(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)));
    const std::wstring_view message = CurrentError().message;
    EXPECT_TRUE(CurrentError().flags & kErrorOwnsMessage);
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(message.find_first_of(L" \r\n"), message.npos);
    EXPECT_EQ(CurrentError().topicId, 0x3006Cu);

    EXPECT_ENGINE_ERROR(UnexpectedAutomation, RaiseHresultError(0x92345678));
    EXPECT_EQ(CurrentError().hresult, HRESULT(0x92345678));
    EXPECT_EQ(CurrentError().message, ErrorRow(EngineError::UnexpectedAutomation).message);
}

TEST(Raise, ADispatchExceptionHandsOverItsTexts) {
    ExcepInfoHolder info;
    info.pfnDeferredFillIn = [](EXCEPINFO * filled) __stdcall {
        filled->scode = DISP_E_TYPEMISMATCH;
        filled->bstrDescription = SysAllocString(L"theirs");
        filled->bstrHelpFile = SysAllocString(L"their.hlp");
        filled->dwHelpContext = 12;
        return S_OK;
    };
    EXPECT_ENGINE_ERROR(TypeMismatch, RaiseDispatchException(DISP_E_EXCEPTION, &info));
    EXPECT_EQ(info.bstrDescription, nullptr);

    CYmrExceptionData copy;
    copy.Assign(CurrentError());
    AppendToErrorMessage(CurrentError(), &kMacroName);
    EXPECT_STREQ(CurrentError().message, L"theirs:Main");
    CurrentError().Clear();
    EXPECT_STREQ(copy.message, L"theirs");
    EXPECT_STREQ(copy.helpFile, L"their.hlp");
    EXPECT_EQ(copy.topicId, 12u);
}

TEST(Raise, ForeignExceptionsBecomeEngineErrors) {
    using namespace classlib;
    EXPECT_ENGINE_ERROR(NotImplemented, ThrowNotSupportedException());
    EXPECT_ENGINE_ERROR(OutOfMemory, ThrowMemoryException());
    EXPECT_ENGINE_ERROR(OutOfMemory, throw std::length_error("too long"));
    EXPECT_ENGINE_ERROR(AccessDenied, ThrowFileException(ERROR_ACCESS_DENIED));
    EXPECT_ENGINE_ERROR(FileIo, ThrowFileException(0));
    EXPECT_ENGINE_ERROR(InformationNotFound, ThrowArchiveException(CArchiveException::Cause::EndOfFile));
    EXPECT_ENGINE_ERROR(BadFileFormat, ThrowOleException(CTL_E_INVALIDFILEFORMAT));
    EXPECT_ENGINE_ERROR(PropertyNotWritable,
                        ThrowOleDispatchException(kSetNotSupported.code, kSetNotSupported.text));
    EXPECT_ENGINE_ERROR(Internal, ThrowOleDispatchException(kSetNotSupported.code, L"another text"));
    EXPECT_THROW(ErrorOf([] { throw 42; }), int);
}

TEST(ErrorPlace, ARaiseAgainKeepsTheFirstPlaceAndTheTexts) {
    ThreeLines module;
    const Node failing{NodeWord{NodeKind{}, 12}}, raising{NodeWord{NodeKind{}, 25}};
    const ScopedValue running{RunningCode(), {.node = &failing, .module = &module}};
    CatchInClause([] { RaiseCustomError(OwnError(std::wstring(40, L'm').c_str())); });

    RunningCode().node = &raising;
    for (int round = 0; round < 2; ++round) {
        // An error that the clause's own code handles does not disturb it.
        EXPECT_ENGINE_ERROR(Overflow, RaiseRuntimeError(EngineError::Overflow));
        EXPECT_ENGINE_ERROR(User, ExecuteRaise(nullptr));
        const CYmrExceptionData& error = CurrentError();
        EXPECT_EQ(error.message, std::wstring(40, L'm'));
        EXPECT_TRUE(error.IsSearchOrConstraintError() && error.IsOfCategory(L"SEARCHERROR"));
        EXPECT_EQ(LineAndColumn(error.first), std::pair(2u, 3u));
        EXPECT_EQ(LineAndColumn(error.raised), std::pair(3u, 1u));
        EXPECT_EQ(error.first.objectName->View(), L"Book");
        EXPECT_EQ(error.raised.macroName->View(), L"Main");
        EXPECT_EQ(error.first.level, 2u);
    }
}

TEST(ErrorPlace, TheCodeBeingGeneratedComesBeforeTheRunningNode) {
    ThreeLines module;
    const Node node{NodeWord{NodeKind{}, 12}};
    const ScopedValue running{RunningCode(), {.node = &node, .module = &module, .compilePosition = 4}};
    EXPECT_ENGINE_ERROR(TooComplex, RaiseRuntimeError(EngineError::TooComplex));
    EXPECT_EQ(LineAndColumn(CurrentError().first), std::pair(1u, 5u));

    RecordRuntimeError(EngineError::Overflow);
    EXPECT_ENGINE_ERROR(Syntax,
                        RaiseErrorAtModuleOffset(&module, -1, ErrorPartsFromTable(EngineError::Syntax)));
    EXPECT_EQ(LineAndColumn(CurrentError().first), std::pair(1u, 1u));
}

TEST(ErrorRecord, BlamesTheArgumentThatIsBeingConverted) {
    const struct {
        ArgumentNameList list{2};
        const CountedString* names[3]{nullptr, &kObjectName, &kMacroName};
    } arguments;
    const ScopedValue context{CurrentArgumentContext(), {&arguments.list, 2}};
    EXPECT_ENGINE_ERROR(InvalidValue, RaiseRuntimeError(EngineError::InvalidValue));
    EXPECT_EQ(CurrentError().argumentName->View(), L"Main");

    CurrentArgumentContext().position = 3;
    EXPECT_ENGINE_ERROR(InvalidValue, RaiseRuntimeError(EngineError::InvalidValue));
    EXPECT_EQ(CurrentError().argumentName, nullptr);
    EXPECT_EQ(CurrentError().argumentPosition, 3u);
}

TEST(ErrorRecord, ANonErrorObjectCannotBeRaised) {
    ScriptedObject object;
    EXPECT_ENGINE_ERROR(NotErrorObject, RaiseErrorObject(Integer(1)));
    EXPECT_ENGINE_ERROR(NotErrorObject, RaiseErrorObject(object.Value()));
    object.get = [](ValueRecord&) { RaiseRuntimeError(EngineError::User); };
    EXPECT_ENGINE_ERROR(User, RaiseErrorObject(object.Value()));
    EXPECT_EQ(object.calls, L"103/3();103/3();");
}

}  // namespace
