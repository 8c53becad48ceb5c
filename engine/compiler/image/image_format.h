// A module image is a compiled unit in flat little-endian bytes that hold no address. Nodes are not copied
// into it: each becomes a record, from which the loader emits the node anew. These are the fixed heads of
// those records, shared by the writer and the loader; docs/formats/module-image.md describes the whole.
//
// A `length` counts from the first byte of its head to the end of everything that the record contains.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/compiler/code/node_catalogue.h"

namespace engine::compiler::image {

enum class BlockTag : std::uint32_t {
    Declarations = 0x7000,
    LineTable = 0x7001,
    Types = 0x7002,
    Constants = 0x7010,
    Locals = 0x7011,
    StaticLocals = 0x7012,
    ModuleVariables = 0x7013,
};

// Opcodes. That of a statement is its kind; that of an expression is a class and a number within the class.

/// The first kind of each class, from class 1, and the kind behind the last class.
inline constexpr std::array<unsigned, 7> kOpcodeClassStarts{ToIndex(NodeKind::Parameter),
                                                            ToIndex(NodeKind::Convert),
                                                            ToIndex(NodeKind::Equal),
                                                            ToIndex(NodeKind::CaseRange),
                                                            ToIndex(NodeKind::CaseEqual),
                                                            ToIndex(NodeKind::IntegerKey),
                                                            kFirstExpressionKind + kExpressionKindCount};
inline constexpr unsigned kOpcodeClassSize = 0x1000;
inline constexpr unsigned kOpcodeClassLimit = 16;

constexpr std::uint32_t OpcodeOf(NodeKind kind) {
    unsigned opcodeClass = 0;
    while (ToIndex(kind) >= kOpcodeClassStarts[opcodeClass]) ++opcodeClass;
    if (opcodeClass == 0) return ToIndex(kind);
    return opcodeClass * kOpcodeClassSize + ToIndex(kind) - kOpcodeClassStarts[opcodeClass - 1];
}

/// The kind of an expression's opcode, whose high half is ignored; nothing when there is no such kind.
constexpr std::optional<NodeKind> KindOfExpressionOpcode(std::uint32_t opcode) {
    const unsigned opcodeClass = opcode / kOpcodeClassSize % kOpcodeClassLimit;
    if (opcodeClass == 0 || opcodeClass >= kOpcodeClassStarts.size()) return std::nullopt;
    const unsigned kind = kOpcodeClassStarts[opcodeClass - 1] + opcode % kOpcodeClassSize;
    if (kind >= kOpcodeClassStarts[opcodeClass]) return std::nullopt;
    return static_cast<NodeKind>(kind);
}

/// How each DesignatorCode is stored. That of a WITH object is its depth instead, which is never negative.
inline constexpr std::array<std::int32_t, 7> kStoredDesignators{-3, -2, 0, -1, -5, -6, -7};
/// In the head of a call that has no object.
inline constexpr std::int32_t kNoDesignator = -4;

constexpr bool HasName(DesignatorCode code) {
    return code == DesignatorCode::Registered || code == DesignatorCode::Path ||
           code == DesignatorCode::UnitRegistered;
}

/// How each JumpCode is stored.
inline constexpr std::array<std::uint32_t, 12> kStoredJumpCodes{0, 1, 2, 3, 4, 5, 6, 257, 258, 259, 260, 261};

#pragma pack(push, 1)

/// Only as much of it is stored as `size` says.
struct Header {
    static constexpr std::uint8_t kHasOptions = 1;
    static constexpr std::uint8_t kHasDeclarations = 2;
    static constexpr std::uint8_t kHasStorageSizes = 4;

    std::uint16_t zero;
    char signature[14];
    std::uint32_t version;
    std::uint8_t size;
    std::uint8_t flags;
    std::uint32_t bodyLength;  ///< All that follows the header.
    std::uint32_t recordCount;

    std::uint32_t unitWord;
    std::uint32_t optionWord;

