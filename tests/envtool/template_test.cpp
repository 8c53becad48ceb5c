/*
 * Checks how a template, a compound file with streams for groups of settings, is merged into what
 * is saved from a version-15 profile. The fixture lays out the profile; a test fills `streams_`,
 * writes the file with WriteTemplate and calls Migrate, which makes a fresh backup and restores
 * it. Values that differ between profile and template show which one was used. The profile, the
 * template and the user's files must stay unchanged, and the work folder must be gone afterwards.
 */
#include "classlib/com_ptr.h"
#include "tests/envtool/user_profile.h"

namespace test {
namespace {

using classlib::ComPtr;

const std::wstring kDocument = L"\\USER\\System\\Document";
const std::wstring kDraft = L"\\USER\\System\\Pane\\Draft";
const std::wstring kOperation = L"\\USER\\System\\General\\Operation";

// The header is eight words: the payload's length, then seven zeros.
std::string Stream(const std::string& payload) {
    return Words({payload.size(), 0, 0, 0, 0, 0, 0, 0}) + payload;
}

// The product name is padded with zeros to 908 bytes, and the version byte at 100 is set in the
// padding.
std::string Info(std::string product, char version) {
    product.resize(908);
    product[100] = version;
    return Stream(product);
}

RegValue Marked(std::wstring_view text) {
    return Binary(Utf16Bytes(L"\4") + Utf16Bytes(text));
}

/// A version-15 profile with a custom standard type.
class Template : public UserProfile {
protected:
    Template() {
        // With 標準タイプ here instead, the template is not applied.
        Put(L"15.0\\USER\\Dialog2\\460", L"5", Marked(L"私のタイプ"));
        Put(L"15.0\\USER\\Dialog2\\101", L"1", Dword(1));
        Put(L"15.0" + kFileList, L" ",
            StoredRecord({{L"ToolBox", TextItem(UserFile("A.TLX", "own tool box"))},
                          {L"Menu", TextItem(UserFile("A.MNU", "own menu"))}}));
    }

    void WriteTemplate() const {
        // Without STGM_TRANSACTED the storage is in direct mode, so no Commit is needed. Elements
        // inside a compound file must be opened with exclusive sharing.
        constexpr DWORD kCreate = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
        create_directories(file_.parent_path());
        ComPtr<IStorage> root, storage;
        ASSERT_EQ(StgCreateDocfile(file_.c_str(), kCreate, 0, root.put()), S_OK);
        ASSERT_EQ(root->CreateStorage(L"RMakeFile", kCreate, 0, 0, storage.put()), S_OK);
        for (const auto& [name, bytes] : streams_) {
            ComPtr<IStream> stream;
            ASSERT_EQ(storage->CreateStream(name.c_str(), kCreate, 0, 0, stream.put()), S_OK);
            ASSERT_EQ(stream->Write(bytes.data(), bytes.size(), nullptr), S_OK);
        }
    }

    /// Makes a new backup, and new keys of 26.0 from it.
    void Migrate() const {
        // An existing backup would be restored without a new save, and old 26.0 values would mix
        // with the result.
        remove_all(backup_);
        Delete(L"26.0");
        Run(L"/r");
    }

