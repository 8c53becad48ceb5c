/*
 * Holds one long source text for tests that need wide coverage of the language: options and
 * declarations first, then a text block, a function full of expressions, and the statements of the
 * body. It is meant for compiling rather than running, as the outer DO has neither a condition nor
 * an EXIT of its own. The header has to be included, because its extern declaration gives the
 * constant array external linkage.
 */
#include "tests/support/units/compiled_units.h"

namespace test {

// Everything between the parentheses is source, line breaks included, so a C++ comment put there
// would become part of the module. LIKE and MATCH occur with a variable and with a literal
// pattern, in expressions and in CASE; keep both forms.
const wchar_t kEveryConstruct[] =
    LR"(OPTION MATCH
OPTION COMPARE TEXT
OPTION SPREADSHEET 1
OPTION TIME 2
DECLARE TYPE Inner
  n AS INTEGER(2)
  BYREF s AS STRING(8, 2)
END TYPE
DECLARE TYPE Outer
  items(2, 0 TO 1) AS Inner
  other
END TYPE
DECLARE CONST list = {1, .k = {"x", 2.5}}
DECLARE VARIABLE $d AS DECIMAL(9, 2), $b AS BINARY(4)

PUBLIC TEXT Note
>line
END TEXT

PUBLIC FUNCTION Calc(BYREF p, q() AS Outer, r() AS DATE, e AS EXPRESSION, ...) AS REAL
  DECLARE STATIC VARIABLE s AS CURRENCY, t
  DECLARE VARIABLE v(2) AS TIME, o AS Outer, f AS FUNCTION
  Calc, p, s, $g, v(1) = Calc + p - s * $g / v(1) ^ t MOD 2 DIV -p & +p
  SET %a = NOT p AND NOTB p OR p ANDB p ORB p XORB (%a : %a) :: %a
  %a = {p = p, p <> p, p < p, p <= p, .k = p >= p, p > p, p IS p, p IN p}
  %a = {p LIKE p, p MATCH p, p LIKE "a*", p MATCH "b", list(1), p AS Inner}
  %a = {NIL, TRUE, &N1.5, "", #2024/3/5#, #T;1:02#, #I;3#, "ab" AS BINARY, 1 AS CURRENCY}
  %a = {#[1, ], @[p POLAR 2, 3], [book]sheet!B2, [x][y], p[z], NOTHING, @doc!page}
  Calc2(p, 1)
  f(p)
  SELF.m(.k = p)
  p.(t)()
  DEFAULT(1)
  p.m, p.(t), DEFAULT = 1
  RESIZE v(5, p TO 9), $d(1)
  EXIT FUNCTION
END FUNCTION

DO
  DO WHILE %x
    CONTINUE DO
  LOOP
  DO UNTIL %x
  LOOP
  DO
  LOOP WHILE %x
  DO
    EXIT DO
  LOOP UNTIL %x
LOOP
FOR %i = 1 TO 2 STEP %x
  FOREACH $g IN %x
    SCAN %x
      STOP
    NEXT
  NEXT
NEXT
WITH %x TO w
  WITH w
    ..m = w.m
  END WITH
END WITH
IF %x THEN
ELSEIF %i THEN
  STOP
ELSE
  STOP
END IF
SELECT CASE %x
CASE 1, 2 TO 3, IS <> 4, IS < 5, IS <= 6, IS >= 7, IS > 8, IS IS %i, IS IN %i
CASE IS LIKE %i, IS MATCH %i, IS LIKE "?", IS MATCH "c"
CASE ELSE
  STOP
END SELECT
TRY
  RAISE %x
EXCEPTION
CASE "SearchError", "b"
  RESUME
CASE ELSE
  RAISE
END TRY
)";

}  // namespace test
