#include "engine/runtime/units/compile_and_run.h"

#include "classlib/scope_exit.h"
#include "engine/runtime/environment/engine_environment.h"
#include "engine/runtime/units/nested_units.h"
#include "engine/values/errors/raise.h"

namespace engine::runtime {
namespace {

/// `frame` is the procedure that a nested unit is compiled into, else null.
std::int32_t CompileAndRun(Unit& unit, const wchar_t* text, const void* userWord, ActivationFrame* frame) {
    IUnit& face = *unit.GetInterface();
    face.SetUserWord(userWord);
    if (frame) unit.SetHostModule(frame->module);
    face.Compile(text, unit.IsFragment() ? compiler::kCompileExpression : compiler::kCompileModule);

    const EvalGlobalsScope globals;
    if (frame) unit.AttachToFrame(*frame);
    const classlib::ScopeExit leave([&] { CallLeaveHook(unit); });
    return face.Execute();
}

ActivationFrame& RunningFrame() {
    if (!RunningCode().frame) RaiseRuntimeError(EngineError::NoRunningMacro);
    return *RunningCode().frame;
}

}  // namespace

std::int32_t RunModuleText(const CountedString& text, const void* userWord) {
    CModuleUnit unit(NestedCreationFlag(), CurrentEnvironment());
    unit.SetSourceText(&text, false);
    return CompileAndRun(unit, text.Units(), userWord, nullptr);
}

std::int32_t RunPlainModuleText(const wchar_t* text, const void* userWord) {
    CModuleUnit unit(NestedCreationFlag(), CurrentEnvironment());
    return CompileAndRun(unit, text, userWord, nullptr);
}

std::int32_t RunAnsiModuleText(const char* text, const void* userWord) {
    const UniqueCountedString wide(CountedStringFromAnsi(text));
    return RunModuleText(*wide, userWord);
}

std::int32_t RunFragment(const wchar_t* text, const void* userWord) {
    CStandaloneFragmentUnit unit(NestedCreationFlag(), CurrentEnvironment());
    return CompileAndRun(unit, text, userWord, nullptr);
}

std::int32_t RunFragmentInProcedure(const wchar_t* text, const void* userWord) {
    ActivationFrame& frame = RunningFrame();
    CNestedFragmentUnit unit(frame.module->Engine());
    return CompileAndRun(unit, text, userWord, &frame);
}

std::int32_t RunFragmentInProcedure(const wchar_t* text, const void* userWord, std::uint32_t) {
    return RunFragmentInProcedure(text, userWord);
}

std::int32_t RunModuleTextInProcedure(const CountedString& text, const void* userWord) {
    ActivationFrame& frame = RunningFrame();
    CNestedModuleUnit unit(frame.module->Engine());
    unit.SetSourceText(&text, false);
    return CompileAndRun(unit, text.Units(), userWord, &frame);
}

}  // namespace engine::runtime