    std::uint32_t arenaWords;
    std::uint32_t codeWords;
};

inline constexpr std::uint8_t kPlainHeaderSize = offsetof(Header, unitWord);
inline constexpr std::uint8_t kOptionsHeaderSize = offsetof(Header, arenaWords);
inline constexpr std::uint8_t kFullHeaderSize = sizeof(Header);
static_assert(kPlainHeaderSize == 30 && kOptionsHeaderSize == 38 && kFullHeaderSize == 46);

/// Of the line table and the declaration records.
struct SectionHead {
    BlockTag tag;
    std::uint32_t size;  ///< Without this head.
};

struct BlockHead {
    BlockTag tag;
    std::uint32_t count = 0;
    std::uint32_t length = 0;
};

struct TypeHead {
    std::uint32_t typeCode = static_cast<std::uint32_t>(TypeCode::Structure);
    std::uint8_t form = 2;
    std::uint8_t fieldCount;
    std::uint16_t memorySize;  ///< The loader works it out for itself.
};

/// How every record of a node starts, and all that many have.
struct Instruction {
    std::uint32_t opcode;
    std::uint32_t source;
};

/// Point: the flags. ModuleConstant: the index. Jump: the stored code. NamedObject: the designator.
struct WordHead {
    Instruction node;
    std::uint32_t word;
};

/// The count is of names, subscripts, entries, targets, arrays, or the statements of a loop.
struct CountedHead {
    Instruction node;
    std::uint32_t count = 0;
    std::uint32_t length = 0;
};

/// Also that of a call statement, under the statement's opcode.
struct CallHead {
    Instruction node;
    std::int32_t designator;
    std::uint32_t argumentCount;
    std::uint32_t length = 0;
};

struct NativeCallHead {
    Instruction node;
    std::uint32_t argumentCount;
    std::uint32_t length = 0;
    std::uint32_t stableId = 0;
};

struct CellReferenceHead {
    Instruction node;
    std::uint32_t flags;
    std::int16_t column;
    std::int16_t row;
};

/// How the record starts that the object of a Replaced node writes.
struct ReplacedRecord {
    Instruction node;
    std::uint32_t length;
    std::uint8_t objectKind;
};

struct ForHead {
    Instruction node;
    std::uint8_t hasStep = 0;
    std::uint32_t statementCount = 0;
    std::uint32_t length = 0;
};

struct ScanHead {
    Instruction node;
    std::uint32_t statementCount = 0;
    std::uint32_t length = 0;
    std::uint32_t hasCollection = 0;
};

struct WithHead {
    Instruction node;
    std::uint32_t statementCount = 0;
    std::uint32_t endSource = 0;
    std::uint32_t length = 0;
};

struct TryHead {
    Instruction node;
    std::uint32_t statementCount = 0;
    std::uint32_t clauseCount = 0;
    std::uint32_t exceptionSource = 0;
    std::uint32_t endSource = 0;
    std::uint32_t length = 0;
};

struct ExceptionClauseHead {
    Instruction node;
    std::uint32_t nameCount;
    std::uint32_t statementCount = 0;
    std::uint32_t length = 0;
};

struct IfHead {
    Instruction node;
    std::uint32_t elseIfCount = 0;
    std::uint32_t elseStatementCount = 0;
    std::uint32_t length = 0;
};

struct BranchHead {
    std::uint32_t source;
    std::uint32_t statementCount = 0;
};

struct SelectHead {
    Instruction node;
    std::uint32_t elseSource = 0;  ///< 0 when there is no CASE ELSE.
    std::uint32_t clauseCount = 0;
    std::uint32_t elseStatementCount = 0;
    std::uint32_t length = 0;
};

struct CaseHead {
    std::uint32_t source;
    std::uint32_t itemCount = 0;
    std::uint32_t statementCount = 0;
};

struct RaiseHead {
    Instruction node;
    std::uint32_t length = 0;
};

struct ResizeItemHead {
    std::uint32_t dimensionCount;
    Instruction array;
};

struct LowerBoundHead {
    static constexpr std::uint32_t kDefault = 1;
    static constexpr std::uint32_t kExpression = 2;

    std::uint32_t form;
    std::int32_t defaultValue;
};

/// Of a module's body.
struct BodyHead {
    Instruction node;
    std::uint32_t subRecordCount = 0;  ///< Blocks of variables, and statements.
    std::uint32_t endSource = 0;
    std::uint32_t length = 0;
};

/// Follows the BodyHead of a procedure, and is followed by one word for each parameter flag byte.
struct Signature {
    std::uint32_t flags;
    std::uint32_t parameterCount;
    std::uint32_t parameterFlagCount;
};

#pragma pack(pop)

static_assert(sizeof(TypeHead) == 8 && sizeof(CellReferenceHead) == 16 && sizeof(ReplacedRecord) == 13);
static_assert(sizeof(ForHead) == 17 && sizeof(TryHead) == 28 && sizeof(SelectHead) == 24);
static_assert(sizeof(BodyHead) == 20 && sizeof(BodyHead) + sizeof(Signature) == 32);

template <class Head>
concept HasLength = requires(Head head) {
    head.length;
};

}  // namespace engine::compiler::image
