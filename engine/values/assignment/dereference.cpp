/*
 * Replaces an indirect value by what it stands for, one step at a time in DereferenceValue and
 * repeatedly in TryResolveValueOnce. A reference with subscripts is followed group by group in
 * FollowSubscripts, through variables and through results computed on the way. Missing elements
 * are reported as false up to ResolveValue, which turns that into an error.
 */
#include "engine/values/assignment/dereference.h"

#include "engine/values/assignment/member_access.h"
#include "engine/values/assignment/settling.h"
#include "engine/values/assignment/subscripts.h"
#include "engine/values/errors/raise.h"
#include "engine/values/errors/required_services.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/record/empty_expression.h"
#include "engine/values/record/value_ops.h"

namespace engine {
namespace {

/// No honest chain of default properties is this long; a cycle of any length gets here.
constexpr int kMaxResolveSteps = 1000;

/// Applies the reference's groups one after the other.
bool FollowSubscripts(const ReferencePayload& reference, ValueRecord& result) {
    ValueRecord* selected = reference.target;
    ValueHolder computed;  // The latest result that is not part of a variable; `selected` may lie inside it.

    const SubscriptList* group = reference.subscripts->First();
    for (std::uint32_t left = reference.subscripts->groupCount; left > 0; --left, group = group->Next()) {
        const bool inVariable = !computed.type.OwnsPayload();
        // Resolving keys may run code that changes the variable, which would leave `selected`
        // stale. So this group's keys are made direct and the walk starts again from the
        // reference's target.
        if (inVariable && selected->type.IsContainer() && !AreDirect(group->Values())) [[unlikely]] {
            CheckStackLimit();
            return FollowSubscripts(WithDirectKeys(reference, group, 1).reference, result);
        }
        // Each step gets a fresh holder, because `selected` may lie inside `computed`, which must
        // stay intact until SubscriptGet has returned.
        ValueHolder scratch;
        selected = SubscriptGet(*selected, group->Values(), scratch);
        if (!selected) return false;
        if (selected == &scratch) {
            computed = std::move(scratch);
            selected = &computed;
        }
    }

    // What `computed` owns is released on return, so the result has to be moved out of it. A value
    // in a variable stays there and can be copied.
    if (computed.type.OwnsPayload()) {
        MoveValue(result, *selected);
    } else {
        CopyValue(result, *selected);
    }
    return true;
}

}  // namespace

bool DereferenceValue(ValueRecord& value) {
    if (value.Is(TypeCode::Reference) && !value.reference.subscripts) {
        CopyValue(value, *value.reference.target);
        return true;
    }
    if (!value.type.IsIndirect() || value.Is(TypeCode::Structure))
        RaiseRuntimeError(EngineError::TypeMismatch);

    ValueHolder source;
    // `source` keeps the object, expression or subscripts while the step writes its result into
    // `value`.
    MoveValueRaw(source, value);
    value.SetNil();
    switch (source.Code()) {
        case TypeCode::Reference: return FollowSubscripts(source.reference, value);
        case TypeCode::Expression: EvaluateExpression(source.expression, value); break;
        case TypeCode::MemberReference: GetMember(source.member, value); break;
        default:
            GetDefaultProperty(*source.object, value);
            // An object that is its own default property is caught at once; longer circles run on
            // to kMaxResolveSteps.
            if (value.type.IsEngineObject() && value.object == source.object) {
                RaiseRuntimeError(EngineError::DefaultPropertyLoop);
            }
    }
    return true;
}

void EvaluateExpression(const ExpressionPayload& expression, ValueRecord& result) {
    CheckStackLimit();
    result.SetNil();
    // An empty expression gives nil without asking the running macro.
    if (!IsEmptyExpression(expression)) RunningMacro().EvaluateDeferredExpression(expression, result);
}

// The first step is taken without looking at the mask, so the caller must know that the value is
// indirect: DereferenceValue raises an error for a plain one. Steps then go on until no bit of
// `mask` is left.
bool TryResolveValueOnce(ValueRecord& value, TypeMask mask) {
    for (int step = 0; step < kMaxResolveSteps; ++step) {
        if (!DereferenceValue(value)) return false;
        if (!value.type.Has(mask)) return true;
    }
    RaiseRuntimeError(EngineError::DefaultPropertyLoop);
}

void ResolveValue(ValueRecord& value, TypeMask mask) {
    if (!TryResolveValueOnce(value, mask)) RaiseRuntimeError(EngineError::UndefinedSubscript);
}

}  // namespace engine
