/*
 * Turns macro source into a compiled unit, calls a procedure of it and reduces whatever happens to
 * one MacroOutcome. Compile errors arrive as exceptions and run-time errors as a failed HRESULT
 * from Invoke; both are described from the engine's current error. Text is UTF-16 on the engine's
 * side and UTF-8 in the outcome.
 */
#include "tests/support/macro/macro_runner.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "classlib/owners.h"
#include "engine/runtime/variants/variant_conversion.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/errors/current_error.h"
#include "engine/values/errors/raise.h"

namespace test {

using namespace engine;
using namespace engine::runtime;

namespace {

MacroPtr NewMacro(CEngineEnvironment& environment) {
    return MakeObject<CObjectModuleUnit>(nullptr, false, environment);
}

MacroPtr Reload(MacroPtr macro, CEngineEnvironment& environment) {
    CByteHolder saved;
    macro->Save(&saved);
    std::vector<std::uint8_t> image(saved.bytes, saved.bytes + saved.length);
    // The first unit is released before the second is made, so the loaded one cannot lean on it.
    // This needs the caller to hand over its only reference.
    macro = nullptr;
    macro = NewMacro(environment);
    macro->Load({image.size(), image.data()});
    // A pointer that the unit kept into the image would now find zeros. Unlike a plain memset
    // before a free, this call is not optimised away.
    SecureZeroMemory(image.data(), image.size());
    return macro;
}

MacroOutcome DescribeCurrentError() {
    const CYmrException& error = CurrentError();
    // The cast keeps numbers with the top bit set positive: 0x80004005 prints as 2147500037.
    return {false, "error " + std::to_string(static_cast<unsigned>(error.number)) + " line " +
                       std::to_string(error.first.line) + " column " + std::to_string(error.first.column)};
}

std::string TextOf(const VARIANT& variant) {
    ValueHolder value;
    VariantToValue(value, variant);
    CStrHolder text;
    ValueAsText(value, text);
    return ToUtf8(text.View());
}

}  // namespace

MacroOutcome OutcomeOf(const std::function<MacroOutcome()>& action) {
    try {
        return action();
    } catch (...) {
        // Anything that the engine does not record as its own error goes on to the caller with its
        // type intact.
        if (!TryRecordCaughtException()) throw;
    }
    // The description is read after this, so it relies on the current error outlasting the pending
    // one.
    ClearPendingError();
    return DescribeCurrentError();
}

std::wstring FromUtf8(std::string_view text) {
    // UTF-8 never yields more UTF-16 units than it has bytes, so this is room enough: a two-byte
    // letter becomes one unit, a four-byte character two. Empty text makes the call return 0, and
    // the result stays empty.
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), text.size(), wide.data(), wide.size()));
    return wide;
}

std::string ToUtf8(std::wstring_view text) {
    // One unit takes at most three bytes; a surrogate pair takes four for its two units.
    constexpr std::size_t kMaxBytesPerUnit = 3;
    std::string narrow(text.size() * kMaxBytesPerUnit, '\0');
    narrow.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), text.size(), narrow.data(), narrow.size(),
                                      nullptr, nullptr));
    return narrow;
}

std::wstring ReadMacroFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Throws at once when the file did not open, because the constructor has then already set
    // failbit.
    file.exceptions(std::ios::failbit);
    const std::wstring text = FromUtf8(std::string(std::istreambuf_iterator<char>(file), {}));
    constexpr wchar_t kByteOrderMark = 0xFEFF;
    return text.substr(text.starts_with(kByteOrderMark) ? 1 : 0);
}

MacroPtr BuildMacro(const std::wstring& source, BuildMode mode, CEngineEnvironment& environment) {
    MacroPtr macro = NewMacro(environment);
    // Must come before Compile, as folding happens while compiling.
    if (mode == BuildMode::Unfolded) macro->StoreOptions({kDefaultOptions | kOptionNoFolding, {}});
    macro->Compile(source.c_str(), compiler::kCompileModule);
    return mode == BuildMode::ViaImage ? Reload(std::move(macro), environment) : macro;
}

MacroOutcome CallMacro(IDispatch& macro, const wchar_t* procedure) {
    return OutcomeOf([&]() -> MacroOutcome {
        auto* name = const_cast<LPOLESTR>(procedure);
        DISPID id;
        // An unknown procedure is raised as an error, so it ends in the same kind of outcome as a
        // failing call.
        RaiseIfFailed(macro.GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id));
        DISPPARAMS noArguments{};
        classlib::UniqueVariant result;
        const HRESULT status = macro.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &noArguments,
                                            result.put(), nullptr, nullptr);
        // No EXCEPINFO was passed, so the details come from the engine's own state in this
        // process.
        return FAILED(status) ? DescribeCurrentError() : MacroOutcome{true, TextOf(result)};
    });
}

MacroOutcome RunMacro(const std::wstring& source, BuildMode mode) {
    // The outer OutcomeOf catches what BuildMacro raises; CallMacro has its own. The temporary
    // unit lives until the call has returned, and by then the result is plain text.
    return OutcomeOf([&] { return CallMacro(BuildMacro(source, mode)->Face()); });
}

}  // namespace test
