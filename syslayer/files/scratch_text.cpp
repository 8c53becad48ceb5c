#include "syslayer/files/scratch_text.h"

#include "syslayer/files/captured_error.h"
#include "syslayer/text/code_page.h"
#include "syslayer/text/wide_string.h"

namespace syslayer {
namespace {

DWORD NarrowCapacity(const wchar_t* text) {
    return 2 * WStrLen(text) + 2;
}

}  // namespace

char* WideToScratchAnsi(const wchar_t* text) {
    ScratchBuffer buffer{AcquireScratchBuffer(NarrowCapacity(text))};
    return buffer && WideToAnsiBuffer(text, buffer.get()) ? buffer.release() : nullptr;
}

BOOL WideToAnsiBuffer(const wchar_t* text, char* buffer) {
    return Checked(WideToAnsi(text, kTerminated, buffer, NarrowCapacity(text)));
}

BOOL AnsiToWideBuffer(const char* text, wchar_t* buffer, DWORD capacity) {
    // No room at all would be taken for a question about the size.
    if (capacity == 0) return FailWith(ERROR_INSUFFICIENT_BUFFER);
    return Checked(AnsiToWide(text, kTerminated, buffer, capacity));
}

DWORD AnsiToWideCount(const char* text, wchar_t* buffer, DWORD capacity) {
    const int written = CaptureIf(0, AnsiToWide(text, kTerminated, buffer, capacity));
    return written != 0 ? written : AnsiToWide(text, kTerminated, nullptr, 0);
}

DWORD DeliverText(const ScratchBuffer& text, char* buffer, DWORD capacity) {
    return text ? DeliverText<char>(text.get(), buffer, capacity) : 0;
}

DWORD DeliverText(const ScratchBuffer& text, wchar_t* buffer, DWORD capacity) {
    return text ? DeliverText<wchar_t>(ToWide(text.get()), buffer, capacity) : 0;
}

}  // namespace syslayer
