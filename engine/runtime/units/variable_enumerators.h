// How a debugger lists variables: by name, each with the very record in which its value lies. An enumerator
// borrows all that it lists, so it must not be used once its frame has been left or its unit reset.
//
// Module variables come in the order of their names; those of a procedure come newest first.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/compiler/code/procedure_header.h"

namespace engine::runtime {

class ActivationFrame;
class Module;

struct NamedVariable {
    const CountedString* name;  ///< As it was first spelled.
    ValueRecord* value;
};

struct IVariableEnumerator {
    static constexpr std::int32_t kFound = 0;
    static constexpr std::int32_t kNoMore = -1;

    virtual std::uint32_t __stdcall Count() = 0;
    virtual std::int32_t __stdcall First(NamedVariable* variable) = 0;
    /// A new enumerator stands before its first variable.
    virtual std::int32_t __stdcall Next(NamedVariable* variable) = 0;
    virtual void __stdcall Release() = 0;

protected:
    ~IVariableEnumerator() = default;
};

struct EnumeratorReleaser {
    void operator()(IVariableEnumerator* enumerator) const noexcept { enumerator->Release(); }
};

using VariableEnumeratorPtr = std::unique_ptr<IVariableEnumerator, EnumeratorReleaser>;

VariableEnumeratorPtr EnumerateNoVariables();
VariableEnumeratorPtr EnumerateModuleVariables(const Module& module);

// Without a procedure, these are empty.

VariableEnumeratorPtr EnumerateStaticLocals(const compiler::BodyHeader* procedure);
VariableEnumeratorPtr CreateParameterEnumerator(const ActivationFrame& frame);
VariableEnumeratorPtr CreateLocalEnumerator(const ActivationFrame& frame);
VariableEnumeratorPtr CreateStaticLocalEnumerator(const ActivationFrame& frame);

}  // namespace engine::runtime
