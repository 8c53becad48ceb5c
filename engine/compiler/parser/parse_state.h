// Everything that lives for one parse only. The grammar hands it to every builder.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "engine/compiler/parser/parse_context.h"
#include "engine/compiler/scanner/scanner.h"
#include "engine/compiler/syntax/compile_error.h"
#include "engine/compiler/syntax/scopes.h"

namespace engine::compiler {

/// How many constructs of each kind enclose the statement being parsed.
struct Nesting {
    int doLoops = 0;
    int forLoops = 0;
    int forEachLoops = 0;
    int scanLoops = 0;
    int tries = 0;
    int exceptionParts = 0;
};

/// The options that a unit may set only once.
enum class OnceOption { Base, Compare, Strictness, Binary, Explicit, Match, Date, Time, Interval, Count };

/// The options that the parse itself obeys. They start as the engine's.
struct ParseOptions {
    bool explicitDeclarations;
    bool folding;
    std::int32_t arrayBase;
    std::bitset<static_cast<std::size_t>(OnceOption::Count)> alreadySet;
};

/// Finds repeated keys in lists of parameters, members and elements without searching the lists. A list is
/// known by its first node.
class UniqueKeys {
public:
    /// False when the list has that key already.
    bool Add(const AstNode* list, const AstName& name) { return keys_.insert({list, name.symbol, 0}).second; }
    bool Add(const AstNode* list, std::int32_t number) {
        return keys_.insert({list, nullptr, number}).second;
    }
    bool Contains(const AstNode* list, std::int32_t number) const {
        return keys_.contains({list, nullptr, number});
    }

private:
    struct Key {
        const AstNode* list;
        const Symbol* symbol;
        std::int32_t number;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::string_view>{}({reinterpret_cast<const char*>(&key), sizeof key});
        }
    };

    std::unordered_set<Key, KeyHash> keys_;
};

class ParseState {
public:
    ParseState(CParseContext& owner, ParseEnvironment& outside, const wchar_t* text, ParseMode parseMode,
               SourceOffset& errorOffset);

    /// Names the construct at which an engine error or a lack of memory is reported, until the next token.
    void BlameAt(SourceOffset offset) { errorOffset_ = offset; }

    /// Ends the parse when the environment has recorded an error.
    void StopOnRecordedError() const {
        if (context.HasError()) FailAt(errorOffset_, context.FirstError());
    }

    /// The parser's token source.
    int NextToken(TokenValue& value);

    CParseContext& context;
    ParseEnvironment& environment;
    SyntaxTree& tree;
    const ParseMode mode;
    AstName modeValue{};  ///< The name that the unit's METHOD or EVENT must bear.

    Scopes scopes;
    Scanner scanner;
    ParseOptions options;
    Nesting nesting;
    UniqueKeys uniqueKeys;

    AstExpr* implicitOperand = nullptr;  ///< The subject of the innermost FEXP.
    std::wstring textLines;              ///< The lines so far of the TEXT procedure being parsed.
    std::wstring pathTail;               ///< The segments after the first of the "@" path being parsed.

private:
    SourceOffset& errorOffset_;
};

}  // namespace engine::compiler
