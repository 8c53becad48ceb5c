// From a node or a source offset to the line and column of an error. Wherever the place is unknown it is line
// 1, column 1, and a module may be null. Short of memory, the place goes without its names.
#pragma once

#include <cstdint>

#include "engine/values/errors/error_record.h"
#include "engine/values/state/running_code.h"

namespace engine {

void SetErrorPlaceFromModule(CYmrExceptionData& record, LineColumn position,
                             const CodeModule* module) noexcept;
void SetPlaceFromOffset(CYmrExceptionData& record, std::int32_t offset, const CodeModule* module) noexcept;
void SetPlaceFromNode(CYmrExceptionData& record, const Node* node, const CodeModule* module) noexcept;

/// The place of the code being generated, else of the node under evaluation or of its offending argument.
void SetPlaceFromRunningNode(CYmrExceptionData& record) noexcept;

/// Whether there is a running procedure or a unit being compiled.
inline bool IsCodeRunning() noexcept {
    return RunningCode().frame || RunningCode().module;
}

}  // namespace engine
