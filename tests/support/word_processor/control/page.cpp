/*
 * Holds the looks of the styles and turns a page into a bitmap file with a description behind it.
 * Render joins what Paint and Describe make of the same page. FindLook returns pointers into a
 * constant table, so paragraphs can keep them without owning anything.
 */
#include "tests/support/word_processor/control/page.h"

#include <algorithm>

#include "classlib/owners.h"

namespace test::control {
namespace {

constexpr std::wstring_view kAutoStyleSuffix = L"(ｵｰﾄｽﾀｲﾙ)";
constexpr Look kPlain{L"", 10, 0, false, L""};
constexpr Look kLooks[] = {
    {L"文書ﾀｲﾄﾙ", 22, 0, true, L""},    {L"大見出し", 16, 0, true, L"■"},
    {L"中見出し", 14, 0, true, L"◆"},   {L"小見出し", 12, 1, true, L"●"},
    {L"小見出し2", 11, 2, true, L"○"},  {L"小見出し3", 11, 3, true, L"◇"},
    {L"小見出し4", 11, 4, true, L"△"},  {L"小見出し5", 11, 5, true, L"▽"},
    {L"個条書き", 11, 4, false, L"・"}, {L"個条書きの説明", 10, 6, false, L""},
    {L"日付･署名", 11, -1, false, L""}, {L"本文", 11, 2, false, L""},
    {L"本文2", 10, 4, false, L""},
};
constexpr COLORREF kAccents[] = {RGB(150, 30, 50), RGB(20, 70, 160), RGB(20, 110, 70), RGB(180, 90, 0),
                                 RGB(100, 50, 140)};

constexpr int kShortSide = 560;
constexpr int kLongSide = 640;
constexpr int kMargin = 16;
constexpr int kLeading = 4;
// GDI counts in tenths of a degree, counterclockwise, so 2700 is a quarter turn clockwise.
constexpr int kQuarterTurnRight = 2700;

void PaintParagraphs(HDC dc, const Page& page, SIZE paper) {
    const bool down = page.WritesDown();
    const int lineLength = (down ? paper.cy : paper.cx) - 2 * kMargin;
    // The unsigned cast keeps a negative set number from giving a negative index. Set 7 takes
    // accent 7 % 5 = 2, the third.
    const COLORREF accent = kAccents[static_cast<unsigned>(page.setNumber) % std::size(kAccents)];
    // The distance from the top edge, or from the right edge when the text runs down and its
    // columns go leftwards.
    int advance = kMargin;
    for (const Paragraph& paragraph : page.paragraphs) {
        const Look& look = paragraph.look ? *paragraph.look : kPlain;
        const int turn = down ? kQuarterTurnRight : 0;
        // The negative height asks for the size of the characters without internal leading. The
        // "@" face turns the Japanese glyphs, so that they stand upright in a turned line.
        const classlib::UniqueGdiObject<HFONT> font{
            CreateFontW(-look.size, 0, turn, turn, look.heading ? FW_BOLD : FW_NORMAL, 0, 0, 0,
                        SHIFTJIS_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0, down ? L"@MS Gothic" : L"MS Gothic")};
        const HGDIOBJ previous = SelectObject(dc, font.get());
        const std::wstring text = look.mark + paragraph.text;
        const int length = static_cast<int>(text.size());
        // Counts each character as a full square. On a line of 528, five characters of size 11 at
        // the end start at 16 + 528 - 55 = 489; an indent of 2 starts at 16 + 22 = 38.
        const int start =
            kMargin + (look.indent < 0 ? lineLength - length * look.size : look.indent * look.size);
        SetTextColor(dc, look.heading ? accent : RGB(0, 0, 0));
        TextOutW(dc, down ? paper.cx - advance : start, down ? start : advance, text.c_str(), length);
        // The font is deleted at the end of each round, and it must not be selected in the context
        // by then.
        SelectObject(dc, previous);
        advance += look.size + kLeading;
    }
}

std::string Paint(const Page& page) {
    const SIZE paper =
        page.layout.ends_with(L"sideways") ? SIZE{kLongSide, kShortSide} : SIZE{kShortSide, kLongSide};
    // Pixels of 32 bits need no padding at the end of a row, so the plain product is right: 560 *
    // 640 * 4 = 1433600.
    const DWORD pixelBytes = paper.cx * paper.cy * sizeof(RGBQUAD);
    const BITMAPINFO info{
        {sizeof(BITMAPINFOHEADER), paper.cx, paper.cy, 1, 32, BI_RGB, pixelBytes, 0, 0, 0, 0}, {}};
    constexpr DWORD kHeaderBytes = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    // The file size leaves out the description, so a reader finds the text at exactly that offset.
    const BITMAPFILEHEADER file{MAKEWORD('B', 'M'), kHeaderBytes + pixelBytes, 0, 0, kHeaderBytes};

    void* pixels = nullptr;
    const classlib::UniqueGdiObject<HBITMAP> bitmap{
        CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0)};
    // Declared after the bitmap and so destroyed before it, which frees the bitmap from the
    // context before its deletion.
    const classlib::UniqueDc dc{CreateCompatibleDC(nullptr)};
    SelectObject(dc.get(), bitmap.get());
    PatBlt(dc.get(), 0, 0, paper.cx, paper.cy, WHITENESS);
    PaintParagraphs(dc.get(), page, paper);
    // GDI may still hold drawing calls back; they must be finished before the pixels are read
    // directly.
    GdiFlush();

    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
    return bytes.append(static_cast<const char*>(pixels), pixelBytes);
}

std::wstring Describe(const Page& page) {
    std::wstring text = page.layout + L", " + page.setsName + L' ' + std::to_wstring(page.setNumber) + L'\n';
    for (const auto& [words, look] : page.paragraphs)
        text += std::wstring(look ? look->name : L"") + L'|' + words + L'\n';
    return text;
}

}  // namespace

const Look* FindLook(std::wstring_view name) {
    // The suffix is required: "本文(ｵｰﾄｽﾀｲﾙ)" finds the look "本文", while a bare "本文" gives null.
    if (!name.ends_with(kAutoStyleSuffix)) return nullptr;
    name.remove_suffix(kAutoStyleSuffix.size());
    const Look* const look = std::ranges::find(kLooks, name, &Look::name);
    return look != std::end(kLooks) ? look : nullptr;
}

std::string Render(const Page& page) {
    const std::wstring description = Describe(page);
    return Paint(page).append(reinterpret_cast<const char*>(description.data()),
                              description.size() * sizeof(wchar_t));
}

}  // namespace test::control
