#include "engine/values/errors/fault_guard.h"

#include <xmmintrin.h>

#include <cfloat>
#include <cstring>
#include <exception>

#include "classlib/scope_exit.h"
#include "classlib/win32.h"
#include "engine/values/errors/error_record.h"
#include "engine/values/errors/raise.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/stack/value_stack.h"
#include "engine/values/state/option_word.h"
#include "engine/values/state/running_code.h"
#include "engine/values/state/unit_word.h"

// Saves the registers that a callee must preserve, notes the stack pointer, and calls function(context). It
// returns 0, unless the fault handler has sent it to its resume point with that stack pointer and a code in
// eax. The unwind directives let C++ exceptions pass through.
extern "C" DWORD EngineCallWithResumePoint(void (*function)(void*), void* context, DWORD* resumeStack);
extern "C" void EngineResumePoint();

asm(R"(
    .text
    .globl _EngineCallWithResumePoint
    .globl _EngineResumePoint
_EngineCallWithResumePoint:
    .cfi_startproc
    .irp register, ebp, ebx, esi, edi
    pushl %\register
    .cfi_adjust_cfa_offset 4
    .cfi_rel_offset %\register, 0
    .endr
    movl 28(%esp), %eax
    movl %esp, (%eax)
    pushl 24(%esp)
    .cfi_adjust_cfa_offset 4
    call *24(%esp)
    addl $4, %esp
    .cfi_adjust_cfa_offset -4
    xorl %eax, %eax
_EngineResumePoint:
    cld
    .irp register, edi, esi, ebx, ebp
    popl %\register
    .cfi_adjust_cfa_offset -4
    .cfi_restore %\register
    .endr
    ret
    .cfi_endproc
)");

namespace engine {
namespace {

constexpr std::size_t kSnapshotCapacity = 256;
constinit const RestoredAfterFault* registeredVariables = nullptr;
constinit std::size_t registeredSize = 0;

const RestoredAfterFault optionsAfterFault{EngineOptionWord()};
const RestoredAfterFault unitsAfterFault{dateTimeUnitWord};
const RestoredAfterFault runningCodeAfterFault{RunningCode()};
const RestoredAfterFault argumentContextAfterFault{CurrentArgumentContext()};

constinit bool translating = false;

EngineError ErrorOfFault(DWORD code) {
    switch (code) {
        case EXCEPTION_ACCESS_VIOLATION:
        case EXCEPTION_DATATYPE_MISALIGNMENT:
        case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
        case EXCEPTION_PRIV_INSTRUCTION: return EngineError::Internal;
        case EXCEPTION_FLT_DIVIDE_BY_ZERO:
        case EXCEPTION_INT_DIVIDE_BY_ZERO: return EngineError::DivisionByZero;
        case EXCEPTION_FLT_OVERFLOW:
        case EXCEPTION_INT_OVERFLOW: return EngineError::Overflow;
        case EXCEPTION_FLT_UNDERFLOW: return EngineError::Underflow;
        case EXCEPTION_FLT_DENORMAL_OPERAND:
        case EXCEPTION_FLT_INEXACT_RESULT:
        case EXCEPTION_FLT_INVALID_OPERATION:
        case EXCEPTION_FLT_STACK_CHECK: return EngineError::Arithmetic;
        case EXCEPTION_STACK_OVERFLOW: return EngineError::StackExhausted;
        case CONTROL_C_EXIT: return EngineError::MacroInterrupted;
        default: return EngineError::None;
    }
}

/// Empties both floating-point units and leaves them rounding to nearest, with all exceptions masked.
void ResetFloatingPoint() {
    _fpreset();
    _mm_setcsr(_MM_MASK_MASK | _MM_ROUND_NEAREST);
}

/// An entry in the thread's chain of exception handlers, linked for as long as it lives.
class FaultHandlerRecord {
public:
    FaultHandlerRecord() noexcept : next_(Chain()) { Chain() = this; }
    FaultHandlerRecord(const FaultHandlerRecord&) = delete;
    FaultHandlerRecord& operator=(const FaultHandlerRecord&) = delete;
    /// Also drops the entries of any frames that a fault has cut off.
    ~FaultHandlerRecord() { Chain() = next_; }

    /// The code of the fault that ended the call, or 0.
    DWORD Call(void (*function)(void*), void* context) {
        return EngineCallWithResumePoint(function, context, &resumeStack_);
    }

private:
    static FaultHandlerRecord* volatile& Chain() {
        NT_TIB* thread;
        asm("movl %%fs:%c1, %0" : "=r"(thread) : "i"(offsetof(NT_TIB, Self)));
        return *reinterpret_cast<FaultHandlerRecord**>(&thread->ExceptionList);
    }

    /// Runs on whatever stack is left, so it does no more than redirect the thread.
    static EXCEPTION_DISPOSITION __cdecl Handle(EXCEPTION_RECORD* fault, FaultHandlerRecord* record,
                                                CONTEXT* context, void*) {
        const bool resumable = (fault->ExceptionFlags & (EXCEPTION_UNWIND | EXCEPTION_NONCONTINUABLE)) == 0;
        if (!resumable || translating || ErrorOfFault(fault->ExceptionCode) == EngineError::None) {
            return ExceptionContinueSearch;
        }
        context->Eax = fault->ExceptionCode;
        context->Esp = record->resumeStack_;
        context->Eip = reinterpret_cast<DWORD>(&EngineResumePoint);
        return ExceptionContinueExecution;
    }

    // The system reads the first two fields.
    FaultHandlerRecord* next_;
    decltype(&Handle) handler_ = &Handle;
    DWORD resumeStack_ = 0;
};

}  // namespace

/// The registered variables and the height of the value stack, as they were at one moment.
class StateSnapshot {
public:
    StateSnapshot() noexcept {
        ForEachVariable(
            [](void* variable, void* saved, std::size_t size) { std::memcpy(saved, variable, size); });
    }

    void Restore() noexcept {
        ForEachVariable(
            [](void* variable, void* saved, std::size_t size) { std::memcpy(variable, saved, size); });
        TruncateValueStack(EngineValueStack(), stackTop_);
    }

private:
    template <class Visit>
    void ForEachVariable(Visit visit) {
        std::byte* saved = bytes_;
        for (const RestoredAfterFault* entry = registeredVariables; entry; entry = entry->next_) {
            visit(entry->variable_, saved, entry->size_);
            saved += entry->size_;
        }
    }

    std::uint32_t stackTop_ = EngineValueStack().top;
    std::byte bytes_[kSnapshotCapacity];
};

RestoredAfterFault::RestoredAfterFault(void* variable, std::size_t size) noexcept
    : variable_(variable), size_(size), next_(registeredVariables) {
    registeredVariables = this;
    registeredSize += size;
    // Registration happens at start-up, so a build that outgrows the snapshot never runs at all.
    if (registeredSize > kSnapshotCapacity) std::terminate();
}

void detail::CallGuarded(void (*function)(void*), void* context) {
    PrepareStackGuardPage();
    StateSnapshot state;
    const DWORD fault = FaultHandlerRecord{}.Call(function, context);
    if (fault == 0) return;

    state.Restore();
    TranslateStructuredException(fault);
}

void TranslateStructuredException(std::uint32_t code) {
    const EngineError error = ErrorOfFault(code);
    if (translating || error == EngineError::None) return;

    const classlib::ScopedValue guard{translating, true};
    ResetFloatingPoint();
    if (error == EngineError::StackExhausted) RaiseStackExhausted();
    RaiseRuntimeError(error);
}

}  // namespace engine
