// The entry point of every program. It stands alone so that only programs link it.
#include "classlib/app/application.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    return classlib::CWinApp::Current()->Main(instance, commandLine);
}
