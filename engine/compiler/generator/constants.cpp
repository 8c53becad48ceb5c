#include "engine/compiler/generator/constants.h"

#include <cstring>

#include "engine/values/containers/assoc_array.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/numbers/decimal.h"
#include "engine/values/record/value_ops.h"
#include "engine/values/text/arena_text.h"

namespace engine::compiler {
namespace {

template <class T>
const T* CopyToArena(Arena& arena, const T* bytes, std::size_t size) {
    void* copy = ArenaAlloc(arena, size);
    if (size != 0) std::memcpy(copy, bytes, size);
    return static_cast<const T*>(copy);
}

/// An associative array that grows in the arena.
class ConstantList {
public:
    ConstantList(Arena& arena, std::uint32_t count) : allocator_(arena) {
        CheckStackLimit();
        ReserveAssocEntries(array_, count, allocator_);
    }

    /// The text is the key unless it is null.
    void Add(const CountedString* text, std::int32_t number, const ValueRecord& value) {
        AssocEntry* entry = text ? AddLoadedAssocEntryByName(array_, text, allocator_)
                                 : AddLoadedAssocEntryByNumber(array_, number, allocator_);
        entry->value = value;
    }

    ValueRecord Value() const {
        ValueRecord value;
        value.Set(BaseTypeWord(TypeCode::AssocArray), array_);
        return value;
    }

private:
    ValueAllocator allocator_;
    AssocArrayValue array_{};
};

ValueRecord CopyConstant(Arena& arena, const ValueRecord& source) {
    ValueRecord copy;
    const TypeWord borrowed = BaseTypeWord(source.Code());
    switch (source.Code()) {
        case TypeCode::Decimal:
            copy.Set(borrowed, CopyToArena(arena, source.Decimal(), source.Decimal()->Size()));
            break;
        case TypeCode::String:
            copy.Set(source.string->IsEmpty() ? borrowed.With(kStaticBit) : borrowed,
                     ArenaCopyCountedText(arena, source.string));
            break;
        case TypeCode::Binary: {
            const auto [length, bytes] = source.binary;
            copy.Set(borrowed, BinaryPayload{length, CopyToArena(arena, bytes, length)});
            break;
        }
        case TypeCode::AssocArray: {  // Only a constant from declaration records comes ready-made.
            ConstantList list(arena, AssocOf(source).count);
            for (const AssocEntry* entry = AssocOf(source).first; entry; entry = entry->next) {
                list.Add(entry->KeyText(), entry->keyWord, CopyConstant(arena, entry->value));
            }
            return list.Value();
        }
        default: CopyValue(copy, source);
    }
    return copy;
}

}  // namespace

ValueRecord BuildConstant(GeneratorContext& context, const AstExpr& constant) {
    if (constant.IsConstant()) return CopyConstant(context.UnitArena(), constant.As<AstConstant>().value);

    const AstList<AstElement>& elements = constant.As<AstElementList>().elements;
    ConstantList list(context.UnitArena(), elements.size());
    for (const AstElement& element : elements) {
        context.SetPosition(element.offset);
        list.Add(element.textKey.text, element.integerKey, BuildConstant(context, *element.value));
    }
    return list.Value();
}

void GenerateModuleConstants(GeneratorContext& context, const AstList<AstConst>& constants) {
    std::vector<AstConst*> lists = constants.Reversed();
    std::erase_if(lists,
                  [](const AstConst* constant) { return constant->type.code != TypeCode::AssocArray; });
    if (lists.empty()) return;

    const std::span<ValueRecord> values = ArenaNewArray<ValueRecord>(context.UnitArena(), lists.size());
    for (std::uint32_t index = 0; index < lists.size(); ++index) {
        values[index] = BuildConstant(context, *lists[index]->value);
        context.moduleConstants.emplace(lists[index]->name.symbol, index);
    }
    context.Owner().SetConstantTable(values);
}

}  // namespace engine::compiler
