// What a host sees of a compilation unit: the object that owns a body of compiled macro code. A host creates
// one (unit_factories.h), compiles a source or loads an image into it, and may save it; compiling or loading
// again starts afresh. The slots behind those of IUnknown raise engine errors.
//
// Other modules rely on the order of the slots: add none, overload none, and give them no virtual destructor.
#pragma once

#include <cstdint>

#include "classlib/win32.h"
#include "engine/compiler/driver/compile_driver.h"
#include "engine/runtime/code_access/code_cursors.h"
#include "engine/values/text/byte_holder.h"

namespace engine::runtime {

class CEngineEnvironment;
class CModuleData;
class Unit;

struct IUnit : IUnknown {
    // A word of the host's own. In the parse modes for a METHOD or an EVENT it is the name that one must
    // bear.
    virtual void __stdcall SetUserWord(const void* word) = 0;
    virtual const void* __stdcall GetUserWord() = 0;
    virtual void __stdcall ClearUserWord() = 0;

    /// Returns a new reference, or null unless the mode asks for a result.
    virtual compiler::ICompileResult* __stdcall Compile(const wchar_t* text, compiler::CompileMode mode) = 0;
    virtual bool __stdcall Load(const BinaryPayload& image) = 0;
    /// Returns the size of the image. A null buffer only measures.
    virtual std::uint32_t __stdcall Save(CByteHolder* buffer) = 0;

    /// A fragment's expression, or the header of a module's body; null when there is none.
    virtual const Node* __stdcall GetCode() = 0;
    /// A new cursor over the code; null from a unit that never holds any.
    virtual ICodeCursor* __stdcall CreateCodeEnumerator(CursorKind kind) = 0;

    /// An owned text is a block of the engine's heap, which the unit frees.
    virtual void __stdcall SetSourceText(const CountedString* text, bool owned) = 0;
    virtual const CountedString* __stdcall GetSourceText() = 0;

    // Neither adds a reference.
    virtual CEngineEnvironment* __stdcall GetEngine() = 0;
    virtual Unit* __stdcall GetUnit() = 0;

    /// Runs nothing and returns 0: macro code runs when its procedures are called.
    virtual std::int32_t __stdcall Execute() = 0;
};

/// A unit that holds one expression. It can also be saved without an image's header.
struct IFragmentUnit : IUnit {
    virtual void __stdcall LoadBody(const BinaryPayload& image, std::uint32_t version) = 0;
    virtual std::uint32_t __stdcall SaveBody(CByteHolder* buffer, std::uint32_t version,
                                             std::uint32_t* usedVersion) = 0;
};

/// The variables and options that fragments can share.
struct IModuleData : IUnknown {
    virtual std::uint32_t __stdcall GetOptionWord() = 0;
    virtual void __stdcall SetOptionWord(std::uint32_t options) = 0;
    virtual CModuleData* __stdcall GetSelf() = 0;
};

}  // namespace engine::runtime
