// Exceptions are thrown by pointer. Whoever catches one and does not rethrow it calls `Delete`, which frees
// an exception made on the heap and leaves a static one alone. Linking this module also makes a failing
// operator new throw the memory exception, so the standard containers report it like everything else.
#pragma once

#include <span>
#include <string>
#include <utility>

#include "classlib/win32.h"

namespace classlib {

class CException {
public:
    enum class Storage { Heap, Static };

    CException(const CException&) = delete;
    CException& operator=(const CException&) = delete;
    virtual ~CException() = default;

    void Delete() {
        if (storage_ == Storage::Heap) delete this;
    }

protected:
    constexpr explicit CException(Storage storage = Storage::Heap) : storage_(storage) {}

private:
    Storage storage_;
};

class CMemoryException final : public CException {
public:
    constexpr CMemoryException() : CException(Storage::Static) {}
};

class CNotSupportedException final : public CException {
public:
    constexpr CNotSupportedException() : CException(Storage::Static) {}
};

class CFileException final : public CException {
public:
    explicit CFileException(LONG error) : systemError(error) {}

    const LONG systemError;  ///< A Win32 error code, an HRESULT, or 0 when the system gave none.
};

class CArchiveException final : public CException {
public:
    enum class Cause { Generic = 1, ReadOnly = 2, EndOfFile = 3, WriteOnly = 4 };

    explicit CArchiveException(Cause why) : cause(why) {}

    const Cause cause;
};

class COleException final : public CException {
public:
    explicit COleException(HRESULT code) : status(code) {}

    const HRESULT status;
};

/// An automation member's failure, with what its caller gets in an EXCEPINFO.
class COleDispatchException final : public CException {
public:
    /// Fills `info` with new BSTRs, which the caller frees. An empty text gives a null one.
    void FillExcepInfo(EXCEPINFO& info) const;

    WORD code = 0;
    HRESULT status = S_OK;
    std::wstring source;
    std::wstring description;
    std::wstring helpFile;
    DWORD helpContext = 0;
};

[[noreturn]] void ThrowMemoryException();
[[noreturn]] void ThrowNotSupportedException();
[[noreturn]] void ThrowFileException(LONG systemError);
[[noreturn]] void ThrowArchiveException(CArchiveException::Cause cause);
[[noreturn]] void ThrowOleException(HRESULT status);
[[noreturn]] void ThrowOleDispatchException(WORD code, std::wstring description);

inline void ThrowIfFailed(HRESULT status) {
    if (FAILED(status)) ThrowOleException(status);
}

/// Writes an exception's own message, cut to fit, without allocating. False when it has none.
bool GetErrorMessage(const CException& exception, std::span<wchar_t> text);

/// Ends the exception being handled, whatever it is, and answers a failure code that describes it.
/// Call it only from a catch block that does not rethrow.
HRESULT ConsumeException() noexcept;

/// Runs `action` and answers its result, or `fallback` when it throws. No exception may unwind through the
/// system's frames, so window procedures, thread routines and exports are built on this.
template <typename Result, typename Action>
Result CatchAll(Result fallback, Action&& action) noexcept {
    try {
        return std::forward<Action>(action)();
    } catch (...) {
        ConsumeException();
        return fallback;
    }
}

}  // namespace classlib
