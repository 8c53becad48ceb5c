// IF and SELECT CASE.
#include "engine/runtime/evaluation/operator_evaluators.h"
#include "engine/runtime/statements/handlers.h"
#include "engine/values/operators/membership.h"
#include "engine/values/pattern/like_operator.h"

namespace engine::runtime {

using namespace compiler;

namespace {

/// Returns null when the item matches the subject, and else the next item.
using ClauseTest = const Node*(const Node& item, const ValueRecord& subject);

/// Evaluates the operand at the cursor, and answers what `test` says of it and of a copy of the subject.
template <class Test>
auto TestOperand(const Node& item, const Node*& cursor, const ValueRecord& subject, Test test) {
    ValueHolder operand;
    EvaluateOperand(cursor, operand);
    MarkRunning(item);
    if (subject.type.IsIndirect()) HoldValue(operand);  // Its default property may run code.
    // The tests take their operands as mutable references and may change them, while the subject
    // is still needed for later items.
    ValueHolder copy;
    CopyValue(copy, subject);
    return test(copy, operand);
}

// Negative when the subject is below the operand, zero when equal, positive when above. The cursor
// moves behind the operand.
std::int32_t CompareWithOperand(const Node& item, const Node*& cursor, const ValueRecord& subject) {
    return TestOperand(item, cursor, subject,
                       [](ValueRecord& left, ValueRecord& right) { return CompareOperands(left, right); });
}

// The first comparison leaves the cursor at the upper bound, which is evaluated only if the lower
// one holds. For 3 to 5, subject 4 compares positive and then negative, and matches. Subject 2
// fails at once with the cursor still inside the range, so the next item is found through End().
const Node* TestRange(const Node& item, const ValueRecord& subject) {
    const auto& range = As<SpanNode>(item);
    const Node* cursor = Behind(range);
    const bool matches =
        CompareWithOperand(item, cursor, subject) >= 0 && CompareWithOperand(item, cursor, subject) <= 0;
    return matches ? nullptr : range.End();
}

template <NodeKind Kind>
const Node* TestOrder(const Node& item, const ValueRecord& subject) {
    const Node* cursor = Behind(item);
    // The condition is evaluated before `cursor` is read, so the pointer returned is already
    // behind the operand.
    return Satisfies(Kind, CompareWithOperand(item, cursor, subject)) ? nullptr : cursor;
}

template <auto Operator>
const Node* TestWith(const Node& item, const ValueRecord& subject) {
    const Node* cursor = Behind(item);
    return TestOperand(item, cursor, subject, Operator) ? nullptr : cursor;
}

const Node* TestConstantPattern(const Node& item, const ValueRecord& subject) {
    const auto& pattern = As<PatternNode>(item);
    MarkRunning(item);
    // A pattern without a precompiled search matches nothing.
    return pattern.search && MatchPrecompiledLike(subject, *pattern.search) ? nullptr : Behind(pattern);
}

/// By kind, from CaseRange on.
constexpr ClauseTest* kClauseTests[] = {
    TestRange,
    TestOrder<NodeKind::Equal>,
    TestOrder<NodeKind::NotEqual>,
    TestOrder<NodeKind::Less>,
    TestOrder<NodeKind::LessEqual>,
    TestOrder<NodeKind::GreaterEqual>,
    TestOrder<NodeKind::Greater>,
    TestWith<ApplyIs>,
    TestWith<ApplyIn>,
    TestWith<ApplyLike>,
    TestWith<ApplyMatch>,
    TestConstantPattern,
    TestConstantPattern,
};
// The table is indexed by distance from CaseRange, so a kind added in that span needs a row at the
// same position.
static_assert(std::size(kClauseTests) ==
              ToIndex(NodeKind::CaseMatchConstant) - ToIndex(NodeKind::CaseRange) + 1);

// Items are tried in order up to the clause's body, and those after the first match are not
// evaluated.
bool Matches(const BlockNode& clause, const ValueRecord& subject) {
    for (const Node* item = Behind(clause); item < clause.Body();) {
        item =
            kClauseTests[ToIndex(item->word.ExpressionKind()) - ToIndex(NodeKind::CaseRange)](*item, subject);
        if (!item) return true;
    }
    return false;
}

/// Null when no clause matches.
const BlockNode* FindClause(const ChoiceNode& select) {
    const Node* cursor = Behind(select);
    ValueHolder subject;
    EvaluateResolved(cursor, subject);
    // The subject is evaluated once and must last through all the clauses, whose items may run
    // code.
    HoldValue(subject);
    for (; cursor < select.Else(); cursor = As<BlockNode>(*cursor).End()) {
        if (Matches(As<BlockNode>(*cursor), subject)) return &As<BlockNode>(*cursor);
    }
    return nullptr;
}

}  // namespace

const Node* __fastcall RunIf(const Node& statement) {
    const auto& choice = As<ChoiceNode>(statement);
    CheckStackLimit();
    const Node* cursor = Behind(choice);
    // Stands if no branch is taken: the loop then leaves the cursor at Else(), and the ELSE body
    // runs to the end of the statement.
    const Node* bodyEnd = choice.End();
    // The ELSE body follows the last branch.
    while (cursor < choice.Else()) {
        const auto& branch = As<SpanNode>(*cursor);
        cursor = Behind(branch);
        // Moves the cursor past the condition, so on success it already points at the branch's
        // body.
        if (EvaluateCondition(cursor)) {
            bodyEnd = branch.End();
            break;
        }
        cursor = branch.End();
    }
    // Null tells the caller that the body did not run to its end, so execution must not go on
    // behind the IF.
    return RunStatementsInline(cursor, bodyEnd) ? choice.End() : nullptr;
}

const Node* __fastcall RunSelect(const Node& statement) {
    const auto& select = As<ChoiceNode>(statement);
    // The subject is released when the search returns, before any statement of the chosen body
    // runs.
    const BlockNode* clause = FindClause(select);
    const bool ranToEnd =
        clause ? RunStatements(clause->Body(), clause->End()) : RunStatements(select.Else(), select.End());
    return ranToEnd ? select.End() : nullptr;
}

}  // namespace engine::runtime
