// The defaults for new documents, from a template's files into the scratch key. The template's word holds:
// each import first deletes what the registry had, so a missing file leaves the setting unset.
#pragma once

#include <string>

namespace envtool {

/// The values of "document.inf". Always true.
bool ApplyDocumentValues(const std::string& file);

/// A whole file as one binary value of the document key's `subKey`. False when it exists but cannot be read.
bool ImportBinFileToKey(const char* subKey, const char* valueName, const std::string& file);

/// The page decoration, headers, footers and style: a row of blocks, each led by its length. A block that
/// is cut short ends the import without failing it.
bool ImportDocStyleBin(const std::string& file);

}  // namespace envtool
