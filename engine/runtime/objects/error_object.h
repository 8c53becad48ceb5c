// An error as macros see it: an automation object with its own copy of an error record. Its properties read
// and write the record, and RAISE makes it the current error.
#pragma once

#include "engine/runtime/objects/automation_object.h"
#include "engine/values/errors/error_record.h"

namespace engine::runtime {

class CYmrErrorObj final : public CYmrAutomationObject {
public:
    static const classlib::CRuntimeClass kRuntimeClass;

    /// A user error.
    CYmrErrorObj();
    explicit CYmrErrorObj(const CYmrExceptionData& error);

    static classlib::CCmdTarget* CreateObject();
    const classlib::CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    CYmrExceptionData& Record() { return record_; }

    /// Replaces even a pending error.
    [[noreturn]] void Raise();

private:
    classlib::AppLock appLock_;
    CYmrExceptionData record_;
};

// A new error object with a copy of the current error.
void CreateErrorObjectValue(ValueRecord& value);
void CreateErrorObjectInto(ObjectPtr& slot);

}  // namespace engine::runtime
