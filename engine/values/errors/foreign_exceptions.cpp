// The catch-site functions of current_error.h: from the exceptions of others to the engine's errors.
#include <new>
#include <stdexcept>

#include "engine/values/errors/best_effort.h"
#include "engine/values/errors/current_error.h"
#include "engine/values/errors/system_errors.h"

namespace engine {
namespace {

using namespace classlib;

void RecordFileException(const CFileException& exception) {
    if (exception.systemError == ERROR_SUCCESS) return RecordRuntimeError(EngineError::FileIo);
    RecordHresultError(HRESULT_FROM_WIN32(exception.systemError));
}

EngineError ErrorOfCause(CArchiveException::Cause cause) {
    switch (cause) {
        case CArchiveException::Cause::ReadOnly: return EngineError::FileReadOnly;
        case CArchiveException::Cause::EndOfFile: return EngineError::InformationNotFound;
        case CArchiveException::Cause::WriteOnly: return EngineError::FileWriteOnly;
        default: return EngineError::FileIo;
    }
}

void RecordOleDispatchException(const COleDispatchException& exception) {
    ExcepInfoHolder info;
    TryErrorStep([&] { exception.FillExcepInfo(info); });
    RecordDispatchException(DISP_E_EXCEPTION, &info);
}

}  // namespace

int ErrorFromMfcException(const CException& exception) noexcept {
    if (dynamic_cast<const CNotSupportedException*>(&exception)) {
        RecordRuntimeError(EngineError::NotImplemented);
    } else if (dynamic_cast<const CMemoryException*>(&exception)) {
        RecordRuntimeError(EngineError::OutOfMemory);
    } else if (const auto* file = dynamic_cast<const CFileException*>(&exception)) {
        RecordFileException(*file);
    } else if (const auto* ole = dynamic_cast<const COleException*>(&exception)) {
        RecordHresultError(ole->status);
    } else if (const auto* archive = dynamic_cast<const CArchiveException*>(&exception)) {
        RecordRuntimeError(ErrorOfCause(archive->cause));
    } else if (const auto* dispatch = dynamic_cast<const COleDispatchException*>(&exception)) {
        RecordOleDispatchException(*dispatch);
    } else {
        return -1;
    }
    return 0;
}

bool TryRecordCaughtException() noexcept {
    try {
        throw;
    } catch (CYmrException*) {
        // Recorded when it was raised.
    } catch (CException* exception) {
        if (ErrorFromMfcException(*exception) != 0) return false;
        exception->Delete();
    } catch (const std::bad_alloc&) {
        RecordRuntimeError(EngineError::OutOfMemory);
    } catch (const std::length_error&) {
        RecordRuntimeError(EngineError::OutOfMemory);
    } catch (...) {
        return false;
    }
    return true;
}

void RecordCaughtException() noexcept {
    if (TryRecordCaughtException()) return;
    ConsumeException();
    RecordRuntimeError(EngineError::Internal);
}

}  // namespace engine
