#include "classlib/exception.h"
#include "classlib/owners.h"
#include "classlib/scope_exit.h"
#include "envtool/backup/backup_folder.h"
#include "envtool/support/file_names.h"
#include "envtool/support/product_names.h"
#include "envtool/templates/document_import.h"
#include "envtool/templates/template_migrator.h"
#include "envtool/templates/view_import.h"
#include "syslayer/folders/folder_tree.h"
#include "syslayer/hive/hive_reader.h"
#include "syslayer/registry/key_tree.h"
#include "syslayer/registry/reg_key.h"
#include "syslayer/text/code_page.h"
#include "tests/fuzz/harness/findings.h"
#include "tests/fuzz/readers/input_forms.h"
#include "tests/fuzz/readers/readers.h"
#include "tests/support/private_registry.h"
#include "tests/support/registry_tree.h"
#include "tests/support/temp_folder.h"

namespace fuzz {
namespace {

using classlib::ComPtr;
using classlib::ThrowIfFailed;
using classlib::UniqueHandle;
using test::Words;

UniqueHandle OpenFileFor(const std::string& path, DWORD disposition) {
    return UniqueHandle{
        CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, disposition, 0, nullptr)};
}

/// Leaves the position at the start.
void Rewrite(HANDLE file, std::string_view bytes) {
    DWORD written = 0;
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    Require(WriteFile(file, bytes.data(), bytes.size(), &written, nullptr) && SetEndOfFile(file),
            "the input cannot be written to its file");
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
}

class HiveReader final : public Reader {
public:
    Inputs Seeds() override {
        const auto counted = [](const std::string& text) { return Words({text.size()}) + text; };
        const auto value = [&](DWORD type, const char* name, const std::string& data) {
            return Words({syslayer::kHiveValue, type}) + counted(name) + counted(data);
        };
        const auto key = [&](const char* name, const std::string& values, const Inputs& subKeys = {}) {
            using namespace syslayer;
            std::string bytes = Words({kHiveKeyBegin, kHiveKeyName}) + counted(name) +
                                Words({kHiveValuesBegin}) + values +
                                Words({kHiveValuesEnd, kHiveSubKeyCount, subKeys.size()});
            for (const std::string& subKey : subKeys) bytes += subKey;
            return bytes + Words({kHiveKeyEnd});
        };
        const std::string number = value(REG_DWORD, "V", Words({5}));
        return {
            key("", number + value(REG_SZ, "", {"既定", sizeof "既定"})) + Words({syslayer::kHiveTreeEnd}),
            key("表", value(REG_MULTI_SZ, "list", {"a\0b\0", 5}), {key("A\\B", value(REG_BINARY, " ", ""))}),
            key("", "", {key("A", "", {key("B", number)}), key("C", value(REG_EXPAND_SZ, "path", "%a%"))}),
        };
    }

    bool Read(std::string_view input) override {
        Rewrite(file_.get(), input);
        const classlib::UniqueKey key{syslayer::OpenRegKey(HKEY_CURRENT_USER, kKey, syslayer::kOpenCreate)};
        const HRESULT result = syslayer::LoadKeyTree(file_.get(), key.get());
        RefuseNoRequest();
        Require(syslayer::DeleteRegKeyTree(HKEY_CURRENT_USER, kKey) == S_OK,
                "what was loaded cannot be deleted");
        return SUCCEEDED(result);
    }

    bool OpensHandles() const override { return true; }

private:
    static constexpr char kKey[] = "Loaded";

    test::PrivateRegistry registry_;
    test::TempFolder folder_;
    UniqueHandle file_ = OpenFileFor(test::AnsiPath(folder_ / "hive"), CREATE_NEW);
};

/// What is mutated is one stream, behind a byte that says which. It is then put into a sound compound file:
/// the file's own tables are the system's to read, and Wine loops for ever on some that are damaged or cut
/// short. Only the importer of that stream runs, since each takes many calls of the system.
class TemplateReader final : public Reader {
public:
    TemplateReader() {
        test::PutValue(HKEY_CURRENT_USER, kShellFolders, L"AppData", test::Text(folder_.path().native()));
        path_ =
            envtool::AppDataFolder(envtool::VersionName(kVersion) + "\\RivoMake", true) + "標準タイプ.rmk";
        Require(path_.starts_with(test::AnsiPath(folder_.path())),
                "the template's folder is not a private one");
    }

    Inputs Seeds() override {
        Inputs seeds;
        for (const Stream& stream : Streams())
            seeds.push_back(static_cast<char>(seeds.size()) + Framed(stream.sample));
        return seeds;
    }

    void Mutate(std::string& input, std::string_view donor, Random& random) override {
        std::string stream = input.substr(1);
        if (random.OneIn(4) || stream.size() < kHeaderSize) {
            MutateBytes(stream, donor.substr(1), random);
        } else {
            std::string payload = stream.substr(kHeaderSize);
            donor.remove_prefix(std::min(donor.size(), kHeaderSize + 1));
            random.OneIn(2) ? MutateBytes(payload, donor, random)
                            : MutateText(payload, donor, phrases_, random);
            stream = Framed(payload);
        }
        input.replace(1, input.npos, stream);
    }

