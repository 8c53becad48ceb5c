// What a parse needs to know about the world outside its source text. Any of these may raise an engine
// error, which then becomes the compile error. The defaults describe an empty world.
#pragma once

#include "engine/compiler/scanner/object_names.h"
#include "engine/values/record/value_record.h"

namespace engine::compiler {

class CParseContext;

class ParseEnvironment : public ObjectNames {
public:
    /// Looks for a constant of the referenced type libraries. The value, nil on entry, may be left
    /// borrowed. An error that is about a name gives it to CParseContext::SetErrorName before it is raised.
    virtual bool LookupTypeLibConstant(CParseContext&, const AstName&, ValueRecord& /*value*/) {
        return false;
    }

    /// Reads the declaration records of the named project into the parse; raises error 34 when there is no
    /// such project. Other failures are recorded with CParseContext::SetCompileError.
    virtual void IncludeProject(CParseContext& context, const CountedString& project);

    /// Reads the unit's own declaration records, if it keeps any, before the first token is scanned.
    virtual bool ReadOwnDeclarations(CParseContext&) { return true; }
};

}  // namespace engine::compiler
