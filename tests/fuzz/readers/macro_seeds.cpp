#include "tests/fuzz/readers/macro_seeds.h"

#include <algorithm>
#include <filesystem>
#include <ranges>
#include <set>

#include "tests/fuzz/readers/input_forms.h"
#include "tests/support/temp_folder.h"

namespace fuzz {
namespace {

using Names = std::set<std::string_view>;

/// In the macro files, names have a small letter and keywords have none.
void AddNames(Names& names, std::string_view text) {
    const auto isSmall = [](char byte) { return byte >= 'a' && byte <= 'z'; };
    const auto isInWord = [&](char byte) { return isSmall(byte | ' ') || byte == '_'; };
    for (auto end = text.begin(); end != text.end();) {
        const auto start = std::find_if(end, text.end(), isInWord);
        end = std::find_if_not(start, text.end(), isInWord);
        if (std::any_of(start, end, isSmall)) names.emplace(start, end);
    }
}

/// A line that starts in the first column, with the lines that belong to it.
struct Declaration {
    std::string text;
    Names declared;
    Names used;
};

std::vector<Declaration> DeclarationsIn(std::string_view file) {
    std::vector<Declaration> declarations;
    for (const auto range : std::views::split(file, '\n')) {
        const std::string_view line(range.begin(), range.end());
        if (line.empty() || line.find("!!") == line.find_first_not_of(' ')) continue;
        if (declarations.empty() || !(line[0] == ' ' || line[0] == '>' || line.starts_with("END"))) {
            const bool isProcedure = !line.starts_with("DECLARE");
            AddNames(declarations.emplace_back().declared,
                     isProcedure ? line.substr(0, line.find('(')) : line);
        }
        AddNames(declarations.back().used, line);
        // STOP does nothing, but lets passes and calls be counted (statement_budget.h).
        const bool endsBody = line.ends_with(" NEXT") || line.find(" LOOP") != line.npos ||
                              line == "END FUNCTION" || line == "END SUB";
        if (endsBody) declarations.back().text += "  STOP\n";
        declarations.back().text.append(line) += '\n';
    }
    return declarations;
}

std::string ModuleAround(const Declaration& function, const std::vector<Declaration>& file) {
    Names used = function.used;
    const auto isNeeded = [&](const Declaration& other) {
        return other.declared.empty() || std::ranges::any_of(other.declared, [&](std::string_view name) {
                   return used.contains(name);
               });
    };
    for (std::size_t known = 0; std::exchange(known, used.size()) != used.size();) {
        for (const Declaration& other : file | std::views::filter(isNeeded)) {
            used.insert(other.used.begin(), other.used.end());
        }
    }
    std::string module;
    for (const Declaration& other : file | std::views::filter(isNeeded)) module += other.text;
    return module;
}

}  // namespace

Inputs LanguageCases() {
    const std::filesystem::directory_iterator folder(MACRO_FOLDER);
    Inputs modules;
    for (const auto& path : std::set<std::filesystem::path>(begin(folder), end(folder))) {
        if (path.extension() != ".mac") continue;
        const std::string text = test::ReadBytes(path);
        const std::vector<Declaration> file = DeclarationsIn(text);
        for (const Declaration& declaration : file) {
            if (declaration.text.starts_with("PUBLIC FUNCTION"))
                modules.push_back(ModuleAround(declaration, file));
        }
    }
    return modules;
}

Inputs RareConstructs() {
    return InputsOf({
        L"OPTION MATCH\nOPTION COMPARE TEXT\n%a = %b MATCH \"x\" OR %b LIKE \"a*\"\n",
        L"OPTION SPREADSHEET 1\n%a = [book]sheet!B2 + $A$1\n",
        L"OPTION SPREADSHEET 2\n%a = R1C1 + R[-1]C[2]\n",
        L"OPTION TIME 2\nOPTION BASE 0\nOPTION EXPLICIT\nDECLARE VARIABLE $d(2) AS DECIMAL(9, 2), $b AS "
        L"BINARY(4)\n",
        L"DECLARE PUBLIC TYPE a\n  BYREF s AS STRING(8, 2)\nEND TYPE\nDECLARE TYPE b\n  i(2, 0 TO 1) AS "
        L"a\nEND TYPE\n"
        L"DECLARE VARIABLE $v AS b\n",
        L"DECLARE PUBLIC CONST list = {1, .k = {\"x\", 2.5}}\n%a = list(1)\n",
        L"DECLARE LIBRARY \"l\" PUBLIC FUNCTION f(BYREF a AS STRING(3), ...) AS REAL ALIAS \"g\"\n",
        L"PUBLIC TEXT Note\n>line\nEND TEXT\n",
        L"SUB s(p, t)\n  SELF.m(.k = p)\n  p.(t)()\n  DEFAULT(1)\n  p.m, p.(t), DEFAULT = 1\nEND SUB\n",
        L"SCAN %x\n  CONTINUE SCAN\n  STOP\nNEXT\n",
        L"WITH %x TO w\n  WITH w\n    ..m = w.m\n  END WITH\nEND WITH\n",
        L"SELECT CASE %x\nCASE 1, 2 TO 3, IS <> 4, IS IS %i, IS IN %i, IS LIKE \"?\"\nCASE ELSE\nEND "
        L"SELECT\n",
        L"INCLUDE PUBLIC \"p\"\n",
    });
}

Inputs Expressions() {
    return InputsOf({
        L"NIL",
        L"NOTHING",
        L"TRUE",
        L"SELF",
        L"MacroEngine",
        L"MacroEngine.LastError",
        L"(-1)",
        L"0.5",
        L"1E308",
        L"(-2147483647 - 1)",
        L"&HFFFFFFFF",
        L"&N1.5",
        L"&N9.9E125",
        L"(1 AS CURRENCY)",
        L"(1 AS REAL(4))",
        L"\"\"",
        L"\"あｶﾞ1\"",
        L"(\"ab\" AS BINARY)",
        L"#2024/3/5#",
        L"#9999/12/31 23:59:59#",
        L"#T;1:02#",
        L"#I;3#",
        L"{}",
        L"{1, .k = {\"x\", 2.5}}",
        L"#[1, ]",
        L"@[1 POLAR 2, 3]",
        L"[x][y]",
        L"@doc!page",
        L"$g",
        L"$g(1)",
        L"$g(\"k\")(2)",
        L"(2 ^ 31 MOD -1 DIV $g)",
        L"(NOTB 1 XORB $g & 2)",
        L"($g LIKE \"a*\")",
        L"(1 IN {1, $g})",
        L"($g : $g :: $g)",
    });
}

}  // namespace fuzz
