/*
 * Finds the script that the test shares and keeps the record of calls in it. Script maps the
 * shared memory once per process; Note appends a line and then checks it against the fault in
 * store, which strikes once.
 */
#include "tests/support/word_processor/control/calls.h"

#include "classlib/owners.h"
#include "standins/qvlaz/qvlaz.h"

namespace test::control {

ControlScript& Script() {
    static ControlScript& script = []() -> ControlScript& {
        // Kept open, so that the name leads every later test in this process to the same memory.
        static const classlib::UniqueHandle memory{
            OpenFileMappingW(FILE_MAP_WRITE, FALSE, kControlScriptName)};
        void* const shared = MapViewOfFile(memory.get(), FILE_MAP_WRITE, 0, 0, 0);
        // Without a test's mapping the process gets a script of its own, empty and not idle, so
        // callers need no null check.
        return shared ? *static_cast<ControlScript*>(shared) : *new ControlScript{};
    }();
    return script;
}

std::optional<Fault> Note(const std::wstring& line) {
    ControlScript& script = Script();
    if (script.idle) return std::nullopt;
    if (qvlaz::CurrentErrorRecord().IsPending()) ++script.callsAfterUnhandledError;
    // Strictly less, as the line feed takes one place more. A line that does not fit is dropped
    // but can still meet its fault.
    if (const std::size_t end = script.recordLength; end + line.size() < ControlScript::kRecordRoom) {
        line.copy(script.record + end, line.size());
        script.record[end + line.size()] = L'\n';
        script.recordLength = end + line.size() + 1;
    }
    if (script.faultyCall[0] == L'\0' || !line.starts_with(script.faultyCall)) return std::nullopt;
    script.faultyCall[0] = L'\0';
    return script.fault;
}

}  // namespace test::control
