/*
 * Gives the bytes of a value as a view that may borrow from it, and builds the independent copy on
 * that view. A borrowed view must not outlive the value.
 */
#include "engine/values/conversion/to_bytes.h"

#include "engine/values/errors/raise.h"
#include "engine/values/record/value_ops.h"
#include "engine/values/state/option_word.h"

namespace engine {

void ViewValueBytes(const ValueRecord& value, CByteHolder& holder, bool asAnsi) {
    switch (value.Code()) {
        case TypeCode::Nil: return holder.Clear();
        case TypeCode::String:
            if (asAnsi) return holder.FromCountedString(value.string, true);
            return holder.Attach(Utf16Bytes(value.string), HolderMode::Transient);
        case TypeCode::Binary:
            return holder.Attach(value.binary.View(),
                                 value.type.IsStatic() ? HolderMode::Static : HolderMode::Transient);
        default: RaiseRuntimeError(EngineError::CannotConvert);
    }
}

void ConvertValueToBytes(const ValueRecord& value, CByteHolder& holder) {
    const ValueHolder resolved = ResolvedCopy(value, kIndirectMask);
    ViewValueBytes(resolved, holder, IsOptionSet(kOptionAnsiBinary));
    // The resolved copy ends with this function, so bytes that are still borrowed from it must
    // become the holder's own first.
    holder.MakeIndependent();
}

}  // namespace engine
