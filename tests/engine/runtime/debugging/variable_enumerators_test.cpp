#include <algorithm>

#include "engine/runtime/units/module_data.h"
#include "tests/engine/runtime/debugging/debug_fixtures.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::runtime;

TEST(VariableEnumerator, ListsModuleVariablesByNameAndStartsOverWithFirst) {
    const UnitPtr unit = CompiledModule(
        LR"(DECLARE VARIABLE $c AS INTEGER, $A AS STRING, $b AS BOOLEAN
$a = $B
)");
    const VariableEnumeratorPtr variables = unit->GetUnit()->CreateModuleVariableEnumerator();
    EXPECT_EQ(Listed(variables), L"A= b=FALSE c=0");

    NamedVariable variable;
    EXPECT_EQ(variables->Next(&variable), -1);
    ASSERT_EQ(variables->First(&variable), 0);
    EXPECT_EQ(variable.value, unit->GetUnit()->ValueSlot(1));
    ASSERT_EQ(variables->Next(&variable), 0);
    EXPECT_EQ(variable.name->View(), L"b");
}

TEST(VariableEnumerator, FollowsSharedValuesWhenTheyMove) {
    const auto data = CreateModuleData(RootEnvironment());
    CreateFragmentUnit(*data)->Compile(L"$a", compiler::kCompileExpression);
    data->GetSelf()->ValueSlot(0)->SetInt32(5);
    const VariableEnumeratorPtr variables = data->GetSelf()->CreateModuleVariableEnumerator();
    CreateFragmentUnit(*data)->Compile(L"$b + $c + $d", compiler::kCompileExpression);
    data->GetSelf()->ValueSlot(0)->SetInt32(6);
    EXPECT_EQ(Listed(variables), L"a=6");
}

TEST(VariableEnumerator, LeavesOutNamesThatAFailedLoadLeftWithoutAValue) {
    Bytes image = ImageOf(*CompiledFragment(L"$a + 1"));
    const Bytes constantOpcode = Hex("1B100000");
    *std::ranges::search(image, constantOpcode).begin() = 0xFF;

    const auto data = CreateModuleData(RootEnvironment());
    ASSERT_NE(ErrorOf([&] { CreateFragmentUnit(*data)->Load(PayloadOf(image)); }), EngineError::None);
    ASSERT_EQ(data->GetSelf()->VariableTable().Count(), 1u);
    EXPECT_EQ(Listed(data->GetSelf()->CreateModuleVariableEnumerator()), L"");
}

TEST(VariableEnumerator, OfStaticLocalsIsEmptyWhereThereAreNone) {
    const UnitPtr unit = CompiledModule(L"SUB Plain\n%x = 1\nEND SUB");
    const UnitPtr fragment = CompiledFragment(L"$a");
    const auto data = CreateModuleData(RootEnvironment());
    const VariableEnumeratorPtr kEmpty[] = {
        unit->GetUnit()->CreateStaticEnumerator(Counted(L"Plain").get()),
        unit->GetUnit()->CreateStaticEnumerator(Counted(L"Missing").get()),
        unit->GetUnit()->CreateStaticEnumerator(nullptr),
        fragment->GetUnit()->CreateStaticEnumerator(nullptr),
        data->GetSelf()->CreateStaticEnumerator(nullptr),
    };
    for (const VariableEnumeratorPtr& variables : kEmpty) {
        NamedVariable variable;
        EXPECT_EQ(variables->First(&variable), -1);
        EXPECT_EQ(Listed(variables), L"");
    }
}

}  // namespace
}  // namespace test
