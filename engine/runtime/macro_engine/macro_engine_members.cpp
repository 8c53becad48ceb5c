/*
 * Implements the members of the macro engine object as free functions of one shape and binds them
 * to names and ids in a constant table, which kMacroEngineType describes. A call first has its
 * argument count checked and its argument rules applied, so the handlers read slots such as
 * arguments[0].string directly. Many handlers pass the request on to the current environment,
 * while others work on shared state such as the debugger record, the break key and the scan
 * objects. The owner matters only for the kept error, which is a field of the object.
 */
#include "engine/runtime/macro_engine/macro_engine_members.h"

#include "classlib/scope_exit.h"
#include "engine/compiler/generator/unit_generator.h"
#include "engine/compiler/scanner/identifier_text.h"
#include "engine/runtime/automation/object_creation.h"
#include "engine/runtime/calls/call_target.h"
#include "engine/runtime/debugging/debugger_state.h"
#include "engine/runtime/environment/break_key.h"
#include "engine/runtime/environment/engine_environment.h"
#include "engine/runtime/environment/library_loader.h"
#include "engine/runtime/faces/object_units.h"
#include "engine/runtime/frames/activation_frame.h"
#include "engine/runtime/macro_engine/macro_engine.h"
#include "engine/runtime/objects/error_object.h"
#include "engine/runtime/statements/loops.h"
#include "engine/values/assignment/subscripts.h"
#include "engine/values/containers/sort.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/errors/raise.h"
#include "engine/values/objects/nothing.h"

namespace engine::runtime {
namespace {

using Owner = CYmrAutomationObject;
using Environment = CEngineEnvironment;

// An empty pointer is answered as Nothing, so the macro gets an object value in either case.
void ReturnObject(const ObjectPtr& object, ValueRecord& result) {
    if (!object) return SetNothing(result);
    SetObjectValue(result, object);
}

// Errors and new objects.

void GetCurrentError(Owner&, CArgFrame&, ValueRecord& result) {
    // Builds a value on each read, whereas GetKeptError hands out the object that was stored
    // earlier.
    CreateErrorObjectValue(result);
}

void GetKeptError(Owner& owner, CArgFrame&, ValueRecord& result) {
    // The cast holds because this table is the type description that CYmrObject passes to its
    // base.
    ReturnObject(static_cast<CYmrObject&>(owner).lastError, result);
}

void CreateErrorObject(Owner&, CArgFrame&, ValueRecord& result) {
    SetObjectValue(result, MakeObject<CYmrErrorObj>());
}

void CreateObject(Owner&, CArgFrame& arguments, ValueRecord& result) {
    CreateAutomationObject(arguments[0].string->Units(), result);
}

// Libraries.

enum LibraryKind : std::int32_t { kProjectLibrary = 1, kSystemLibrary = 2 };

void LoadMacroLibrary(Owner&, CArgFrame& arguments, ValueRecord&) {
    // The second slot is always filled here: a call with only a name gets 1 from the rule, which
    // compares unequal to 2 and so makes a project library.
    const auto library =
        MakeObject<CLibraryModuleUnit>(*arguments[0].string, arguments[1].int32 == kSystemLibrary);
    // Loading comes before adding, so a library whose loading raises does not get into the
    // environment's list.
    RequireLibraryLoader().Load(library->Name()->Units(), *library->GetInterface());
    CurrentEnvironment().AddLibrary(library->Face(), library->Name());
}

void UnloadLibrary(Owner&, CArgFrame& arguments, ValueRecord&) {
    CurrentEnvironment().RemoveLibraryByName(arguments[0].string);
}

void LoadObject(Owner&, CArgFrame& arguments, ValueRecord&) {
    // Goes in with a null name, unlike a loaded library, and UnloadObject accordingly removes by
    // the object itself.
    CurrentEnvironment().AddLibrary(*arguments[0].object, nullptr);
}

void UnloadObject(Owner&, CArgFrame& arguments, ValueRecord&) {
    CurrentEnvironment().RemoveLibrary(*arguments[0].object);
}

void GetLoadedObject(Owner&, CArgFrame& arguments, ValueRecord& result) {
    // The count is tested first, since without arguments there is no slot 0 to look at. Nil
    // reaches this test unconverted because the rule allows it. Both cases answer the whole list,
    // which is why the table declares the result as Variant.
    if (arguments.count == 0 || arguments[0].IsNil()) return CurrentEnvironment().ListLibraries(result);
    IEngineObject* library = CurrentEnvironment().FindLibrary(arguments[0].string);
    // An unknown name is an error here, not a Nothing result.
    if (!library) RaiseRuntimeError(EngineError::UndefinedLibrary);
    result.SetOwnedObject(library);
}

// The lists of the environment.

template <auto Clear>
void ClearList(Owner&, CArgFrame&, ValueRecord&) {
    (CurrentEnvironment().*Clear)();
}

// The list method is a template argument, so each instance is a plain handler that a table row can
// point to without any extra data.
template <auto List>
void GetList(Owner&, CArgFrame&, ValueRecord& result) {
    (CurrentEnvironment().*List)(result);
}

// AssocOf relies on the RequireRows rule, which has already turned away any value that is not an
// associative array.
template <auto Add>
void AddToList(Owner&, CArgFrame& arguments, ValueRecord&) {
    (CurrentEnvironment().*Add)(AssocOf(arguments[0]));
}

// Assigning replaces the list: the old entries are cleared before the new ones are added. The
// rules run before this handler, so a value of the wrong type raises while the old list is still
// whole.
template <auto Clear, auto Add>
void PutList(Owner& owner, CArgFrame& arguments, ValueRecord& result) {
    ClearList<Clear>(owner, arguments, result);
    // Nil has no rows to add, so assigning it just empties the list.
    if (!arguments[0].IsNil()) AddToList<Add>(owner, arguments, result);
}

/// The rows must outlast whatever code runs while they are added.
void RequireRows(ValueRecord& argument) {
    // Runs as a custom conversion, so nothing has coerced the value beforehand, and any other type
    // raises instead of being converted.
    if (!argument.Is(TypeCode::AssocArray)) RaiseRuntimeError(EngineError::TypeMismatch);
    MakeValueOwned(argument);
}

void RegisterFixedObject(Owner&, CArgFrame& arguments, ValueRecord&) {
    CurrentEnvironment().AddDefinedObject(arguments[0].string, *arguments[1].object);
}

void RegisterObjectPath(Owner&, CArgFrame& arguments, ValueRecord&) {
    CurrentEnvironment().AddDefinedPath(arguments[0].string, arguments[1].string, arguments[2].string);
}

// Sorting.

/// Sorts what a reference selects, by a procedure that is given by its name.
class SortByProcedure final : public SortJob {
public:
    // The procedure name is turned into a call target once, so the comparisons need not look it up
    // again. Only a reference to the argument is kept, so the job must not outlive the frame that
    // holds it.
    SortByProcedure(const ValueRecord& reference, const CountedString& procedure)
        : reference_(reference), target_(MakeCallTarget(procedure.View())) {}

