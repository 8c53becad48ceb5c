#include "engine/values/text/type_names.h"

#include <iterator>

namespace engine {
namespace {

constexpr StaticCountedString<std::size(L"associative-array")> kTypeNames[kTypeCodeCount] = {
    L"void",
    L"nil",
    L"boolean",
    L"integer(1)",
    L"integer(2)",
    L"integer(4)",
    L"real(4)",
    L"real(8)",
    L"currency",
    L"decimal",
    L"date",
    L"time",
    L"datetime",
    L"interval",
    L"string",
    L"binary",
    L"object",
    L"namedobject",
    L"array",
    L"associative-array",
    L"structure",
    L"expression",
    L"reference",
    L"iunknown",
    L"",
    L"variant",
    L"",
    L"",
    L"associative-array",
    L"",
    L"",
    L"",
};

}  // namespace

const CountedString& TypeName(TypeCode code) {
    return kTypeNames[IndexOf(code)];
}

}  // namespace engine
