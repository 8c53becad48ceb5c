/*
 * Creates COM objects by class id or by programmatic id, the second by way of the first, and turns
 * a new one into an engine value through its engine interface.
 */
#include "engine/runtime/automation/object_creation.h"

#include "engine/values/errors/raise.h"
#include "engine/values/objects/object_queries.h"

namespace engine::runtime {

classlib::ComPtr<IUnknown> CreateInstance(REFCLSID classId) {
    classlib::ComPtr<IUnknown> object;
    RaiseIfFailed(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                                   object.put_void()));
    return object;
}

classlib::ComPtr<IUnknown> CreateInstance(const wchar_t* programmaticId) {
    CLSID classId;
    RaiseIfFailed(CLSIDFromProgID(programmaticId, &classId));
    return CreateInstance(classId);
}

void CreateAutomationObject(const wchar_t* programmaticId, ValueRecord& result) {
    // The temporary pointer holds the new object until the end of the statement, after
    // GetEngineValue has run.
    QueryEngineInterfaceFromUnknown(CreateInstance(programmaticId).get())->GetEngineValue(result);
}

}  // namespace engine::runtime
