/*
 * Runs the migration program on registry keys and files laid out by each test and compares what it
 * leaves. `/s` copies settings, diary and user files of older versions into the backup folder,
 * with an INI that names the parts. `/r` fills the 26.0 keys from that backup, and makes the
 * backup first if there is no INI. Both work through the scratch key Temp, which must be gone
 * afterwards. A backup lasts from one run to the next within a test, so the order of changes and
 * runs matters.
 */
#include "classlib/owners.h"
#include "classlib/scope_exit.h"
#include "tests/envtool/user_profile.h"

namespace test {
namespace {

using Migration = UserProfile;

TEST_F(Migration, CarriesAJapaneseProfileOver) {
    Put(L"25.0\\BC", L"", Text(L"既定"));
    Put(L"25.0\\USER\\System\\Document\\予定表", L"書体", Text(L"明朝"));
    Put(L"25.0\\USER\\Dialog2\\308", L"1", Binary({"\0\1\2", 3}));
    // The program carries keys and values that it lists, so this one must be missing from the
    // restored tree.
    Put(L"25.0\\USER\\Dialog2\\999", L"unlisted", Dword(1));
    Put(L"25.0\\USER\\System\\General", L"NewTypeMode", Dword(3));
    Put(L"25.0\\USER\\System\\General", L"unlisted", Dword(1));
    Put(L"25.0\\USER\\System\\General\\Operation", L" ",
        StoredRecord({{L"ScreenReadability", IntItem(7)}, {L"OutlineViewType", IntItem(1)}}));
    // Settings come from the newest version that has them, here 25, so this value is passed over.
    // The diary is chosen separately: 24 wins over 22.
    Put(L"20.0\\USER\\System\\Pane", L"older", Dword(1));
    Put(L"24.0" + kDiary + L"\\日記", L"色", Dword(24));
    Put(L"22.0" + kDiary, L"older", Dword(22));
    // Restoring overwrites values of the same name and leaves others in 26.0 alone.
    Put(L"26.0\\BC", L"", Text(L"overwritten"));
    Put(L"26.0\\BC", L"kept", Dword(26));

    const std::wstring menu = UserFile(L"表\\予定表.MNU", "menu");
    UserFile(L"keys", "keys");
    UserFile(L"box.TLX", "tool box");
    PutValue(HKEY_LOCAL_MACHINE, L"Software\\Corvantics\\Common\\Setup\\Folder", L"Corv",
             Text(documents_.path().native()));
    SetEnvironmentVariableW(L"RIVO_TEST_FILES", documents_.path().c_str());
    // The first three entries give files. Album has a blank before the variable, PageStyle is
    // longer than MAX_PATH, TableStyle is a folder, PrintStyle is empty and Calculation is not
    // text; none of these gets an INI section.
    Put(L"25.0" + kFileList, L" ",
        StoredRecord({{L"Menu", TextItem(menu)},
                      {L"ToolBox", TextItem(L"%QVREGCORV%\\box.TLX")},
                      {L"Key", TextItem(L"%RIVO_TEST_FILES%\\keys")},
                      {L"Album", TextItem(L" %QVREGCORV%\\keys")},
                      {L"PageStyle", TextItem(L"%QVREGCORV%" + std::wstring(MAX_PATH, L'x'))},
                      {L"TableStyle", TextItem(documents_.path().native())},
                      {L"PrintStyle", TextItem(L"")},
                      {L"Calculation", IntItem(1)}}));
    WriteBytes(appData_ / "RIVO20\\RIVO20.ENV", "environment");
    WriteBytes(appData_ / "RIVO14\\RIVO14.ENV", "older");
    const RegTree before = Tree(L"25.0");

    Run(L"/s");
    EXPECT_EQ(ReadBytes(ini_),
              "[Registory]\r\nSource=25\r\nHive=RIVO25.DAT\r\n"
              "[Ruruv]\r\nSource=24\r\nHive=RURUV24.DAT\r\n"
              "[System]\r\nSource=25\r\nFolder=RIVO25\r\n"
              "[Menu]\r\nFilename=予定表.MNU\r\nOriginal=" +
                  AnsiPath(menu) +
                  "\r\n"
                  "[ToolBox]\r\nFilename=box.TLX\r\nOriginal=" +
                  AnsiPath(documents_ / "box.TLX") +
                  "\r\n"
                  "[Key]\r\nFilename=keys\r\nOriginal=" +
                  AnsiPath(documents_ / "keys") +
                  "\r\n"
                  "[ENV]\r\nFilename=RIVO20.ENV\r\nOriginal=" +
                  AnsiPath(appData_ / "RIVO20\\RIVO20.ENV") + "\r\n");
    EXPECT_EQ(ReadFiles(backup_ / "RIVO25"),
              (FileTree{{L"予定表.MNU", "menu"}, {L"box.TLX", "tool box"}, {L"keys", "keys"}}));
    EXPECT_EQ(ReadBytes(backup_ / "RIVO20\\RIVO20.ENV"), "environment");
    // The INI, two hives, three files in RIVO25 and the environment file.
    EXPECT_EQ(ReadFiles(backup_).size(), 7u);
    EXPECT_EQ(Get(L"26.0\\BC", L""), Text(L"overwritten"));

    Run(L"/r");
    RegTree restored = Tree(L"26.0");
    std::erase_if(restored, [](const auto& entry) { return entry.first.ends_with(L'\\'); });
    // OutlineViewType goes from 1 to 2 on the way, and the diary key gets its source version as a
    // suffix.
    EXPECT_EQ(restored,
              (RegTree{
                  {L"BC:", Text(L"既定")},
                  {L"BC:kept", Dword(26)},
                  {L"USER\\System\\Document\\予定表:書体", Text(L"明朝")},
                  {L"USER\\Dialog2\\308:1", Binary({"\0\1\2", 3})},
                  {L"USER\\System\\General:NewTypeMode", Dword(3)},
                  {L"USER\\System\\General\\Operation: ",
                   StoredRecord({{L"ScreenReadability", IntItem(7)}, {L"OutlineViewType", IntItem(2)}})},
                  {L"USER\\Component\\Ruruv24\\日記:色", Dword(24)},
              }));
    EXPECT_EQ(Tree(L"25.0"), before);
    EXPECT_FALSE(Exists(L"Temp"));
}

TEST_F(Migration, AnyOtherCommandLineDoesNothing) {
    Put(L"25.0\\BC", L"v", Dword(1));
    // The argument must match to the letter: a capital, a trailing blank or a second switch is
    // refused.
    for (const wchar_t* arguments : {L"", L"/S", L"/s ", L"/s /r"}) Run(arguments);
    EXPECT_FALSE(exists(appData_));
}

TEST_F(Migration, WithoutAnOlderVersionThereIsNoIni) {
    Run(L"/r");
    EXPECT_EQ(ReadFiles(backup_), FileTree{});
    EXPECT_FALSE(Exists(L"26.0") || Exists(L"Temp"));
}

TEST_F(Migration, RestoreSavesFirstAndCorrectsOldVersions) {
    // Version 21 has nothing the program lists, so the search goes on to 13.
    Put(L"21.0\\Unlisted", L"v", Dword(1));
    Put(L"13.0\\USER\\Dialog2\\298", L"tooNewFor13", Dword(1));
    Put(L"13.0\\USER\\System\\Pane\\Image", L" ", StoredRecord({{L"papercenteralign", IntItem(0)}}));
    Put(L"13.0\\USER\\System\\Pane\\Print", L" ", StoredRecord({{L"Zoom", IntItem(50)}}));
    Put(L"13.0\\USER\\System\\General\\Operation", L" ",
        StoredRecord({{L"OutlineViewType", IntItem(0)}, {L"ScreenReadability", TextItem(L"3")}}));
    PutValue(HKEY_LOCAL_MACHINE, kRivoKey + L"9.0" + kDiary, L"v", Dword(9));

    Run(L"/r");
    EXPECT_EQ(Get(L"26.0\\USER\\System\\Pane\\Image", L" "),
              StoredRecord({{L"papercenteralign", IntItem(1)}}));
    EXPECT_EQ(Get(L"26.0\\USER\\System\\Pane\\Print", L" "), StoredRecord({{L"Zoom", IntItem(50)}}));
    // The text "3" from version 13 becomes the number 4160, while the 7 from version 25 in the
    // first test is kept. OutlineViewType 0 stays as it is.
    EXPECT_EQ(Get(L"26.0\\USER\\System\\General\\Operation", L" "),
              StoredRecord({{L"OutlineViewType", IntItem(0)}, {L"ScreenReadability", IntItem(4160)}}));
    EXPECT_EQ(Tree(L"26.0\\USER\\Dialog2\\298"), RegTree{});
    EXPECT_TRUE(Exists(L"26.0\\BC")) << "the attempt on version 21 leaves its empty keys";
    EXPECT_EQ(Get(L"26.0" + kDiary + L"9", L"v"), Dword(9));
}

TEST_F(Migration, DamagedValuesAreCarriedOrPassedOver) {
    const std::string whole =
        StoredRecord({{L"OutlineViewType", IntItem(1)}, {L"Menu", TextItem(UserFile("25.MNU", "25"))}}).data;
    // One byte short, the record can no longer be read. As a setting it is carried unchanged, so
    // OutlineViewType stays 1; as a file list it is passed over.
    const RegValue cut = Binary(whole.substr(0, whole.size() - 1));
    Put(L"25.0\\USER\\System\\General\\Operation", L" ", cut);
    Put(L"25.0" + kFileList, L" ", cut);
    // The first 16 bytes are the 12-byte mark and one word; what follows claims 0xFFFFFFFF entries
    // and holds none.
    Put(L"24.0" + kFileList, L" ", Binary(whole.substr(0, 16) + Words({19, 0xFFFFFFFF})));
    Put(L"23.0" + kFileList, L" ", Binary(whole.substr(0, 16) + AssocItem({})));
    Put(L"22.0" + kFileList, L" ", StoredRecord({{L"Menu", TextItem(L"C:\\missing.MNU")}}));
    // Damaged and empty lists and one that names a missing file are skipped in turn until the
    // machine's version 9 names a file that exists.
    PutValue(HKEY_LOCAL_MACHINE, kRivoKey + L"9.0" + kFileList, L" ",
             StoredRecord({{L"Menu", TextItem(UserFile("9.MNU", "9"))}}));

    Run(L"/r");
    EXPECT_EQ(Get(L"26.0\\USER\\System\\General\\Operation", L" "), cut);
    EXPECT_EQ(Ini(L"System", L"Source"), L"9");
    EXPECT_EQ(ReadBytes(backup_ / "RIVO9\\9.MNU"), "9");
}

TEST_F(Migration, FilesOfOneNameGetCopiesOfTheirOwn) {
    const std::wstring first = UserFile("a\\STD.DAT", "first");
    // The copy must not fail because its source is read-only; the attribute is cleared later so
    // that the file can be deleted.
    SetFileAttributesW(first.c_str(), FILE_ATTRIBUTE_READONLY);
    WriteBytes(appData_ / "RIVO25\\RIVO25.ENV", "environment");
    // Menu's name differs from Album's in case alone, which is one name to Windows; ToolBox has
    // the name of the environment file.
    Put(L"25.0" + kFileList, L" ",
        StoredRecord({{L"Album", TextItem(first)},
                      {L"Menu", TextItem(UserFile("b\\std.dat", "second"))},
                      {L"Key", TextItem(first)},
                      {L"ToolBox", TextItem(UserFile("RIVO25.ENV", "third"))},
                      {L"Calculation", TextItem(UserFile("~rivo26.tmp", "fourth"))}}));
    Run(L"/s");
    SetFileAttributesW(first.c_str(), FILE_ATTRIBUTE_NORMAL);

    const auto saved = [this](const wchar_t* role) {
        return ReadBytes(backup_ / "RIVO25" / Ini(role, L"Filename"));
    };
    EXPECT_EQ(saved(L"Album") + saved(L"Menu") + saved(L"Key") + saved(L"ToolBox") + saved(L"Calculation") +
                  saved(L"ENV"),
              "firstsecondfirstthirdfourthenvironment");
    // Six roles need five copies because Album and Key share one source.
    EXPECT_EQ(ReadFiles(backup_ / "RIVO25").size(), 5u);
}

TEST_F(Migration, ASaveThatCannotWriteKeepsTheEarlierBackup) {
    Put(L"25.0\\BC", L"v", Dword(1));
    Run(L"/s");
    const FileTree earlier = ReadFiles(backup_);

    Put(L"25.0\\BC", L"v", Dword(2));
    Put(L"25.0" + kDiary, L"v", Dword(2));
    // A folder with the name of the new diary hive keeps that file from being written.
    create_directory(backup_ / "RURUV25.DAT");
    {
        // Sharing mode 0 keeps the program from replacing the settings hive. The handle must be
        // closed before the files are read below.
        const classlib::UniqueHandle inUse{CreateFileW((backup_ / "RIVO25.DAT").c_str(), GENERIC_READ, 0,
                                                       nullptr, OPEN_EXISTING, 0, nullptr)};
        Run(L"/s");
    }
    EXPECT_EQ(ReadFiles(backup_), earlier);
    EXPECT_FALSE(Exists(L"Temp"));
}

TEST_F(Migration, SettingsReadInPartAreSavedOnlyForLackOfABackup) {
    const std::wstring unreadable = L"25.0\\USER\\System\\Pane\\\u0E01";  // Outside the code page.
    Put(L"25.0\\BC", L"v", Dword(1));
    Put(L"25.0\\USER\\System\\Pane", L"v", Dword(1));
    Put(unreadable, L"v", Dword(1));
    // There is no backup yet, so one with a part missing is accepted.
    Run(L"/r");
    EXPECT_EQ(Get(L"26.0\\BC", L"v"), Dword(1));

    Delete(unreadable);
    Put(L"25.0\\BC", L"v", Dword(2));
    Run(L"/s");
    const FileTree whole = ReadFiles(backup_);
    Put(L"25.0\\BC", L"v", Dword(3));
    Put(unreadable, L"v", Dword(1));
    // Now a whole backup exists, and a partial one must not replace it.
    Run(L"/s");
    EXPECT_EQ(ReadFiles(backup_), whole);

    remove_all(backup_);
    Delete(L"26.0");
    Delete(L"25.0\\BC");
    // Version 24 can be read in full and is preferred to the newer 25, which cannot.
    Put(L"24.0\\BC", L"v", Dword(24));
    Run(L"/r");
    EXPECT_EQ(Get(L"26.0\\BC", L"v"), Dword(24));
    EXPECT_EQ(Get(L"26.0\\USER\\System\\Pane", L"v"), RegValue{}) << "versions are not mixed";
}

TEST_F(Migration, ABetaReleaseHasABackupOfItsOwn) {
    const std::filesystem::path beta = appData_.native() + L".beta";
    // A global atom of this name makes the program work in the beta folder. It would outlive the
    // test process, hence the deletion on exit.
    const ATOM atom = GlobalAddAtomA("VIRA");
    const classlib::ScopeExit forget{[atom] { GlobalDeleteAtom(atom); }};
    Put(L"25.0\\BC", L"v", Dword(1));
    Run(L"/s");
    EXPECT_TRUE(exists(beta / "Rivo\\Backup\\RIVO25.DAT"));
    EXPECT_FALSE(exists(appData_));
    remove_all(beta);
}

TEST_F(Migration, ADamagedOrForeignHiveRestoresNothing) {
    const std::string hive = Words({1, 6, 0, 4, 7, 4, 1}) + "v" + Words({4, 1, 5, 2, 0, 3});
    // One byte is missing, so the whole hive is refused. The other hive is complete, but its name
    // leads out of the backup folder.
    WriteBytes(backup_ / "CUT.DAT", hive.substr(0, hive.size() - 1));
    WriteBytes(backup_ / "..\\OUTSIDE.DAT", hive);
    WriteBytes(ini_, "[Registory]\r\nHive=CUT.DAT\r\n[Ruruv]\r\nHive=..\\OUTSIDE.DAT\r\n");
    Put(L"25.0\\BC", L"notSavedSinceThereIsAnIni", Dword(1));
    Run(L"/r");
    EXPECT_FALSE(Exists(L"26.0") || Exists(L"Temp"));

    // The same bytes restore under a plain name, so the refusals above were not due to their
    // content. The INI gives no Source this time, and the diary key has no version suffix.
    WriteBytes(backup_ / L"表.DAT", hive);
    WriteBytes(ini_, "[Ruruv]\r\nHive=表.DAT\r\n");
    Run(L"/r");
    EXPECT_EQ(Get(L"26.0" + kDiary, L"v"), Dword(1));
}

TEST_F(Migration, WhatAKilledRunLeftIsNotTakenForSettings) {
    Put(L"25.0\\BC", L"v", Dword(1));
    // A temporary INI and a scratch key, as a killed run may leave them; neither may reach the
    // backup or 26.0.
    WriteBytes(backup_ / "~RIVO26.INI", "[Ruruv]\r\nHive=LEFT.DAT\r\n");
    for (const wchar_t* arguments : {L"/s", L"/r"}) {
        Put(L"Temp", L"left", Dword(1));
        Run(arguments);
    }
    EXPECT_EQ(Get(L"26.0\\BC", L"v"), Dword(1));
    EXPECT_EQ(Get(L"26.0", L"left"), RegValue{});
    EXPECT_EQ(Ini(L"Ruruv", L"Hive"), L"");
}

TEST_F(Migration, ADiaryThatCannotBeCopiedDoesNotMixWithTheNext) {
    Put(L"25.0" + kDiary, L"half", Dword(25));
    // This key cannot be read, so the diary of 25 is dropped whole and 24 is used; `half` must not
    // show up beside it.
    Put(L"25.0" + kDiary + L"\\\u0E01", L"outsideTheCodePage", Dword(25));
    Put(L"24.0" + kDiary, L"whole", Dword(24));
    Run(L"/r");
    EXPECT_EQ(Tree(L"26.0" + kDiary + L"24"), (RegTree{{L":whole", Dword(24)}}));
}

TEST_F(Migration, ADiaryThatCannotBeCopiedKeepsTheEarlierBackup) {
    Put(L"25.0" + kDiary, L"v", Dword(25));
    Run(L"/s");
    const std::string earlier = ReadFiles(backup_).at(L"RURUV25.DAT");

    Put(L"25.0" + kDiary, L"v", Dword(26));
    Put(L"25.0" + kDiary + L"\\\u0E01", L"outsideTheCodePage", Dword(25));
    Put(L"24.0" + kDiary, L"older", Dword(24));
    // With a backup at hand the earlier hive of 25 stays, and the program does not fall back to
    // the older diary.
    Run(L"/s");
    EXPECT_EQ(Ini(L"Ruruv", L"Source"), L"25");
    EXPECT_EQ(ReadFiles(backup_).at(L"RURUV25.DAT"), earlier);
    EXPECT_FALSE(ReadFiles(backup_).contains(L"RURUV24.DAT"));
    EXPECT_FALSE(Exists(L"Temp"));
}

}  // namespace
}  // namespace test