    const std::filesystem::path file_ = appData_ / L"RIVO15\\RivoMake\\標準タイプ.rmk";
    const std::filesystem::path work_ = std::filesystem::temp_directory_path() / "RMakeBack";
    // Reading the number in `-7x` stops at the x and gives -7, where the profile has 1.
    std::map<std::wstring, std::string> streams_{
        {L"info.bin", Info("リヴォ", 15)},
        {L"option.inf", Stream("[Option]\r\nnKeyResponse=-7x\r\n")},
    };
};

TEST_F(Template, ItsSettingsToolBoxAndMenuAreSaved) {
    // The template's document settings replace the profile's as a whole, so this value and the
    // footnote must be missing from 26.0.
    Put(L"15.0" + kDocument, L"FMargin", Dword(1));
    Put(L"15.0" + kDocument + L"\\Footnote", L" ", Binary("not in the template"));
    Put(L"15.0" + kDraft, L" ", StoredRecord({{L"Zoom", IntItem(100)}}));
    Put(L"15.0" + kOperation, L" ", StoredRecord({}));
    std::string blocks;
    // Fourteen blocks, each a length word of 1 and one letter, so the letter in a result tells
    // which block it came from: i is the ninth.
    for (char block = 'a'; block <= 'n'; ++block) blocks += Words({1}) + block;
    // The long number is cut after 30 characters: 29 zeros and the 8, without the 9, give the 8
    // expected under 102.
    streams_[L"option.inf"] = Stream(
        "[Option]\r\nnKeyResponse=-7x\r\nnCheckImageSize=x\r\nnCursorInfoToolTip=5\r\nbRangingToolTip=1\r\n"
        "bLayoutFrameSize=" +
        std::string(29, '0') + "89\r\nstrDocumentFileFolder=C:\\表\r\n");
    streams_[L"document.inf"] = Stream("[Document]\r\nFFontSize=1050\r\nDocJFont=明朝\r\n");
    streams_[L"renban.bin"] = Stream(std::string(40'000, 'r'));
    streams_[L"page.bin"] = Stream("");
    streams_[L"docstyle.bin"] = Stream(blocks);
    streams_[L"view.inf"] = Stream(
        "[View_Draft]\r\nZoom=150\r\nCharColorType=2\r\nCharClorType=1\r\nBackColor=4294967295\r\n"
        "[View_OutLine]\r\nViewType=1\r\nZoom=70\r\n");
    streams_[L"professional.inf"] = Stream("[Professional]\r\nToolBox=1\r\n");
    // These name the streams that replace the contents of the profile's tool box and menu; the
    // backup keeps the names A.TLX and A.MNU.
    streams_[L"stacklist.inf"] = Stream("[FileList]\r\nTLX=表.tlx\r\nMNU=m.mnu\r\n");
    streams_[L"表.tlx"] = Stream("template tool box");
    streams_[L"m.mnu"] = Stream("template menu");
    WriteTemplate();
    // The template has no footnote stream, so this leftover must not be taken for one.
    WriteBytes(work_ / "footnote.bin", "left by an earlier run");
    const RegTree before = Tree(L"15.0");
    const std::string templateBefore = ReadBytes(file_);

    Migrate();
    EXPECT_EQ(Tree(L"26.0\\USER\\Dialog2\\101"), (RegTree{{L":1", Dword(-7)}, {L":27", Dword(0)}}));
    EXPECT_EQ(Tree(L"26.0\\USER\\Dialog2\\102"), (RegTree{{L":11", Dword(1)}, {L":46", Dword(8)}}));
    EXPECT_EQ(
        Tree(L"26.0\\USER\\Dialog2\\103"),
        (RegTree{
            {L":13", Marked(L"C:\\表")}, {L":20", Text(L"")}, {L":22", Marked(L"")}, {L":26", Marked(L"")}}));

    RegTree document = Tree(L"26.0" + kDocument);
    const RegTree expected{
        {L":FFontSize", Dword(1050)},
        {L":DocJFont", Text(L"明朝")},
        {L":PnumRFont", Text(L"")},
        {L":FMargin", {}},
        {L"Numbering: ", Binary(std::string(40'000, 'r'))},
        {L"PageRefer: ", Binary("")},
        {L"Footnote: ", {}},
        {L"PageDeco:AttrInfo", Binary("a")},
        {L"PageDeco:VertRatio", Binary("i")},
        {L"PageDeco\\OddBottom:HFInfo", Binary("j")},
        {L"PageDeco\\OddTop:HFInfo", Binary("m")},
        {L":Style", Binary("n")},
    };
    // For a missing name operator[] yields an empty value, which is how `{}` above checks for
    // absence.
    for (const auto& [name, value] : expected) EXPECT_EQ(document[name], value) << name;

    EXPECT_EQ(
        Get(L"26.0" + kDraft, L" "),
        StoredRecord({{L"Zoom", IntItem(150)}, {L"BackColor", IntItem(-1)}, {L"CharColorType", IntItem(2)}}));
    EXPECT_EQ(Get(L"26.0" + kOperation, L" "),
              StoredRecord({{L"OutlineViewType", IntItem(2)}, {L"FinalViewTBXDisp", IntItem(1)}}));
    // The profile has no Outline record, and the template's Zoom=70 does not create one.
    EXPECT_FALSE(Exists(L"26.0\\USER\\System\\Pane\\Outline"));

    EXPECT_EQ(ReadFiles(backup_ / "RIVO15"),
              (FileTree{{L"A.TLX", "template tool box"}, {L"A.MNU", "template menu"}}));
    EXPECT_EQ(ReadBytes(documents_ / "A.MNU"), "own menu");
    EXPECT_EQ(Tree(L"15.0"), before);
    EXPECT_EQ(ReadBytes(file_), templateBefore);
    EXPECT_FALSE(exists(work_));
}

TEST_F(Template, IsUsedOnlyWhenChosenAndSound) {
    const auto keyResponse = [this] {
        Migrate();
        return Get(L"26.0\\USER\\Dialog2\\101", L"1");
    };
    // An older version, another product name, and a stream of 900 bytes where header and payload
    // need 940.
    for (const std::string& info :
         {Info("リヴォ", 14), Info("リヴォX", 15), Info("リヴォ", 15).substr(0, 900)}) {
        streams_[L"info.bin"] = info;
        WriteTemplate();
        EXPECT_EQ(keyResponse(), Dword(1));
    }
    streams_[L"info.bin"] = Info("リヴォ", 15);
    WriteTemplate();
    const std::string sound = ReadBytes(file_);
    WriteBytes(file_, sound.substr(0, 600));
    EXPECT_EQ(keyResponse(), Dword(1));

    WriteBytes(file_, sound);
    EXPECT_EQ(keyResponse(), Dword(-7));
    Put(L"15.0\\USER\\Dialog2\\460", L"5", Marked(L"標準タイプ"));
    EXPECT_EQ(keyResponse(), Dword(1));
}

TEST_F(Template, FalseLengthsAndPathsDoNoHarm) {
    WriteBytes(work_ / "..\\precious.txt", "the user's");
    // The stated length far exceeds the 40,000 bytes that follow; adding the 32-byte header to it
    // in 32 bits would wrap to 16.
    streams_[L"renban.bin"] = Words({0xFFFFFFF0, 0, 0, 0, 0, 0, 0, 0}) + std::string(40'000, 'r');
    // The first block is whole and is kept; the second claims more bytes than there are, and
    // nothing is stored from it.
    streams_[L"docstyle.bin"] = Stream(Words({1}) + "a" + Words({0xFFFFFFF0}) + "b");
    streams_[L"stacklist.inf"] = Stream("[FileList]\r\nTLX=..\\precious.txt\r\nMNU=..\\precious.txt\r\n");
    WriteTemplate();

    Migrate();
    EXPECT_FALSE(Exists(L"26.0" + kDocument + L"\\Numbering"));
    EXPECT_EQ(Tree(L"26.0" + kDocument + L"\\PageDeco"), (RegTree{{L":AttrInfo", Binary("a")}}));
    EXPECT_EQ(ReadBytes(backup_ / "RIVO15\\A.TLX"), "own tool box");
    // `remove` returns true only if the file was still there, and it clears the temporary folder
    // for later runs.
    EXPECT_TRUE(remove(work_.parent_path() / "precious.txt"));
}

}  // namespace
}  // namespace test
