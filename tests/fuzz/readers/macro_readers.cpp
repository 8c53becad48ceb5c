#include <algorithm>

#include "classlib/owners.h"
#include "engine/compiler/image/image_format.h"
#include "engine/runtime/statements/loops.h"
#include "tests/fuzz/harness/findings.h"
#include "tests/fuzz/readers/input_forms.h"
#include "tests/fuzz/readers/macro_seeds.h"
#include "tests/fuzz/readers/readers.h"
#include "tests/fuzz/readers/statement_budget.h"
#include "tests/support/units/compiled_units.h"

namespace fuzz {
namespace {

using namespace engine;
using namespace engine::compiler;
using namespace engine::runtime;
using test::MacroPtr;

constexpr int kStepsPerInput = 400;

// The header of an image.
constexpr std::size_t kHeaderSizeAt = 20;
constexpr std::size_t kBodyLengthAt = 22;
constexpr char kFragmentHeaderSize = 30;

MacroPtr NewMacro() {
    return MakeObject<CObjectModuleUnit>(nullptr, false, RootEnvironment());
}

test::UnitPtr NewUnit(bool isFragment) {
    if (isFragment) return CreateStandaloneFragmentUnit(RootEnvironment());
    return MakeObject<CDeclaringModuleUnit>(0, RootEnvironment());
}

/// A text without a line end is an expression.
bool IsExpression(std::string_view source) {
    return source.find('\n') == source.npos;
}

test::UnitPtr Compiled(std::string_view source) {
    const test::UnitPtr unit = NewUnit(IsExpression(source));
    unit->Compile(TerminatedText(source).data(), IsExpression(source) ? kCompileExpression : kCompileModule);
    return unit;
}

Inputs AllSources() {
    Inputs sources = LanguageCases();
    for (const Inputs& more : {RareConstructs(), RareConstructs(), Expressions()}) {
        sources.insert(sources.end(), more.begin(), more.end());
    }
    return sources;
}

/// Of those that compile.
Inputs ImagesOf(const Inputs& sources) {
    Inputs images;
    for (const std::string& source : sources) {
        test::ErrorOf([&] { images.push_back(InputOf(test::ImageOf(*Compiled(source)))); });
    }
    return images;
}

/// Calls macros as a host does, and undoes what they have asked the engine to keep.
class Host {
public:
    Host() { CoInitialize(nullptr); }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host() { CoUninitialize(); }

    /// False when the macro is not run, because its time could not be bounded.
    bool CallPublicProcedures(CDispatchModuleUnit& macro) {
        if (!AreCallsCountable(macro.GetProcedureTable()->chain)) return false;
        AllowSteps(kStepsPerInput);
        const DISPID count = macro.GetProcedureTable()->Count();
        for (DISPID slot = 0; slot <= count; ++slot) {
            if (!macro.PublicProcedureAt(slot)) continue;
            DISPPARAMS noArguments{};
            classlib::UniqueVariant result;
            macro.Face().Invoke(slot, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &noArguments,
                                result.put(), nullptr, nullptr);
        }
        RootEnvironment().RemoveAllLibraries();
        RootEnvironment().ClearReferences();
        scanObjects = nullptr;
        return true;
    }
};

class SourceReader final : public TextReader {
public:
    SourceReader() : TextReader(Expressions()) {}

    Inputs Seeds() override { return AllSources(); }

    bool Read(std::string_view input) override {
        const test::Bytes image = test::ImageOf(*Compiled(input));
        const EngineError error =
            test::ErrorOf([&] { NewUnit(IsExpression(input))->Load(test::PayloadOf(image)); });
        Require(error == EngineError::None || error == EngineError::OutOfMemory ||
                    error == EngineError::StackExhausted,
                "the image of a sound source does not load");
        return true;
    }
};

class SourceRunner final : public TextReader {
public:
    SourceRunner() : TextReader(Expressions()) {}

    Inputs Seeds() override { return LanguageCases(); }

    bool Read(std::string_view input) override {
        const MacroPtr macro = NewMacro();
        macro->Compile(TerminatedText(input).data(), kCompileModule);
        return host_.CallPublicProcedures(*macro);
    }

private:
    Host host_;
};

class ImageReader : public Reader {
public:
    Inputs Seeds() override { return ImagesOf(AllSources()); }

    /// Mostly makes the header agree with the length, so that the records get their turn.
    std::string Package(const std::string& input, Random& random) final {
        constexpr std::size_t kLeftAloneOneIn = 16;
        std::string image = input;
        if (image.size() >= kFragmentHeaderSize && !random.OneIn(kLeftAloneOneIn)) {
            const std::uint32_t length = image.size() - image[kHeaderSizeAt];
            std::memcpy(&image[kBodyLengthAt], &length, sizeof length);
        }
        return image;
    }

    bool Read(std::string_view input) override {
        const auto unit =
            NewUnit(input.size() > kHeaderSizeAt && input[kHeaderSizeAt] == kFragmentHeaderSize);
        unit->Load(GuardedBytes(input).Payload());
        test::ImageOf(*unit);
        return true;
    }
};

class ImageRunner final : public ImageReader {
public:
    Inputs Seeds() override { return ImagesOf(LanguageCases()); }

    bool Read(std::string_view input) override {
        const MacroPtr macro = NewMacro();
        macro->Load(GuardedBytes(input).Payload());
        return host_.CallPublicProcedures(*macro);
    }

private:
    Host host_;
};

}  // namespace

std::unique_ptr<Reader> MakeSourceReader() {
    return std::make_unique<SourceReader>();
}

std::unique_ptr<Reader> MakeImageReader() {
    return std::make_unique<ImageReader>();
}

std::unique_ptr<Reader> MakeSourceRunner() {
    return std::make_unique<SourceRunner>();
}

std::unique_ptr<Reader> MakeImageRunner() {
    return std::make_unique<ImageRunner>();
}

}  // namespace fuzz
