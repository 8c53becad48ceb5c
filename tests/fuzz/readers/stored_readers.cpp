#include "classlib/scope_exit.h"
#include "engine/compiler/image/lzss.h"
#include "engine/values/streams/binary_payload.h"
#include "tests/engine/runtime/units/fake_host.h"
#include "tests/engine/values/streams/stream_fixtures.h"
#include "tests/fuzz/harness/findings.h"
#include "tests/fuzz/readers/input_forms.h"
#include "tests/fuzz/readers/readers.h"

namespace fuzz {
namespace {

using namespace engine;
using namespace engine::compiler;

class ValueStreamReader final : public Reader {
public:
    Inputs Seeds() override {
        Inputs seeds;
        for (const char* item : {
                 "12000000 01000000 04000000 04000000 00000000  02000000 01  03000000 FE  04000000 FEFF  "
                 "01000000",
                 "12000000 02000000 02000000 01000000 FFFFFFFF 02000000 01000000  06000000 0000C03F"
                 "  07000000 00000000 000000C0",
                 "08000000 02000000 01000000",
                 "09000000 05 0B 0102030405060708090A0B",
                 "0A000000 E807 03 05",
                 "0B000000 18 02 03 04",
                 "0C000000 E807 03 05 18 02 03 04",
                 "0D000000 FFFFFFFF FE FD FC FB",
                 "0E000000 04000000 4230 0000 6200 0000",
                 "10000000 00000000 00000000 00000000 00000000 02000000 0102",
                 "13000000 03000000  00010000 0A000000 0F000000 03000000 010203"
                 "  01010000 03000000 4100 6200 0000 0E000000 02000000 7800 0000"
                 "  00010000 FFFFFFFF 13000000 01000000 00010000 01000000 09000000 00 82 0132",
                 "13000000 01000000  01010000 02000000 6100 0000"
                 "  12000000 01000000 02000000 02000000 01000000  05000000 07000000  13000000 00000000",
             }) {
            seeds.push_back(InputOf(test::Stream(item)));
        }
        return seeds;
    }

    bool Read(std::string_view input) override {
        const GuardedBytes bytes(input);
        ValueHolder value, copy;
        DeserializeValue(value, bytes.data(), bytes.size());
        DuplicateValue(copy, value);
        Require(SerializeValue(copy) == SerializeValue(value), "a copy differs from the value that was read");
        test::Contents(value);
        return true;
    }
};

class LzssReader final : public Reader {
public:
    Inputs Seeds() override {
        Inputs seeds;
        for (const std::string& plain :
             Inputs{"", "a", "abcabcabcabcab", std::string(200, ' '), std::string(40, '\0'),
                    "IF a THEN b ELSE IF b THEN a ELSE IF a THEN a END IF END IF"}) {
            seeds.push_back(Transformed(PackLzss, plain));
        }
        return seeds;
    }

    bool Read(std::string_view input) override {
        // Packing sets up its whole ring first, and so takes far longer.
        constexpr std::size_t kRepackedOneIn = 64;
        const std::string plain = Transformed(UnpackLzss, input);
        if (std::hash<std::string>{}(plain) % kRepackedOneIn == 1) {
            Require(Transformed(UnpackLzss, Transformed(PackLzss, plain)) == plain,
                    "packing changes the bytes");
        }
        return true;
    }

private:
    static std::string Transformed(decltype(PackLzss) transform, std::string_view input) {
        BinaryPayload output{};
        const classlib::ScopeExit free{[&] { FreeBinaryValue(output); }};
        transform(output, GuardedBytes(input).Payload());
        return InputOf(output.View());
    }
};

/// The records are what a host declares to its unit, whose source uses them.
class DeclarationReader final : public Reader {
public:
    Inputs Seeds() override {
        Inputs seeds;
        for (const wchar_t* source : {
                 L"DECLARE PUBLIC TYPE i\nn AS DECIMAL(5, 2)\nEND\nDECLARE PUBLIC TYPE t\nBYREF m(2 TO 3) AS "
                 L"i\nEND",
                 L"DECLARE PUBLIC TYPE t\ns AS STRING(5, 2)\nb(1, 2) AS BINARY(3)\nv\nEND",
                 L"DECLARE PUBLIC TYPE t\nEND\nDECLARE PUBLIC CONST c = &N2.5, d AS CURRENCY = 1",
                 L"DECLARE PUBLIC TYPE t\nEND\nDECLARE PUBLIC CONST c = #2024/3/5#, d = 'hi'",
                 L"DECLARE PUBLIC TYPE t\nEND\nDECLARE LIBRARY 'l' PUBLIC SUB f(BYREF a AS STRING(3), ...) "
                 L"ALIAS 'o'",
                 L"DECLARE PUBLIC TYPE t\nEND\nPUBLIC FUNCTION f(a() AS t) AS INTEGER\nEND",
             }) {
            const auto unit = test::BuildMacro(source);
            seeds.push_back(InputOf(*unit->GetUnit()->GetDeclarationSlot()));
        }
        return seeds;
    }

    bool Read(std::string_view input) override {
        const std::uint32_t length = input.size();
        test::FakeHost host;
        host.declarationBlock.resize(sizeof length + length);
        std::memcpy(host.declarationBlock.data(), &length, sizeof length);
        std::ranges::copy(input, host.declarationBlock.begin() + sizeof length);
        host.NewUnit()->Compile(L"DECLARE VARIABLE $v AS t\nf(c)", kCompileModule);
        return true;
    }
};

}  // namespace

std::unique_ptr<Reader> MakeValueStreamReader() {
    return std::make_unique<ValueStreamReader>();
}

std::unique_ptr<Reader> MakeLzssReader() {
    return std::make_unique<LzssReader>();
}

std::unique_ptr<Reader> MakeDeclarationReader() {
    return std::make_unique<DeclarationReader>();
}

}  // namespace fuzz
