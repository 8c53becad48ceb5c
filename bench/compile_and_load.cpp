// Compiles generated modules of growing size, saves and loads them, and prints the time for each line. The
// shapes are those that make a compiler quadratic when a list is searched or a buffer grows by a fixed step.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/runtime/environment/engine_environment.h"
#include "engine/runtime/units/unit_factories.h"

namespace {

using namespace engine;
using namespace engine::runtime;

// Each time printed is the shortest of this many runs, since interruptions by other work can only
// lengthen a run.
constexpr int kRuns = 7;
// The two sizes differ by a factor of ten. Work that grows linearly costs the same per line at
// both, whereas quadratic work costs about ten times as much per line at the larger one.
constexpr int kFewestLines = 5000;
constexpr int kMostLines = 50000;

struct Shape {
    const char* name;
    std::wstring head;
    std::wstring piece;  ///< Repeated, with its number in place of each "#".
    std::wstring tail;
};

// A piece must contain at least one line end, because MakeSource divides by their number.
const Shape kShapes[] = {
    {"many procedures", L"",
     L"PUBLIC FUNCTION Work#(n AS INTEGER, BYREF total)\n"
     L"  DECLARE VARIABLE sum AS REAL\n"
     L"  FOR %i = 1 TO n\n"
     L"    IF %i MOD 2 = 0 AND sum < 1000 THEN\n"
     L"      sum = sum + %i * 1.5\n"
     L"    END IF\n"
     L"  NEXT\n"
     L"  total.Add(\"sum \" & sum)\n"
     L"  Work# = Helper#(sum, {1, 2})\n"
     L"END FUNCTION\n",
     L""},
    {"one huge procedure", L"SUB Huge(a, b)\n", L"  %x = a * # + b(%x) & \"text\"\n", L"END SUB\n"},
    {"one ELSEIF chain", L"SUB Choose(a)\nIF a = 0\n", L"ELSEIF a = #\n  a = -a\n", L"END IF\nEND SUB\n"},
    {"distinct locals", L"SUB Locals\n", L"  %local# = %other# + 1\n", L"END SUB\n"},
    {"distinct globals", L"", L"DECLARE VARIABLE $global# AS INTEGER\n", L""},
    {"constants and types", L"",
     L"DECLARE CONST list# = {#}\nDECLARE TYPE Type#\n  field AS DATE\nEND TYPE\nSUB Use#(p AS Type#)\n"
     L"  p = list#\nEND SUB\n",
     L""},
};

std::wstring MakeSource(const Shape& shape, int lines) {
    // Only whole pieces are made, and the head and tail are not counted. The seven-line piece of
    // "constants and types" gives 714 pieces for 5,000 lines, which is 4,998 lines.
    const int pieces = lines / static_cast<int>(std::ranges::count(shape.piece, L'\n'));
    std::wstring source = shape.head;
    // Numbering starts at 1, so in the ELSEIF chain no branch repeats the "a = 0" of the head.
    for (int number = 1; number <= pieces; ++number) {
        for (const wchar_t unit : shape.piece)
            source += unit == L'#' ? std::to_wstring(number) : std::wstring{unit};
    }
    return source + shape.tail;
}

/// The best time, in microseconds, that `fill` takes on a new unit.
template <class Fill>
double BestTime(Fill fill) {
    using Clock = std::chrono::steady_clock;
    // Starts at the largest duration, so the first run replaces it.
    auto best = Clock::duration::max();
    for (int run = 0; run < kRuns; ++run) {
        // Every run gets an empty unit, so nothing from the run before can speed it up or clash
        // with it. Making the unit and destroying it both fall outside the measured span.
        const auto unit = CreateModuleUnit(RootEnvironment());
        const auto start = Clock::now();
        fill(*unit);
        best = std::min(best, Clock::now() - start);
    }
    return std::chrono::duration<double, std::micro>(best).count();
}

/// Microseconds for each line.
struct LineTimes {
    double compiling = 0;
    double loading = 0;
};

LineTimes Measure(const Shape& shape, int lines) {
    const std::wstring source = MakeSource(shape, lines);
    const auto compile = [&](IUnit& unit) { unit.Compile(source.c_str(), compiler::kCompileModule); };
    CByteHolder image;
    {
        // This compilation is not timed. It only supplies the saved image, which all the loading
        // runs then share.
        const auto unit = CreateModuleUnit(RootEnvironment());
        compile(*unit);
        unit->Save(&image);
    }
    const double compiling = BestTime(compile);
    // The unit is handed the image's own bytes and length, so `image` has to stay alive until
    // BestTime has returned.
    const double loading = BestTime([&](IUnit& unit) { unit.Load({image.length, image.bytes}); });
    // Totals are in milliseconds and shares in microseconds: 50,000 lines in 100,000 us print as
    // 100.0 ms and 2.00 us for each line. The divisor is the number of lines asked for, not the
    // exact number made.
    std::printf("%-20s %6d %11.1f %8.2f %8.1f %8.2f %13.2f\n", shape.name, lines, compiling / 1000,
                compiling / lines, loading / 1000, loading / lines, loading / compiling);
    return {compiling / lines, loading / lines};
}

/// A row of the summary: of all shapes, the one with the highest ratio.
class WorstCase {
public:
    void Consider(double time, double peerTime) {
        // The ratio decides, not the time: 3 us against 2 us (1.50) displaces 10 us against 9 us
        // (1.11). The starting values give a ratio of 0, so the first measured shape is taken, and
        // a tie keeps the earlier one.
        if (time / peerTime <= time_ / peerTime_) return;
        time_ = time;
        peerTime_ = peerTime;
    }

    void Print(const char* what, const char* peer, int limit) const {
        // The limit is only printed beside the ratio; nothing here compares the two.
        std::printf("result|%s|%.2f us|%s|%.2f us|%.2f|%d\n", what, time_, peer, peerTime_, time_ / peerTime_,
                    limit);
    }

private:
    double time_ = 0;
    double peerTime_ = 1;
};

}  // namespace

int main() {
    std::printf("%-20s %6s %11s %8s %8s %8s %13s\n", "module", "lines", "compile ms", "us/line", "load ms",
                "us/line", "load/compile");
    WorstCase compileGrowth, loadGrowth, loadShare;
    for (const Shape& shape : kShapes) {
        const LineTimes few = Measure(shape, kFewestLines);
        const LineTimes many = Measure(shape, kMostLines);
        // The first two cases set a shape against itself at the smaller size, and the third sets
        // loading against compiling at the larger size.
        compileGrowth.Consider(many.compiling, few.compiling);
        loadGrowth.Consider(many.loading, few.loading);
        loadShare.Consider(many.loading, many.compiling);
    }
    // The labels spell out kMostLines and kFewestLines, so they have to change together with those
    // constants.
    compileGrowth.Print("compile a line of 50,000 (worst shape)", "a line of 5,000", 2);
    loadGrowth.Print("load a line of 50,000 (worst shape)", "a line of 5,000", 2);
    loadShare.Print("load a line of 50,000 (worst shape)", "compiling it", 1);
}
