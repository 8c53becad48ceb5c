// What components outside the engine can put into compiled code: calls that are bound to a native member
// while they are compiled, and objects that stand for an expression. An image stores neither as it is, so
// each component also says how its part is written and read again.
#pragma once

#include <cstdint>
#include <span>

#include "classlib/com_ptr.h"
#include "classlib/win32.h"
#include "engine/compiler/code/call_nodes.h"

namespace engine::compiler {

struct INativeMemberResolver : IUnknown {
    /// S_OK when the folded name is a native member, S_FALSE when it is not. Any other answer is raised.
    virtual HRESULT __stdcall Resolve(NativeMember* member, std::uint32_t hash,
                                      const CountedString* name) = 0;
    /// An id that means the same member in another process, and back.
    virtual HRESULT __stdcall GetStableId(const NativeMember* member, std::uint32_t* id) = 0;
    virtual HRESULT __stdcall ResolveStableId(std::uint32_t id, NativeMember* member) = 0;
};

/// Replaces the engine's resolver; null removes it.
void SetNativeMemberResolver(INativeMemberResolver* resolver);
classlib::ComPtr<INativeMemberResolver> GetNativeMemberResolver();

/// The object of a Replaced node, which is its only owner.
struct IReplacement {
    virtual void __stdcall Release() = 0;
    /// Computes the expression into a value that is nil.
    virtual void __stdcall Evaluate(ValueRecord* result) = 0;
    /// The size of the object's record in an image (ReplacedRecord, image/image_format.h), or 0 for none.
    virtual std::uint32_t __stdcall GetRecordSize() = 0;
    virtual void __stdcall WriteRecord(std::uint8_t* record, std::uint32_t sourceOffset) = 0;
    /// For an object without a record: the expression that is saved in its place, or null.
    virtual const Node* __stdcall GetSubstitute() = 0;

protected:
    ~IReplacement() = default;
};

/// Makes the object of a Replaced node from its whole record, or raises an error.
using ObjectNodeLoader = IReplacement* (*)(std::span<const std::uint8_t> record);

/// The only kind of object that an image may hold.
inline constexpr std::uint8_t kReplacementObjectKind = 3;

/// Any other kind of object is refused with an error. A null loader removes the registered one.
void RegisterObjectNodeLoader(std::uint32_t objectKind, ObjectNodeLoader loader);
ObjectNodeLoader GetObjectNodeLoader();

}  // namespace engine::compiler
