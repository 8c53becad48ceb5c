// Plays the word processor: it shows that it has started by a named event and then waits to be told to end.
#include "classlib/owners.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const classlib::UniqueHandle quit{CreateEventW(nullptr, TRUE, FALSE, L"idle_program.quit")};
    WaitForSingleObject(quit.get(), INFINITE);
    return 0;
}
