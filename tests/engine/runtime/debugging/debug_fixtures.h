// What the tests of the debugging support use to look into a unit, and to stand in for its expressions.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/values/text/counted_string.h"
#include "tests/support/units/compiled_units.h"

namespace test {

/// Stands for an expression, counts its releases and never deletes itself: declare it before its unit.
struct StandIn final : engine::compiler::IReplacement {
    std::function<void(engine::ValueRecord& result)> evaluate;
    const engine::Node* substitute = nullptr;
    int releases = 0;

    void __stdcall Release() override { ++releases; }
    void __stdcall Evaluate(engine::ValueRecord* result) override { evaluate(*result); }
    std::uint32_t __stdcall GetRecordSize() override { return 0; }
    void __stdcall WriteRecord(std::uint8_t*, std::uint32_t) override {}
    const engine::Node* __stdcall GetSubstitute() override { return substitute; }
};

using CursorPtr =
    std::unique_ptr<engine::runtime::ICodeCursor, decltype([](auto* cursor) { cursor->Release(); })>;

inline CursorPtr NodeCursor(engine::runtime::IUnit& unit) {
    return CursorPtr(unit.CreateCodeEnumerator(engine::runtime::CursorKind::Nodes));
}

/// The nodes that the cursor has yet to visit.
inline std::vector<const engine::Node*> Rest(engine::runtime::ICodeCursor& cursor) {
    std::vector<const engine::Node*> nodes;
    while (const engine::Node* node = cursor.Next()) nodes.push_back(node);
    return nodes;
}

/// Moves the cursor to the next node of that kind, which must exist.
inline const engine::Node& Seek(engine::runtime::ICodeCursor& cursor, engine::NodeKind kind) {
    while (const engine::Node* node = cursor.Next()) {
        if (node->word.Kind() == kind) return *node;
    }
    throw std::logic_error("there is no such node");
}

inline engine::UniqueCountedString Counted(std::wstring_view text) {
    return engine::UniqueCountedString(engine::MakeCountedString(text));
}

/// "name=value name=value", with references resolved. Checks the count on the way.
inline std::wstring Listed(const engine::runtime::VariableEnumeratorPtr& variables) {
    std::wstring text;
    std::uint32_t count = 0;
    for (engine::runtime::NamedVariable variable; variables->Next(&variable) == 0; ++count) {
        text += (count == 0 ? L"" : L" ") + std::wstring(variable.name->View()) + L'=';
        text += TextOf(engine::ResolvedCopy(*variable.value, engine::kDeferredMask));
    }
    EXPECT_EQ(variables->Count(), count);
    return text;
}

}  // namespace test
