#include "engine/runtime/evaluation/object_evaluators.h"

#include "engine/runtime/environment/engine_environment.h"
#include "engine/runtime/evaluation/host_operations.h"
#include "engine/runtime/frames/active_objects.h"
#include "engine/runtime/objects/engine_object_base.h"
#include "engine/values/errors/raise.h"
#include "engine/values/objects/nothing.h"
#include "engine/values/objects/standard_members.h"

namespace engine::runtime {

using namespace compiler;

namespace {

IEngineObject* Require(IEngineObject* object, EngineError whenMissing) {
    if (!object) RaiseRuntimeError(whenMissing);
    return object;
}

void LookUpDefinedObject(CEngineEnvironment& environment, const NameEntry& name, ValueRecord& out) {
    IEngineObject* object = environment.LookupDefinedObject(name.hash, name.folded->Units());
    out.SetOwnedObject(Require(object, EngineError::DefinedObjectUnavailable));
}

const ValueRecord& WithObject(std::uint32_t levelsOut) {
    if (levelsOut >= activeObjects.depth) RaiseRuntimeError(EngineError::NoEnclosingWith);
    return ActiveObjectsAtDepth(activeObjects.depth - levelsOut).head->value;
}

/// The object in which the next name is looked up, when `namesLeft` of them are still to come.
ObjectPtr DefaultCollection(ObjectPtr object, std::uint32_t namesLeft) {
    constexpr StandardMember kMember = StandardMember::DefaultCollections;
    const DISPID id = object->MemberIdByCode(kMember);
    if (id == kNoMember) return object;

    CArgFrame arguments(1);
    arguments[0].SetInt32(namesLeft);
    ValueHolder collection;
    object->InvokeMember(id, StandardMemberName(kMember), DispatchKind::Get, arguments, collection);
    return RequireObject(collection);
}

void GetNamedItem(IEngineObject& collection, const CountedString* name, ValueRecord& out) {
    CArgFrame arguments(1);
    arguments[0].SetBorrowedString(name);
    InvokeItem(collection, DispatchKind::Get, arguments, out);
    MakeValueOwned(out);
}

}  // namespace

const Node* __fastcall EvaluateNamedObject(const Node& node, ValueRecord& out) {
    const auto& named = As<NamedObjectNode>(node);
    const ObjectDesignator& designator = named.object;
    MarkRunning(node);
    switch (designator.code) {
        using enum DesignatorCode;
        case Registered: LookUpDefinedObject(RootEnvironment(), *designator.name, out); break;
        case UnitRegistered: LookUpDefinedObject(CurrentEnvironment(), *designator.name, out); break;
        case With: CopyValue(out, WithObject(designator.withDepth)); break;
        case Self:
            out.SetBorrowedObject(
                Require(CurrentFrame().module->GetHostValue(), EngineError::DefinedObjectUnavailable));
            break;
        case Path:
            out.SetOwnedObject(
                Require(CurrentFrame().module->InvokeHost(*designator.name), EngineError::UndefinedAtObject));
            break;
        case Nothing: SetNothing(out); break;
        default: RaiseRuntimeError(EngineError::Internal);
    }
    return Behind(named);
}

const Node* __fastcall EvaluateMissingObject(const Node& node, ValueRecord& out) {
    MarkRunning(node);
    out.SetBorrowedObject(Require(InstalledHostOperations().application, EngineError::NoApplicationObject));
    return Behind(node);
}

const Node* __fastcall EvaluateMemberChain(const Node& node, ValueRecord& out) {
    const auto& chain = As<MemberChainNode>(node);
    const Node* cursor = Behind(chain);
    EvaluateResolved(cursor, out);
    std::uint32_t namesLeft = chain.count;
    for (const TextNode& name : chain.Names()) {
        ObjectPtr object = RequireObject(out);
        ClearValue(out);
        MarkRunning(name);
        GetNamedItem(*DefaultCollection(std::move(object), namesLeft--), name.text, out);
    }
    return chain.End();
}

ObjectPtr EvaluateObject(const Node*& cursor) {
    ValueHolder value;
    EvaluateResolved(cursor, value);
    return RequireObject(value);
}

ObjectPtr EvaluateDesignator(const NamedObjectNode& node, const Node*& cursor) {
    if (node.object.code == DesignatorCode::Expression) return EvaluateObject(cursor);
    ValueHolder value;
    EvaluateNamedObject(node, value);
    return RequireObject(value);
}

}  // namespace engine::runtime
