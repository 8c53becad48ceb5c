#include "envtool/templates/document_import.h"

#include <cstring>
#include <optional>

#include "envtool/support/attempt.h"
#include "envtool/support/file_names.h"
#include "envtool/support/system_calls.h"
#include "envtool/templates/ini_import.h"

namespace envtool {
namespace {

using syslayer::CProfileKey;
using enum ValueForm;

constexpr char kDocumentKey[] = "\\USER\\System\\Document";
constexpr char kPageDecoKey[] = "PageDeco";
constexpr char kStyleValue[] = "Style";

constexpr IniSetting kDocumentValues[] = {
    {"FFontHRatio"},      {"FFontSize"},           {"FFontVRatio"},
    {"FMargin"},          {"FnoteJFont", Text},    {"FnoteKFont", Text},
    {"FnoteNFont", Text}, {"FnoteRFont", Text},    {"FNumber"},
    {"FootnoteMarkPos"},  {"FootnoteMarkCross"},   {"FPosition"},
    {"FPrint"},           {"MarginUnit"},          {"DocJFont", Text},
    {"DocKFont", Text},   {"DocLineNoFont", Text}, {"DocNFont", Text},
    {"DocRFont", Text},   {"IndentColumn"},        {"PgDeco", Text},
    {"PnumJFont", Text},  {"PnumKFont", Text},     {"PnumNFont", Text},
    {"PnumRFont", Text},
};
static_assert(std::size(kDocumentValues) == 25);

/// Where a block goes, below the document key.
struct StyleBlock {
    const char* subKey;
    const char* valueName;
};

constexpr StyleBlock kStyleBlocks[] = {
    {kPageDecoKey, "AttrInfo"},        {kPageDecoKey, "CharSize"},      {kPageDecoKey, "CharSizeUnit"},
    {kPageDecoKey, "CommonInfo"},      {kPageDecoKey, "HorzRatio"},     {kPageDecoKey, "JFont"},
    {kPageDecoKey, "NFont"},           {kPageDecoKey, "RFont"},         {kPageDecoKey, "VertRatio"},
    {"PageDeco\\OddBottom", "HFInfo"}, {"PageDeco\\OddLeft", "HFInfo"}, {"PageDeco\\OddRight", "HFInfo"},
    {"PageDeco\\OddTop", "HFInfo"},    {nullptr, kStyleValue},
};

std::optional<std::string> ReadAll(HANDLE file) {
    const DWORD size = GetFileSize(file, nullptr);
    if (size == INVALID_FILE_SIZE) return std::nullopt;
    std::string bytes(size, '\0');
    DWORD read = 0;
    if (!ReadFile(file, bytes.data(), size, &read, nullptr) || read != size) return std::nullopt;
    return bytes;
}

/// Takes the next block off the front of `rest`; nothing when it is not all there.
std::optional<std::string_view> TakeBlock(std::string_view& rest) {
    DWORD length = 0;
    if (rest.size() < sizeof length) return std::nullopt;
    std::memcpy(&length, rest.data(), sizeof length);
    rest.remove_prefix(sizeof length);
    if (length > rest.size()) return std::nullopt;
    return std::exchange(rest, rest.substr(length)).substr(0, length);
}

void SetStyleBlocks(CProfileKey& document, std::string_view bytes) {
    for (const auto& [subKey, valueName] : kStyleBlocks) {
        const auto block = TakeBlock(bytes);
        if (!block) return;
        document.SetBinary(subKey, valueName, block->data(), block->size());
    }
}

}  // namespace

bool ApplyDocumentValues(const std::string& file) {
    CProfileKey document;
    OpenImportKey(document, kDocumentKey);
    const bool exists = PathExists(file);
    for (const IniSetting& setting : kDocumentValues) {
        document.DeleteValue(nullptr, setting.key);
        if (exists) ImportIniSetting({file, "Document"}, setting, document, setting.key);
    }
    return true;
}

bool ImportBinFileToKey(const char* subKey, const char* valueName, const std::string& file) {
    return Attempt([&] {
        CProfileKey document;
        OpenImportKey(document, kDocumentKey);
        document.DeleteKey(subKey);
        const classlib::UniqueHandle source = OpenForReading(file, 0);
        if (!source) return true;
        const auto bytes = ReadAll(source.get());
        if (bytes) document.SetBinary(subKey, valueName, bytes->data(), bytes->size());
        return bytes.has_value();
    });
}

bool ImportDocStyleBin(const std::string& file) {
    return Attempt([&] {
        CProfileKey document;
        OpenImportKey(document, kDocumentKey);
        document.DeleteValue(nullptr, kStyleValue);
        document.DeleteKey(kPageDecoKey);
        const classlib::UniqueHandle source = OpenForReading(file, 0);
        CProfileKey pageDeco;
        if (source && OpenImportKey(pageDeco, std::string{kDocumentKey} + '\\' + kPageDecoKey)) {
            SetStyleBlocks(document, ReadAll(source.get()).value_or(""));
        }
        return true;
    });
}

}  // namespace envtool
