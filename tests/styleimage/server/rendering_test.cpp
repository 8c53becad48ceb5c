#include <algorithm>
#include <set>
#include <span>

#include "tests/styleimage/server/served_test.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using Rendering = ServedTest;
using Lines = std::vector<std::wstring>;

/// The style of each paragraph, as the digit or letter of its type.
std::string StyleTypes(const Lines& description) {
    const Lines names = {L"",          L"文書ﾀｲﾄﾙ",       L"大見出し",  L"中見出し", L"小見出し",
                         L"個条書き",  L"個条書きの説明", L"日付･署名", L"本文",     L"小見出し2",
                         L"小見出し3", L"小見出し4",      L"小見出し5", L"本文2"};
    std::string types;
    for (const std::wstring& line : std::span(description).subspan(1))
        types += "0123456789ABCD"[std::ranges::find(names, line.substr(0, line.find(L'|'))) - names.begin()];
    return types;
}

TEST_F(Rendering, EveryKindHasItsTemplateItsSampleAndItsStyles) {
    const Lines across = {L"文書ﾀｲﾄﾙ|文書作成を支援する作業フェーズ", L"日付･署名|1987年6月5日 23時40分",
                          L"日付･署名|山田 花子",
                          L"本文|文書作成のプロセスに合わせて作業フェーズを切り替えることができます。"};
    const Lines down = {L"文書ﾀｲﾄﾙ|日本語文化を応援する", L"日付･署名|一九八七年六月五日 二三時四〇分",
                        L"日付･署名|山田 花子",
                        L"本文|日本語文書の作成に特化した使いやすい編集機能を紹介します。"};
    const char acrossTypes[] = "177823834848D48380234849898AB550";
    const char downTypes[] = "1778238834848D483845623498495559550";
    const struct {
        const char* file;
        std::size_t size;
        const wchar_t* heading;
        const Lines& beginning;
        const char* types;
    } kinds[] = {
        {"STYLEYV.KRD", 14848, L"across upright, user 1", across, acrossTypes},
        {"STYLETH.KRD", 15360, L"down sideways, user 2", down, downTypes},
        {"STYLEYH.KRD", 14848, L"across sideways, user 3", across, acrossTypes},
        {"STYLETV.KRD", 15360, L"down upright, user 4", down, downTypes},
    };
    const TempFolder parent;
    const fs::path folder = parent / L"ひな形表";
    fs::create_directory(folder);
    const std::string userFile = ReadBytes(rivo.userFile());
    rivo.SetUserName(L"山田 花子");
    server.SetFolderPath(folder);

    target.Hold();
    for (int kind = 0; kind < 4; ++kind) server.StartCreateAutoStyleImage(kind + 1, -1, kind);
    target.Resume();
    const std::vector<Reply> replies = target.Take(4);
    Finish();

    ASSERT_EQ(replies.size(), 4u);
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kinds[kind].file);
        const Lines description = replies[kind].Description();
        EXPECT_EQ(replies[kind].dataWord, static_cast<DWORD>(kind << 16 | (kind + 1)));
        EXPECT_EQ(replies[kind].sender, server.workFrame());
        EXPECT_EQ(description[0], kinds[kind].heading);
        EXPECT_EQ(Lines(description.begin() + 1, description.begin() + 5), kinds[kind].beginning);
        EXPECT_EQ(StyleTypes(description), kinds[kind].types);
        EXPECT_EQ(ReadBytes(folder / kinds[kind].file).size(), kinds[kind].size);
    }
    EXPECT_EQ(rivo.Calls(L"Control.Deactivate"),
              L"Control.Deactivate(101)\nControl.Deactivate(102)\n"
              L"Control.Deactivate(103)\nControl.Deactivate(104)\n");
    EXPECT_EQ(rivo.Calls(L"Access."), L"Access.CurrentAccessedBy\n");
    EXPECT_EQ(ReadBytes(rivo.userFile()), userFile);

    // Of the two layouts, that of the first and third kinds has the usual display options.
    EXPECT_EQ(rivo.Calls(L"Display.5="), L"Display.5=2,4\nDisplay.5=2,2\nDisplay.5=2,4\nDisplay.5=2,2\n");
    EXPECT_EQ(rivo.Calls(L"Display.35="),
              L"Display.35=false\nDisplay.35=true\nDisplay.35=false\nDisplay.35=true\n");
    // Only the two upright templates have a page break to switch off.
    EXPECT_EQ(rivo.Calls(L"DocStyle.OutlinePageBreak="),
              L"DocStyle.OutlinePageBreak=false\nDocStyle.OutlinePageBreak=false\n");
}

