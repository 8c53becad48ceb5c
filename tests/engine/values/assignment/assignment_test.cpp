/*
 * Checks how values are assigned, read and cleared through references, subscripts, objects and
 * expressions. At turns a variable and its keys into a reference, Assign stores through it, and
 * Read resolves it and gives the contents as text. Many expectations compare such text or the call
 * log of a ScriptedObject, whose entries read member/kind(arguments=value), with kind 4 for a Put,
 * 8 for a PutRef and 3 for a read. Keys passed in one At call form one group, and a further With
 * adds a group that continues from what the previous one reached.
 */
#include "engine/values/assignment/assignment.h"

#include "classlib/scope_exit.h"
#include "engine/values/assignment/subscripts.h"
#include "engine/values/objects/nothing.h"
#include "engine/values/source/node_word.h"
#include "engine/values/state/runtime_services.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/values/sample_values.h"
#include "tests/support/values/scripted_object.h"

namespace {

using namespace engine;
using namespace test;

/// Assigns a copy that only borrows its payload, as the evaluation of a variable gives.
void Assign(const ValueRecord& target, const ValueRecord& source, DispatchKind kind = DispatchKind::Put) {
    ValueHolder value;
    CopyValue(value, source);
    // The kind travels on the value itself, since AssignThrough takes only a target and a value,
    // so it has to be set after the copy and before the call.
    value.assignKind = kind;
    AssignThrough(target, value);
}

template <class... Values>
ValueHolder At(ValueRecord& variable, const Values&... subscripts) {
    // The result refers to the variable, so the variable must outlive it.
    return With(ReferenceTo(variable), subscripts...);
}

std::wstring Read(const ValueRecord& reference) {
    return Contents(ResolvedCopy(reference, kDeferredMask));
}

TEST(Assignment, ADeclaredVariableConvertsAndStaysDeclared) {
    ScriptedObject object;
    const TypeDescriptor integer{TypeCode::Int32};
    ValueHolder variable;
    InitDeclaredValue(variable, &integer);

    // The text "2.5" converts to 3, a half rounding up here. The failing assignments after it must
    // leave that 3 and the type word as they were, which the two checks behind them confirm.
    Assign(ReferenceTo(variable), Integer(7));
    EXPECT_EQ(variable.int32, 7);
    Assign(ReferenceTo(variable), String(L"2.5"));
    EXPECT_ENGINE_ERROR(Overflow, Assign(ReferenceTo(variable), Real(1e10)));
    EXPECT_ENGINE_ERROR(CannotAssignReference,
                        Assign(ReferenceTo(variable), object.Value(), DispatchKind::PutRef));
    // PutRef fails even for a plain integer that a Put would accept, so it is the kind that is
    // refused here and not the value.
    EXPECT_ENGINE_ERROR(CannotAssignReference,
                        Assign(ReferenceTo(variable), Integer(1), DispatchKind::PutRef));
    EXPECT_ENGINE_ERROR(CannotConvert, Assign(At(variable, Integer(1)), Integer(1)));
    EXPECT_EQ(variable.type.bits, 0x08400005u);
    EXPECT_EQ(variable.int32, 3);

    // Clearing a declared variable resets its number to 0 but keeps the same type word, so later
    // assignments still convert.
    ClearReferenced(ReferenceTo(variable));
    EXPECT_EQ(variable.type.bits, 0x08400005u);
    EXPECT_EQ(variable.int32, 0);
}

TEST(Assignment, ADeclaredArrayTakesArraysOfItsShapeAndKeyedValues) {
    const TypeDescriptor integer{TypeCode::Int32};
    // Bounds hold a count and then a lower bound: {2, 1} is two elements with the subscripts 1 and
    // 2.
    const auto shape = MakeArrayShape(Bounds{{2, 1}}, &integer);
    ValueHolder variable;
    InitDeclaredValue(variable, shape.get());

    // Elements are converted one by one: 1.5 becomes 2 and the text "9" becomes 9.
    Assign(ReferenceTo(variable), Array({{2, 1}}, Real(1.5), String(L"9")));
    EXPECT_EQ(Contents(variable), L"[2 9]");
    // The keys of an associative array choose the elements to fill. Key 2 sets the second one, and
    // the first is emptied instead of keeping its old 2.
    Assign(ReferenceTo(variable), Assoc(Integer(2), Integer(5)));
    EXPECT_EQ(Contents(variable), L"[- 5]");
    EXPECT_ENGINE_ERROR(ArrayShapeMismatch, Assign(ReferenceTo(variable), Array({{3, 1}})));
    EXPECT_ENGINE_ERROR(CannotConvert, Assign(ReferenceTo(variable), Integer(1)));
}

TEST(Assignment, TheValueOrAKeyMayBePartOfWhatItReplaces) {
    // Taken before any value is built and compared after the inner block has destroyed them, so
    // that a block leaked or freed twice by these overlapping assignments shows up in the count.
    const long before = LiveBlocks();
    {
        ValueHolder array = Array({{1, 0}}, String(L"kept"));
        // The value borrows the text of the very element it is written to, so that text must
        // survive until the new value is stored.
        Assign(At(array, Integer(0)), ResolvedCopy(At(array, Integer(0)), kDeferredMask));
        EXPECT_EQ(Contents(array), L"[kept]");
        // The array goes into its own element. The element must receive the contents from before
        // the write, which gives one more level of nesting and not a cycle.
        Assign(At(array, Integer(0)), array);
        EXPECT_EQ(Contents(array), L"[[kept]]");
        // The reverse case: the new value lives inside the array that is released to make room for
        // it.
        Assign(ReferenceTo(array), ArrayOf(array).elements[0]);
        EXPECT_EQ(Contents(array), L"[kept]");

        ValueHolder text = String(L"self");
        // The variable is the target, both keys and the value at once. Its old text "self" has to
        // stay readable while the variable turns into an associative array.
        Assign(With(At(text, text), text), text);
        EXPECT_EQ(Contents(text), L"{'self':{'self':self}}");
    }
    EXPECT_EQ(LiveBlocks(), before);
}

TEST(Subscripts, APutIntoATypedArrayConvertsAndIsNotForgotten) {
    ValueHolder array = TypedArray({{3, 1}}, TypeCode::Int32);
    Assign(At(array, Integer(3)), String(L"2.5"));
    // Keys are rounded as well: 1.2 selects element 1, where 6.5 is stored as 7.
    const ValueRecord first[] = {Real(1.2)};
    PutSubscripted(array, first, Real(6.5));

    EXPECT_EQ(Read(At(array, Integer(3))), L"3");
    EXPECT_EQ(Read(At(array, Integer(1))), L"7");
    // With three elements from 1 on, 0 and 4 are the nearest subscripts outside. Reading and
    // writing both fail there, so a put never makes the array grow.
    for (const int outside : {0, 4}) {
        EXPECT_ENGINE_ERROR(UndefinedSubscript, Read(At(array, Integer(outside))));
        EXPECT_ENGINE_ERROR(UndefinedSubscript, Assign(At(array, Integer(outside)), Integer(1)));
    }
    // Two subscripts in one group do not fit an array of one dimension.
    EXPECT_ENGINE_ERROR(UndefinedSubscript, Read(At(array, Integer(1), Integer(1))));
}

TEST(Subscripts, APutMakesAnyPlainVariableAnAssociativeArray) {
    ScriptedObject object;
    ValueHolder index = Integer(2);
    // A variable of type NamedObject counts as plain here: a subscripted put replaces the object
    // by an associative array, and the empty call log shows that the object was not asked.
    ValueHolder variable = object.Value(TypeCode::NamedObject);
    Assign(At(variable, Integer(1)), Integer(10));
    // Two keys in one group nest like two groups. The second key is a reference and is stored as
    // the value behind it, 2.
    Assign(At(variable, String(L"a"), ReferenceTo(index)), Integer(20));
    // The key "A" finds the entry made under "a", so text keys match without regard to case and
    // keep their first spelling.
    Assign(With(At(variable, String(L"A")), Integer(3)), Integer(30));
    EXPECT_EQ(Contents(variable), L"{1:10 'a':{2:20 3:30}}");
    EXPECT_EQ(object.calls, L"");

    EXPECT_EQ(Read(With(At(variable, String(L"a")), Integer(2))), L"20");
    // Entry 1 holds the number 10, which has nothing under a second key. TryResolveValue reports
    // that by returning false instead of raising an error.
    ValueHolder missing = At(variable, Integer(1), Integer(1));
    EXPECT_FALSE(TryResolveValue(missing, kDeferredMask));

    // Removing the last inner entry leaves an empty array under 'a'; the outer entry is not
    // removed with it.
    ClearReferenced(At(variable, String(L"a"), Integer(2)));
    ClearReferenced(With(At(variable, String(L"a")), Integer(3)));
    EXPECT_EQ(Contents(variable), L"{1:10 'a':{}}");
    EXPECT_ENGINE_ERROR(UndefinedSubscript, ClearReferenced(At(variable, Integer(9))));
    // Clearing does not convert as a put does: a number with a subscript is a type mismatch, and a
    // value that is no reference cannot be cleared at all.
    EXPECT_ENGINE_ERROR(TypeMismatch, ClearReferenced(At(index, Integer(1))));
    EXPECT_ENGINE_ERROR(NotReference, ClearReferenced(index));

    // The flag decides what a missing key does: false raises an error, true creates the entry and
    // returns the record to fill.
    EXPECT_ENGINE_ERROR(UndefinedSubscript, ResolveSubscripts(At(variable, Integer(9)), false));
    ResolveSubscripts(At(variable, Integer(9)), true).SetInt32(90);
    EXPECT_EQ(Contents(variable), L"{1:10 'a':{} 9:90}");
}

TEST(Subscripts, ABorrowedAssociativeArrayIsCopiedBeforeItChanges) {
    const ValueHolder owner = Assoc(Integer(1), Integer(10));
    ValueHolder borrower;
    // The copy shares the owner's payload, so the put must first give the borrower an array of its
    // own, or the owner would gain key 2 as well.
    CopyValue(borrower, owner);
    Assign(At(borrower, Integer(2)), Integer(20));
    EXPECT_EQ(Contents(borrower), L"{1:10 2:20}");
    EXPECT_EQ(Contents(owner), L"{1:10}");
}

TEST(Subscripts, ValueLevelOperationsFollowReferences) {
    ValueHolder variable = Array({{1, 0}}, Assoc());
    const ValueRecord key[] = {Integer(5)};
    // Holds a reference to element 0 and not a copy, so the put has to appear in the variable
    // itself.
    ValueHolder element = At(variable, Integer(0));
    PutSubscripted(element, key, String(L"five"));

    ValueHolder result;
    GetSubscripted(element, key, result);
    EXPECT_EQ(Contents(variable), L"[{5:five}]");
    EXPECT_EQ(TextOf(result), L"five");
    EXPECT_ENGINE_ERROR(TypeMismatch, GetSubscripted(Integer(1), key, result));
}

TEST(Subscripts, ANestedPutLeaksNothingWhereverMemoryRunsOut) {
    // Built outside the body, so that only the allocations of the variable and of the put are
    // tried for failure.
    const ValueHolder key = String(L"key"), value = Assoc(key, key);
    ExpectNoLeakUnderFailure([&] {
        ValueHolder variable = String(L"old");
        // The variable's old text also serves as its second key, so a failure halfway finds keys,
        // nested arrays and the replaced text in play together.
        Assign(With(At(variable, key, variable), key), value);
    });
}

TEST(Objects, LetGoesToTheDefaultPropertyAndSetReplacesTheObject) {
    ScriptedObject first, second;
    ValueHolder variable = first.Value();
    Assign(ReferenceTo(variable), Integer(1));
    // With subscripts, even a PutRef is passed on to the object. Only the PutRef without
    // subscripts on the next line changes what the variable holds, and so it leaves no entry in
    // the log.
    Assign(At(variable, Integer(2), String(L"k")), second.Value(), DispatchKind::PutRef);
    Assign(ReferenceTo(variable), second.Value(), DispatchKind::PutRef);
    EXPECT_EQ(first.calls, L"0/4(=1);102/8(2,k=object);");
    EXPECT_EQ(variable.object, &second);

    // Without the standard members the object cannot be subscripted, which gives an error of its
    // own and not an undefined subscript.
    second.hasStandardMembers = false;
    EXPECT_ENGINE_ERROR(NotCollection, Read(At(variable, Integer(1))));
    EXPECT_ENGINE_ERROR(NotReference, Assign(Integer(1), Integer(2)));
}

TEST(Objects, ADeclaredNamedObjectTakesNil) {
    const TypeDescriptor named{TypeCode::NamedObject};
    ValueHolder variable;
    InitDeclaredValue(variable, &named);
    // The empty value is stored as the Nothing object, so the variable keeps its declared type.
    Assign(ReferenceTo(variable), ValueRecord{});
    EXPECT_TRUE(variable.Is(TypeCode::NamedObject) && IsNothing(variable.object));
}

TEST(Objects, GroupsContinueFromAnItem) {
    ScriptedObject outer, inner;
    ValueHolder variable = outer.Value();
    // A lambda, so that each use builds a fresh reference and runs the calls again.
    const auto path = [&] { return With(At(variable, Integer(1)), Integer(2)); };

    // The first group is read from the outer object with kind 3, and only the last group is
    // written, to the inner object it returned.
    outer.get = [&](ValueRecord& result) { result.SetBorrowedObject(&inner); };
    Assign(path(), Integer(3));
    EXPECT_EQ(outer.calls + inner.calls, L"102/3(1);102/4(2=3);");

    // The outer object now returns a temporary array. It can be read, but there is no variable
    // behind it that could take an assignment.
    outer.get = [](ValueRecord& result) { DuplicateValue(result, Assoc(Integer(2), String(L"temporary"))); };
    EXPECT_EQ(Read(path()), L"temporary");
    EXPECT_ENGINE_ERROR(NotReference, Assign(path(), Integer(3)));
}

TEST(Objects, AMemberReferenceWritesAPropertyOrThroughAMethodsResult) {
    ScriptedObject object;
    ValueHolder variable, member;
    // Used once the member acts as a method: its result refers to the variable, which makes it a
    // possible target.
    object.get = [&](ValueRecord& result) { result.SetReference(&variable); };
    // The 7 in the payload comes back as the member number in the call log.
    member.Set(BaseTypeWord(TypeCode::MemberReference), MemberReferencePayload{&object, nullptr, 7, 1});
    member = With(std::move(member), Integer(1));

    Assign(member, Integer(2));
    // As a property the member got the value directly, 7/4(1=2). As a method it is called without
    // the value, and the 3 is then stored through the reference it returns.
    object.membersAreMethods = true;
    Assign(member, Integer(3));
    EXPECT_EQ(Read(member), L"3");
    EXPECT_EQ(object.calls, L"7/4(1=2);7/3(1);7/3(1);");
}

TEST(Objects, ACycleOfDefaultPropertiesIsAnError) {
    ScriptedObject first, second;
    // The object is its own default value, and the loop must be noticed after a single call.
    first.get = [&](ValueRecord& result) { result.SetBorrowedObject(&first); };
    EXPECT_ENGINE_ERROR(DefaultPropertyLoop, ValueAsInt32(first.Value()));
    EXPECT_EQ(first.calls, L"0/3();");

    // Here no object returns itself, so comparing a result only with the object that gave it would
    // miss the loop.
    first.get = [&](ValueRecord& result) { result.SetBorrowedObject(&second); };
    second.get = [&](ValueRecord& result) { result.SetBorrowedObject(&first); };
    EXPECT_ENGINE_ERROR(DefaultPropertyLoop, ValueAsInt32(first.Value()));
}

TEST(Subscripts, AnIndirectKeyOrValueMayReplaceTheContainerThatIsBeingWalked) {
    const auto entries = [](int number) { return Assoc(Integer(1), Assoc(Integer(1), Integer(number))); };
    const auto elements = [](int number) { return Array({{1, 1}}, Array({{1, 1}}, Integer(number))); };
    // Ignores its number, because a typed array starts with its own element values. It serves the
    // row in which the assigned value, and not a key, is the meddler.
    const auto typed = [](int) { return Array({{1, 1}}, TypedArray({{1, 1}}, TypeCode::Int32)); };

    ScriptedObject object;
    ValueHolder variable, result;
    const ValueHolder one = Integer(1), meddler = object.Value();
    const ValueRecord keys[] = {one, meddler};
    // Keys in two groups, in contrast to At(variable, one, meddler), which puts both into one; the
    // two forms are tested separately.
    const auto path = [&](const ValueRecord& last) { return With(At(variable, one), last); };
    const auto read = [&](const ValueRecord& source) {
        DuplicateValueResolved(result, source, kDeferredMask);
    };

    // Reading the meddler gives 1, and puts make(20) in the place of make(10).
    const struct {
        std::function<ValueHolder(int)> make;
        std::function<void()> action;
        // Contents of the result, a space, then contents of the variable. A result that the action
        // leaves alone prints as "-". Reading through ReferenceTo(variable) is expected to give
        // the old 10, although the variable already holds 20.
        const wchar_t* resultAndVariable;
    } cases[] = {
        {entries, [&] { read(At(variable, one, meddler)); }, L"20 {1:{1:20}}"},
        {entries, [&] { read(path(meddler)); }, L"20 {1:{1:20}}"},
        {elements, [&] { read(path(meddler)); }, L"20 [[20]]"},
        {entries, [&] { GetSubscripted(variable, keys, result); }, L"20 {1:{1:20}}"},
        {entries, [&] { GetSubscripted(ReferenceTo(variable), keys, result); }, L"10 {1:{1:20}}"},
        {entries, [&] { PutSubscripted(variable, keys, Integer(5)); }, L"- {1:{1:5}}"},
        {entries, [&] { Assign(path(meddler), Integer(5)); }, L"- {1:{1:5}}"},
        {elements, [&] { Assign(path(meddler), Integer(5)); }, L"- [[5]]"},
        {elements, [&] { ResolveSubscripts(path(meddler), true).SetInt32(5); }, L"- [[5]]"},
        {entries, [&] { ClearReferenced(path(meddler)); }, L"- {1:{}}"},
        {entries, [&] { EraseSubscripted(variable, keys); }, L"- {1:{}}"},
        {typed, [&] { Assign(path(one), meddler); }, L"- [[1]]"},
    };
    for (int row = 0; const auto& [make, action, resultAndVariable] : cases) {
        // The starting state is set before the callback is installed, and the result and log are
        // reset, so no row sees what the one before it left.
        variable = make(10);
        result = {};
        object.calls.clear();
        object.get = [&](ValueRecord& key) {
            // Replaces the container while the action is using it, so a pointer into the old array
            // that was kept across this call would dangle.
            variable = make(20);
            key.SetInt32(1);
        };
        action();
        EXPECT_EQ(Contents(result) + L' ' + Contents(variable), resultAndVariable) << "row " << row;
        // The meddler must be read exactly once per action; evaluating it again would replace the
        // container a second time.
        EXPECT_EQ(object.calls, L"0/3();") << "row " << row;
        ++row;
    }
}

TEST(Subscripts, AnObjectBehindAnElementStillGetsItsSubscriptsUnresolved) {
    ScriptedObject collection, index, argument;
    index.get = [](ValueRecord& result) { result.SetInt32(1); };
    ValueHolder variable = Array({{1, 1}}, collection.Value());
    const ValueHolder first = index.Value(), second = argument.Value();

    Read(With(At(variable, first), second));
    Assign(With(At(variable, first), second), Integer(2));
    // The array needs a number, so the first key is resolved to 1 through its default property.
    // The second goes to the collection as an object, and since the argument's own log is
    // appended, any attempt to resolve it would show.
    EXPECT_EQ(collection.calls + argument.calls, L"102/3(object);102/4(object=2);");
}

/// Every expression is the name of one variable.
struct OneVariableMacro final : IRunningMacro {
    ValueHolder variable;

