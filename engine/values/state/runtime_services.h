// Some values need the layers above: an expression has to be evaluated, a structure made from its compiled
// type, an outside object wrapped. The run time installs its side of these interfaces at start-up. A program
// that has only the value model leaves them out (errors/required_services.h).
#pragma once

#include <cstdint>

#include "engine/values/record/type_descriptor.h"
#include "engine/values/record/value_record.h"

struct IDispatch;
struct IEnumVARIANT;

namespace engine {

class CodeModule;
struct IEngineEnumerator;

class IRunningMacro {
public:
    /// The unit of the frame's procedure.
    virtual const CodeModule* FrameModule(const runtime::ActivationFrame& frame) = 0;
    /// The node of a call's argument, counted from 1; `node` itself unless it is a call with that argument.
    virtual const Node* ArgumentNode(const Node& node, std::uint32_t position) = 0;

    /// Evaluates the node in the running frame. `result` comes in nil.
    virtual void EvaluateNodeInto(const Node& node, ValueRecord& result) = 0;
    /// Evaluates the expression in the frame, the WITH blocks and the options that it was captured with.
    virtual void EvaluateDeferredExpression(const ExpressionPayload& expression, ValueRecord& result) = 0;

protected:
    ~IRunningMacro() = default;
};

class IStructureServices {
public:
    /// Overwrites the value with an owned structure of the descriptor's type whose fields are not set yet.
    virtual void MakeEmptyStructure(ValueRecord& value, const TypeDescriptor& descriptor) = 0;
    /// A new structure with copies of the fields. Returns its one reference.
    virtual IEngineObject* CloneStructure(IEngineObject& structure) = 0;
    /// Converts a value of another type in place.
    virtual void ConvertToStructure(ValueRecord& value, const TypeDescriptor& descriptor) = 0;
    /// Raises unless the structure value is of the descriptor's type.
    virtual void CheckStructureType(const ValueRecord& value, const TypeDescriptor& descriptor) = 0;

protected:
    ~IStructureServices() = default;
};

/// Each of these returns a new reference and leaves the caller's reference to its argument alone.
class IAutomationServices {
public:
    virtual IEngineObject* GetDispatchProxy(IDispatch& object) = 0;
    virtual IEngineObject* GetDispatchProxyFromUnknown(IUnknown& object) = 0;
    virtual IEngineEnumerator* AdaptEnumerator(IEnumVARIANT& enumerator) = 0;

protected:
    ~IAutomationServices() = default;
};

struct RuntimeServices {
    IRunningMacro* macro = nullptr;
    IStructureServices* structures = nullptr;
    IAutomationServices* automation = nullptr;
};

/// Where the services are installed.
RuntimeServices& InstalledServices() noexcept;

}  // namespace engine
