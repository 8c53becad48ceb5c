// What a source text is expected to hold.
#pragma once

namespace engine::compiler {

/// Any other value makes every text a syntax error.
enum class ParseMode {
    Module = 0,        ///< Declarations, procedures and main statements.
    PublicModule = 1,  ///< A module whose procedures are PUBLIC unless they say otherwise.
    Expression = 2,    ///< One expression, in which line ends mean nothing.
    Statement = 3,     ///< One statement without a line end, which only an empty text can satisfy.
    Declarations = 4,  ///< DECLARE, INCLUDE and OPTION statements only.
    Method = 5,        ///< A module with one METHOD of a given name.
    Event = 6,         ///< A module with one EVENT of a given name.
    Property = 7,      ///< A module whose GETPROPERTY, SETPROPERTY and LETPROPERTY are noted in the root.
};

}  // namespace engine::compiler
