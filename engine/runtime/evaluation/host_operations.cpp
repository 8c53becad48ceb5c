#include "engine/runtime/evaluation/host_operations.h"

#include "engine/runtime/automation/object_creation.h"
#include "engine/values/errors/raise.h"
#include "engine/values/objects/interface_ids.h"

namespace engine::runtime {

using namespace compiler;

namespace {

template <class Operation>
Operation RequireOperation(Operation HostOperations::*operation, REFCLSID server) {
    const HostOperations& installed = InstalledHostOperations();
    if (!(installed.*operation)) CreateInstance(server);
    if (!(installed.*operation)) RaiseHresultError(REGDB_E_CLASSNOTREG);
    return installed.*operation;
}

void SetNamedObject(ValueRecord& out, ObjectPtr object) {
    if (!object || !object->CanActAsNamedObject()) RaiseRuntimeError(EngineError::NotNamedObject);
    out.Set(OwnedTypeWord(TypeCode::NamedObject), object.release());
}

ObjectPtr EvaluateAsObject(const Node*& cursor) {
    ValueHolder value;
    EvaluateResolved(cursor, value);
    return GetValueObject(value);
}

}  // namespace

const Node* __fastcall EvaluatePoint(const Node& node, ValueRecord& out) {
    const auto& point = As<PointNode>(node);
    const Node* cursor = Behind(point);
    std::array<double, PointNode::kComponentPresent.size()> coordinates{};
    for (std::size_t index = 0; index < coordinates.size(); ++index) {
        if (!(point.flags & PointNode::kComponentPresent[index])) continue;
        ValueHolder coordinate;
        EvaluateResolved(cursor, coordinate);
        coordinates[index] = ValueAsReal8(coordinate);
    }
    MarkRunning(node);
    SetNamedObject(
        out, RequireOperation(&HostOperations::makePoint, kPointServerClassId)(point.flags, coordinates));
    return cursor;
}

const Node* __fastcall EvaluateCellReference(const Node& node, ValueRecord& out) {
    const auto& cell = As<CellReferenceNode>(node);
    MarkRunning(node);
    SetNamedObject(out, RequireOperation(&HostOperations::makeCell, kCellServerClassId)(cell));
    return Behind(cell);
}

const Node* __fastcall EvaluateObjectOperator(const Node& node, ValueRecord& out) {
    const Node* cursor = Behind(node);
    const ObjectPtr left = EvaluateAsObject(cursor);
    const ObjectPtr right = EvaluateAsObject(cursor);
    MarkRunning(node);
    const auto which =
        node.word.Kind() == NodeKind::Colon ? &HostOperations::colon : &HostOperations::doubleColon;
    ObjectPtr result = RequireOperation(which, kCellServerClassId)(*left, *right);
    if (!result) RaiseRuntimeError(EngineError::NotObject);
    const TypeCode code = result->CanActAsNamedObject() ? TypeCode::NamedObject : TypeCode::Object;
    out.Set(OwnedTypeWord(code), result.release());
    return cursor;
}

}  // namespace engine::runtime
