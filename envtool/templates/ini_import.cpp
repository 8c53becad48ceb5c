#include "envtool/templates/ini_import.h"

#include "envtool/backup/scratch_key.h"
#include "envtool/support/marked_text.h"
#include "syslayer/text/code_page.h"

namespace envtool {

bool OpenImportKey(syslayer::CProfileKey& key, const std::string& subPath) {
    return SUCCEEDED(
        key.Open((kScratchPairPath + subPath).c_str(), syslayer::kPairCreate | syslayer::kPairUserOnly));
}

void ImportIniSetting(const IniSection& source, const IniSetting& setting, syslayer::CProfileKey& target,
                      const char* valueName) {
    const auto text = [&] { return ReadIniText(source.file, source.name, setting.key, source.bufferSize); };
    switch (setting.form) {
        case ValueForm::Skipped: break;
        case ValueForm::Number:
            if (const auto number = ReadIniNumber(source.file, source.name, setting.key, source.bufferSize)) {
                target.SetDword(nullptr, valueName, *number);
            }
            break;
        case ValueForm::Text: target.SetString(nullptr, valueName, text().c_str()); break;
        case ValueForm::WideText: {
            const MarkedText marked{syslayer::ToWide(text())};
            target.SetBinary(nullptr, valueName, marked.Bytes(), marked.ByteCount());
            break;
        }
    }
}

}  // namespace envtool
