#include "engine/values/assignment/coercion.h"
#include "engine/values/calendar/calendar_text.h"
#include "engine/values/calendar/grammar/calendar_parser.h"
#include "engine/values/numbers/number_scanner.h"
#include "engine/values/pattern/like_search.h"
#include "tests/fuzz/harness/findings.h"
#include "tests/fuzz/readers/input_forms.h"
#include "tests/fuzz/readers/readers.h"
#include "tests/support/values/engine_values.h"

namespace fuzz {
namespace {

using namespace engine;

class DateReader final : public TextReader {
public:
    DateReader()
        : TextReader(InputsOf({L"元", L"H1", L"明治", L"昭和", L"令和", L"'00", L"FEB", L"午前", L"正午",
                               L"PM", L"JST", L"-", L".", L"０", L"1.999", L"時間"})) {}

    Inputs Seeds() override {
        return InputsOf({L" 2024 / 3 / 5 ",
                         L"２０２４－３．５",
                         L"/3/5",
                         L"2024//5",
                         L"'98-1-2",
                         L"2024年3月5日",
                         L"H10.4.1",
                         L"h元.5.1",
                         L"M. 45/7/30",
                         L"大正 15年12月",
                         L"september 30,'99",
                         L"Aug., 平成3",
                         L"5 MAY.",
                         L"10:30",
                         L"23:59:59.99",
                         L"1:2:3 PM",
                         L"23:00:00 GMT",
                         L"午後3時4分5.6秒",
                         L"2024年3月5日 午後3時",
                         L"9999/12/31 23:00:00 GMT",
                         L"1/1/1 0:0:0",
                         L"-1日2時間3分4.5秒",
                         L"3 4:05:06.07",
                         L"-100:00:00",
                         L"999999999日"});
    }

    bool Read(std::string_view input) override {
        const auto text = TerminatedText(input);
        return Parses(ParseUnfoldedDateText, DateToText, text.data()) |
               Parses(ParseUnfoldedTimeText, TimeToText, text.data()) |
               Parses(ParseUnfoldedDateTimeText, DateTimeToText, text.data()) |
               Parses(ParseUnfoldedIntervalText, IntervalToText, text.data()) |
               Parses(ParseUnfoldedDateOrTimeText, DateTimeToText, text.data());
    }

private:
    template <class Result, class Payload>
    static bool Parses(Result (*parse)(Payload&, const wchar_t*), std::size_t (*print)(Payload, wchar_t*),
                       const wchar_t* text) {
        Payload payload;
        if (parse(payload, text) == Result{}) return false;
        print(payload, std::make_unique_for_overwrite<wchar_t[]>(kDateTimeTextCapacity).get());
        return true;
    }
};

class NumberReader final : public TextReader {
public:
    NumberReader()
        : TextReader(InputsOf({L"E", L"E-", L"e+", L".", L"-", L"０", L"Ｅ", L"0000000000", L"5", L"E125",
                               L"E-128", L"E-324", L".99995"})) {}

    Inputs Seeds() override {
        return InputsOf({L"0", L"-12", L"+2147483647", L"-2147483648.5", L".5", L"1.", L"1.5E+10",
                         L"1.7976931348623157E+308", L"4.9E-324", L"－１２．５ｅ－３",
                         L"922337203685477.5807", L"0.000000000000000000001",
                         L"12345678901234567890.123456789012345678901", L"9.9E+125", L" 12 "});
    }

    bool Read(std::string_view input) override {
        const auto text = TerminatedText(input);
        for (const bool decimalMode : {false, true}) {
            const NumberScanState scan = ScanNumberText(text.data(), decimalMode);
            Require(scan.used < text.size(), "more characters were consumed than there are");
        }
        constexpr TypeCode kTypes[] = {TypeCode::Int32, TypeCode::Real4, TypeCode::Real8, TypeCode::Currency,
                                       TypeCode::Decimal};
        ValueHolder value = test::String(text.data());
        CoerceToDeclaredType(value, TypeDescriptor{kTypes[text.size() % std::size(kTypes)]});
        test::TextOf(value);
        return true;
    }
};

/// The input is a pattern, "=" and a subject. Its length chooses the options.
class LikeReader final : public TextReader {
public:
    LikeReader()
        : TextReader(InputsOf({L"*", L"?", L"^", L"$", L"\\", L"\\n", L"\\t", L"\r\n", L"\r", L"\x01", L"ガ",
                               L"ｶﾞ", L"ﾞ", L"が", L"ﾊﾟ", L"Ａ", L"a", L"\U00020BB7"})) {}

    Inputs Seeds() override {
        return InputsOf({L"a*b?c=xa b b-c", L"^a b$=a b", L"*?*a=b a", L"ガ*パ=ｶﾞがｷﾊﾟ", L"ｶﾞ?=ガギ",
                         L"a\\n\\n?=a\r\n\nb", L"\\*\\?\\\\$=*?\\", L"Ab\tc=ａＢ\x01\tc", L"^*$=", L"=a b",
                         L"??ﾞ$=ｶﾞｶﾞガ", L"a a b=a a a a b"});
    }

    bool Read(std::string_view input) override {
        constexpr LikeOptions kOptionSets = 2 * kLikeIgnoreControls;
        constexpr int kSearches = 4;
        const std::size_t separator = std::min(input.find('='), input.size());
        const GuardedCopy<wchar_t> subject(
            test::FromUtf8(input.substr(std::min(separator + 1, input.size()))));

        CLikeSearch search;
        search.SetOptions(input.size() % kOptionSets);
        search.SetPattern(test::FromUtf8(input.substr(0, separator)));
        bool found = false;
        for (const LikeDirection direction : {LikeDirection::Forward, LikeDirection::Backward}) {
            search.SetDirection(direction);
            search.SetSubjectText({subject.data(), subject.size()});
            Require(
                search.SetStartPosition(direction == LikeDirection::Forward ? 0 : CLikeSearch::kEndOfSubject),
                "a search cannot start at an end of its subject");
            for (int count = 0; count < kSearches && search.SearchNext() == LikeResult::Found; ++count) {
                Require(search.MatchPosition() + search.MatchLength() <= subject.size(),
                        "a match lies outside its subject");
                found = true;
            }
        }
        return found;
    }
};

}  // namespace

std::unique_ptr<Reader> MakeDateReader() {
    return std::make_unique<DateReader>();
}

std::unique_ptr<Reader> MakeNumberReader() {
    return std::make_unique<NumberReader>();
}

std::unique_ptr<Reader> MakeLikeReader() {
    return std::make_unique<LikeReader>();
}

}  // namespace fuzz
