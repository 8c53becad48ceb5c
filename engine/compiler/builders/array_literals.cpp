#include "engine/compiler/builders/array_literals.h"

#include "engine/compiler/builders/expression_builders.h"
#include "engine/values/conversion/conversions.h"

namespace engine::compiler {
namespace {

constexpr std::uint32_t kMaxKeyLength = 255;

/// Positional keys form a range, so only the written ones need remembering.
bool ClaimWrittenKey(ParseState& state, const GrowingElements& list, const AstElement& element) {
    if (element.textKey) return state.uniqueKeys.Add(list.elements.first, element.textKey);

    const std::int32_t base = state.options.arrayBase;
    const bool isPositional = element.integerKey >= base && element.integerKey < base + list.positionalCount;
    return !isPositional && state.uniqueKeys.Add(list.elements.first, element.integerKey);
}

bool ClaimNextPosition(ParseState& state, GrowingElements& list, AstElement& element) {
    element.integerKey = state.options.arrayBase + list.positionalCount++;
    return !state.uniqueKeys.Contains(list.elements.first, element.integerKey);
}

void Add(ParseState& state, GrowingElements& list, const WrittenElement& written) {
    AstElement& element = *written.element;
    list.elements.Append(&element);
    const bool isNew =
        written.keyed ? ClaimWrittenKey(state, list, element) : ClaimNextPosition(state, list, element);
    if (!isNew) FailAt(element.offset, EngineError::DuplicateKey);
}

WrittenElement NilElement(ParseState& state, SourceOffset offset) {
    return {MakeElement(state, offset, MakeNil(state, offset)), false};
}

AstElementList* NewElementList(ParseState& state, SourceOffset offset, const AstList<AstElement>& elements) {
    auto* list = state.tree.NewAstNode<AstElementList>(offset);
    list->type = CompileType::Of(TypeCode::Variant);
    list->elements = elements;
    return list;
}

}  // namespace

AstElement* MakeElement(ParseState& state, SourceOffset offset, AstExpr* value) {
    auto* element = state.tree.NewAstNode<AstElement>(offset);
    element->value = value;
    return element;
}

AstElement* MakeKeyedElement(ParseState& state, SourceOffset offset, const WrittenKey& key, AstExpr* value) {
    AstElement* element = MakeElement(state, offset, value);

    const CountedString* text = key.text;
    if (key.constant) {
        ValueRecord& keyValue = key.constant->value;
        state.BlameAt(offset);
        CoerceToIntegerOrString(keyValue);
        if (keyValue.Is(TypeCode::Int32)) {
            element->integerKey = keyValue.int32;
            return element;
        }
        text = keyValue.string;
    }

    if (text->Length() > kMaxKeyLength) FailAt(offset, EngineError::KeyTooLong);
    element->textKey = state.tree.MakeName(text->View());
    return element;
}

GrowingElements BeginElements(ParseState& state, const WrittenElement& first) {
    GrowingElements list{};
    if (first.element) Add(state, list, first);
    return list;
}

GrowingElements AddElement(ParseState& state, GrowingElements list, SourceOffset commaOffset,
                           const WrittenElement& written) {
    if (list.elements.empty()) Add(state, list, NilElement(state, commaOffset));
    Add(state, list, written.element ? written : NilElement(state, commaOffset));
    return list;
}

AstExpr* MakeArrayLiteral(ParseState& state, SourceOffset offset, const GrowingElements& list) {
    AstElementList* literal = NewElementList(state, offset, list.elements);
    literal->allConstant = true;
    for (const AstElement& element : list.elements)
        literal->allConstant &= IsConstantOrConstantList(*element.value);
    return literal;
}

AstExpr* MakeNamedArguments(ParseState& state, SourceOffset offset, const AstList<AstElement>& elements) {
    return NewElementList(state, offset, elements);
}

}  // namespace engine::compiler