    const CodeModule* FrameModule(const runtime::ActivationFrame&) override { return nullptr; }
    const Node* ArgumentNode(const Node& node, std::uint32_t) override { return &node; }
    // Gives a reference and not the value, which lets an expression be assigned to as well as
    // read.
    void EvaluateNodeInto(const Node&, ValueRecord& result) override { result.SetReference(&variable); }
    void EvaluateDeferredExpression(const ExpressionPayload& expression, ValueRecord& result) override {
        EvaluateNodeInto(*expression.node, result);
    }
};

TEST(Expressions, AreEvaluatedEachTimeTheyAreReadOrAssignedTo) {
    OneVariableMacro macro;
    // Declared after the macro, so the macro is still alive when the service pointer is put back.
    const classlib::ScopedValue installed{InstalledServices().macro, &macro};
    const Node node{};
    ValueHolder expression;
    expression.SetExpression({&node, nullptr, 0});

    Assign(expression, Integer(1));
    EXPECT_EQ(ValueAsInt32(expression), 1);
    // The expression is evaluated to reach the variable, whose 1 then gives way to an associative
    // array, as with any plain variable.
    Assign(At(expression, Integer(2)), String(L"two"));
    EXPECT_EQ(Contents(macro.variable), L"{2:two}");
    EXPECT_EQ(Read(At(expression, Integer(2))), L"two");

    const TypeDescriptor declared{TypeCode::Expression};
    // A declared expression that was never set has no node to evaluate and reads as an empty
    // value.
    ValueHolder unset;
    InitDeclaredValue(unset, &declared);
    EXPECT_EQ(Read(unset), L"-");
}

}  // namespace
