#include "engine/compiler/syntax/compile_type.h"

namespace engine::compiler {

TypeDescriptor CompileType::Descriptor() const {
    TypeDescriptor descriptor{code};
    if (code == TypeCode::Decimal) {
        descriptor.decimal = {precision, scale};
    } else {
        descriptor.second = fixedForm;
        descriptor.fixedLength = static_cast<std::uint32_t>(length);
    }
    return descriptor;
}

int CompareCompileTypes(const CompileType& a, const CompileType& b) {
    const bool equal = a.code == b.code && a.precision == b.precision && a.scale == b.scale &&
                       a.fixedForm == b.fixedForm && a.length == b.length && a.typeIndex == b.typeIndex;
    return equal ? 0 : -1;
}

}  // namespace engine::compiler
