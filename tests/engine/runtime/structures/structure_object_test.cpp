/*
 * Copies a structure whose object field, when asked for its duplicate, clears the variable that
 * holds the source. The copy has to keep the source alive until the remaining fields are taken
 * over, or the title would be read from freed memory.
 */
#include "engine/runtime/structures/structure_object.h"
#include "engine/values/text/name_hash.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/units/compiled_units.h"
#include "tests/support/values/engine_values.h"
#include "tests/support/values/scripted_object.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::runtime;

// Expects a name that is already folded to upper case and declared in the module, as the lookup
// result is used unchecked.
ValueRecord& VariableOf(const Module& module, const wchar_t* folded) {
    return *module.ValueSlot(module.VariableTable().Find({HashName(folded), folded})->Position());
}

TEST(Structure, CopyIsUnharmedByADuplicatorThatFreesTheSource) {
    const UnitPtr unit = CompiledModule(
        L"DECLARE TYPE Holder\n  named\n  title AS STRING\nEND TYPE\nDECLARE VARIABLE $s AS Holder\n");
    ValueRecord& variable = VariableOf(*unit->GetUnit(), L"S");
    ASSERT_TRUE(variable.Is(TypeCode::Structure));
    CStructureObject& source = *AsStructure(*variable.object);

    ScriptedObject named, duplicate;
    ValueHolder held = named.Value(TypeCode::NamedObject);
    MoveValueRaw(source.Field(0), held);
    ValueHolder title = String(L"title");
    StoreValue(source.Field(1), title);
    named.get = [&](ValueRecord& result) {
        // Drops the variable's hold on the structure in the middle of the copy, before the second
        // field is checked.
        ClearValue(variable);
        ValueHolder copied = duplicate.Value(TypeCode::NamedObject);
        MoveValueRaw(result, copied);
    };

    ValueHolder copy;
    CopyValue(copy, variable);
    ASSERT_EQ(ErrorOf([&] { MakeValueOwned(copy); }), EngineError::None);
    CStructureObject& copied = *AsStructure(*copy.object);
    EXPECT_TRUE(copied.Field(0).Is(TypeCode::NamedObject) && copied.Field(0).object == &duplicate);
    EXPECT_EQ(TextOf(copied.Field(1)), L"title");
    ClearValue(copy);
    // The source is gone as well, so its reference to the original object must have been given
    // back.
    EXPECT_EQ(named.references, 0u);
}

}  // namespace
}  // namespace test
