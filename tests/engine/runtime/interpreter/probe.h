// An object whose members a test defines, and which macros know as Probe.
#pragma once

#include "engine/runtime/macro_engine/macro_engine.h"
#include "tests/support/automation/fake_objects.h"
#include "tests/support/macro/macro_runner.h"

namespace test {

class Probe : public FakeEngineObject {
public:
    Probe() {
        static constexpr engine::StaticCountedString kName{L"Probe"};
        engine::runtime::RootEnvironment().AddDefinedObject(&kName, *this);
    }
    ~Probe() {
        engine::runtime::RootEnvironment().RemoveAllLibraries();
        engine::runtime::RootEnvironment().ClearDefinedObjects();
    }
};

/// The outcome of a Main with these statements, which the other procedures follow.
inline std::string RunMain(const std::wstring& statements, const std::wstring& procedures = L"") {
    return RunMacro(L"PUBLIC FUNCTION Main()\n" + statements + L"\nEND FUNCTION\n" + procedures).text;
}

}  // namespace test