    std::string Package(const std::string& input, Random&) override {
        return CompoundFile(streams_[input[0]].name, input.substr(1));
    }

    bool Read(std::string_view input) override {
        Rewrite(OpenFileFor(path_, OPEN_ALWAYS).get(), input);
        envtool::CTemplateMigrator migrator;
        if (!migrator.Open(kVersion)) return false;
        const classlib::ScopeExit clear{[this] { syslayer::DeleteFolderTree(work_.c_str()); }};
        CreateDirectoryA(work_.c_str(), nullptr);
        migrator.ExtractSettingStreams(work_);
        bool imported = migrator.ExtractStackFiles(work_);
        for (const Stream& stream : streams_) {
            const std::string file = syslayer::JoinPath(work_, syslayer::ToAnsi(stream.name));
            if (stream.import && envtool::PathExists(file)) imported |= stream.import(work_, file);
        }
        return imported;
    }

    bool OpensHandles() const override { return true; }

private:
    static constexpr wchar_t kShellFolders[] =
        LR"(Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders)";
    static constexpr int kVersion = 15;
    static constexpr std::size_t kHeaderSize = 32;

    struct Stream {
        const wchar_t* name;
        std::string sample;
        bool (*import)(const std::string& folder, const std::string& file) = nullptr;
    };

    static std::string Info() {
        constexpr std::size_t kVersionAt = 100, kSize = 908;
        std::string info = "リヴォ";
        info.resize(kSize);
        info[kVersionAt] = kVersion;
        return info;
    }

    static std::vector<Stream> Streams() {
        using namespace envtool;
        using Path = const std::string&;
        const auto importView = [](Path folder, Path) { return ApplyViewInf(folder); };
        return {
            {L"info.bin", Info()},
            {L"stacklist.inf", "[FileList]\r\nTLX=表.tlx\r\nMNU=..\\m.mnu\r\n"},
            {L"option.inf",
             "[Option]\r\nnKeyResponse=-7x\r\nnUndo=89\r\nsSaveDisp=a\r\nstrDirectory=C:\\表\r\n",
             [](Path folder, Path) { return CTemplateMigrator::ApplyOptionInf(folder); }},
            {L"document.inf", "[Document]\r\nFFontSize=1050\r\nDocJFont=明朝\r\n",
             [](Path, Path file) { return ApplyDocumentValues(file); }},
            {L"view.inf", "[View_Draft]\r\nZoom=150\r\nBackColor=4294967295\r\n[View]\r\nViewType=1\r\n",
             importView},
            {L"professional.inf", "[Professional]\r\nToolBox=1\r\n", importView},
            {L"docstyle.bin", Words({1}) + "a" + Words({0, 3}) + "abc" + Words({2}) + "ab",
             [](Path, Path file) { return ImportDocStyleBin(file); }},
            {L"renban.bin", "numbering",
             [](Path, Path file) { return ImportBinFileToKey("Numbering", " ", file); }},
        };
    }

    static std::string Framed(const std::string& payload) {
        std::string header = Words({payload.size()});
        header.resize(kHeaderSize);
        return header + payload;
    }

    static std::string CompoundFile(const wchar_t* name, const std::string& bytes) {
        constexpr DWORD kCreate = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
        ComPtr<ILockBytes> memory;
        ComPtr<IStorage> root, storage;
        ThrowIfFailed(CreateILockBytesOnHGlobal(nullptr, TRUE, memory.put()));
        ThrowIfFailed(StgCreateDocfileOnILockBytes(memory.get(), kCreate, 0, root.put()));
        ThrowIfFailed(root->CreateStorage(L"RMakeFile", kCreate, 0, 0, storage.put()));
        const auto write = [&](const wchar_t* streamName, const std::string& contents) {
            ComPtr<IStream> stream;
            ThrowIfFailed(storage->CreateStream(streamName, kCreate, 0, 0, stream.put()));
            ThrowIfFailed(stream->Write(contents.data(), contents.size(), nullptr));
        };
        write(L"info.bin", Framed(Info()));
        write(L"表.tlx", Framed("tool box"));
        write(name, bytes);
        storage.reset();
        root.reset();

        STATSTG status;
        ThrowIfFailed(memory->Stat(&status, STATFLAG_NONAME));
        std::string file(status.cbSize.LowPart, '\0');
        ThrowIfFailed(memory->ReadAt({}, file.data(), file.size(), nullptr));
        return file;
    }

    test::PrivateRegistry registry_;
    test::TempFolder folder_;
    const std::string work_ = test::AnsiPath(folder_ / "work");
    std::string path_;
    const std::vector<Stream> streams_ = Streams();
    const Inputs phrases_{"..\\", "C:\\", "NUL", "\"", "\x95", "-", "info.bin", std::string(MAX_PATH, 'x')};
};

}  // namespace

std::unique_ptr<Reader> MakeHiveReader() {
    return std::make_unique<HiveReader>();
}

std::unique_ptr<Reader> MakeTemplateReader() {
    return std::make_unique<TemplateReader>();
}

}  // namespace fuzz