TEST_F(Rendering, CallsTheObjectModelInOrder) {
    const TempFolder folder;
    server.SetFolderPath(folder.path());
    server.CreateAutoStyleImage(6, 3);
    target.Take(1);
    Finish();

    const std::wstring calls = rivo.Calls();
    const std::wstring date = rivo.Calls(L"Document.FormatFieldText");
    SYSTEMTIME now;
    GetLocalTime(&now);
    EXPECT_TRUE(date.starts_with(L"Document.FormatFieldText(" + std::to_wstring(now.wYear) + L'/'));
    EXPECT_TRUE(date.ends_with(L",1,2,2,1,4,1,1,1)\n"));

    const std::wstring beginning =
        LR"(Control.Create()
Control.Activate()
Control.1
Control.2
Document.GetAccess()
Access.CurrentAccessedBy
Document.OpenFile(STYLETV.KRD)
Document.440(1)
Document.373(1)
Document.SetAutoStyleStorage()
Panes.4
View.46
Document.GetEdit()
Document.GetCursor()
Document.GetDocStyle()
DocStyle.OutlinePageBreak
DocStyle.OutlinePageBreak=false
DocStyle.9
)" + date +
        LR"(Edit.9(日本語文化を応援する)
Document.EnableUpdate(0)
Panes.5=5
Panes.Professional=false
View.9=false
View.12=false
View.22=false
View.17=false
Display.35=true
Display.36=false
Display.33=false
Display.28=false
Display.27=false
Display.5=2,2
Display.8=false
Display.11=false
Cursor.4=false
Document.GetEdit()
Control.4=false,false
Document.EnableUpdate(0)
Edit.140(0,false,false,false)
Document.SetAutoStyleStorage()
Document.GetCursor()
Cursor.77()
Document.SelectAutoStyleSet(6)
Document.GetStyles()
Styles.4(文書ﾀｲﾄﾙ(ｵｰﾄｽﾀｲﾙ))
Style.4
Document.GetStyleTarget()
Target.Style()
ParagraphStyle.14=1,文書ﾀｲﾄﾙ(ｵｰﾄｽﾀｲﾙ)
Cursor.75(1)
)";
    const std::wstring end =
        LR"(Cursor.75(1)
Cursor.77()
Document.Refresh()
Document.EnableUpdate(1)
Control.4=true,true
Panes.2
Image.QueryInterface()
Image.GetBytes()
Image.FreeBytes()
Control.Deactivate(104)
)";
    ASSERT_GT(calls.size(), beginning.size() + end.size());
    EXPECT_EQ(calls.substr(0, beginning.size()), beginning);
    EXPECT_EQ(calls.substr(calls.size() - end.size()), end);
}

TEST_F(Rendering, AnImageDependsOnItsSetAndNotOnThoseBeforeIt) {
    server.StartCreateAutoStyleImage(1, 3, 0);
    const std::vector<Reply> run = target.Take(3);
    Finish();
    server.CreateAutoStyleImage(3, 0);
    const std::vector<Reply> alone = target.Take(1);

    ASSERT_EQ(run.size() + alone.size(), 4u);
    EXPECT_EQ((std::set{run[0].Bitmap(), run[1].Bitmap(), run[2].Bitmap()}).size(), 3u);
    EXPECT_TRUE(alone[0].bytes == run[2].bytes);
}

TEST_F(Rendering, DoesWithoutAFolderAUserNameAndSomeStyles) {
    server.CreateAutoStyleImage(kIncompleteSet, 0);
    const Lines description = target.Take(1).at(0).Description();
    EXPECT_EQ(description[0], L"blank, user 99");
    EXPECT_EQ(description[3], L"日付･署名|若葉 リヴォ");
    EXPECT_EQ(StyleTypes(description), "177003034040D40300034049090AB550");
}

TEST_F(Rendering, OpensATemplateThatIsAlreadyThere) {
    const TempFolder folder;
    server.SetFolderPath(folder.path());
    server.CreateAutoStyleImage(1, 1);
    target.Take(1);
    Finish();
    fs::rename(folder / "STYLETH.KRD", folder / "STYLEYV.KRD");

    server.CreateAutoStyleImage(1, 0);
    EXPECT_EQ(target.Take(1).at(0).Description()[0], L"down sideways, user 1");
}

TEST_F(Rendering, AllKindsShareOneTemporaryCopy) {
    Stall();
    server.StartCreateAutoStyleImage(1, -1, 1);
    const std::vector<fs::path> first = TempCopies();
    EXPECT_EQ(first.size(), 1u);
    // A second copy would have these.
    WriteEnvFile(rivo.userFile(), "changed");
    EXPECT_EQ(Finish().at(0).Description()[0], L"blank, user 1");

    server.CreateAutoStyleImage(1, 1);
    EXPECT_EQ(target.Take(1).at(0).Description()[0], L"blank, changed 1");
}

}  // namespace
}  // namespace test
