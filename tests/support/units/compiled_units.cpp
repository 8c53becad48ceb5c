/*
 * Turns source text into units, carries units through their saved image, and writes compiled code
 * out as text that tests can compare. A listing walks the nodes in storage order with NodesBetween
 * and hands each to DescribeNode, which takes a letter per word from WordLetters and lets
 * DescribeWord print it. Pointers are printed as what they lead to, since addresses differ from
 * one unit to the next. FullDescription adds the tables around the code, so its text before saving
 * can be compared with its text after loading.
 */
#include "tests/support/units/compiled_units.h"

#include <vector>

#include "engine/compiler/code/node_walk.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/pattern/like_search.h"
#include "engine/values/text/name_hash.h"

namespace test {

using namespace engine;
using namespace engine::compiler;
using namespace engine::runtime;

namespace {

// The dash keeps a null pointer apart from an empty text, which gives an empty string.
std::wstring TextOrDash(const CountedString* text) {
    return text ? std::wstring(text->View()) : L"-";
}

// Recurses into associative arrays, keeping the order of their entries. Key 1 with the value 5,
// then the text key K with nil, gives {1=5,K=nil}.
std::wstring DescribeConstant(const ValueRecord& value) {
    // Each byte becomes one character, with no decoding.
    if (value.Is(TypeCode::Binary)) return {value.binary.View().begin(), value.binary.View().end()};
    if (!value.Is(TypeCode::AssocArray)) return value.IsNil() ? L"nil" : TextOf(value);
    std::wstring text;
    for (const AssocEntry* entry = AssocOf(value).first; entry; entry = entry->next) {
        text += text.empty() ? L"" : L",";
        text += entry->KeyText() ? TextOrDash(entry->KeyText()) : std::to_wstring(entry->keyWord);
        text += L'=' + DescribeConstant(entry->value);
    }
    return L'{' + text + L'}';
}

// Writes code, flags and second, then a part that depends on the code. A plain type with code 5,
// flags 0, second 2 and fixed length 10 gives 5/0/2/10. A structure is shown by name only, so its
// fields are not followed from here.
std::wstring DescribeType(const TypeDescriptor* type) {
    if (!type) return L"untyped";
    std::wstring text = std::to_wstring(static_cast<int>(type->code)) + L'/' + std::to_wstring(type->flags) +
                        L'/' + std::to_wstring(type->second) + L'/';
    if (type->code == TypeCode::Structure || type->code == TypeCode::StructureAssocArray) {
        return text + TextOrDash(type->structure->name);
    }
    if (type->code != TypeCode::Array) return text + std::to_wstring(type->fixedLength);
    // A bound is its lower end and its count, not its upper end: 1+3 covers 1 to 3. The element
    // type follows the last bound, and is "untyped" when the array has no descriptor for it.
    for (const ArrayBound bound : type->Bounds()) {
        text += std::to_wstring(bound.lower) + L'+' + std::to_wstring(bound.count) + L' ';
    }
    return text + DescribeType(type->element);
}

template <class Word>
Word WordAt(const Node& node, std::size_t index) {
    // The pointer moves in steps of one Node, so an index counts four-byte words only as long as
    // Node is exactly one such word. Nothing checks that the word really holds the type asked for;
    // the letter table has to be right about it.
    return *reinterpret_cast<const Word*>(&node + index);
}

/// One letter for each word behind the first; any further words are numbers. v: a variable. e: a name entry.
/// t: a text. o: the data of a designator. c: a constant. y: a type. p: a pattern. k: a node word. -: not
/// shown.
const char* WordLetters(unsigned kind) {
    // The letters must follow the node layouts: a wrong v, e, t or p makes a number be followed as
    // a pointer. A record at c or y is read whole from its first word, and the dashes behind it
    // keep its further words from being printed as numbers.
    if (kind >= 128 && kind <= 141) return "v";
    switch (kind) {
        case 26: return "nn";
        case 142: return "----ek";
        case 144:
        case 147: return "non-e";
        case 145:
        case 148:
        case 150: return "no";
        case 155: return "c-----";
        case 158: return "nntttt";
        case 159: return "-n-";
        case 161: return "-nk";
        case 162: return "ny-";
        case 192:
        case 193:
        case 205:
        case 206: return "-p";
        case 208:
        case 209: return "t";
        case 210: return "nkv";
        default: return "";
    }
}

std::wstring DescribeWord(const Node& node, std::size_t index, char letter) {
    if (letter == 'o') {
        // What the data means depends on the word just before it: codes 1, 4 and 6 go with a name
        // entry, other codes with a plain number. An o therefore can't be the first letter.
        const auto code = WordAt<int>(node, index - 1);
        letter = code == 1 || code == 4 || code == 6 ? 'e' : 'n';
    }
    switch (letter) {
        case 'v': return TextOrDash(WordAt<const NameNode*>(node, index)->name->folded);
        case 'e': return TextOrDash(WordAt<const NameEntry*>(node, index)->folded);
        case 't': return TextOrDash(WordAt<const CountedString*>(node, index));
        case 'c': return DescribeConstant(WordAt<ValueRecord>(node, index));
        case 'y': {
            const auto type = WordAt<TypeDescriptor>(node, index);
            return DescribeType(&type);
        }
        case 'k': return std::to_wstring(WordAt<NodeWord>(node, index).KindByte());
        case 'p': {
            auto* search = WordAt<CLikeSearch*>(node, index);
            return search ? std::wstring(search->GetPatternText()) : L"-";
        }
        default: return std::to_wstring(WordAt<std::int32_t>(node, index));
    }
}

/// The bytes that a listing shows as one node: names in an exception clause are nodes of their own.
std::uint32_t ListedSize(const Node& node) {
    // With NodeSize the names would be swallowed by their clause; with the bare structure size the
    // walk goes on at the first name.
    return node.word.Kind() == NodeKind::ExceptionClause ? sizeof(ExceptionClauseNode) : NodeSize(node);
}

std::wstring DescribeNode(const Node& node) {
    const unsigned kind = node.word.KindByte();
    const std::string letters = WordLetters(kind);
    // Only the words shown for kind 159 are counted by ReplacedNode; NodesBetween still steps over
    // the node by ListedSize.
    const std::size_t size = kind == 159 ? sizeof(ReplacedNode) : ListedSize(node);
    std::wstring words;
    // Word 0 is the node word, already shown as the kind, so letter 0 belongs to word 1. A
    // three-word node of kind 145 with code 1 and an entry folded as X gives 145[1 X]. A node of
    // one word has no brackets.
    for (std::size_t index = 1; index < size / 4; ++index) {
        const char letter = index <= letters.size() ? letters[index - 1] : 'n';
        if (letter != '-') words += (words.empty() ? L"" : L" ") + DescribeWord(node, index, letter);
    }
    return std::to_wstring(kind) + (size > 4 ? L'[' + words + L']' : L"");
}

std::vector<const Node*> NodesBetween(const Node* node, const Node* end) {
    std::vector<const Node*> nodes;
    // The end is exclusive, and the start has to be the beginning of a node, since each step
    // relies on the size of the node before it.
    for (; node < end; node = NodeAtOffset(*node, ListedSize(*node))) nodes.push_back(node);
    return nodes;
}

std::wstring DescribeVariable(const NameNode& variable) {
    return L' ' + TextOrDash(variable.name->spelling) + L':' + DescribeType(variable.descriptor);
}

// Ends its line even for an empty chain, so the three chains of a header keep their places in the
// text.
std::wstring DescribeChain(const NameChainNode* chain, bool typedOnly) {
    std::wstring text;
    for (; chain; chain = chain->next) {
        if (chain->descriptor || !typedOnly) text += DescribeVariable(*chain);
    }
    return text + L'\n';
}

std::wstring DescribeHeader(const BodyHeader& header) {
    std::wstring text = L"at " + std::to_wstring(header.word.SourceOffset());
    // A module's body has no name, flags or result type, so only its source offset stands here.
    if (header.IsProcedure()) {
        const auto& procedure = As<ProcedureHeader>(header);
        text += L' ' + TextOrDash(procedure.name->spelling) + L' ' + std::to_wstring(procedure.flags) + L' ' +
                DescribeType(procedure.resultType) + L' ' +
                std::to_wstring(procedure.parameters.minimumCount);
        for (const std::uint8_t flags : procedure.ParameterFlags()) text += L',' + std::to_wstring(flags);
    }
    // Parameters appear even without a type, which keeps their number and order visible; untyped
    // locals and statics are left out.
    text += DescribeChain(header.variables.parameters, false) + DescribeChain(header.variables.locals, true) +
            DescribeChain(header.variables.statics, true);
    // One node past the end marker, so that the marker and its source offset are listed too.
    for (const Node* node : NodesBetween(header.Body(), header.EndMarker() + 1)) {
        // A call statement is saved with the place of its call.
        const bool isCall = ShapeOf(node->word.Kind()) == NodeShape::CallStatement;
        // The flag serves as an index: 0 reads the node's own word, 1 the word behind it, which is
        // the call's.
        text += DescribeNode(*node) + L'@' + std::to_wstring(node[isCall].word.SourceOffset()) + L'\n';
    }
    return text;
}

}  // namespace

UnitPtr NewModule() {
    return CreateModuleUnit(RootEnvironment());
}

UnitPtr CompiledModule(const std::wstring& source) {
    UnitPtr unit = NewModule();
    unit->Compile(source.c_str(), kCompileModule);
    return unit;
}

classlib::ComPtr<IFragmentUnit> CompiledFragment(const std::wstring& source) {
    auto unit = CreateStandaloneFragmentUnit(RootEnvironment());
    unit->Compile(source.c_str(), kCompileExpression);
    return unit;
}

// The bytes are copied out because the holder's buffer ends with this function.
Bytes ImageOf(IUnit& unit) {
    CByteHolder buffer;
    unit.Save(&buffer);
    return {buffer.bytes, buffer.bytes + buffer.length};
}

// Starts from a new module, so whatever the result contains of the saved one came through the
// image.
UnitPtr LoadedModule(const Bytes& image) {
    UnitPtr unit = NewModule();
    unit->Load(PayloadOf(image));
    return unit;
}

// The name goes into both the hash and the search key as given, so a caller must fold it first.
const ProcedureHeader* FindProcedure(IUnit& unit, const wchar_t* foldedName) {
    const ProcedureTable& table = *unit.GetUnit()->GetProcedureTable();
    return static_cast<const ProcedureHeader*>(
        table.MemberAt(FindSlotIndex(table, {HashName(foldedName), foldedName})));
}

std::wstring Listing(const Node* first, const Node* end) {
    std::wstring text;
    for (const Node* node : NodesBetween(first, end))
        text += (text.empty() ? L"" : L" ") + DescribeNode(*node);
    return text;
}

std::wstring Listing(IUnit& unit) {
    const Node* code = unit.GetCode();
    if (!code) return L"";
    // An expression has no header or end marker to bound it; SkipNode finds the place behind it,
    // operands included.
    if (code->word.IsExpression()) return Listing(code, SkipNode(*code));
    return Listing(As<BodyHeader>(*code).Body(), As<BodyHeader>(*code).EndMarker());
}

std::wstring FullDescription(IUnit& face) {
    Unit& unit = *face.GetUnit();
    const EngineOptions options = unit.LoadEngineOptions();
    std::wstring text = std::to_wstring(options.optionWord) + L' ' + std::to_wstring(options.unitWord.Word());
    for (const std::uint32_t start : unit.LineStarts()) text += L' ' + std::to_wstring(start);
    for (const StructTypePtr& type : unit.GetTypeTable()) {
        text += L'\n' + TextOrDash(type->name) + L' ' + std::to_wstring(type->size);
        for (const StructField* field : type->Fields()) {
            text +=
                L' ' + TextOrDash(field->name) + std::to_wstring(field->hash) + DescribeType(&field->type);
        }
    }
    for (const ValueRecord& constant : unit.GetConstantTable()) text += L'\n' + DescribeConstant(constant);
    for (const NameNode* variable : unit.VariableTable().InNameOrder()) {
        if (!variable->descriptor) continue;
        // Of a typed variable's slot only the type word is shown, not the value.
        text +=
            DescribeVariable(*variable) + std::to_wstring(unit.ValueSlot(variable->Position())->type.bits);
    }
    for (const BodyHeader* header = unit.GetProcedureTable()->chain; header; header = header->next) {
        // The module's own body is in the same chain as its procedures and is told apart by being
        // the unit's code.
        text += (header == unit.Code() ? L"\nbody " : L"\n") + DescribeHeader(*header);
    }
    return text;
}

std::set<unsigned> KindsIn(IUnit& unit) {
    std::set<unsigned> kinds;
    for (const BodyHeader* header = unit.GetUnit()->GetProcedureTable()->chain; header;
         header = header->next) {
        // Starts at the header itself, so the kinds of headers and end markers are in the set as
        // well.
        for (const Node* node : NodesBetween(header, header->EndMarker() + 1))
            kinds.insert(node->word.KindByte());
    }
    return kinds;
}

}  // namespace test