    // Resolves the subscripts anew on each request, so this class holds no pointer into the
    // collection while the macro's procedure runs.
    ValueRecord& Collection() override { return ResolveSubscripts(reference_, false); }

    void Compare(CArgFrame& arguments, ValueRecord& result) override {
        // SortArray has set the context to argument 1. It is emptied during the call, so that an
        // error inside the macro's procedure is not blamed on that argument.
        const classlib::ScopedValue noArgument{CurrentArgumentContext(), {}};
        InvokeCallTarget(*target_, arguments, result);
    }

private:
    const ValueRecord& reference_;
    const UniqueBlock<compiler::CallTargetRecord> target_;
};

void SortArray(Owner&, CArgFrame& arguments, ValueRecord&) {
    // Position 0 has no rule and LoadArguments therefore never names it, so the context is set by
    // hand. The number counts from 1, and the former context returns when the scope ends.
    const classlib::ScopedValue blamed{CurrentArgumentContext(), {nullptr, 1}};
    SortByProcedure job(arguments[0], *arguments[1].string);
    SortCollectionValue(job, SortOrder::Ascending);
}

// Settings.

void GetScanObjects(Owner&, CArgFrame&, ValueRecord& result) {
    ReturnObject(scanObjects, result);
}

void PutScanObjects(Owner&, CArgFrame& arguments, ValueRecord&) {
    // The rule for this setter has no conversion function, so this call decides what may be taken
    // as an object.
    SetObjectFromValue(arguments[0], scanObjects);
}

void GetBreakKey(Owner&, CArgFrame&, ValueRecord& result) {
    result.SetBoolean(IsBreakKeyOn());
}

void PutBreakKey(Owner&, CArgFrame& arguments, ValueRecord&) {
    SetBreakKey(ValueIsTrue(arguments[0]));
}

void GetBreakKeySave(Owner& owner, CArgFrame& arguments, ValueRecord& result) {
    // The guard is made before the setting changes. Its reference passes to the result, which is
    // left as it was when no guard comes back.
    if (classlib::ComPtr<IUnknown> guard = MakeBreakKeyGuard()) result.SetOwnedUnknown(guard.release());
    // The argument is optional: without it the key setting stays as it is. With it the rule has
    // already converted slot 0 to a Boolean, as for the BREAKKEY setter.
    if (arguments.count != 0) PutBreakKey(owner, arguments, result);
}

void PutCheckMethodUndefined(Owner&, CArgFrame& arguments, ValueRecord&) {
    compiler::checkMethodUndefined = ValueIsTrue(arguments[0]);
}

void CheckIdentifier(Owner&, CArgFrame& arguments, ValueRecord& result) {
    result.SetBoolean(compiler::IsIdentifierText(arguments[0].string->Units()));
}

// The debugger.

void GetDebuggerActivation(Owner&, CArgFrame&, ValueRecord& result) {
    result.SetInt32(debugger.activation);
}

void PutDebuggerActivation(Owner&, CArgFrame& arguments, ValueRecord&) {
    debugger.activation = static_cast<std::uint8_t>(arguments[0].int32);
    // While the activity count is above zero the new value is only stored, and the debug flag is
    // not updated here.
    if (debugger.activityCount == 0) debugger.UpdateDebugFlag();
}

void GetCurrentDebugger(Owner&, CArgFrame&, ValueRecord& result) {
    // Being registered is not enough: with an activity count of zero this raises even if a
    // debugger object is present.
    if (debugger.activityCount == 0) RaiseRuntimeError(EngineError::DebuggerNotRunning);
    ReturnObject(debugger.object, result);
}

void RegisterDebugger(Owner&, CArgFrame& arguments, ValueRecord&) {
    // The first registration wins, and later calls return without an error or a change.
    if (debugger.object) return;
    // Remembers the module of the code that registers the debugger. CurrentFrame is asked only
    // when a frame is running, otherwise the module is null.
    debugger.module = RunningCode().frame ? CurrentFrame().module : nullptr;
    debugger.object = ObjectPtr{arguments[0].object};
    // Comes last, when both the module and the object are in place.
    debugger.UpdateDebugFlag();
}

/// A debugger stays registered for good.
void DeleteDebugger(Owner&, CArgFrame&, ValueRecord&) {}

using enum TypeCode;

// Exactly one argument: the least and the greatest count are both 1.
constexpr ArgumentCount kOne{1, 1};
// Both ends are included, so 1 and 2 pass, while 0 and 3 raise InvalidValue.
constexpr AllowedRange kLibraryKinds[] = {Between(kProjectLibrary, kSystemLibrary)};

constexpr ArgumentRule kAny[] = {AnyArgument(0)};
// A rule does not force its argument to be present, since LoadArguments skips a slot that is
// missing. GETBREAKKEYSAVE can therefore share this rule although it also takes no arguments.
constexpr ArgumentRule kTruth[] = {Argument(0, Boolean)};
constexpr ArgumentRule kInteger[] = {Argument(0, Int32)};
constexpr ArgumentRule kText[] = {Argument(0, String)};
constexpr ArgumentRule kTextOrNil[] = {Argument(0, String).OrNil()};
constexpr ArgumentRule kObject[] = {Argument(0, Object)};
constexpr ArgumentRule kRows[] = {AnyArgument(0, RequireRows)};
// Nil passes before RequireRows would reject it, which lets the list setters take it as a request
// to clear.
constexpr ArgumentRule kRowsOrNil[] = {AnyArgument(0, RequireRows).OrNil()};
// With only a name passed, the frame grows to two slots and the second becomes the Int32 value 1,
// which is then range-checked like a passed one.
constexpr ArgumentRule kLibrary[] = {
    Argument(0, String), Argument(1, Int32).WithDefault(std::int32_t{kProjectLibrary}).Within(kLibraryKinds)};
constexpr ArgumentRule kNameAndObject[] = {Argument(0, String), Argument(1, Object)};
constexpr ArgumentRule kNameAndPaths[] = {Argument(0, String), Argument(1, String), Argument(2, String)};
/// The first argument has no rule, which would resolve it.
constexpr ArgumentRule kSortRules[] = {Argument(1, String)};

// REFERENCELIST and MODULELIST share this pair of accessors, so they are two names for one list,
// and assigning either replaces what the other reads.
constexpr Accessor kGetReferences = Getter(GetList<&Environment::ListReferences>, AssocArray);
constexpr Accessor kPutReferences =
    Setter(PutList<&Environment::ClearReferences, &Environment::AddReferenceList>, kRowsOrNil);

// The ids run from 0 to 34 in row order. Several rows share a handler and so act on the same data:
// LOADOBJECT and ADDDEFAULTOBJECTS both add a library, and DELETEALLLOADEDOBJECT and
// DELETEALLDEFAULTPATH both remove them all. A count such as {1, 2} must agree with the rules,
// because a handler may read a slot only if the count or a default guarantees it.
constexpr MemberTable kMembers{{
    Property(0, L"LASTERROR", Getter(GetCurrentError, Object)),
    Property(1, L"LASTLANTIDAEERROR", Getter(GetKeptError, Object)),
    Property(2, L"SCANOBJECTS", Getter(GetScanObjects, Object), Setter(PutScanObjects, kAny)),
    Property(3, L"BREAKKEY", Getter(GetBreakKey, Boolean), Setter(PutBreakKey, kTruth)),
    Property(4, L"DEBUGGERACTIVATION", Getter(GetDebuggerActivation, Int32),
             Setter(PutDebuggerActivation, kInteger)),
    Method(5, L"CREATEOBJECT", CreateObject, kOne, kText, Object),
    Method(6, L"CREATEERROROBJECT", CreateErrorObject, {}, {}, Object),
    Method(7, L"LOADLIBRARY", LoadMacroLibrary, {1, 2}, kLibrary),
    Method(8, L"UNLOADLIBRARY", UnloadLibrary, kOne, kText),
    Method(9, L"LOADOBJECT", LoadObject, kOne, kObject),
    Method(10, L"UNLOADOBJECT", UnloadObject, kOne, kObject),
    Method(11, L"GETLOADEDOBJECT", GetLoadedObject, {0, 1}, kTextOrNil, Variant),
    Method(12, L"DELETEALLLOADEDOBJECT", ClearList<&Environment::RemoveAllLibraries>),
    Method(13, L"LOADSYSTEMLIBRARY", LoadMacroLibrary, {1, 2}, kLibrary),
    Method(14, L"UNLOADSYSTEMLIBRARY", UnloadLibrary, kOne, kText),
    Method(15, L"ADDDEFAULTOBJECTS", LoadObject, kOne, kObject),
    Method(16, L"DELETEDEFAULTOBJECTS", UnloadObject, kOne, kObject),
    Method(17, L"GETDEFAULTSEARCHPATH", GetList<&Environment::ListLibraries>, {}, {}, AssocArray),
    Method(18, L"DELETEALLDEFAULTPATH", ClearList<&Environment::RemoveAllLibraries>),
    Property(19, L"REFERENCELIST", kGetReferences, kPutReferences),
    Method(20, L"ADDREFERENCELIST", AddToList<&Environment::AddReferenceList>, kOne, kRows),
    Property(21, L"MODULELIST", kGetReferences, kPutReferences),
    Method(22, L"ADDMODULELIST", AddToList<&Environment::AddReferenceList>, kOne, kRows),
    Property(
        23, L"DEFINEDOBJECTLIST", Getter(GetList<&Environment::ExportDefinedObjectList>, AssocArray),
        Setter(PutList<&Environment::ClearDefinedObjects, &Environment::AddDefinedObjectList>, kRowsOrNil)),
    Method(24, L"ADDDEFINEDOBJECTLIST", AddToList<&Environment::AddDefinedObjectList>, kOne, kRows),
    Method(25, L"DELETEALLSYSTEMOBJECTS", ClearList<&Environment::ClearDefinedObjects>),
    Method(26, L"REGISTERFIXEDSYSTEMOBJECT", RegisterFixedObject, {2, 2}, kNameAndObject),
    Method(27, L"REGISTERSYSTEMOBJECT", RegisterObjectPath, {3, 3}, kNameAndPaths),
    Method(28, L"SORTARRAY", SortArray, {2, 2}, kSortRules),
    Property(29, L"CURRENTDEBUGGER", Getter(GetCurrentDebugger, Object)),
    Method(30, L"REGISTERDEBUGGEROBJECT", RegisterDebugger, kOne, kObject),
    Method(31, L"DELETEDEBUGGEROBJECT", DeleteDebugger),
    Method(32, L"GETBREAKKEYSAVE", GetBreakKeySave, {0, 1}, kTruth, Unknown),
    Method(33, L"CHECKIDENTIFIER", CheckIdentifier, kOne, kText, Boolean),
    Property(34, L"_XQVCHECKMETHODUNDEF", {}, Setter(PutCheckMethodUndefined, kTruth)),
}};

}  // namespace

// Joins the table to the interface id under which the object answers GetInterface and finds its
// type information.
constinit const TypeDescription kMacroEngineType = kMembers.Describe(kIidMacroEngine);

}  // namespace engine::runtime
