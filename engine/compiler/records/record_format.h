// Declaration records are the public interface of a project in flat bytes: its public types, constants and
// procedures, and its libraries. INCLUDE reads them back into a parse as if they had been written there. The
// format is described in docs/formats/module-image.md.
#pragma once

#include <cstdint>

#include "engine/compiler/syntax/compile_type.h"

namespace engine::compiler {

inline constexpr std::uint16_t kRecordsVersion = 1;
/// Versions below this one can be read.
inline constexpr std::uint16_t kFirstUnreadableRecordsVersion = 100;

enum class RecordTag : std::uint16_t {
    Type = 0x0100,
    TypeMember = 0x0200,
    Dimension = 0x0300,
    Constant = 0x0400,
    Library = 0x0500,
    Procedure = 0x0600,
    Item = 0x0700,
    Extension = 0xF000,
    End = 0xFF00,
};

/// A stored type starts with a word that holds its code and this bit, or with 0 when it cannot be stored.
inline constexpr std::uint16_t kStoredByRef = 0x0100;

constexpr bool IsStorableType(TypeCode code) {
    using enum TypeCode;
    return (code >= Nil && code <= NamedObject) || code == Structure || code == Expression ||
           code == Variant || code == kFunctionType;
}

#pragma pack(push, 1)

struct StoredDimension {
    std::int32_t lower;
    std::int32_t upper;
    std::uint32_t reserved;
};

/// What follows the name of a procedure.
struct StoredSignature {
    std::int32_t parameterCount;
    std::int32_t declaredArgumentCount;
    std::uint8_t hasEllipsis;
    std::uint8_t reserved;
    std::uint8_t hasResult;
    std::uint32_t parameterEntries;
    std::int32_t libraryIndex;  ///< 0 for none.
};

/// What follows the type of a parameter or a result.
struct StoredItemFlags {
    std::uint32_t reserved;
    std::uint8_t plainName;
    std::uint8_t isArray;
};

#pragma pack(pop)

static_assert(sizeof(StoredDimension) == 12 && sizeof(StoredSignature) == 19 && sizeof(StoredItemFlags) == 6);

}  // namespace engine::compiler
