#include "classlib/exception.h"

#include <new>
#include <stdexcept>

namespace classlib {
namespace {

// Static, because there may be no memory to make them from.
constinit CMemoryException memoryException;
constinit CNotSupportedException notSupportedException;

[[maybe_unused]] const std::new_handler previousNewHandler = std::set_new_handler(ThrowMemoryException);

BSTR BstrOrNull(const std::wstring& text) {
    return text.empty() ? nullptr : SysAllocStringLen(text.data(), text.size());
}

HRESULT StatusOf(const CException* exception) {
    if (dynamic_cast<const CMemoryException*>(exception)) return E_OUTOFMEMORY;
    if (dynamic_cast<const CNotSupportedException*>(exception)) return E_NOTIMPL;
    if (const auto* ole = dynamic_cast<const COleException*>(exception)) return ole->status;
    if (const auto* dispatch = dynamic_cast<const COleDispatchException*>(exception)) return dispatch->status;
    if (const auto* file = dynamic_cast<const CFileException*>(exception)) {
        return HRESULT_FROM_WIN32(file->systemError);
    }
    return E_UNEXPECTED;
}

}  // namespace

void COleDispatchException::FillExcepInfo(EXCEPINFO& info) const {
    info = {};
    info.wCode = code;
    info.scode = status;
    info.bstrSource = BstrOrNull(source);
    info.bstrDescription = BstrOrNull(description);
    info.bstrHelpFile = BstrOrNull(helpFile);
    info.dwHelpContext = helpContext;
}

void ThrowMemoryException() {
    throw &memoryException;
}

void ThrowNotSupportedException() {
    throw &notSupportedException;
}

void ThrowFileException(LONG systemError) {
    throw new CFileException(systemError);
}

void ThrowArchiveException(CArchiveException::Cause cause) {
    throw new CArchiveException(cause);
}

void ThrowOleException(HRESULT status) {
    throw new COleException(status);
}

void ThrowOleDispatchException(WORD code, std::wstring description) {
    auto* exception = new COleDispatchException;
    exception->code = code;
    exception->description = std::move(description);
    throw exception;
}

bool GetErrorMessage(const CException& exception, std::span<wchar_t> text) {
    if (const auto* dispatch = dynamic_cast<const COleDispatchException*>(&exception)) {
        lstrcpynW(text.data(), dispatch->description.c_str(), text.size());
        return !dispatch->description.empty();
    }
    const HRESULT status = StatusOf(&exception);
    if (SUCCEEDED(status) || status == E_UNEXPECTED) return false;
    return FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, status, 0,
                          text.data(), text.size(), nullptr) != 0;
}

HRESULT ConsumeException() noexcept {
    try {
        throw;
    } catch (CException* exception) {
        const HRESULT status = StatusOf(exception);
        exception->Delete();
        return FAILED(status) ? status : E_UNEXPECTED;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const std::length_error&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

}  // namespace classlib
