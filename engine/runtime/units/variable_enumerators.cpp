/*
 * Lists the variables of a module, or one kind of variable of a procedure, by collecting borrowed
 * name nodes into a vector that the enumerator then walks. Each source supplies a small function
 * that turns a node's position into the address of its value. The list of names is therefore fixed
 * on creation, while the values are looked up step by step. Letting go of the pointer calls
 * Release, which deletes an ordinary enumerator and does nothing to the shared empty one.
 */
#include "engine/runtime/units/variable_enumerators.h"

#include <utility>
#include <vector>

#include "engine/runtime/frames/activation_frame.h"
#include "engine/runtime/units/module.h"

namespace engine::runtime {
namespace {

class CEmptyEnumerator final : public IVariableEnumerator {
public:
    std::uint32_t __stdcall Count() override { return 0; }
    std::int32_t __stdcall First(NamedVariable*) override { return kNoMore; }
    std::int32_t __stdcall Next(NamedVariable*) override { return kNoMore; }
    // One static object answers every call of EnumerateNoVariables, so a release must leave it
    // alive.
    void __stdcall Release() override {}
};

/// `ValueAt` finds a value by its variable's position. It is asked anew for each item, since the values of a
/// module move when a fragment adds to them.
template <class ValueAt>
class CVariableEnumerator final : public IVariableEnumerator {
public:
    CVariableEnumerator(std::vector<NameNode*> variables, ValueAt valueAt)
        : variables_(std::move(variables)), valueAt_(valueAt) {}

    std::uint32_t __stdcall Count() override { return variables_.size(); }

    std::int32_t __stdcall First(NamedVariable* variable) override {
        next_ = 0;
        return Next(variable);
    }

    // At the end `*variable` is left untouched, and further calls go on answering kNoMore until
    // First starts again.
    std::int32_t __stdcall Next(NamedVariable* variable) override {
        if (next_ == variables_.size()) return kNoMore;
        const NameNode& node = *variables_[next_++];
        *variable = {node.name->spelling, valueAt_(node.Position())};
        return kFound;
    }

    // The interface's destructor is protected and not virtual, so the deletion has to happen here,
    // where the full type is known.
    void __stdcall Release() override { delete this; }

private:
    std::vector<NameNode*> variables_;
    ValueAt valueAt_;
    std::size_t next_ = 0;
};

template <class ValueAt>
VariableEnumeratorPtr EnumerateChain(NameChainNode* chain, ValueAt valueAt) {
    std::vector<NameNode*> variables;
    for (; chain; chain = chain->next) variables.push_back(chain);
    return VariableEnumeratorPtr(new CVariableEnumerator(std::move(variables), valueAt));
}

}  // namespace

VariableEnumeratorPtr EnumerateNoVariables() {
    static constinit CEmptyEnumerator empty;
    return VariableEnumeratorPtr(&empty);
}

VariableEnumeratorPtr EnumerateModuleVariables(const Module& module) {
    // The vector is a local list, so erasing from it leaves the module's table as it is. With a
    // ValueCount of 3, a node at position 2 stays and one at position 3 goes.
    std::vector<NameNode*> variables = module.VariableTable().InNameOrder();
    // A fragment that failed to compile may have left names behind that never got a value.
    std::erase_if(variables, [&](const NameNode* node) { return node->Position() >= module.ValueCount(); });
    const auto valueAt = [&module](std::uint32_t position) { return module.ValueSlot(position); };
    return VariableEnumeratorPtr(new CVariableEnumerator(std::move(variables), valueAt));
}

VariableEnumeratorPtr EnumerateStaticLocals(const compiler::BodyHeader* procedure) {
    if (!procedure) return EnumerateNoVariables();
    // Static values lie with the procedure and not in a frame, so all frames of one procedure list
    // the same records.
    return EnumerateChain(procedure->variables.statics,
                          [procedure](std::uint32_t position) { return &procedure->staticValues[position]; });
}

VariableEnumeratorPtr CreateParameterEnumerator(const ActivationFrame& frame) {
    if (!frame.procedure) return EnumerateNoVariables();
    // The names come from the procedure but the values from this frame, which the function holds
    // by reference.
    return EnumerateChain(frame.procedure->variables.parameters,
                          [&frame](std::uint32_t position) { return &frame.Argument(position); });
}

VariableEnumeratorPtr CreateLocalEnumerator(const ActivationFrame& frame) {
    if (!frame.procedure) return EnumerateNoVariables();
    return EnumerateChain(frame.procedure->variables.locals,
                          [&frame](std::uint32_t position) { return &frame.Local(position); });
}

VariableEnumeratorPtr CreateStaticLocalEnumerator(const ActivationFrame& frame) {
    return EnumerateStaticLocals(frame.procedure);
}

}  // namespace engine::runtime
